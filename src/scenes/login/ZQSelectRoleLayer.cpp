/*
 * Shows the account's roles as a column of slots beside a strip of large figures, and lets the
 * player enter with one, create one or delete one. The slots, the figures and players_ share one
 * order: role n, counted from 1, is entry n - 1 of the list and page n - 1 of the strip. A tap on
 * a slot arrives in delegate_doSetSelectItem, which moves selectedIndex_, and the join and delete
 * buttons act on that index. players_ is the account's own list, not a copy, so sorting it or
 * removing a role changes the account data too.
 */
#include "scenes/login/ZQSelectRoleLayer.h"

#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerVO.h"
#include "Models/model/ServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/event/Touch.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameData.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/login/RolePages.h"
#include "scenes/login/ZQLoadingScene.h"
#include "services/MasterService.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;
using namespace role_pages;

namespace {

constexpr int kMaxRoles = 5;
// A role whose server has this status or a higher one cannot be entered.
constexpr int kClosedServerStatus = 2;
constexpr int kTouchPriority = 1;
constexpr int kSlotsZ = 2;
constexpr float kPanelWidth = 150;
constexpr float kSlotHeight = 50;
// Must stay in lower case, because the typed text is lowered before it is compared.
constexpr const char* kDeleteWord = "delete";

float slotSpacing() {
    const engine::Application* application = engine::Application::getInstance();
    return application && application->getTargetPlatform() == engine::kTargetIpad ? 10 : 2;
}

// Takes the placeholders of nulls out of the list, in place.
void dropPlaceholders(engine::Array* players) {
    if (!players) return;
    const unsigned before = players->count();
    // Runs from the back so that a removal shifts only entries already visited.
    for (unsigned i = players->count(); i-- > 0;) {
        if (!dynamic_cast<MSPlayerVO*>(players->objectAtIndex(i))) players->removeObjectAtIndex(i);
    }
    if (players->count() != before) {
        engine::log("ZQSelectRoleLayer: %u entries of the account's roles are no roles", before - players->count());
    }
}

// Moves the first role of `id` to the front, in place.
void putFirst(engine::Array* players, int id) {
    // The cast is unchecked, so dropPlaceholders must have run on the list. The other roles keep
    // their order: with the ids 4, 7, 9 and the id 9 the list becomes 9, 4, 7. An id that is not
    // listed changes nothing.
    for (unsigned i = 0; i < players->count(); ++i) {
        MSPlayerVO* role = static_cast<MSPlayerVO*>(players->objectAtIndex(i));
        if (role->getId() != id) continue;
        if (i > 0) {
            // The removal gives up the array's reference, which may be the last one; the extra
            // retain keeps the role alive until it is inserted again.
            role->retain();
            players->removeObjectAtIndex(i);
            players->insertObject(role, 0);
            role->release();
        }
        return;
    }
}

}  // namespace

ZQSelectRoleLayer* ZQSelectRoleLayer::ZQcreate() {
    ZQSelectRoleLayer* layer = new ZQSelectRoleLayer();
    return engine::autoreleased(layer, layer->ZQinit());
}

engine::Array* ZQSelectRoleLayer::accountPlayers() {
    MSGameUserInitDataVO* data = accountData();
    return data ? data->getPlayers() : nullptr;
}

// Counts real roles only, so a list that still holds placeholders gives the right number. A null
// list counts as 0.
unsigned ZQSelectRoleLayer::roleCount(engine::Array* players) {
    unsigned count = 0;
    if (!players) return 0;
    for (engine::Object* element : *players) count += dynamic_cast<MSPlayerVO*>(element) != nullptr;
    return count;
}

