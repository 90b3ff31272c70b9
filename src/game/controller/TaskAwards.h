#pragma once
// What the two screens that show one task with its awards share (the accept and
// hand-in dialog, the task detail page): the task shown, the tile grid of its fixed
// item and mercenary awards, whether it has optional awards, and the award the
// player touched last, which is the choice a hand-in sends. Both screens are the
// delegate of their award grids; a touched tile's reaction is each screen's own.
//
// The hand-in reply is handled alike as well: the gains are applied and shown, the
// main screen's task panel reloads, the first usable gain is offered in the main
// screen's use tip, and a raised realm is stored and announced.

#include <string>
#include <vector>

#include "Models/model/TaskVO.h"
#include "game/controller/ScreenController.h"
#include "game/util/TaskText.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileDelegate.h"
#include "services/RequestInfo.h"

class ActorAcquisitionVO;

class TaskAwards : public GridTileDelegate {
public:
    // The hand-in refusals with a text of their own.
    static constexpr int kStatusNotEnoughSkillRoom = 8016;
    static constexpr int kStatusNotEnoughMercenaryRoom = 8020;

    virtual GridTile* getAwardArticle() const { return awardArticle_.get(); }
    virtual void setAwardArticle(GridTile* grid) { awardArticle_.set(grid); }
    virtual TaskAwardVO* getSelectGridTileItem() const { return selectGridTileItem_.get(); }
    virtual void setSelectGridTileItem(TaskAwardVO* award) { selectGridTileItem_.set(award); }
    virtual TaskVO* getTask() const { return task_.get(); }
    virtual void setTask(TaskVO* task) { task_.set(task); }
    bool getHasOptAwards() const { return hasOptAwards_; }

    // The tiles show an award's picture, grade border and amount from 2 on; every
    // touched tile is selected.
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;
    bool gridTileItemWillSeleted(GridTile* grid, GridTileItem* item) override { return true; }
    void gridTileItemDoubleTouched(GridTile* grid, GridTileItem* item) override {}
    void gridTileItemSelected(GridTile* grid, GridTileItem* item) override {}

    // The fixed-award text of `awards` (the task's fixed awards followed by its
    // profession awards); `awardArticle` becomes a one-row grid of their item and
    // mercenary awards, or none. The daily activities have award texts of their
    // own and no mercenary tiles.
    std::string doFormatFixedAward(engine::Array* awards, task_text::AwardTexts texts = task_text::AwardTexts::kTask);
    // Sorts `awards` in place by their article's id, sets `hasOptAwards` and gives
    // a one-row grid of them with those gaps; none for no awards.
    GridTile* doFormatOptAwards(engine::Array* awards, int hgap, int vgap);
    // The task's fixed awards followed by its profession awards, in a new array.
    static engine::Array* fixedAndProfessionAwards(TaskVO* task);

protected:
    // The award of a touched tile. A tile of the optional awards makes it the
    // choice (none for an empty tile); a fixed award's tile leaves the choice alone.
    TaskAwardVO* chooseTile(GridTile* grid, GridTileItem* item);
    // The choices a hand-in sends: the touched award's id when the task has
    // optional awards, none otherwise. False when an optional award is needed and
    // none has been touched.
    bool handInChoices(std::vector<int>& choices) const;
    // Sends "awardTask" for the shown task, the loading message showing.
    void sendHandIn(engine::Object* listener, const std::vector<int>& choices, ServiceFn result, ServiceFn fault);
    // Reads a hand-in reply, the loading message removed: true with the gain (none
    // when the reply holds no record) when accepted; false when refused, its text
    // shown.
    static bool readHandIn(engine::Object* reply, ActorAcquisitionVO*& gain);
    // A hand-in without an answer.
    static void showHandInFault();

    // What the first usable gain of a hand-in offered in the use tip.
    enum class UseTip { kNone, kEquipment, kProperty };
    // Applies the gains, reloads the main screen's task panel and shows the gains,
    // then walks them: a mercenary gain shows the main screen's mercenary button;
    // an equipment the player owns (below level 21) or a property stack of type 16
    // is offered in the use tip and ends the walk.
    static UseTip takeAward(ActorAcquisitionVO* gain);
    // A realm the gain raised (attribute "8"): stored as the leading actor's and
    // announced with "NFN_REALM_UPGRADED". False when the gain holds none.
    static bool raiseRealm(ActorAcquisitionVO* gain);

private:
    bool hasOptAwards_ = false;
    KeptRecord<GridTile> awardArticle_;
    KeptRecord<TaskAwardVO> selectGridTileItem_;
    KeptRecord<TaskVO> task_;
};
