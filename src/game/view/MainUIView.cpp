/*
 * Lays out the main screen's controls against the edges of the visible area and keeps the header's
 * figures current. The init method creates the parts in turn and gives up at the first required
 * one that is missing, while buildHeader assembles the header as one subtree before attaching it.
 * Later updates go through small setters that tolerate absent optional parts. The amounts and the
 * experience bar also remember what they last showed, so that repeated updates cost no redrawing.
 */
#include "game/view/MainUIView.h"

#include "Models/model/ActorLevel.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/view/MainMenu.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUISmallBtn.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/map/WaitNode.h"

using engine::Point;
using engine::Size;

namespace {

const engine::Rgb kAmountColour{210, 180, 140};
const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kGatheringColour{40, 210, 60};
constexpr float kAmountSize = 9;
constexpr float kLevelSize = 10;
constexpr float kExpBarLength = 124;
constexpr float kGatheringBarLength = 200;
constexpr float kGatheringTitleSize = 11;
// Shared by the auto-walk indicator and the gathering bar, which are centred on the same spot.
constexpr float kPromptY = 80;
constexpr float kPortraitSide = 48;

// Pairs a button's field with its title and icon. The pointer to member lets one loop in init
// create each button and store it in the right field.
struct TopButton {
    MainUIBtn* MainUIView::*member;
    const char* titleKey;
    const char* icon;
};

ce::CELabelTTFStroke* amountLabel() { return GameUtil::createStrokeLabel("0", kAmountSize, kAmountColour, "Arial"); }

// Either argument may be null, in which case nothing is added. The parent's size is read at the
// time of the call, so it must be final by then.
void addCentred(engine::Node* child, engine::Node* parent) {
    if (child && parent) EngineUtil::addChildToParent(child, parent, Point(parent->getContentSize().width / 2,
                                                                           parent->getContentSize().height / 2),
                                                      Point(0.5f, 0.5f));
}

}  // namespace

