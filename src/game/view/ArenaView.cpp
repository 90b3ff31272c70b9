/*
 * Builds the arena screen from the top down: two cards of the same layout with the match button
 * between them, then the news table at the lower left and the award block at the lower right. The
 * small helpers return null for a part they cannot make, and addCard and addAwardBlock gather
 * those nulls into one result, which init passes on. Values start as empty labels whose pointers
 * are kept in members, while the nodes themselves belong to their parents.
 */
#include "game/view/ArenaView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFrame = "bg_rect_001_9scale.png";
constexpr const char* kPanel = "item_bg_005_normal.png";
constexpr float kCaptionSize = 10;
constexpr float kNameSize = 11;
constexpr float kPromptSize = 9;
constexpr float kNoticeSize = 9;
// Measured within the 40 high daily panel, whose second row stands at 11.
constexpr float kDailyTopRowY = 32;
const engine::Rgb kPromptColour{255, 215, 0};
const engine::Rgb kRuleColour{80, 200, 200};
// The award and rule buttons stay above the news table's touches.
constexpr int kButtonTouchPriority = -201;

const Size kCardSize(140, 50);
const Size kNewsFrameSize(182, 144);
const Size kNewsTableSize(172, 140);
const Size kAwardBlockSize(214, 144);

// The cards and the award block use the returned frame as the parent of their parts, so the
// callers stop on null.
engine::NineSlice* addFrame(engine::Node* parent, const Size& size, const Point& centre) {
    engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame);
    if (!frame) return nullptr;
    frame->setPreferredSize(size);
    EngineUtil::addChildToParent(frame, parent, centre, kCentre);
    return frame;
}

ce::CELabelTTFStroke* addCaption(engine::Node* parent, const char* key, const Point& position,
                                 const Point& anchor = kBottomLeft) {
    return addLabel(parent, LOC_TEXT(key), kCaptionSize, kCaption, position, anchor);
}

// With a right anchor a longer number grows to the left: the daily values that end at 114 stay
// clear of the column that starts at 128.
ce::CELabelTTFStroke* addValue(engine::Node* parent, const Point& position, const Point& anchor = kBottomLeft) {
    return addLabel(parent, "", kCaptionSize, kWhite, position, anchor);
}

// A null button is passed back and stored, and addAwardBlock's closing test turns it into a
// failure.
ce::CEButton* addAwardButton(engine::Node* parent, const Point& position) {
    ce::CEButton* button = ce::createBtnWithString(LOC_TEXT("BTN_002"));
    if (!button) return nullptr;
    button->setTouchPriority(kButtonTouchPriority);
    EngineUtil::addChildToParent(button, parent, position);
    return button;
}

}  // namespace

// Makes a centre-anchored node of exactly the given size with the panel picture stretched behind
// its future children. The scale goes on the picture and not on the node, so children keep their
// size and use plain coordinates from the lower left corner: a picture of 102 x 20 in a 204 x 40
// panel is doubled while a label is not. Without the picture the node is still returned and can
// hold its children.
engine::Node* createBgNode(const Size& size) {
    engine::Node* node = engine::Node::create();
    if (!node) return nullptr;
    node->setContentSize(size);
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(kCentre);
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(kPanel)) {
        const Size own = picture->getContentSize();
        // A picture without a size keeps its scale, which avoids a division by zero.
        if (own.width > 0 && own.height > 0) {
            picture->setScaleX(size.width / own.width);
            picture->setScaleY(size.height / own.height);
        }
        EngineUtil::addChildToParent(picture, node, Point(size.width / 2, size.height / 2), kCentre);
    } else {
        engine::warn("ArenaView: no panel picture %s", kPanel);
    }
    return node;
}

// Positions are relative to the card's lower left corner, so one layout serves both sides. On
// failure the card may be partly filled, and init then drops it.
bool ArenaView::addCard(const Point& centre, Card& card) {
    engine::NineSlice* frame = addFrame(this, kCardSize, centre);
    if (!frame) return false;
    card.tile = addTile(frame, Point(25, 25), kCentre);
    card.name = addLabel(frame, "", kNameSize, kWhite, Point(49, 32), kBottomLeft);
    addCaption(frame, "V_ARENA_001", Point(49, 18));
    card.credit = addValue(frame, Point(73, 18));
    addCaption(frame, "V_ARENA_002", Point(49, 5));
    card.rank = addValue(frame, Point(73, 5));
    return card.tile && card.name && card.credit && card.rank;
}

bool ArenaView::init() {
    if (!DialogViewL::init()) return false;

    // These two merely carry pointers from addCard to the members; the tiles and labels live on as
    // children of the frames. The centres lie 130 to either side of 210, so the cards span x 10 to
    // 150 and 270 to 410.
    Card own;
    Card opponent;
    if (!addCard(Point(80, 213), own) || !addCard(Point(340, 213), opponent)) return false;
    myGTI_ = own.tile;
    myNameTL_ = own.name;
    myCrediteTL_ = own.credit;
    myRankTL_ = own.rank;
    playerGTI_ = opponent.tile;
    playerNameTL_ = opponent.name;
    playerCrediteTL_ = opponent.credit;
    playerRankTL_ = opponent.rank;
    // Decoration: without the picture the screen is built all the same.
    if (engine::Sprite* versus = engine::Sprite::createWithSpriteFrameName("vs.png")) {
        EngineUtil::addChildToParent(versus, this, Point(210, 214), kCentre);
    }

    matchingPlayerBtn_ = ce::createDisableBtnWithString(LOC_TEXT("BTN_005"));
    if (!matchingPlayerBtn_) return false;
    EngineUtil::addChildToParent(matchingPlayerBtn_, this, Point(210, 178), kCentre);
    promptInfoTL_ = addLabel(this, "", kPromptSize, kPromptColour, Point(210, 160), kCentre);

    // The returned frame is tested but not kept, as the table is added to the view itself and
    // drawn over it.
    if (!addFrame(this, kNewsFrameSize, Point(100, 80))) return false;
    tableView_ = ce::CETableView::create(kNewsTableSize);
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, Point(94, 80), kCentre);

    return addAwardBlock();
}

