#pragma once
// The delegate of the article detail dialog for the player's own items: which action
// buttons an item gets under its description, and what each does. Worn equipment can
// be taken off (a talisman below level 5 also injected); equipment in a pack put on,
// sold, deposited in or taken out of the warehouse; a property used (opened, for a
// chest), merged, split, sold, deposited or taken out. The warehouse buttons show
// while the warehouse is open; the put-on button while the screen it belongs to is.
//
// Selling a piece that asks for it, opening a chest that costs gold and covering an
// effect in force are confirmed first. The item waiting for that answer is held,
// retained, until the next confirmation: a pack update meanwhile replaces the
// records the screens show, and the answer must still act on the item it was asked
// for. Only a confirmation's second button ("BTN_006") acts. The effect cover check
// looks at the player's own states, and a confirmed cover is used on him.
//
// The delegate sends no command itself: the character screen's controller, the
// talisman, split and forge screens do. One instance for the game. GL thread only.

#include "common/Singleton.h"
#include "engine/base/Object.h"
#include "game/controller/ArticleDetailDelegate.h"

namespace ce {
class CEAlertPrompt;
}
class ActorArticleVO;
class ActorEquipmentVO;
class ActorPropertyVO;

class ActorArticleDetailDelegateImpl : public engine::Object,
                                       public Singleton<ActorArticleDetailDelegateImpl>,
                                       public ArticleDetailDelegate {
public:
    // The action codes of the buttons.
    enum Action : int {
        kTakeOff = 1001,
        kPutOn = 1002,
        kStrengthen = 1004,
        kInject = 1006,
        kSellEquipment = 1007,
        kDepositEquipment = 1010,
        kWithdrawEquipment = 1011,
        kUse = 2001,
        kMerge = 2002,
        kSplit = 2003,
        kSellProperty = 2004,
        kDepositProperty = 2005,
        kWithdrawProperty = 2006,
    };

    engine::Array* articleDetailButtonItemsData(ArticleDetailController* controller, ActorArticleVO* item) override;
    void articleDetailButtonItemTouched(ArticleDetailController* controller, int code) override;

    // The use action of a property, by the type of its definition.
    void useActorPropertyHandler(ActorPropertyVO* property);
    void sellActorEquipmentConfirmHandler(ce::CEAlertPrompt* alert, int index);
    void openMysteryChestConfirmHandler(ce::CEAlertPrompt* alert, int index);
    void coverEffectConfirmHandler(ce::CEAlertPrompt* alert, int index);

    // The item waiting for a confirmation's answer; none before the first.
    ActorArticleVO* getPendingArticle() const { return pendingArticle_; }

private:
    friend class Singleton<ActorArticleDetailDelegateImpl>;
    ActorArticleDetailDelegateImpl() = default;
    ~ActorArticleDetailDelegateImpl() override;

    void sell(ActorArticleVO* item);
    void openChest(ActorPropertyVO* chest);
    void useOnFigure(ActorPropertyVO* property);
    void holdPending(ActorArticleVO* item);

    ActorArticleVO* pendingArticle_ = nullptr;  // retained
};

// The button lists (DVButtonItem), new and autoreleased: of a piece worn by the
// player's own character or a mercenary, of a piece in a pack, of a property.
engine::Array* titlesForMountedActorEquipment(ActorEquipmentVO* equipment);
engine::Array* titlesForActorEquipment(ActorEquipmentVO* equipment);
engine::Array* titlesForActorProperty(ActorPropertyVO* property);