// A false return means a required control could not be made. The indicator, the gathering bar and
// most header parts are optional, so callers of their getters may receive null.
bool MainUIView::init() {
    if (!DialogView::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    const Size visible = VisibleRect::getVisibleRect().size;
    const float w = visible.width;
    const float h = visible.height;

    topBtnsLayouter_ = ce::CENodeLayouter::createWithGap(true, 0, ce::kCEAlignmentCenter);
    const TopButton kTop[] = {
        {&MainUIView::nearBtn_, "V_MAINUI_BTN_007", "icon_m_nearby.png"},
        {&MainUIView::worldBtn_, "V_MAINUI_BTN_008", "icon_m_world.png"},
        {&MainUIView::mallBtn_, "V_MAINUI_BTN_009", "icon_m_mall.png"},
        {&MainUIView::activityBtn_, "V_MAINUI_BTN_012", "icon_m_activity.png"},
        {&MainUIView::noticeBtn_, "V_MAINUI_BTN_013", "icon_m_notice.png"},
        {&MainUIView::checkInBtn_, "V_MAINUI_BTN_011", "icon_m_reward.png"},
    };
    for (const TopButton& button : kTop) {
        this->*button.member = MainUIBtn::createWithTitle(LOC_TEXT(button.titleKey), button.icon);
        if (!(this->*button.member)) return false;
    }
    // The order of this list, not that of kTop, is the order in which the buttons enter the row.
    // The final nullptr ends the argument list and must stay last.
    topBtnsLayouter_->addChildren(noticeBtn_, checkInBtn_, activityBtn_, mallBtn_, worldBtn_, nearBtn_, nullptr);
    // Anchored by its top right corner, so the row keeps to the screen's corner whatever its
    // width.
    EngineUtil::addChildToParent(topBtnsLayouter_, this, Point(w, h), Point(1, 1));

    mercenaryBtn_ = MainUIBtn::createWithTitle(LOC_TEXT("V_MAINUI_BTN_014"), "icon_m_mercenary.png");
    challengeBtn_ = MainUIBtn::createWithTitle("", "icon_m_challenge.png");
    if (!mercenaryBtn_ || !challengeBtn_) return false;
    EngineUtil::addChildToParent(mercenaryBtn_, this, Point(162, h), Point(0, 1));
    // Set 43 points below the top edge and flush with the right one.
    EngineUtil::addChildToParent(challengeBtn_, this, Point(w, h - 43), Point(1, 1));

    remindLayouter_ = ce::CENodeLayouter::createWithGap(true, 8, ce::kCEAlignmentCenter);
    mailSmallBtn_ = MainUISmallBtn::createWithFrameName("icon_remind_mail.png", "icon_remind_hl.png");
    bellSmallBtn_ = MainUISmallBtn::createWithFrameName("icon_remind_bell.png", "icon_remind_hl.png");
    suggestSmallBtn_ = MainUISmallBtn::createWithFrameName("icon_remind_info.png", "icon_remind_hl.png");
    if (!mailSmallBtn_ || !bellSmallBtn_ || !suggestSmallBtn_) return false;
    remindLayouter_->addChildren(mailSmallBtn_, bellSmallBtn_, suggestSmallBtn_, nullptr);
    EngineUtil::addChildToParent(remindLayouter_, this, Point(6, 46), Point(0, 0));

    groupView_ = MainUIGroup::create();
    if (!groupView_) return false;
    EngineUtil::addChildToParent(groupView_, this, Point(0, h - 55), Point(0, 1));

    buildHeader(visible);
    // The button is the one header part that is required; buildHeader reports nothing itself, so
    // its field is tested here.
    if (!headerBtn_) return false;

    promptImg_ = WaitNode::create();
    if (promptImg_) {
        // Hidden until it is needed, like the gathering bar below.
        promptImg_->setVisible(false);
        EngineUtil::addChildToParent(promptImg_, this, Point(w * 0.5f, kPromptY), Point(0.5f, 0.5f));
    }
    promptProgress_ = ce::createProgressWithColor(kGatheringColour);
    if (promptProgress_) {
        promptProgress_->setTotalLength(kGatheringBarLength);
        promptProgress_->setTitleSize(kGatheringTitleSize);
        promptProgress_->setVisible(false);
        EngineUtil::addChildToParent(promptProgress_, this, Point(w * 0.5f, kPromptY), Point(0.5f, 0.5f));
    }

    mainMenu_ = MainMenu::create();
    if (!mainMenu_) return false;
    EngineUtil::addChildToParent(mainMenu_, this, Point(w - 23, 23));
    mainMenu_->setTouchPriority(kMenuTouchPriority);
    return true;
}

// Children are added from back to front: the experience bar goes in before the cover that lies
// over it. Positions are relative to the header picture, so moving the header moves the whole
// block.
void MainUIView::buildHeader(const Size& visible) {
    engine::Sprite* header = EngineUtil::spriteOrEmpty("m_exp_bg.png");
    expBar_ = ce::CEProgress::createWithFrameNames("progress_fg_006.png");
    if (expBar_) {
        expBar_->setTotalLength(kExpBarLength);
        expBar_->setProgressWithPercent(0);
        EngineUtil::addChildToParent(expBar_, header, Point(34.5f, 44));
    }
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty("m_header_cover_exp.png"), header, Point(34, 43.5f));
    // The labels start at "0", matching the initial zeros of the shown amounts. That is why
    // setAmount may skip a first value of 0.
    moneyLabel_ = amountLabel();
    goldLabel_ = amountLabel();
    tokenLabel_ = amountLabel();
    const std::pair<ce::CELabelTTFStroke*, Point> amounts[] = {
        {moneyLabel_, Point(63, 22.5f)}, {goldLabel_, Point(63, 35)}, {tokenLabel_, Point(115, 35)}};
    for (const auto& amount : amounts) {
        // The anchor is the middle of the left edge, so longer amounts grow to the right and keep
        // their starting point.
        if (amount.first) EngineUtil::addChildToParent(amount.first, header, amount.second, Point(0, 0.5f));
    }
    vipLabel_ = GameUtil::createStrokeLabel("0", kAmountSize, kWhite, "Arial");
    if (vipLabel_) EngineUtil::addChildToParent(vipLabel_, header, Point(75, 11), Point(0.5f, 0.5f));

    // Each look needs its own background and portrait, because a node can have only one parent.
    // The selected look also gets a highlight over the portrait.
    engine::Sprite* normal = EngineUtil::spriteOrEmpty("m_header_bg.png");
    engine::Sprite* selected = EngineUtil::spriteOrEmpty("m_header_bg.png");
    // The portraits stay empty until one of the changeHeaderImg methods supplies a frame.
    normalPortrait_ = engine::Sprite::create();
    selectedPortrait_ = engine::Sprite::create();
    addCentred(normalPortrait_, normal);
    addCentred(selectedPortrait_, selected);
    addCentred(EngineUtil::spriteOrEmpty("H_role_hl.png"), selected);
    headerBtn_ = ce::CEButton::create(normal, selected, ce::kCEButtonTypeNormal);
    if (headerBtn_) EngineUtil::addChildToParent(headerBtn_, header, Point(0, 0));

    engine::Sprite* levelBackground = EngineUtil::spriteOrEmpty("m_level_bg.png");
    EngineUtil::addChildToParent(levelBackground, header, Point(-2.5f, -1));
    playerLevelTL_ = GameUtil::createStrokeLabel("", kLevelSize, kWhite, "Arial");
    addCentred(playerLevelTL_, levelBackground);

    payBtn_ = MainUIPurchaseBtn::create();
    if (payBtn_) {
        payBtn_->setAnimate(true);
        EngineUtil::addChildToParent(payBtn_, header, Point(96.5f, 5));
    }
    EngineUtil::addChildToParent(header, this, Point(3, visible.height - 2), Point(0, 1));
}