// Fills the block from the top: today's challenges, the daily panel, the credit panel, the weekly
// panel and the rule button. In block coordinates the panels span y 83 to 123, 50 to 80 and 17 to
// 47, which leaves 3 points between neighbours; making one taller means moving the others.
bool ArenaView::addAwardBlock() {
    engine::NineSlice* block = addFrame(this, kAwardBlockSize, Point(304, 80));
    if (!block) return false;
    addCaption(block, "V_ARENA_003", Point(6, 125));
    todayChallengeInfoTL_ = addValue(block, Point(64, 125));

    // At 204 wide and centred on 107, the panel leaves 5 points free on either side of the 214
    // wide block.
    engine::Node* daily = createBgNode(Size(204, 40));
    if (!daily) return false;
    EngineUtil::addChildToParent(daily, block, Point(107, 103), kCentre);
    // The first row stands clear above the second row's award button.
    addCaption(daily, "V_ARENA_004", Point(7, kDailyTopRowY), kLeftMiddle);
    todayCrediteTL_ = addValue(daily, Point(114, kDailyTopRowY), kRightMiddle);
    addCaption(daily, "V_ARENA_005", Point(128, kDailyTopRowY), kLeftMiddle);
    curRankTL_ = addValue(daily, Point(194, kDailyTopRowY), kRightMiddle);
    yesterdayRankTL_ = addCaption(daily, "V_ARENA_006", Point(7, 11), kLeftMiddle);
    yesterdayRankVL_ = addValue(daily, Point(114, 11), kRightMiddle);
    // Stands on the same spot as yesterday's rank caption, so it starts hidden; whoever shows it
    // has to hide that caption and its value, or the texts overlap.
    dailyRankAwardTL_ = addLabel(daily, LOC_TEXT("V_ARENA_009"), kNoticeSize, kWhite, Point(7, 11), kLeftMiddle);
    if (dailyRankAwardTL_) dailyRankAwardTL_->setVisible(false);
    drawRankBtn_ = addAwardButton(daily, Point(128, 1));

    // The caption, value and button are children of this panel, so hiding it hides them together.
    smallDrawBg1_ = createBgNode(Size(204, 30));
    if (!smallDrawBg1_) return false;
    EngineUtil::addChildToParent(smallDrawBg1_, block, Point(107, 65), kCentre);
    addCaption(smallDrawBg1_, "V_ARENA_007", Point(7, 14), kLeftMiddle);
    yesterdayTotalCrediteTL_ = addValue(smallDrawBg1_, Point(114, 14), kRightMiddle);
    drawCrediteBtn_ = addAwardButton(smallDrawBg1_, Point(128, 4));

    // A child of the block and not of the weekly panel, so it can show while that panel is hidden.
    // Its place, (12, 38), lies inside the panel's area, and the two would overlap if both were
    // visible.
    weekRankAwardTL_ = addLabel(block, LOC_TEXT("V_ARENA_010"), kNoticeSize, kWhite, Point(12, 38), kLeftMiddle);
    if (weekRankAwardTL_) weekRankAwardTL_->setVisible(false);
    smallDrawBg2_ = createBgNode(Size(204, 30));
    if (!smallDrawBg2_) return false;
    EngineUtil::addChildToParent(smallDrawBg2_, block, Point(107, 32), kCentre);
    addCaption(smallDrawBg2_, "V_ARENA_008", Point(7, 14), kLeftMiddle);
    lastWeekRankTL_ = addValue(smallDrawBg2_, Point(114, 14), kRightMiddle);
    drawLastWeekBtn_ = addAwardButton(smallDrawBg2_, Point(128, 4));

    ce::CELabelTTFStroke* rule =
        GameUtil::createStrokeLabel(LOC_TEXT("V_ARENA_011"), kCaptionSize, kRuleColour, kFont);
    // The rule text is itself the face of the button, so without the label there is no button, and
    // the closing test fails.
    realizeBtn_ = rule ? ce::CEButton::create(rule, ce::kCEButtonTypeScale) : nullptr;
    if (realizeBtn_) {
        realizeBtn_->setTouchPriority(kButtonTouchPriority);
        EngineUtil::addChildToParent(realizeBtn_, block, Point(107, 8), kCentre);
    }
    // A missing label or button does not stop the building above; it is caught here and makes init
    // fail. Captions whose pointers are not kept are left out of the test.
    return todayChallengeInfoTL_ && todayCrediteTL_ && curRankTL_ && yesterdayRankTL_ && yesterdayRankVL_ &&
           dailyRankAwardTL_ && drawRankBtn_ && yesterdayTotalCrediteTL_ && drawCrediteBtn_ && weekRankAwardTL_ &&
           lastWeekRankTL_ && drawLastWeekBtn_ && realizeBtn_;
}
