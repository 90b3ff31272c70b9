#include "scenes/battle/BattleViewLayer.h"

#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "scenes/battle/BattleFrames.h"
#include "scenes/battle/BattleListView.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/BattleScene.h"
#include "services/BaseService.h"
#include "services/GameService.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kUser = "BattleViewLayer";
constexpr const char* kButtonFrame = "button_002_normal.png";
const Size kButtonSize(70, 20);
const Size kControlBackground(120, 40);
// Below the name plates.
constexpr float kListTop = 50;
constexpr float kNameSize = 12;
constexpr float kRoundSize = 14;
constexpr float kCountSize = 11;
const engine::Rgb kTan{210, 180, 140};
const engine::Rgb kWhite{255, 255, 255};
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 2;
constexpr float kRefusalSeconds = 1.5f;
constexpr int kSessionEnded = 8001;

void addAt(engine::Node* parent, engine::Node* child, const Point& anchor, const Point& position, int z = 0) {
    if (!child) return;
    child->setAnchorPoint(anchor);
    child->setPosition(position);
    parent->addChild(child, z);
}

}  // namespace

BattleViewLayer::~BattleViewLayer() {
    forgetRequests();
    engine::safeRelease(leftName_);
    engine::safeRelease(rightName_);
    engine::safeRelease(boutName_);
    engine::safeRelease(quickCoun_);
    engine::safeRelease(quickBattle_);
    engine::safeRelease(stopBattle_);
    engine::safeRelease(showListBt_);
    engine::safeRelease(battleList1_);
    engine::safeRelease(battleList2_);
}

void BattleViewLayer::setLeftName(ce::CELabelTTFStroke* label) { engine::assignRetained(leftName_, label); }
void BattleViewLayer::setRightName(ce::CELabelTTFStroke* label) { engine::assignRetained(rightName_, label); }
void BattleViewLayer::setBoutName(engine::TtfLabel* label) { engine::assignRetained(boutName_, label); }
void BattleViewLayer::setQuickCoun(engine::TtfLabel* label) { engine::assignRetained(quickCoun_, label); }
void BattleViewLayer::setQuickBattle(ce::CEButton* button) { engine::assignRetained(quickBattle_, button); }
void BattleViewLayer::setStopBattle(ce::CEButton* button) { engine::assignRetained(stopBattle_, button); }
void BattleViewLayer::setShowListBt(ce::CEButton* button) { engine::assignRetained(showListBt_, button); }
void BattleViewLayer::setBattleList1(BattleListView* list) { engine::assignRetained(battleList1_, list); }
void BattleViewLayer::setBattleList2(BattleListView* list) { engine::assignRetained(battleList2_, list); }

// ---- layout

