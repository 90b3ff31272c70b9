/*
 * Builds the full-screen dice table once in init, with positions worked out from the visible size
 * so that the edges and the middle hold on any screen. Pictures are treated as optional: a missing
 * one is logged and replaced by an empty node or sprite. Buttons, labels and amounts are required,
 * and init returns false without them. After init the game's progress is shown by changing these
 * same nodes, through the getters, showPicture and showRole.
 */
#include "game/view/DiceGameView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameData.h"
#include "Models/model/LeadingActorVO.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kFolder = "diceGame.bundle";
const char* const kMarkerNormal = "item_bg_002_normal.png";
const char* const kMarkerLit = "item_bg_002_hl.png";
const engine::Size kMarkerSize(100, 40);
// Height 16 matters for the placing: the amounts sit by their bottom edge, 8 below the centre of
// their icon.
const engine::Size kAmountSize(66, 16);
constexpr float kRoundTitleSize = 10;
constexpr float kBetSize = 16;
constexpr float kTipSize = 10;
const engine::Rgb kTipColour{255, 255, 0};
// Between the reward and its currency icon.
const std::string kRewardGap(52, ' ');
constexpr float kMarkerSpacing = 150;
constexpr float kBankerInset = 60;
constexpr float kFiguresY = 62;

// Returns an empty sprite when the frame or the sprite cannot be had, so a later showPicture still
// has a node to put a picture on.
engine::Sprite* pictureSprite(const std::string& name) {
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrameAndSaveCache(name)) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame)) return sprite;
    }
    engine::warn("DiceGameView: no picture %s", name.c_str());
    return engine::Sprite::create();
}

// The marker's frame stretched to its size; an empty node of that size without it,
// so that the table stands whatever the sheets hold.
engine::Node* markerPicture(const char* frame) {
    if (engine::NineSlice* picture = engine::NineSlice::createWithSpriteFrameName(frame)) {
        // Both display states get the same size, whatever the size of their frames, so the marker
        // does not change size when it is lit.
        picture->setPreferredSize(kMarkerSize);
        return picture;
    }
    engine::warn("DiceGameView: no marker frame %s", frame);
    engine::Node* empty = engine::Node::create();
    if (empty) empty->setContentSize(kMarkerSize);
    return empty;
}

// A button that cannot be made comes back as null and is not added; addRoundMarkers turns that
// into a failed init.
ce::CEButton* marker(engine::Node* parent, const Point& at) {
    ce::CEButton* button =
        ce::CEButton::create(markerPicture(kMarkerNormal), markerPicture(kMarkerLit), ce::kCEButtonTypeNormal);
    if (button) EngineUtil::addChildToParent(button, parent, at, kCentre);
    return button;
}

// All three rounds start with this same text, an amount of 100, the gap and the brew icon, until
// setString is called on the label again.
RTLabel* rewardLine(engine::Node* parent, const Point& at) {
    RTLabel* label = addRichLabel(parent, at, kCentre);
    if (label) {
        label->setString("<font size='12'>100 </font>" + kRewardGap + "<img src='icon_brew.png' type='2' /> ");
    }
    return label;
}

}  // namespace

// Changes only the frame of an existing sprite, so its position, scale and visibility stay as they
// were. A null sprite is ignored.
void DiceGameView::showPicture(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrameAndSaveCache(name)) {
        sprite->setDisplayFrame(frame);
    } else {
        engine::warn("DiceGameView: no picture %s", name.c_str());
    }
}

// Image "3" asks for "role3.png" in kFolder. Requires roleImgSprite_, so init creates that sprite
// before calling this.
void DiceGameView::showRole(const std::string& image) {
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrameInFolder(kFolder, "role" + image, ".png")) {
        roleImgSprite_->setDisplayFrame(frame);
    } else {
        engine::warn("DiceGameView: no figure for image \"%s\"", image.c_str());
    }
}

