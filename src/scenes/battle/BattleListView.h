#pragma once
// The participant list of one side of a battle: a vertical table, filled from the
// top, of one BattleTableViewCell per role the scene gives it (RoleVO, in order),
// mirrored for the right-hand side. Rows are 110 x 40 and reported 42 high, so
// they stand 2 points apart. It only shows: touching a row does nothing.
//
// While on the stage it hears the scene's notifications:
// - "UpdataRoleHp" (after a hit): the rows are filled again from their roles, the
//   visible part of the list staying where it was as far as the new content
//   allows (the offset is kept inside the container's scrollable range);
// - "UpdataState" (an action begins): each displayed row shows the icon of its
//   role's status and the status goes back to 0, so the icons mark the
//   participants of the latest action only; a role whose row is out of sight
//   keeps its status.
// The walk over the roles stops at the first entry that is not a RoleVO; such an
// entry's row shows nothing. GL thread only.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scroll/TableView.h"

namespace engine {
class Array;
}

class BattleListView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // The table's touch priority: ahead of the scene's swallowing (-132) and of
    // the HUD's buttons (-134).
    static constexpr int kTouchPriority = -135;
    // The height a row is reported with.
    static constexpr float kRowHeight = 42;

    // A list of that size; `mirrored` for the right-hand side. None when the node
    // cannot be made.
    static BattleListView* create(const engine::Size& size, bool mirrored);
    ~BattleListView() override;
    virtual bool initWithSize(const engine::Size& size, bool mirrored);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // Also the table's view size.
    void setContentSize(const engine::Size& size) override;

    virtual engine::TableView* getTableView() const { return tableView_; }
    virtual void setTableView(engine::TableView* table);

    // The roles (RoleVO) shown, retained; none until the first call. Reloads.
    void setData(engine::Array* roles);
    engine::Array* getData() const { return data_; }
    bool isMirrored() const { return mirrored_; }

    // The notifications' observers; the object is not read.
    void updataRoleHp(engine::Object* object);
    void updataState(engine::Object* object);

    // ---- the table's data source and delegate
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

private:
    BattleListView() = default;

    engine::TableView* tableView_ = nullptr;  // retained; a child
    engine::Array* data_ = nullptr;           // retained
    bool mirrored_ = false;
};