bool BattleViewLayer::init() {
    if (!Layer::init()) return false;
    visible_ = engine::Director::getInstance()->getVisibleSize();
    const float w = visible_.width;
    const float h = visible_.height;

    addAt(this, battle_frames::frameSprite("zq_atinfo_name.png", kUser), Point(0, 1), Point(0, h));
    if (engine::NineSlice* back = engine::NineSlice::createWithSpriteFrameName("chat_bg_9scale.png")) {
        back->setPreferredSize(kControlBackground);
        addAt(this, back, Point(0, 0), Point(w - kControlBackground.width, 2));
    } else {
        engine::warn("%s: the frame chat_bg_9scale.png is missing", kUser);
    }
    setQuickBattle(endPlaybackButton("BTN_097", MENU_FN(BattleViewLayer::doQuickBattle)));
    setStopBattle(endPlaybackButton("BTN_098", MENU_FN(BattleViewLayer::doStopPlay)));

    const Point listButtonPlace(w - 23, 22);
    addAt(this, battle_frames::frameSprite("icon_m_bg_normal.png", kUser), Point(0.5f, 0.5f), listButtonPlace);
    if (engine::Sprite* picture = battle_frames::frameSprite("battle_list_but.png", kUser)) {
        setShowListBt(ce::CEButton::create(picture, this, MENU_FN(BattleViewLayer::doShowBattleList),
                                           ce::kCEButtonTypeScale));
    }
    if (showListBt_) {
        showListBt_->setTouchPriority(kButtonTouchPriority);
        addAt(this, showListBt_, Point(0.5f, 0.5f), listButtonPlace);
    }

    addAt(this, battle_frames::frameSprite("zq_dfinfo_name.png", kUser), Point(1, 1), Point(w, h));
    addAt(this, battle_frames::frameSprite("zq_battle_hebg.png", kUser), Point(0.5f, 1), Point(w * 0.5f, h));

    setQuickCoun(GameUtil::createLabelTTF("", kCountSize, "Arial"));
    if (quickCoun_) {
        quickCoun_->setContentSize(Size(100, 20));
        addAt(this, quickCoun_, Point(0.5f, 0.5f), Point(w - 80, 33));
    }
    setLeftName(GameUtil::createStrokeLabel("", kNameSize, kWhite, "Arial"));
    if (leftName_) {
        leftName_->setColor(kTan);
        addAt(this, leftName_, Point(0, 1), Point(5, h - 3));
    }
    setRightName(GameUtil::createStrokeLabel("", kNameSize, kWhite, "Arial"));
    if (rightName_) {
        rightName_->setColor(kTan);
        addAt(this, rightName_, Point(1, 1), Point(w - 5, h - 3));
    }
    setBoutName(GameUtil::createBoldLabelTTF("00", kRoundSize, "ArialRoundedMTBold"));
    if (boutName_) {
        boutName_->setColor(kTan);
        addAt(this, boutName_, Point(0.5f, 0.5f),
              Point(w * 0.5f, h - boutName_->getContentSize().height * 0.5f - 3));
    }
    layOutLists();
    return true;
}

ce::CEButton* BattleViewLayer::endPlaybackButton(const std::string& title, engine::MenuFn handler) {
    // Without its picture the button still stands, unseen but for its title.
    engine::Node* picture = engine::NineSlice::createWithSpriteFrameName(kButtonFrame);
    if (!picture) picture = battle_frames::frameSprite(kButtonFrame, kUser);
    picture->setContentSize(kButtonSize);
    ce::CEButton* button = ce::CEButton::create(picture, this, handler, ce::kCEButtonTypeScale);
    if (!button) return nullptr;
    button->setTitleForState(LOC_TEXT(title), ce::kCEItemStateAll);
    button->setTouchPriority(kButtonTouchPriority);
    button->setVisible(false);
    addAt(this, button, Point(0.5f, 0.5f), Point(visible_.width - 80, 15));
    return button;
}

void BattleViewLayer::layOutLists() {
    const Size size(kListWidth, kListHeight);
    // Both start outside the screen, one on each edge.
    setBattleList1(BattleListView::create(size, false));
    setBattleList2(BattleListView::create(size, true));
    addAt(this, battleList1_, Point(0, 1), Point(-kListWidth, visible_.height - kListTop), 1);
    addAt(this, battleList2_, Point(1, 1), Point(visible_.width + kListWidth, visible_.height - kListTop), 2);
}

void BattleViewLayer::onExit() {
    forgetRequests();
    Layer::onExit();
}

void BattleViewLayer::forgetRequests() {
    BaseService::removeListenerEverywhere(this);
    ce::forgetOverlayTarget(this);
    if (skipPending_) {
        skipPending_ = false;
        ce::removeMsg();
    }
}

// ---- what the scene tells it

void BattleViewLayer::doSetName(const std::string& leftName, const std::string& rightName) {
    if (leftName_) leftName_->setString(leftName);
    if (rightName_) rightName_->setString(rightName);
}

void BattleViewLayer::doSetBoutName(int round) {
    if (!boutName_) return;
    boutName_->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                                  engine::ScaleTo::create(kPulseSeconds, 1)));
    boutName_->setString(engine::formatString("%02d", round + 1));
}

void BattleViewLayer::doSetQuickCountString() {
    if (!quickBattle_ || !stopBattle_ || !quickCoun_) return;
    const int free = LeadingActorUtil::getRemainCountByEffect(LeadingActorUtil::kEffectSkipFightPlayback);
    quickCoun_->setString(free < 1 ? LOC_FORMAT("B_BATTLEVIEWLAYER_001", kQuickBattleGoldPrice)
                                   : LOC_FORMAT("B_BATTLEVIEWLAYER_002", free));
    quickBattle_->setVisible(false);
    stopBattle_->setVisible(false);
}

