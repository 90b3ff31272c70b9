/*
 * Builds one fighter's row for the battle lists: background, icon, name, two bars and three state
 * pictures, laid out for the left-hand list. init creates the parts, keeps a reference to each
 * through the setters and adds them as children; a part that could not be made stays null, and the
 * later methods test for that. doSetScaleX turns the finished row into its mirror image, so it has
 * to run after init. doPlayState can then be called at any time to change the state picture.
 */
#include "scenes/battle/BattleTableViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "scenes/battle/BattleFrames.h"
#include "scenes/battle/BattleScene.h"

using engine::Point;

namespace {

constexpr const char* kUser = "BattleTableViewCell";
// Left-list places; the mirrored ones are the row's width less these x.
constexpr float kIconX = 3;
constexpr float kMidY = 20;
constexpr float kNameX = 45;
constexpr float kNameY = 32;
constexpr float kBarX = 40;
constexpr float kMpY = 10;
constexpr float kNameSize = 10;
const engine::Rgb kNameColour{255, 127, 0};
const Point kLeftMiddle(0, 0.5f);

ce::CEProgress* bar(const char* frame) {
    return ce::CEProgress::createWithFrameNames(frame, "battleHBg.png", "", false, Point(1, 1));
}

engine::Sprite* stateIcon(const char* frame) {
    engine::Sprite* icon = battle_frames::frameSprite(frame, kUser);
    icon->setVisible(false);
    return icon;
}

// Flips `node` about its anchor and puts it at (x, y).
void flipAt(engine::Node* node, float x, float y) {
    if (!node) return;
    // The scale is set, not multiplied, so flipping twice leaves the node flipped. A node anchored
    // at its left edge now extends to the left of x: a bar that ran from 40 rightwards in a row
    // 150 wide runs from 110 leftwards.
    node->setScaleX(-1);
    node->setPosition(x, y);
}

}  // namespace

// Gives up the references taken by the setters; those the row holds on its children are separate.
BattleTableViewCell::~BattleTableViewCell() {
    engine::safeRelease(iconItem_);
    engine::safeRelease(nameLabel_);
    engine::safeRelease(hpProgress_);
    engine::safeRelease(mpProgress_);
    engine::safeRelease(bg_);
    engine::safeRelease(stateFrame1_);
    engine::safeRelease(stateFrame2_);
    engine::safeRelease(stateFrame3_);
}

void BattleTableViewCell::setIconItem(GridTileItem* item) { engine::assignRetained(iconItem_, item); }
void BattleTableViewCell::setNameLabel(ce::CELabelTTFStroke* label) { engine::assignRetained(nameLabel_, label); }
void BattleTableViewCell::setHpProgress(ce::CEProgress* progress) { engine::assignRetained(hpProgress_, progress); }
void BattleTableViewCell::setMpProgress(ce::CEProgress* progress) { engine::assignRetained(mpProgress_, progress); }
void BattleTableViewCell::setBg(engine::Sprite* bg) { engine::assignRetained(bg_, bg); }
void BattleTableViewCell::setStateFrame1(engine::Sprite* frame) { engine::assignRetained(stateFrame1_, frame); }
void BattleTableViewCell::setStateFrame2(engine::Sprite* frame) { engine::assignRetained(stateFrame2_, frame); }
void BattleTableViewCell::setStateFrame3(engine::Sprite* frame) { engine::assignRetained(stateFrame3_, frame); }

bool BattleTableViewCell::init() {
    if (!TableViewCell::init()) return false;
    // The size must be set here because doSetScaleX reads the row's width back to work out the
    // mirrored places.
    setContentSize(engine::Size(kWidth, kHeight));

    setBg(battle_frames::frameSprite("battle_list_item.png", kUser));
    setIconItem(GridTileItem::create());
    ce::CELabelTTFStroke* name = GameUtil::createStrokeLabel("", kNameSize, engine::Rgb{255, 255, 255}, "Arial");
    if (name) name->setColor(kNameColour);
    setNameLabel(name);
    setHpProgress(bar("battleHP.png"));
    setMpProgress(bar("battleMP.png"));
    setStateFrame1(stateIcon("battle_state1.png"));
    setStateFrame2(stateIcon("battle_state2.png"));
    setStateFrame3(stateIcon("battle_state3.png"));
    // A part whose picture is missing is left out; the row still shows the rest.
    addPart(bg_, Point(0, 0), Point(0, 0));
    addPart(iconItem_, Point(kIconX, kMidY), kLeftMiddle);
    addPart(nameLabel_, Point(kNameX, kNameY), kLeftMiddle);
    addPart(hpProgress_, Point(kBarX, kMidY), kLeftMiddle);
    addPart(mpProgress_, Point(kBarX, kMpY), kLeftMiddle);
    // The three pictures share the icon's place and start hidden, so a new row shows no state
    // until doPlayState picks one.
    for (engine::Sprite* icon : {stateFrame1_, stateFrame2_, stateFrame3_}) addPart(icon, Point(kIconX, kMidY), kLeftMiddle);
    return true;
}

// The anchor matters beyond the layout: it is the axis about which doSetScaleX later flips the
// part.
void BattleTableViewCell::addPart(engine::Node* part, const Point& position, const Point& anchor) {
    if (part) EngineUtil::addChildToParent(part, this, position, anchor);
}

void BattleTableViewCell::doPlayState(int status) {
    // Hiding all three first means that at most one shows afterwards. Going from acting to struck
    // hides the first and shows the second; a status matching none of the three leaves the row
    // without a picture.
    for (engine::Sprite* icon : {stateFrame1_, stateFrame2_, stateFrame3_}) {
        if (icon) icon->setVisible(false);
    }
    engine::Sprite* shown = status == BattleScene::kActingStatus    ? stateFrame1_
                            : status == BattleScene::kStruckStatus  ? stateFrame2_
                            : status == BattleScene::kOwnSideStatus ? stateFrame3_
                                                                    : nullptr;
    if (shown) shown->setVisible(true);
}

void BattleTableViewCell::doSetScaleX() {
    const float width = getContentSize().width;
    // The background is anchored at its left corner, so once flipped it must start at its own
    // width to cover the same span, from that width back to 0.
    if (bg_) flipAt(bg_, bg_->getContentSize().width, 0);
    if (iconItem_) flipAt(iconItem_, width - kIconX, iconItem_->getPosition().y);
    if (nameLabel_) {
        // The name is not flipped, as its letters would read backwards; anchoring it at the right
        // edge makes it end 45 points short of the row's right side and grow to the left.
        nameLabel_->setAnchorPoint(Point(1, 0.5f));
        nameLabel_->setPosition(width - kNameX, nameLabel_->getPosition().y);
    }
    // flipAt does its own null test, so the bars need none here; the other parts are tested first
    // because their size or position is read for the arguments.
    flipAt(hpProgress_, width - kBarX, kMidY);
    flipAt(mpProgress_, width - kBarX, kMpY);
    for (engine::Sprite* icon : {stateFrame1_, stateFrame2_, stateFrame3_}) {
        if (icon) flipAt(icon, width - kIconX, icon->getPosition().y);
    }
}
