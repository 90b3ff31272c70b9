#pragma once
// The character screen of a figure, in its smallest form: the controller that the
// screen cache makes with its view and keeps. Operations with an empty body are those
// whose requests and effects join with the screen. Until the mount request joins it,
// a mount asked for is kept, so that its callers can be followed. The pack and use
// operations send their commands; what a reply changes in the packs and on the
// screens joins with the screen, until then a reply only ends the loading message
// and shows a refusal (ScreenCommand).

#include <vector>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/RoleInfoView.h"

namespace engine {
class Array;
}
class ActorMercenaryVO;
namespace ce {
class CEAlertPrompt;
}

class RoleInfoController
    : public ScreenController<RoleInfoController, RoleInfoView>,
      public ScreenFigure,
      public ScreenViewState {
public:
    using ScreenController::ScreenController;

    // Loading message, then asks for another player's information.
    void getActorInfoById(int actorId);
    // A mount asked for: the owned piece's id, the mercenary's (0 for the player's own
    // character) and the slot the piece goes to.
    struct MountRequest {
        int equipmentId;
        int mercenaryId;
        int position;
    };

    // Puts the piece on the player's own character, or on the mercenary; nothing
    // when the figure has no slot for it.
    void mountEquipment(ActorEquipmentVO* equipment);
    void mountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary);
    const std::vector<MountRequest>& getMountRequests() const { return mountRequests_; }
    // Takes the piece off the player's own character, or off the mercenary: the
    // mount command with the slot it occupies; nothing when it is not worn there.
    void unmountEquipment(ActorEquipmentVO* equipment);
    void unmountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary);
    // Sells an equipment piece (a list of its one id) or a whole stack.
    void sellActorArticle(ActorArticleVO* article);
    // Moves the items (ActorArticleVO) out of the pack `packId` into the other side,
    // pack or warehouse.
    void bankActorArticles(int packId, engine::Array* articles);
    // Sells the items (ActorArticleVO) to the shop in one request, in array order.
    void sellActorArticles(engine::Array* articles);
    // Tidies the pack; nothing is sent for the equipment pack (type 1).
    void tidyupPack(int packId);
    // Buys the pack's next locked cells.
    void unlockActorPack(ActorPackVO* pack);
    // Uses the stack on the figure `targetId` (0: the player's own character).
    void useProperty(ActorPropertyVO* property, int targetId);
    // Merges the stacks of the item's article.
    void mergeArticle(ActorArticleVO* article);
    void openMysteryChest(ActorPropertyVO* chest);
    void openTreasureMap(ActorPropertyVO* map);
    // Asks for the new name in an alert with a text field; its second button sends
    // the rename with the typed name and the card, which is kept until the answer.
    void changeActorName(ActorPropertyVO* card);
    void onChangeActorNameAlert(ce::CEAlertPrompt* alert, int index);
    void refill() {}
    virtual void setShowEquipmentMountedTips(bool on) { showEquipmentMountedTips_ = on; }
    bool getShowEquipmentMountedTips() const { return showEquipmentMountedTips_; }

private:
    void keepMount(ActorEquipmentVO* equipment, FigureVO* wearer, int mercenaryId);

    bool showEquipmentMountedTips_ = false;
    std::vector<MountRequest> mountRequests_;
    KeptRecord<ActorPropertyVO> renameCard_;
};
