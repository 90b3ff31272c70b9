#pragma once
// The achievements screen: the achievement tree of the player or of another player
// (actorId, set before each opening), as the server reports it. Every opening asks
// for it afresh; the header counts the points and the finished achievements of the
// whole tree, the accordion lists the categories with their sub-categories, and
// the table shows the achievements of the sub-category touched. The screen only
// reads.
//
// GL thread only.

#include <cstdint>

#include "engine/scroll/TableView.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/AchievementView.h"

class AchievementCategoryVO;
class ActorAchievementVO;
namespace ce {
class CETabScrollView;
class CETableView;
}  // namespace ce

class AchievementController : public ScreenController<AchievementController, AchievementView>,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    // The status of a reply about a player who is not there.
    static constexpr int kNoSuchPlayer = 8032;

    using ScreenController::ScreenController;
    ~AchievementController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual int getActorId() const { return actorId_; }
    virtual void setActorId(int value) { actorId_ = value; }
    // The top-level categories of the last reply.
    virtual engine::Array* getDashboardData() const { return dashboardData_.get(); }
    virtual void setDashboardData(engine::Array* data) { dashboardData_.set(data); }
    virtual engine::Array* getCategories() const { return categories_.get(); }
    virtual void setCategories(engine::Array* categories) { categories_.set(categories); }
    // The rows of the table: the chosen sub-category's ActorAchievementVO records.
    virtual engine::Array* getAchievements() const { return achievements_.get(); }
    virtual void setAchievements(engine::Array* achievements) { achievements_.set(achievements); }
    // The sub-category the next tree opens on (0: the first of the first category).
    virtual int getInitSelecteCategoryId() const { return initSelecteCategoryId_; }
    virtual void setInitSelecteCategoryId(int value) { initSelecteCategoryId_ = value; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for the tree of actorId (targetId 0 for the player's own). Named apart
    // from getAchievements, the getter of the rows.
    void requestAchievements();
    void getAchievementsResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Rebuilds the header and the accordion from the tree, while the view is shown.
    void refreshView();
    // Shows the achievements of sub-category `row` of category `section`; indexes
    // out of range change nothing.
    void setAchievementTableViewData(unsigned section, unsigned row);
    void tabScrollViewCellTouched(ce::CETabScrollView* accordion, ce::CETableView* sectionTable,
                                  engine::TableViewCell* cell);

    // The finished count, the whole count and the points of a tree.
    struct Totals {
        int finished = 0;
        int total = 0;
        int64_t points = 0;
    };
    static Totals totalsOf(engine::Array* tree);

private:
    void attach(bool on);
    bool isAchievementTable(engine::TableView* table) const;
    AchievementCategoryVO* categoryAt(unsigned section) const;
    AchievementCategoryVO* subCategoryAt(unsigned section, unsigned row) const;
    ActorAchievementVO* achievementAt(unsigned idx) const;
    void showHeader(const Totals& totals);

    int actorId_ = 0;
    KeptRecord<engine::Array> dashboardData_;
    KeptRecord<engine::Array> categories_;
    KeptRecord<engine::Array> achievements_;
    int initSelecteCategoryId_ = 0;
    // The latest request: a reply to an earlier one (another player's, say) is
    // dropped.
    unsigned latestRequest_ = 0;
    KeptRequests requests_;
};
