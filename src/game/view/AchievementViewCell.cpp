/*
 * Keeps a complete layer for either state, background, medal and points, and shows one at a time
 * under the shared tile and texts. The state has no flag of its own: setFinished switches the
 * layers and isFinished reads the answer back from the finished one. Points are written to both
 * layers, so a row can change state without having them set again.
 */
#include "game/view/AchievementViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"

using namespace control_parts;

namespace {

constexpr float kPointSize = 11;
// Serves as the centre of both the medal and its points label, which keeps the number in the
// middle of the picture.
const engine::Point kMedal(262, 38);
const engine::Rgb kGrey{155, 155, 155};

// A layer of the background and medal frames with a points label over the medal;
// the label is handed back.
engine::Node* makeLayer(engine::Node* parent, const char* background, const char* medal, const engine::Rgb& colour,
                        ce::CELabelTTFStroke*& points) {
    // The parent holds the layer from here on; the returned pointer and the label in points are
    // borrowed.
    engine::Node* layer = engine::Node::create();
    parent->addChild(layer);
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty(background), layer, engine::Point(0, 0), kBottomLeft);
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty(medal), layer, kMedal, kCentre);
    points = addLabel(layer, "", kPointSize, colour, kMedal, kCentre);
    return layer;
}

}  // namespace

bool AchievementViewCell::init() {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    // The two layers go in first, so the tile and texts added after them are drawn on top.
    unfinishedLayer_ = makeLayer(this, "bg_rect_006.png", "icon_achievement_gray.png", kGrey, unfinishedPoint_);
    // The finished medal's frame name holds a blank.
    finishedLayer_ = makeLayer(this, "bg_rect_006_hl.png", "icon_ achievement.png", kWhite, finishedPoint_);
    tile_ = addTile(this, engine::Point(23, 37), kCentre);
    name_ = addLabel(this, "", 11, kWhite, engine::Point(45, 45), kLeftMiddle);
    description_ = addLabel(this, "", 10, kCaption, engine::Point(45, 28), kLeftMiddle);
    award_ = addRichLabel(this, engine::Point(45, 11), kLeftMiddle);
    progress_ = addLabel(this, "", 10, kWhite, engine::Point(239, 45), kRightMiddle);
    if (!unfinishedPoint_ || !finishedPoint_ || !tile_ || !name_ || !description_ || !award_ || !progress_) {
        return false;
    }
    // Nodes start visible, and without this both layers would show over each other.
    setFinished(false);
    return true;
}

void AchievementViewCell::setFinished(bool finished) {
    finishedLayer_->setVisible(finished);
    unfinishedLayer_->setVisible(!finished);
}

bool AchievementViewCell::isFinished() const { return finishedLayer_->isVisible(); }

void AchievementViewCell::setAchievementPoint(const std::string& text) {
    unfinishedPoint_->setString(text);
    finishedPoint_->setString(text);
}
