/*
 * Creates and refills the rows of the task list. Both factories end in initWithTitles, which lays
 * out two empty labels and then fills them through setWithName, the same path a recycled row
 * takes. Whatever depends on the entry therefore belongs in setWithName, and what stays fixed for
 * the row's life belongs in initWithTitles.
 */
#include "game/view/TaskViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CEScrollUtil.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/TaskInfoObj.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

namespace {

const engine::Rgb kFinished{0, 255, 0};
constexpr float kTextSize = 11;
constexpr float kNameLeft = 8;
constexpr float kStateRight = 170;
constexpr float kNameGap = 6;

const char* stateKey(bool finished) { return finished ? "V_TASK_002" : "V_TASK_001"; }

}  // namespace

// Only the entry is released here; the labels are children and belong to the node tree.
TaskViewCell::~TaskViewCell() { engine::safeRelease(taskInfo_); }

TaskViewCell* TaskViewCell::createWithTaskObj(TaskInfoObj* info) {
    return info ? createWithTitles(info->getTaskName(), info->getFinished(), info) : nullptr;
}

TaskViewCell* TaskViewCell::createWithTitles(const std::string& name, bool finished, TaskInfoObj* info) {
    if (!info) return nullptr;
    auto* cell = new TaskViewCell();
    return engine::autoreleased(cell, cell->initWithTitles(name, finished, info));
}

bool TaskViewCell::initWithTitles(const std::string& name, bool finished, TaskInfoObj* info) {
    // No background of its own; the lit one covers the row while touched.
    engine::Node* lit = nullptr;
    // The picture is optional: without it the row is still built, with no lit node.
    if (engine::Sprite* picture = ce::createStretchedSprite("item_bg_003.png", engine::Size(kWidth, kHeight))) {
        picture->setAnchorPoint(engine::Point());
        lit = engine::Node::create();
        lit->setContentSize(engine::Size(kWidth, kHeight));
        lit->addChild(picture);
    }
    if (!initWithNode(nullptr, lit)) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("line_fg_001.png")) {
        EngineUtil::addChildToParent(line, this, engine::Point(kWidth / 2, 0), engine::Point(0.5f, 0));
    }
    // Height 15 is half of kHeight, so both labels sit on the row's middle line.
    taskNameTL_ = addLabel(this, "", kTextSize, kWhite, engine::Point(kNameLeft, 15), kLeftMiddle);
    taskStateTL_ = addLabel(this, "", kTextSize, kWhite, engine::Point(kStateRight, 15), kRightMiddle);
    if (!taskNameTL_ || !taskStateTL_) return false;
    setWithName(name, finished, info);
    return true;
}

void TaskViewCell::setWithName(TaskInfoObj* info) {
    if (info) setWithName(info->getTaskName(), info->getFinished(), info);
}

// The state is written before the name is fitted, because its width decides how much room the name
// has.
void TaskViewCell::setWithName(const std::string& name, bool finished, TaskInfoObj* info) {
    if (!taskNameTL_ || !taskStateTL_) return;
    setTaskInfo(info);
    const engine::Rgb& colour = finished ? kFinished : kWhite;
    taskNameTL_->setString(name);
    taskNameTL_->setColor(colour);
    taskStateTL_->setString(LOC_TEXT(stateKey(finished)));
    taskStateTL_->setColor(colour);
    // A long name shrinks to end before the state.
    const float room = kStateRight - taskStateTL_->getContentSize().width - kNameLeft - kNameGap;
    const float width = taskNameTL_->getContentSize().width;
    // With a state 36 wide the room is 170 - 36 - 8 - 6 = 120, so a name 150 wide is scaled to
    // 0.8. A name that fits gets 1 again, or a recycled row would keep the squeeze of its previous
    // name.
    taskNameTL_->setScaleX(width > room && width > 0 ? room / width : 1.0f);
}

void TaskViewCell::setTaskInfo(TaskInfoObj* info) { engine::assignRetained(taskInfo_, info); }