bool ZQSelectRoleLayer::ZQinit() {
    if (!Layer::init()) return false;
    selectedIndex_ = 1;
    deletingPlayerId_ = -1;
    ZQUtils::addSpriteFramesByPlist(kSheet);
    size_ = VisibleRect::getVisibleRect().size;
    const float w = size_.width;
    const float h = size_.height;
    setContentSize(size_);

    if (engine::NineSlice* panel = engine::NineSlice::createWithSpriteFrameName("role_bg_1.png")) {
        panel->setContentSize(engine::Size(kPanelWidth, h));
        place(this, panel, Point(w - kPanelWidth / 2, h / 2));
    } else {
        engine::warn("ZQSelectRoleLayer: no frame \"role_bg_1.png\"");
    }

    // The figure strip takes the width left of the panel, cut to whole points: a width of 480
    // gives 330, and page i then starts at 330 * i. Tiles and scroll offsets both use this value,
    // which keeps them aligned.
    figureWidth_ = static_cast<int>(w - kPanelWidth);
    container_ = engine::Layer::create();
    container_->setContentSize(engine::Size(kSlots * figureWidth_, h - kSlotHeight));
    scrollView_ = engine::ScrollView::create(engine::Size(figureWidth_, h - kSlotHeight), container_);
    scrollView_->setDirection(engine::ScrollView::kDirectionHorizontal);
    scrollView_->setContentSize(container_->getContentSize());
    // The strip does not follow the finger; it moves only when a tap on a slot sets its offset.
    scrollView_->setTouchEnabled(false);
    scrollView_->setAnchorPoint(Point(0, 0));
    scrollView_->setPosition(Point(0, kSlotHeight));
    container_->setPosition(Point(0, 0));

    backButton_ = frameButton(kButtonFrame, LOC_TEXT("L_ZQSELECTROLELAYER_001"), this,
                              MENU_FN(ZQSelectRoleLayer::pBackButCallBack));
    joinButton_ = frameButton(kButtonFrame, LOC_TEXT("L_ZQSELECTROLELAYER_002"), this,
                              MENU_FN(ZQSelectRoleLayer::pJoinButCallBack));
    deleteButton_ = frameButton(kButtonFrame, LOC_TEXT("L_ZQSELECTROLELAYER_004"), this,
                                MENU_FN(ZQSelectRoleLayer::pDeleButCallBack), "", "mlogin_button2.png");
    // Starts disabled; doCreateRoleTile enables it as soon as it places a role.
    setDeleteEnabled(false);
    addChild(scrollView_);
    place(this, joinButton_, Point((w - kPanelWidth) / 2, 35));
    place(this, backButton_, Point(50, 35));
    place(this, deleteButton_, Point(w - 75, 35));

    // The placeholders go first, since putFirst casts without a check. The role played last then
    // comes to the front, where it meets the initial selectedIndex_ of 1 and is the one
    // preselected.
    players_ = accountPlayers();
    dropPlaceholders(players_);
    MSGameUserInitDataVO* data = accountData();
    if (players_ && data) putFirst(players_, data->getLastPlayerId());
    const bool anyRole = players_ && players_->count() > 0;
    if (joinButton_) joinButton_->setVisible(anyRole);
    if (deleteButton_) deleteButton_->setVisible(anyRole);

    // The list must exist before doCreateRoleTile, which adds each slot to it.
    setItemList(engine::Array::create());
    doCreateRoleTile();
    setTouchEnabled(true);
    return true;
}

ZQSelectRoleLayer::~ZQSelectRoleLayer() { engine::safeRelease(itemList_); }

// Holds a reference of its own to the list, which the destructor gives back.
void ZQSelectRoleLayer::setItemList(engine::Array* list) { engine::assignRetained(itemList_, list); }

// Takes the index counted from 1 and returns null for one out of range, -1 included, so callers
// can pass a slot's index without testing it first.
MSPlayerVO* ZQSelectRoleLayer::roleAt(int index) const {
    if (!players_ || index < 1 || static_cast<unsigned>(index) > players_->count()) return nullptr;
    return dynamic_cast<MSPlayerVO*>(players_->objectAtIndex(static_cast<unsigned>(index - 1)));
}

void ZQSelectRoleLayer::setDeleteEnabled(bool enabled) {
    if (deleteButton_) deleteButton_->setEnabled(enabled);
}

// ---- slots

