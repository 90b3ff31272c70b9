#pragma once
// The character screen of a figure, in its smallest form: the controller that the
// screen cache makes with its view and keeps. Operations with an empty body are those
// whose requests and effects join with the screen.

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
    void mountEquipment(ActorEquipmentVO* /*equipment*/) {}
    void mountEquipment(ActorEquipmentVO* /*equipment*/, ActorMercenaryVO* /*mercenary*/) {}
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
    bool showEquipmentMountedTips_ = false;
};