// Returning false leaves the touch unclaimed, so it can go on to whatever lies beneath the view.
bool MainUIView::ccTouchBegan(engine::Touch*, engine::Event*) { return false; }

// Without a leading actor the header keeps what it shows. An actor without a level still updates
// the amounts, and the experience maximum is then passed as 0.
void MainUIView::updateHeadMainUI() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (!actor) return;
    _setMoney(actor->getMoney());
    _setGold(actor->getGold());
    _setToken(actor->getToken());
    ActorLevel* level = actor->getLevel();
    _setExpProgress(actor->getExp(), level ? level->getExp() : 0);
}

// With 500 shown, a new 500 or -1 is ignored, while 800 is stored and written. The label is tested
// before the value is stored, so an amount is never remembered as shown when there was nothing to
// show it on.
void MainUIView::setAmount(ce::CELabelTTFStroke* label, int64_t& shown, int64_t value) {
    if (value == shown || value < 0 || !label) return;
    shown = value;
    label->setString(MyUtilities::toCNString2(value));
}

void MainUIView::_setMoney(int64_t value) { setAmount(moneyLabel_, shownMoney_, value); }
void MainUIView::_setToken(int64_t value) { setAmount(tokenLabel_, shownToken_, value); }
void MainUIView::_setGold(int64_t value) { setAmount(goldLabel_, shownGold_, value); }

void MainUIView::_setExpProgress(int64_t value, int64_t maximum) {
    // Both numbers are compared, since the maximum can change alone: going from 50 of 100 to 50 of
    // 200 must still move the bar.
    if ((value == shownExp_ && maximum == shownExpMaximum_) || value < 0 || maximum < 0 || !expBar_) return;
    shownExp_ = value;
    shownExpMaximum_ = maximum;
    // The conversion to float rounds whole numbers beyond 16777216, so the bar gets approximate
    // values there, while the stored ones stay exact.
    expBar_->setProgressWithValue(static_cast<float>(value), static_cast<float>(maximum));
}

// Keeps no record of the last level, so the text is written on each call.
void MainUIView::setVipLevel(int level) {
    if (vipLabel_) vipLabel_->setString(std::to_string(level));
}

void MainUIView::setBottomUI(bool show) {
    // Both parts are tested first, so that they change together or not at all.
    if (!mainMenu_ || !remindLayouter_) return;
    mainMenu_->setVisible(show);
    remindLayouter_->setVisible(show);
}

// A null frame leaves the present portrait in place. Both looks receive the same frame, so the
// face does not change when the button is pressed.
void MainUIView::changeHeaderImgWithSpritFrame(engine::SpriteFrame* frame) {
    if (!frame) return;
    if (normalPortrait_) normalPortrait_->setDisplayFrame(frame);
    if (selectedPortrait_) selectedPortrait_->setDisplayFrame(frame);
}

void MainUIView::changeHeaderImgWithFrameName(const std::string& name) {
    // A failed lookup yields null, which the method above ignores.
    changeHeaderImgWithSpritFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

void MainUIView::changeHeaderImgWithFileName(const std::string& file) {
    // Takes a 48 by 48 region starting at the file's origin; a larger picture is cropped, not
    // scaled.
    changeHeaderImgWithSpritFrame(engine::SpriteFrame::create(file, engine::Rect(0, 0, kPortraitSide, kPortraitSide)));
}
