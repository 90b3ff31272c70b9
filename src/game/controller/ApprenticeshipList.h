#pragma once
// What the two sides of the mentor page share (the player's masters, his
// current apprentices): each visit loads the side's list anew (one request, no
// paging) and shows its relations (ActorApprenticeshipVO) in the view's table
// under the info line of their count and the VIP limit; leaving empties it. A
// reply that arrives after the side was left is dropped. The option menu
// removes a row (by the other side's id) and calls refreshView.
//
// GL thread only.

#include "game/controller/KeptRequests.h"
#include "game/controller/PlayerTableController.h"
#include "game/controller/ScreenController.h"

class ActorApprenticeship;
class ActorApprenticesVO;
class PlayerInfoCell;
namespace ce {
class CELabelTTFStroke;
}

class ApprenticeshipList : public PlayerTableController {
public:
    static constexpr float kRowWidth = 392;
    static constexpr float kRowHeight = 44;

    explicit ApprenticeshipList(DialogView* view) : PlayerTableController(view) {}

    // The rows start empty.
    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getActorApprenticeshipVOs() const { return actorApprenticeshipVOs_.get(); }
    virtual void setActorApprenticeshipVOs(engine::Array* rows) { actorApprenticeshipVOs_.set(rows); }

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Only while the side is on screen: the info line, the rows reloaded in place
    // and the touched row cleared.
    void refreshView();
    void invokeServerFalut(engine::Object* error);

protected:
    // The side's request (GameService::myMaster or myApprentices).
    virtual void sendRequest() = 0;
    // The info line for `count` rows.
    virtual std::string infoLine(unsigned count) const = 0;
    virtual ce::CELabelTTFStroke* infoLabel() const = 0;
    // The option menu's kind for a row of this side.
    virtual int optionType() const = 0;
    // After the rows of a reply were set while the side is on screen.
    virtual void listArrived(ActorApprenticesVO*) {}
    // The relation of row `idx`; none past the rows or for a row of another kind.
    ActorApprenticeship* relationAt(unsigned idx) const;

private:
    void listResult(engine::Object* reply);

    KeptRecord<engine::Array> actorApprenticeshipVOs_;
    KeptRequests requests_;
};

namespace apprenticeship_rows {
// Fills the player columns of a row from a relation's other side: the name, the
// level through `levelKey` (a format of the level), the profession's name and
// the head.
void fill(PlayerInfoCell* row, ActorApprenticeship* relation, const char* levelKey);
}  // namespace apprenticeship_rows