void BattleViewLayer::doSetQuickBattle() {
    replay_ = ViewManager::getInstance()->getBattleManager()->getIsReplay();
    doSetQuickCountString();
    if (replay_) {
        if (quickCoun_) quickCoun_->setString("");
        if (stopBattle_) stopBattle_->setVisible(true);
    } else {
        if (quickCoun_) quickCoun_->setVisible(true);
        if (quickBattle_) quickBattle_->setVisible(true);
    }
}

// ---- quick battle and stop

void BattleViewLayer::doQuickBattle(engine::Object*) {
    if (quickBattle_) quickBattle_->setEnabled(false);
    if (LeadingActorUtil::getRemainCountByEffect(LeadingActorUtil::kEffectSkipFightPlayback) >= 1) {
        doUserGoldQuickBattle(false);
        return;
    }
    ce::showAlert(LOC_TEXT("B_BATTLEVIEWLAYER_003"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(BattleViewLayer::onAlertCallBack));
}

void BattleViewLayer::onAlertCallBack(ce::CEAlertPrompt*, int index) {
    if (index == 1) {
        doUserGoldQuickBattle(true);
    } else if (quickBattle_) {
        quickBattle_->setEnabled(true);
    }
}

void BattleViewLayer::doUserGoldQuickBattle(bool useGold) {
    ce::showLoadingMsg("");
    skipPending_ = true;
    skipWithGold_ = useGold;
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(BattleViewLayer::skipFightPlayResult),
                                SERVICE_FN(BattleViewLayer::skipFightPlayFault));
    service->skipFightPlayback(useGold);
}

void BattleViewLayer::skipFightPlayResult(engine::Object* reply) {
    skipPending_ = false;
    if (quickBattle_) quickBattle_->setEnabled(true);
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        LeadingActorUtil::addVIPEffectCount(1, LeadingActorUtil::kEffectSkipFightPlayback);
        // The balance on screen follows the server's charge, never below 0.
        if (skipWithGold_) LeadingActorUtil::consumeCurrency(kQuickBattleGoldPrice, LeadingActorUtil::kCurrencyGold);
        doSetQuickCountString();
        doStopPlay(nullptr);
    } else if (!envelope || envelope->getStatus() != kSessionEnded) {
        ce::showInfoMsg(LOC_TEXT("B_BATTLEVIEWLAYER_004"), kRefusalSeconds);
    }
}

void BattleViewLayer::skipFightPlayFault(engine::Object*) {
    skipPending_ = false;
    ce::removeMsg();
    if (quickBattle_) quickBattle_->setEnabled(true);
}

void BattleViewLayer::doStopPlay(engine::Object*) {
    if (BattleScene* scene = BattleScene::instance()) {
        scene->doUnscheduleAllSelectors();
        scene->setIsSkip(true);
    }
    ViewManager::getInstance()->getBattleManager()->showBattleReport();
}

// ---- the participant lists

void BattleViewLayer::doShowBattleList(engine::Object*) {
    if (!battleList1_ || !battleList2_) return;
    if (showListBt_) showListBt_->setEnabled(false);
    const float y1 = battleList1_->getPosition().y;
    const float y2 = battleList2_->getPosition().y;
    const bool hidden = battleList1_->getPosition().x != 0;
    const Point left(hidden ? 0 : -kListWidth, y1);
    const Point right(hidden ? visible_.width : visible_.width + kListWidth, y2);
    battleList1_->runAction(engine::EaseElasticOut::create(engine::MoveTo::create(kSlideSeconds, left), kSlidePeriod));
    battleList2_->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::MoveTo::create(kSlideSeconds, right), kSlidePeriod),
        engine::CallFuncN::create(this, CALLN_FN(BattleViewLayer::onActionCallBack))));
}

void BattleViewLayer::onActionCallBack(engine::Node*) {
    if (showListBt_) showListBt_->setEnabled(true);
}
