#include "host_script/HostScript.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

std::string formatted(const char* pattern, double a, double b, double c) {
    char line[128];
    std::snprintf(line, sizeof line, pattern, a, b, c);
    return line;
}

// The node's text or frame as the scene dump writes it is `text`.
bool shows(engine::Node* node, const std::string& text) {
    engine::DumpFields fields;
    node->describe(fields);
    const std::string& line = fields.str();
    return line.find(" text=\"" + text + "\"") != std::string::npos ||
           line.find(" frame=\"" + text + "\"") != std::string::npos;
}

bool visibleUpToTheScene(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool onTheScreen(const engine::Point& point) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Point origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
           point.y <= origin.y + size.height;
}

engine::Point centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

// The centre of the first node of the running scene that shows `text` and is
// shown, in design space; false when there is none.
bool findShown(const std::string& text, engine::Point& centre) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    bool found = false;
    scene->walk([&](engine::Node* node) {
        if (found || !shows(node, text) || !visibleUpToTheScene(node)) return;
        const engine::Point at = centreOf(node);
        if (!onTheScreen(at)) return;
        centre = at;
        found = true;
    });
    return found;
}

void sendTouch(void (engine::GlView::*entry)(int, const int*, const float*, const float*),
               const engine::Point& point) {
    engine::GlView* view = engine::GlView::getInstance();
    const engine::Point pixel = view->glToPixel(point);
    const int id = HostScript::kTouchId;
    const float x = pixel.x;
    const float y = pixel.y;
    (view->*entry)(1, &id, &x, &y);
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
    steps_.insert(later, std::move(step));
}

void HostScript::afterFrame(double elapsed) {
    if (down_) {
        down_ = false;
        sendTouch(&engine::GlView::pixelTouchesEnded, downAt_);
        return;
    }
    if (engine::Director::getInstance()->isInTransition()) {
        // What waits for a node starts its wait again once the fade is over.
        for (Step& step : steps_) step.seen = false;
        return;
    }
    bool pressed = false;
    for (Step& step : steps_) {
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
        engine::Point centre;
        if (!findShown(step.text, centre)) {
            step.seen = false;
        } else if (!step.seen || centre != step.seenAt) {
            step.seen = true;
            step.seenAt = centre;
            step.seenSince = elapsed;
        } else if (!pressed && elapsed + 1e-9 >= step.seenSince + kSettleSeconds) {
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
    sendTouch(&engine::GlView::pixelTouchesBegan, point);
}

void HostScript::finish() {
    if (down_) {
        down_ = false;
        sendTouch(&engine::GlView::pixelTouchesCancelled, downAt_);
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