void ZQSelectRoleLayer::doCreateRoleTile() {
    // Builds the slots and figures from players_ as it stands. It adds without clearing, so
    // deletePlayerResultHandler empties both containers before calling it again.
    const float w = size_.width;
    const float h = size_.height;
    const float spacing = slotSpacing();
    for (int i = 0; i < kSlots; ++i) {
        MSPlayerVO* role = roleAt(i + 1);
        const int portrait = role ? portraitOfImage(role->getImage()) : -1;
        SelectRoleTile* tile = SelectRoleTile::ZQCreate(engine::Size(figureWidth_, h), portrait);
        SelectRoleItem* item = SelectRoleItem::ZQCreate(engine::Size(kPanelWidth, kSlotHeight), portrait);
        if (!tile || !item) continue;
        // An empty slot carries -1, which delegate_doSetSelectItem takes as the wish to create a
        // role.
        item->setSelectIndex(role ? i + 1 : -1);
        // The first argument is false only for a role in the first slot, the selected one;
        // setItemSelect uses the same sense, with true for slots that are not chosen.
        item->setDisplayInfo(!role || i != 0, role);
        if (role) setDeleteEnabled(true);

        tile->setAnchorPoint(Point(0, 0));
        tile->setPosition(Point(static_cast<float>(figureWidth_ * i), 0));
        container_->addChild(tile, 0, i);
        item->setDelegate(this);
        // The anchor is the top left corner. With a spacing of 2 the tops lie at h - 4, h - 56 and
        // h - 108, one slot height plus one spacing apart.
        place(this, item, Point(w - kPanelWidth, h - spacing - kSlotHeight * i - spacing * (i + 1)), Point(0, 1),
              kSlotsZ);
        itemList_->addObject(item);
    }
}

void ZQSelectRoleLayer::delegate_doSetSelectItem(int selectIndex) {
    SelectRoleItem* tapped = nullptr;
    // Resets every slot, then marks the first one with the tapped index. Empty slots share -1, so
    // a tap on any of them marks the topmost empty one.
    for (engine::Object* element : *itemList_) {
        SelectRoleItem* item = static_cast<SelectRoleItem*>(element);
        item->setItemSelect(true);
        if (!tapped && item->getSelectIndex() == selectIndex) tapped = item;
    }
    if (tapped) tapped->setItemSelect(false);

    // Leaves selectedIndex_ alone, so the join and delete buttons still act on the role chosen
    // before.
    if (selectIndex == -1) {
        if (roleCount(players_) < static_cast<unsigned>(kMaxRoles)) {
            dispatchEventNamed("Event_Create_Role");
        } else {
            ce::showInfoMsg(LOC_TEXT("L_ZQSELECTROLELAYER_005"), 1.0f);
        }
        return;
    }
    // A second tap on the selected role works like the join button.
    if (selectIndex == selectedIndex_) {
        pJoinButCallBack(nullptr);
        return;
    }
    selectedIndex_ = selectIndex;
    // The content moves left to bring a page into view: role 3 with a figure width of 330 gives
    // the offset -660.
    scrollView_->setContentOffset(Point(static_cast<float>(-(selectIndex - 1) * figureWidth_), 0));
}

// ---- buttons

void ZQSelectRoleLayer::pJoinButCallBack(engine::Object*) {
    MSPlayerVO* role = roleAt(selectedIndex_);
    if (!role) return;
    MSServerVO* server = role->getServer();
    if (!server) {
        // Without its server the role has no game server to enter.
        engine::warn("ZQSelectRoleLayer: role %d has no server record", role->getId());
        ce::showFailMsg(LOC_TEXT("U_GAME_OPERATE_FAIL"), 1.5f);
        return;
    }
    // Does nothing, without a message, when the server's status is 2 or more.
    if (server->getStatus() >= kClosedServerStatus) return;
    GameData* data = GameData::getInstance();
    // Stored before the loading scene is built, as that scene reads the current player to decide
    // whether to switch. For the role played last it skips the switch, and the address set here is
    // the one that stays.
    data->setCurrentPlayer(role);
    data->setGameServerUrl(server->getUrl());
    ZQPublicCtrl::getInstance()->setLoadingType(0);
    fadeTo(ZQLoadingScene::ZQscene(0, "Default"));
}

