/*
 * Builds the two kinds of row for the main screen's panel. Both start with a background picture
 * that also sets the cell's size, then place their parts on it by ratios of its width, so another
 * picture moves the parts along with it. In the left slot a task row has an icon and a team row
 * the level; the name follows in both.
 */
#include "game/view/MainUICells.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"

using engine::Point;

namespace {

constexpr float kLabelSize = 10;
// Ratios of the background's width: on a row 200 wide the name starts at x 46 and the left slot is
// centred at x 20.
constexpr float kNameX = 0.23f;
constexpr float kIconX = 0.1f;
const engine::Rgb kWhite{255, 255, 255};

// The row background at the cell's origin, the cell as large as it; none when
// the picture is missing.
engine::Sprite* addBackground(engine::Node* cell) {
    engine::Sprite* background = EngineUtil::spriteOrEmpty("fg_item_002.png");
    background->setAnchorPoint(Point(0, 0));
    background->setPosition(Point(0, 0));
    cell->addChild(background);
    cell->setContentSize(background->getContentSize());
    return background;
}

// The default anchor makes the text grow to the right from its x; the level passes a centred
// anchor instead. Gives null when the label cannot be made, and the row's init then fails.
ce::CELabelTTFStroke* addLabel(engine::Node* background, const std::string& text, float xRatio,
                               const Point& anchor = Point(0, 0.5f)) {
    ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(text, kLabelSize, kWhite, "Arial");
    if (!label) return nullptr;
    const engine::Size& size = background->getContentSize();
    label->setAnchorPoint(anchor);
    label->setPosition(Point(size.width * xRatio, size.height * 0.5f));
    background->addChild(label);
    return label;
}

}  // namespace

TaskInfoCell* TaskInfoCell::createWithTitles(const std::string& name, const std::string& number) {
    auto* cell = new TaskInfoCell();
    return engine::autoreleased(cell, cell->initWithTitles(name, number));
}

// The second title is accepted but not used. The row's success depends on the name label, which is
// tested after the icon is in place.
bool TaskInfoCell::initWithTitles(const std::string& name, const std::string& /*number*/) {
    if (!TableViewCell::init()) return false;
    bgImage_ = addBackground(this);
    playerNameTL_ = addLabel(bgImage_, name, kNameX);
    iconSprite_ = EngineUtil::spriteOrEmpty("hud_info.png");
    const engine::Size& size = bgImage_->getContentSize();
    iconSprite_->setAnchorPoint(Point(0.5f, 0.5f));
    iconSprite_->setPosition(Point(size.width * kIconX, size.height * 0.5f));
    bgImage_->addChild(iconSprite_);
    return playerNameTL_ != nullptr;
}

void TaskInfoCell::doSetFrameName(const std::string& frameName) {
    if (!iconSprite_) return;
    // When no frame has that name, the icon keeps its present picture.
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame(frameName)) iconSprite_->setDisplayFrame(frame);
}

GroupInfoCell* GroupInfoCell::createWithTitles(const std::string& name, const std::string& level) {
    auto* cell = new GroupInfoCell();
    return engine::autoreleased(cell, cell->initWithTitles(name, level));
}

bool GroupInfoCell::initWithTitles(const std::string& name, const std::string& level) {
    if (!TableViewCell::init()) return false;
    bgImage_ = addBackground(this);
    playerNameTL_ = addLabel(bgImage_, name, kNameX);
    // Centred on the point where a task row has its icon, so short and long levels stay in the
    // middle of the slot.
    playerLevelTL_ = addLabel(bgImage_, level, kIconX, Point(0.5f, 0.5f));
    return playerNameTL_ && playerLevelTL_;
}