bool DiceGameView::init() {
    const engine::Rect visible = VisibleRect::getVisibleRect();
    const float w = visible.size.width;
    const float h = visible.size.height;
    if (!initWithContentSize(visible.size)) return false;
    // With the view at the visible origin, children are placed from 0 to w and 0 to h without
    // adding that origin each time.
    setPosition(visible.origin);
    if (getCloseButton()) getCloseButton()->setVisible(false);
    setTouchEnabled(true);
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);

    EngineUtil::addChildToParent(pictureSprite("diceGameBG.jpg"), this, Point(0, 0), kBottomLeft);
    diceSprite_ = pictureSprite(std::string(kFolder) + "/close_shaizhong.png");
    EngineUtil::addChildToParent(diceSprite_, this, Point(w / 2, h / 2), kCentre);

    returnButton_ = ce::CEButton::create(EngineUtil::spriteOrEmpty("tm_return_btn.png"), ce::kCEButtonTypeScale);
    if (!returnButton_) return false;
    returnButton_->setTouchPriority(kReturnTouchPriority);
    EngineUtil::addChildToParent(returnButton_, this, Point(w - 2, 2), kBottomRight);

    // Starts empty and is filled only if there is a leading actor with an image name; otherwise
    // the player's place stays blank.
    roleImgSprite_ = engine::Sprite::create();
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) {
        if (!actor->getImage().empty()) showRole(actor->getImage());
    }
    // Mirrors the figure. The anchor's x of 0.5 makes it turn about its own middle, so it stays
    // centred on x 60; a left anchor would throw it to the other side of that point.
    roleImgSprite_->setScaleX(-1);
    EngineUtil::addChildToParent(roleImgSprite_, this, Point(kBankerInset, kFiguresY), Point(0.5f, 0));
    npcImgSprite_ = pictureSprite(std::string(kFolder) + "/zq_byjs_boos.png");
    EngineUtil::addChildToParent(npcImgSprite_, this, Point(w - kBankerInset, kFiguresY), Point(0.5f, 0));

    brewSprite_ = EngineUtil::spriteOrEmpty("icon_brew.png");
    EngineUtil::addChildToParent(brewSprite_, this, Point(30, 40), kCentre);
    nectarSprite_ = EngineUtil::spriteOrEmpty("icon_nectar.png");
    EngineUtil::addChildToParent(nectarSprite_, this, Point(30, 20), kCentre);
    brewIL_ = ItemLabel::createWithSize(kAmountSize);
    nectarIL_ = ItemLabel::createWithSize(kAmountSize);
    if (!brewIL_ || !nectarIL_) return false;
    // By their bottom left: level with the icons.
    EngineUtil::addChildToParent(brewIL_, this, Point(40, 32), kBottomLeft);
    // Bottom 12 plus half of 16 gives 20, the nectar icon's centre; the brew amount's 32 gives 40
    // in the same way.
    EngineUtil::addChildToParent(nectarIL_, this, Point(40, 12), kBottomLeft);

    selectSprite_ = pictureSprite(std::string(kFolder) + "/zq_byjs_xz.png");
    EngineUtil::addChildToParent(selectSprite_, this, Point(130, h - 100), kCentre);
    // Sits 4 points above the centre of its backdrop.
    selectTL_ = addLabel(this, LOC_TEXT("V_DICEGAME_001"), kBetSize, kWhite, Point(130, h - 96), kCentre);

    if (!addRoundMarkers(w, h)) return false;

    largeBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_022"));
    smallBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_023"));
    if (!largeBtn_ || !smallBtn_) return false;
    EngineUtil::addChildToParent(largeBtn_, this, Point(w / 2 + 40, 23), kCentre);
    EngineUtil::addChildToParent(smallBtn_, this, Point(w / 2 - 40, 23), kCentre);
    tipTL_ = addLabel(this, LOC_TEXT("V_DICEGAME_006"), kTipSize, kTipColour, Point(w / 2, 46), kCentre);
    resultTL_ = addRichLabel(this, Point(w / 2, 30), kCentre);
    // Has to come before setString below, which dereferences resultTL_.
    if (!selectTL_ || !tipTL_ || !resultTL_) return false;
    resultTL_->setString(LOC_FORMAT("V_DICEGAME_005", "icon_brew.png", 1000));

    se1Sprite_ = pictureSprite(std::string(kFolder) + "/shaizi_1.png");
    se2Sprite_ = pictureSprite(std::string(kFolder) + "/shaizi_1.png");
    se3Sprite_ = pictureSprite(std::string(kFolder) + "/shaizi_1.png");
    // Offsets are from the cup's centre: on a 480 x 320 screen the cup is at (240, 160) and the
    // dice at (197, 153), (187, 134) and (208, 124). A change to the cup's position must be
    // repeated here.
    EngineUtil::addChildToParent(se1Sprite_, this, Point(w / 2 - 43, h / 2 - 7), kCentre);
    EngineUtil::addChildToParent(se2Sprite_, this, Point(w / 2 - 53, h / 2 - 26), kCentre);
    EngineUtil::addChildToParent(se3Sprite_, this, Point(w / 2 - 32, h / 2 - 36), kCentre);

    // The casts give the braced list one element type; buttons, label and sprites are different
    // pointer types, from which the loop could not deduce one.
    for (engine::Node* hidden : {static_cast<engine::Node*>(largeBtn_), static_cast<engine::Node*>(smallBtn_),
                                 static_cast<engine::Node*>(tipTL_), static_cast<engine::Node*>(se1Sprite_),
                                 static_cast<engine::Node*>(se2Sprite_), static_cast<engine::Node*>(se3Sprite_)}) {
        hidden->setVisible(false);
    }
    return true;
}

// On a screen 480 wide the centres are x 90, 240 and 390. Markers 100 wide then cover 40 to 140,
// 190 to 290 and 340 to 440, with gaps of 50.
bool DiceGameView::addRoundMarkers(float w, float h) {
    oneBtn_ = marker(this, Point(w / 2 - kMarkerSpacing, h - 40));
    twoBtn_ = marker(this, Point(w / 2, h - 40));
    thrBtn_ = marker(this, Point(w / 2 + kMarkerSpacing, h - 40));
    oneTL_ = addLabel(this, LOC_TEXT("V_DICEGAME_002"), kRoundTitleSize, kCaption, Point(w / 2 - kMarkerSpacing, h - 30),
                      kCentre);
    twoTL_ = addLabel(this, LOC_TEXT("V_DICEGAME_003"), kRoundTitleSize, kCaption, Point(w / 2, h - 30), kCentre);
    thrTL_ = addLabel(this, LOC_TEXT("V_DICEGAME_004"), kRoundTitleSize, kCaption, Point(w / 2 + kMarkerSpacing, h - 30),
                      kCentre);
    // Title and reward share the marker's x and lie 10 above and 8 below its centre, inside its
    // height of 40.
    oneRTL_ = rewardLine(this, Point(w / 2 - kMarkerSpacing, h - 48));
    twoRTL_ = rewardLine(this, Point(w / 2, h - 48));
    thrRTL_ = rewardLine(this, Point(w / 2 + kMarkerSpacing, h - 48));
    // All nine parts are attempted first; a single null among them makes init fail.
    return oneBtn_ && twoBtn_ && thrBtn_ && oneTL_ && twoTL_ && thrTL_ && oneRTL_ && twoRTL_ && thrRTL_;
}
