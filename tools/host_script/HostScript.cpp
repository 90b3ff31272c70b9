/*
 * Keeps a list of taps sorted by time and plays it with a single finger as frames pass. A call of
 * afterFrame either lifts the finger that an earlier call put down or goes through the due steps
 * and presses for at most one of them, so a tap spans two calls. Steps on a text look their node
 * up anew instead of holding a pointer to it, and press once its centre has settled. finish
 * belongs after the last frame, since it ends a touch still down and reports what was left.
 */
#include "host_script/HostScript.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/scene/Director.h"
#include "host_script/SceneTaps.h"

namespace {

// A pattern may use fewer than three values, as "%g s" does; the surplus ones are ignored. A line
// is cut after 127 characters.
std::string formatted(const char* pattern, double a, double b, double c) {
    char line[128];
    std::snprintf(line, sizeof line, pattern, a, b, c);
    return line;
}

}  // namespace

HostScript::HostScript(std::function<void(const std::string&)> report) : report_(std::move(report)) {}

void HostScript::tapAt(double seconds, const engine::Point& point) {
    Step step;
    step.at = seconds;
    step.point = point;
    add(std::move(step));
}

void HostScript::tapOn(double seconds, const std::string& text) {
    Step step;
    step.at = seconds;
    step.onText = true;
    step.text = text;
    add(std::move(step));
}

void HostScript::add(Step step) {
    // After the steps of the same time or earlier: equal times keep their order.
    auto later = std::upper_bound(steps_.begin(), steps_.end(), step.at,
                                  [](double at, const Step& other) { return at < other.at; });
    // Inserting can move the steps in memory, so the report callback must not add any while
    // afterFrame or finish loops over them.
    steps_.insert(later, std::move(step));
}

void HostScript::afterFrame(double elapsed) {
    // Lifting comes before the checks for giving up and for a fade, so neither can leave the
    // finger down.
    if (down_) {
        down_ = false;
        scene_taps::touchUp(downAt_);
        return;
    }
    if (givenUp_) return;
    if (engine::Director::getInstance()->isInTransition()) {
        // What waits for a node starts its wait again once the fade is over.
        for (Step& step : steps_) step.steadiness.reset();
        return;
    }
    bool pressed = false;
    for (Step& step : steps_) {
        // The small tolerance absorbs rounding in summed frame times: eight frames of 0.1 s add up
        // to just under 0.8, and a step at 0.8 is still due then.
        if (step.made || elapsed + 1e-9 < step.at) continue;
        if (!step.onText) {
            if (!pressed) {
                step.made = pressed = true;
                report_(formatted("host: tap at (%.2f, %.2f) at %.2f s", step.point.x, step.point.y, elapsed));
                press(step.point);
            }
            continue;
        }
        // Every waiting step keeps track of its node, also after a tap this frame;
        // one search of the scene a frame serves both.
        const engine::Node* node =
            scene_taps::firstShown([&](engine::Node* candidate) { return scene_taps::shows(candidate, step.text); });
        const engine::Point centre = node ? scene_taps::centreOf(node) : engine::Point();
        // update stands left of the && so that it runs even when another step has pressed already;
        // swapped, this step's node would go untracked in that frame.
        if (step.steadiness.update(node ? &centre : nullptr, elapsed) && !pressed) {
            step.made = pressed = true;
            report_("host: tap on \"" + step.text + "\"" +
                    formatted(" at (%.2f, %.2f) at %.2f s", centre.x, centre.y, elapsed));
            press(centre);
        }
    }
}

void HostScript::press(const engine::Point& point) {
    ++made_;
    down_ = true;
    downAt_ = point;
    scene_taps::touchDown(point);
}

void HostScript::giveUp() { givenUp_ = true; }

void HostScript::finish() {
    // A cancel ends the touch without completing the tap, though the step still counts as made.
    if (down_) {
        down_ = false;
        scene_taps::touchCancel(downAt_);
    }
    for (const Step& step : steps_) {
        if (step.made) continue;
        if (step.onText) {
            report_("host: no tap on \"" + step.text + "\": no node showed it after " +
                    formatted("%g s", step.at, 0, 0));
        } else {
            report_(formatted("host: no tap at (%.2f, %.2f): the run ended before it could be made at %g s",
                              step.point.x, step.point.y, step.at));
        }
    }
}
