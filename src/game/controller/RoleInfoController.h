#pragma once
// The character screen, and the one home of the article and character actions.
//
// As a screen it shows the role bar of a figure's party, the selected figure's name,
// profession, experience and fitness, and its attributes; choosing a role puts that
// figure's page on the right (the extended info of a player, the feature dialog of a
// mercenary). Holding a finger on a bar or an attribute value shows its tooltip.
//
// As the home of the actions it sends every request that changes the player's packs,
// worn equipment, currencies, name or title; the inventory, the warehouse, the
// article detail, the main menu, the item tips, battles and auto-play call them on
// the one instance ViewManager keeps, whether or not the screen is open. Each action
// shows the loading message and keeps what it was sent for (the items, the pack,
// the title, the batch, the name and card) with its own request, so that a reply
// acts on its own records even when another action was started meanwhile; an item
// that has left the packs before the reply is not looked for again.

#include <string>

#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/RoleInfoView.h"

namespace engine {
class Array;
class Object;
}  // namespace engine
namespace ce {
class CEAlertPrompt;
}
class ActorArticleVO;
class ActorEquipmentVO;
class ActorMercenaryVO;
class ActorPackVO;
class ActorPropertyVO;
class ActorTitle;
class CEEvent;
class FigureVO;
class GameServiceVO;

class RoleInfoController : public ScreenController<RoleInfoController, RoleInfoView> {
public:
    // The states the screen shows its figure in.
    enum ccState { kStateNone = 0, kStateOwn = 1, kStateOtherPlayer = 2, kStateMercenary = 3, kStateBattle = 4 };

    explicit RoleInfoController(RoleInfoView* view);
    ~RoleInfoController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual bool getShowEquipmentMountedTips() const { return showEquipmentMountedTips_; }
    // When set, the next equipment change on the player that succeeds says so.
    virtual void setShowEquipmentMountedTips(bool on) { showEquipmentMountedTips_ = on; }
    virtual int getViewState() const { return viewState_; }
    // Shows and hides the role bar, the bars and the profession line by the state.
    virtual void setViewState(int state);
    virtual FigureVO* getActor() const { return actor_.get(); }
    // The figure whose party the role bar shows.
    virtual void setActor(FigureVO* figure) { actor_.set(figure); }

    // ---- the screen
    void delayRefreshView(float dt);
    // Fills the role bar with the actor's party and selects the remembered head.
    void refreshView();
    void onRoleBarItemSelected(CEEvent* event);
    void onTouchBegan(CEEvent* event);
    void onTouchMoved(CEEvent* event);
    void onTouchEnd(CEEvent* event);
    void onTouchCancel(CEEvent* event);
    // Asks for another player's information and opens that player's tabs.
    void getActorInfoById(int actorId);

    // ---- the article and character actions
    // Puts the piece on the player's own character, or on the mercenary; nothing is
    // sent when the figure has no slot for it.
    void mountEquipment(ActorEquipmentVO* equipment);
    void mountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary);
    // Takes the piece off the slot it is worn in; nothing when it is not worn there.
    void unmountEquipment(ActorEquipmentVO* equipment);
    void unmountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary);
    void extractEquipment(ActorEquipmentVO* equipment);
    // Sells a piece of equipment or a whole stack to the shop.
    void sellActorArticle(ActorArticleVO* article);
    // Sells the articles (ActorArticleVO) in one request; the array is not kept.
    void sellActorArticles(engine::Array* articles);
    // Throws `amount` pieces of the stack away (at least 1); the reply takes them out
    // of the pack.
    void abandonProperty(ActorPropertyVO* property, int amount);
    // Uses the stack on the figure `targetId` (0: the player's own character).
    void useProperty(ActorPropertyVO* property, int targetId);
    // Refills the hit and magic points of the player, its mercenaries and its
    // offline group from the pack's potions.
    void refill();
    void openMysteryChest(ActorPropertyVO* chest);
    void openTreasureMap(ActorPropertyVO* map);
    // Merges the stacks of the item's article.
    void mergeArticle(ActorArticleVO* article);
    // Sorts a pack; the equipment pack is never sorted.
    void tidyupPack(int packId);
    void unlockActorPack(ActorPackVO* pack);
    // Moves the articles (ActorArticleVO) out of the pack `packId` into the other
    // side, pack or bank.
    void bankActorArticles(int packId, engine::Array* articles);
    void switchTitle(ActorTitle* title);
    // Asks for the new name in an alert with a text field; its second button sends
    // the rename with the typed name and the card.
    void changeActorName(ActorPropertyVO* card);
    void changeActorNameConfirmHandler(ce::CEAlertPrompt* alert, int index);

    void invokeServerFalut(engine::Object* fault);

    // What an action was sent for, kept with its request.
    class Sent;

private:
    using ReplyHandler = void (RoleInfoController::*)(Sent& sent, GameServiceVO* accepted, int status);

    // Loading message, the request kept with `sent`, then `command` calls the service.
    template <class Command>
    void send(Sent* sent, ReplyHandler handler, Command command);

    void changeRightView();
    void mountMercenary(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary, int position,
                        ActorEquipmentVO* entering);

    void mountEquipmentResult(Sent& sent, GameServiceVO* accepted, int status);
    void mountMercenaryResult(Sent& sent, GameServiceVO* accepted, int status);
    void extractEquipmentResult(Sent& sent, GameServiceVO* accepted, int status);
    void sellActorArticleResult(Sent& sent, GameServiceVO* accepted, int status);
    void sellActorArticlesResult(Sent& sent, GameServiceVO* accepted, int status);
    void abandonPropertyResult(Sent& sent, GameServiceVO* accepted, int status);
    void usePropertyResult(Sent& sent, GameServiceVO* accepted, int status);
    void refillResult(Sent& sent, GameServiceVO* accepted, int status);
    void openMysteryChestResult(Sent& sent, GameServiceVO* accepted, int status);
    void openTreasureMapResult(Sent& sent, GameServiceVO* accepted, int status);
    void mergeArticleResult(Sent& sent, GameServiceVO* accepted, int status);
    void tidyupPackResult(Sent& sent, GameServiceVO* accepted, int status);
    void unlockActorPackResult(Sent& sent, GameServiceVO* accepted, int status);
    void bankActorArticlesResult(Sent& sent, GameServiceVO* accepted, int status);
    void switchTitleResult(Sent& sent, GameServiceVO* accepted, int status);
    void changeActorNameResult(Sent& sent, GameServiceVO* accepted, int status);
    void getActorInfoByIdResult(Sent& sent, GameServiceVO* accepted, int status);

    bool showEquipmentMountedTips_ = false;
    int viewState_ = kStateNone;
    KeptRecord<FigureVO> actor_;
    // The rename card while the name is asked for.
    KeptRecord<ActorPropertyVO> renameCard_;
    KeptRequests requests_;
};
