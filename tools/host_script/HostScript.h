#pragma once
// The host's scripted taps, for runs and tests that go through the screens without
// a hand on the mouse. Each tap enters through the GL view's pixel entry points as
// a device's finger does: down after one frame, up after the next, at one point.
//
// - A tap at a point is made once its time (seconds of game time) has come.
// - A tap on a text is made on the first node of the running scene that shows the
//   text, as the scene dump writes it: a label's text="..." or a sprite's
//   frame="...". From its time on it waits for such a node to be shown (the node
//   and its parents visible, its centre on the screen) and to have stood still
//   for a quarter of a second, so that a button sliding in is tapped where it
//   comes to rest. It waits as long as the run lasts: a step for a screen that
//   never comes is not made, and said so at the end.
//
// Steps are independent: every step that is due and can be made is made in its
// turn, one tap at a time, in the order of their times (in the order given for
// equal times). No tap is made while the director fades between scenes, since
// the GL view dispatches none then. GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "host_script/SceneTaps.h"

class HostScript {
public:
    // Every tap made, and at the end every step not made, as a line.
    explicit HostScript(std::function<void(const std::string&)> report);

    // `seconds` of game time; the point in design space (GL coordinates, from the
    // bottom left).
    void tapAt(double seconds, const engine::Point& point);
    void tapOn(double seconds, const std::string& text);

    // After each frame, with the game time that has passed since the start.
    void afterFrame(double elapsed);
    // Gives up the steps not made yet: none of them is made after this (a road's
    // taps that must not press a later screen's button of the same text). They
    // are reported as not made at the end.
    void giveUp();
    // Reports the steps that were not made.
    void finish();

    bool empty() const { return steps_.empty(); }
    // Steps made so far.
    int madeCount() const { return made_; }

private:
    struct Step {
        double at = 0;
        bool onText = false;
        engine::Point point;
        std::string text;
        bool made = false;
        // Where the node showing the text stood, since when.
        scene_taps::Steadiness steadiness;
    };

    void add(Step step);
    void press(const engine::Point& point);

    std::function<void(const std::string&)> report_;
    std::vector<Step> steps_;
    bool givenUp_ = false;
    bool down_ = false;
    engine::Point downAt_;
    int made_ = 0;
};