void ZQSelectRoleLayer::pDeleButCallBack(engine::Object*) {
    setDeleteEnabled(false);
    MSPlayerVO* role = roleAt(selectedIndex_);
    if (!role) return;
    // The id is kept from here until the reply, so the deletion stays tied to this role even if
    // another slot is selected meanwhile.
    deletingPlayerId_ = role->getId();
    ce::showAlertWithEditBox(role->getName(), LOC_TEXT("L_ZQSELECTROLELAYER_006"), LOC_TEXT("BTN_053"),
                             LOC_TEXT("BTN_030"), this, ALERT_FN(ZQSelectRoleLayer::doDeleteRole), "Delete");
}

void ZQSelectRoleLayer::doDeleteRole(ce::CEAlertPrompt* alert, int index) {
    // Button 1 confirms; any other answer cancels and enables the delete button again.
    if (index != 1) {
        setDeleteEnabled(true);
        return;
    }
    // Case does not matter, so "DELETE" passes. A missing prompt counts as empty text and is
    // refused.
    if (MyUtilities::toLower(alert ? alert->getEdidBoxText() : std::string()) != kDeleteWord) {
        setDeleteEnabled(true);
        ce::showInfoMsg(LOC_TEXT("L_ZQSELECTROLELAYER_007"), 1.5f);
        return;
    }
    ce::showLoadingMsg("");
    MasterService* service = MasterService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQSelectRoleLayer::deletePlayerResultHandler),
                                SERVICE_FN(ZQSelectRoleLayer::deletePlayerFaultHander));
    service->deletePlayer(deletingPlayerId_, sessionId(), accountGameId());
}

void ZQSelectRoleLayer::deletePlayerResultHandler(engine::Object* reply) {
    // The list is changed only after the server has accepted the deletion; a refused one leaves
    // the page as it was.
    if (acceptedEnvelope(reply)) {
        // The role the request was sent for, wherever it stands now.
        for (unsigned i = 0; players_ && i < players_->count(); ++i) {
            if (static_cast<MSPlayerVO*>(players_->objectAtIndex(i))->getId() == deletingPlayerId_) {
                players_->removeObjectAtIndex(i);
                break;
            }
        }
        for (engine::Object* item : *itemList_) static_cast<engine::Node*>(item)->removeFromParentAndCleanup(true);
        itemList_->removeAllObjects();
        // Selection and offset go back to the first role, because doCreateRoleTile always marks
        // the first slot as selected.
        selectedIndex_ = 1;
        container_->removeAllChildrenWithCleanup(true);
        scrollView_->setContentOffset(Point(0, 0));
        doCreateRoleTile();
    } else {
        ce::showInfoMsg(LOC_TEXT("L_ZQSELECTROLELAYER_008"), 1.0f);
    }
    ce::removeMsg();
    setDeleteEnabled(true);
}

// Takes the loading message away and enables the delete button, so the player can try again.
void ZQSelectRoleLayer::deletePlayerFaultHander(engine::Object*) {
    ce::removeMsg();
    setDeleteEnabled(true);
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), 1.5f);
}

void ZQSelectRoleLayer::pBackButCallBack(engine::Object*) {
    GameData* data = GameData::getInstance();
    data->setCAInGameFlag(true);
    data->setChangeUser(1);
    fadeTo(HelloViewScene::scene());
}

// ---- touches and life

void ZQSelectRoleLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool ZQSelectRoleLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    touchStart_ = touch->getLocation();
    return true;
}

// The children go before the sheet's frames are removed, so that nothing on the page still shows
// them. The page is not refilled on a later entry, since only ZQinit builds its contents.
void ZQSelectRoleLayer::onExit() {
    // Replies and alert answers that come after the page went call nobody.
    BaseService::removeListenerEverywhere(this);
    ce::forgetOverlayTarget(this);
    removeAllChildrenWithCleanup(true);
    ZQUtils::removeSpriteFramesByPlist(kSheet, false);
    Layer::onExit();
}
