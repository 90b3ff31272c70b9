/*
 * Builds a menu of a minus button, a number and a plus button, and turns presses into steps within
 * a range. An accepted touch starts a one-shot timer, which starts a repeating one; each
 * repetition and each tap then goes through updataNumTLWithOffValue(), which takes the direction
 * from the selected item. They share holdTime_: 0 means that no repetition has happened in this
 * touch, so the release counts as a tap.
 */
#include "ces/CENumSpinner/CENumSpinner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItem.h"

namespace ce {

using engine::MenuItem;
using engine::Node;
using engine::Point;
using engine::Size;

namespace {

// The gap on each side of the number.
constexpr float kGap = 5;

}  // namespace

CENumSpinner* CENumSpinner::createWithValue(int minValue, int maxValue, MenuItem* minusItem, MenuItem* plusItem,
                                            Node* background) {
    CENumSpinner* spinner = new CENumSpinner();
    return engine::autoreleased(spinner, spinner->initWithValue(minValue, maxValue, minusItem, plusItem, background));
}

bool CENumSpinner::initWithValue(int minValue, int maxValue, MenuItem* minusItem, MenuItem* plusItem,
                                 Node* background) {
    ENGINE_ASSERT(minusItem && plusItem && background, "initWithValue");
    if (!minusItem || !plusItem || !background || !Menu::initWithArray(nullptr)) return false;
    minValue_ = minValue;
    maxValue_ = std::max(maxValue, minValue);
    curValue_ = minValue;
    minusItem_ = minusItem;
    plusItem_ = plusItem;

    const Size& backgroundSize = background->getContentSize();
    numberLabel_ = CELabelTTFStroke::create(std::to_string(curValue_), "ArialRoundedMTBold",
                                            backgroundSize.height * 0.8f, Size(), engine::kAlignLeft,
                                            engine::kAlignTop);
    numberLabel_->setPosition(Point(backgroundSize.width / 2, backgroundSize.height / 2));
    background->ignoreAnchorPointForPosition(false);
    background->setAnchorPoint(Point(0.5f, 0.5f));
    background->addChild(numberLabel_);
    // A plain item over the number, so that a touch there is the menu's too.
    MenuItem* backgroundItem = MenuItem::create();
    backgroundItem->setContentSize(backgroundSize);
    background->setPosition(Point(backgroundSize.width / 2, backgroundSize.height / 2));
    backgroundItem->addChild(background);

    const Size& minusSize = minusItem->getContentSize();
    const Size& plusSize = plusItem->getContentSize();
    const float height = std::max({minusSize.height, backgroundSize.height, plusSize.height});
    // Minus 40, background 100 and plus 40 wide give 190 in all, with centres at 20, 95 and 170,
    // which leaves 5 on each side of the number.
    const float width = minusSize.width + backgroundSize.width + plusSize.width + 2 * kGap;
    minusItem->setPosition(Point(minusSize.width / 2, height / 2));
    backgroundItem->setPosition(Point(minusSize.width + backgroundSize.width / 2 + kGap, height / 2));
    plusItem->setPosition(Point(width - plusSize.width / 2, height / 2));
    addChild(minusItem);
    addChild(backgroundItem);
    addChild(plusItem);

    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Size(width, height));
    setPosition(Point());
    return true;
}

void CENumSpinner::setSpinnerWithValue(int minValue, int maxValue, int value) {
    stopRepeating();
    minValue_ = minValue;
    // A maximum below the minimum collapses the range: 5 and 3 give 5..5. std::clamp needs ordered
    // bounds, so this has to come first. The target is not called for a value set here.
    maxValue_ = std::max(maxValue, minValue);
    curValue_ = std::clamp(value, minValue_, maxValue_);
    showValue();
}

void CENumSpinner::setTarget(engine::Object* target, engine::MenuFn selector) {
    target_ = target;
    selector_ = selector;
}

void CENumSpinner::showValue() { numberLabel_->setString(std::to_string(curValue_)); }

void CENumSpinner::stopRepeating() {
    // Both have to go: if only the repetition were removed, a one-shot still waiting would start
    // it again after the finger is gone.
    unschedule(SCHEDULE_FN(CENumSpinner::invokLongTouch));
    unschedule(SCHEDULE_FN(CENumSpinner::longTouching));
}

// ---- touches

bool CENumSpinner::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A second finger, refused while the first holds a button, resets nothing.
    if (!Menu::ccTouchBegan(touch, event)) return false;
    holdTime_ = 0;
    scheduleOnce(SCHEDULE_FN(CENumSpinner::invokLongTouch), kLongTouchDelay);
    return true;
}

void CENumSpinner::invokLongTouch(float) { schedule(SCHEDULE_FN(CENumSpinner::longTouching), kRepeatInterval); }

void CENumSpinner::longTouching(float dt) {
    holdTime_ += dt;
    // Apart from the 0.7 the steps add up to 6 * holdTime_ squared, since (2t - dt) * dt is t
    // squared minus (t - dt) squared, so the number runs faster the longer the hold. With dt 0.1
    // at 2 seconds the step is 3.9 * 0.1 * 6 + 0.7 = 3.04, and plus takes 50 to 53.
    updataNumTLWithOffValue((2 * holdTime_ - dt) * dt * 6 + 0.7f);
}

void CENumSpinner::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Released before the first repetition: a tap.
    if (holdTime_ == 0) updataNumTLWithOffValue(1);
    // Comes after the step, which still needs the selected item of this touch.
    Menu::ccTouchEnded(touch, event);
    stopRepeating();
}

void CENumSpinner::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Menu::ccTouchCancelled(touch, event);
    stopRepeating();
}

// ---- the number

void CENumSpinner::updataNumTLWithOffValue(float step) {
    // The pressed button gives the direction, so the step is a magnitude. A NaN would pass both
    // bounds tests below and reach the cast to int.
    if (!std::isfinite(step) || step < 0) {
        engine::warn("CENumSpinner::updataNumTLWithOffValue: step %f is not a forward step", step);
        return;
    }
    MenuItem* pressed = getSelectedItem();
    if (pressed != plusItem_ && pressed != minusItem_) {
        // The finger slid off the buttons.
        stopRepeating();
        return;
    }
    // In double, so that a large step cannot overflow before the bounds apply.
    double next;
    if (pressed == plusItem_) {
        // Going up there is no wrap: in 1..10 a tap on plus at 10 gives 11, is cut to 10 and
        // counts as no change.
        next = std::trunc(static_cast<double>(curValue_) + step);
        if (next > maxValue_) {
            next = maxValue_;
            stopRepeating();
        }
    } else {
        next = std::trunc(static_cast<double>(curValue_) - step);
        if (next < minValue_) {
            // A tap wraps around; a repetition stops at the bottom.
            if (holdTime_ > 0) {
                next = minValue_;
                stopRepeating();
            } else {
                next = maxValue_;
            }
        }
    }
    const int value = static_cast<int>(next);
    if (value == curValue_) return;
    curValue_ = value;
    // curValue_ is already new here, but the label still shows the old number. showValue() reads
    // the member afterwards, so a value the target sets during this call is shown too.
    if (target_ && selector_) (target_->*selector_)(this);
    showValue();
}

void CENumSpinner::describe(engine::DumpFields& fields) const {
    Menu::describe(fields);
    fields.addInt("value", curValue_);
    fields.add("range", std::to_string(minValue_) + ".." + std::to_string(maxValue_));
}

}  // namespace ce
