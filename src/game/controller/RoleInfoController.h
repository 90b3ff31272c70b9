#pragma once
// The character screen of a figure, in its smallest form: the controller that the
// screen cache makes with its view and keeps. Operations with an empty body are those
// whose requests and effects join with the screen. Until the mount request joins it,
// a mount asked for is kept, so that its callers can be followed.

#include <vector>

#include "game/controller/ScreenController.h"
#include "game/view/RoleInfoView.h"

namespace engine {
class Array;
}
class ActorArticleVO;
class ActorEquipmentVO;
class ActorMercenaryVO;
class ActorPropertyVO;

class RoleInfoController
    : public ScreenController<RoleInfoController, RoleInfoView>,
      public ScreenFigure,
      public ScreenViewState {
public:
    using ScreenController::ScreenController;

    void getActorInfoById(int /*actorId*/) {}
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
    void unmountEquipment(ActorEquipmentVO* /*equipment*/) {}
    void unmountEquipment(ActorEquipmentVO* /*equipment*/, ActorMercenaryVO* /*mercenary*/) {}
    void sellActorArticle(ActorArticleVO* /*article*/) {}
    void bankActorArticles(int /*packId*/, engine::Array* /*articles*/) {}
    void useProperty(ActorPropertyVO* /*property*/, int /*targetId*/) {}
    void mergeArticle(ActorArticleVO* /*article*/) {}
    void openMysteryChest(ActorPropertyVO* /*chest*/) {}
    void openTreasureMap(ActorPropertyVO* /*map*/) {}
    void changeActorName(ActorPropertyVO* /*card*/) {}
    void refill() {}
    virtual void setShowEquipmentMountedTips(bool on) { showEquipmentMountedTips_ = on; }
    bool getShowEquipmentMountedTips() const { return showEquipmentMountedTips_; }

private:
    void keepMount(ActorEquipmentVO* equipment, FigureVO* wearer, int mercenaryId);

    bool showEquipmentMountedTips_ = false;
    std::vector<MountRequest> mountRequests_;
};
