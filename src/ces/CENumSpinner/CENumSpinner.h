#pragma once
// A quantity chooser: a minus button, the number and a plus button in one menu.
//
// - A tap changes the number by one; minus below the minimum wraps to the
//   maximum, plus stops at the maximum.
// - Holding a button repeats after 0.3 s, every 0.05 s, with a step that grows
//   with the hold time (the changes add up to 6 × hold time², plus 0.7 a tick).
//   Each step is truncated on its own, so small steps move nothing upwards while
//   they lower a positive number by one. A repetition stops at either bound, when
//   the finger slides off the button, and when the touch ends; a release after a
//   repetition is not a tap.
// - The target hears of every change (not of setSpinnerWithValue). It is not
//   retained: its owner clears it with setTarget(nullptr, nullptr) when it unloads.

#include "engine/menu/Menu.h"

namespace engine {
class MenuItem;
}

namespace ce {

class CELabelTTFStroke;

class CENumSpinner : public engine::Menu {
public:
    static constexpr float kLongTouchDelay = 0.3f;   // seconds before the repetition
    static constexpr float kRepeatInterval = 0.05f;  // seconds between its steps

    // The three nodes are required. The number starts at minValue; maxValue is
    // raised to minValue when below it.
    static CENumSpinner* createWithValue(int minValue, int maxValue, engine::MenuItem* minusItem,
                                         engine::MenuItem* plusItem, engine::Node* background);
    bool initWithValue(int minValue, int maxValue, engine::MenuItem* minusItem, engine::MenuItem* plusItem,
                       engine::Node* background);

    virtual int getCurValue() const { return curValue_; }
    int getMinValue() const { return minValue_; }
    int getMaxValue() const { return maxValue_; }
    // Seconds of repetition in the current touch; 0 while none has run.
    float getHoldTime() const { return holdTime_; }

    // New bounds and number (clamped into them); stops a repetition; tells nobody.
    void setSpinnerWithValue(int minValue, int maxValue, int value);
    // `selector` is called with the spinner.
    void setTarget(engine::Object* target, engine::MenuFn selector);

    // The scheduled steps of a held button.
    void invokLongTouch(float dt);
    void longTouching(float dt);
    // Moves the number by `step` in the direction of the pressed button.
    void updataNumTLWithOffValue(float step);

    engine::MenuItem* getMinusItem() const { return minusItem_; }
    engine::MenuItem* getPlusItem() const { return plusItem_; }
    CELabelTTFStroke* getNumberLabel() const { return numberLabel_; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void describe(engine::DumpFields& fields) const override;

private:
    void stopRepeating();
    void showValue();

    int curValue_ = 0;
    int minValue_ = 0;
    int maxValue_ = 0;
    float holdTime_ = 0;
    engine::Object* target_ = nullptr;  // not retained
    engine::MenuFn selector_ = nullptr;
    engine::MenuItem* minusItem_ = nullptr;  // children
    engine::MenuItem* plusItem_ = nullptr;
    CELabelTTFStroke* numberLabel_ = nullptr;  // in the background
};

}  // namespace ce
