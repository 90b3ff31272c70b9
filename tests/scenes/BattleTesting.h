#pragma once
// What the battle tests share: reports from JSON text, a delegate that stands in
// for the battle scene's playback (or watches it) and writes down each step with
// its frame, and a watcher of the battle view's end.

#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/FightActionVO.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/RoleVO.h"

namespace battle_test {

inline BattleReportVO* report(const std::string& json) {
    Json::Value value;
    EXPECT_TRUE(json::parse(json, value)) << json;
    return BattleReportVO::createWithJsonValue(value);
}

// Writes down every step the manager hands out, as "start Ann-Wolves",
// "round 0: 1000,2000", "action 1", "round end 0", "end", each with the frame it
// came in. Without an inner delegate it answers each step at once (twice with
// `answerTwice`, none with `answers` false); with one, the inner delegate plays
// and answers the step.
class StepRecorder : public BattleManagerDelegate {
public:
    explicit StepRecorder(BattleManagerDelegate* inner = nullptr) : inner_(inner) {}

    void bm_battleStart(BattleManager* m, const std::string& attacker, const std::string& defender) override {
        note("start " + attacker + "-" + defender);
        if (inner_) return inner_->bm_battleStart(m, attacker, defender);
        answer(m);
    }
    void bm_roundStart(BattleManager* m, engine::Array* roles, int round) override {
        std::string ids;
        for (RoleVO* role : engine::each<RoleVO>(roles)) {
            ids += (ids.empty() ? "" : ",") + std::to_string(role->getZQId());
        }
        note("round " + std::to_string(round) + ": " + ids);
        if (inner_) return inner_->bm_roundStart(m, roles, round);
        answer(m);
    }
    void bm_action(BattleManager* m, FightActionVO* action) override {
        note("action " + std::to_string(action ? action->getType() : -1));
        if (inner_) return inner_->bm_action(m, action);
        answer(m);
    }
    void bm_roundEnd(BattleManager* m, int round) override {
        note("round end " + std::to_string(round));
        if (inner_) return inner_->bm_roundEnd(m, round);
        answer(m);
    }
    void bm_battleEnd(BattleManager* m, bool win) override {
        note(win ? "end won" : "end");
        if (inner_) return inner_->bm_battleEnd(m, win);
        answer(m);
    }

    // The steps in order, joined by " | ".
    std::string steps() const {
        std::string all;
        for (const std::string& step : steps_) all += (all.empty() ? "" : " | ") + step;
        return all;
    }
    size_t count() const { return steps_.size(); }
    const std::string& step(size_t i) const { return steps_.at(i); }
    const std::vector<unsigned long>& frames() const { return frames_; }
    void clear() {
        steps_.clear();
        frames_.clear();
    }

    bool answers = true;
    bool answerTwice = false;
    // Called with each step as it comes, before it is played.
    std::function<void(const std::string&)> onStep;

private:
    void note(const std::string& step) {
        steps_.push_back(step);
        frames_.push_back(engine::Director::getInstance()->getTotalFrames());
        if (onStep) onStep(step);
    }
    void answer(BattleManager* m) {
        if (!answers) return;
        m->callback();
        if (answerTwice) m->callback();
    }

    BattleManagerDelegate* inner_;
    std::vector<std::string> steps_;
    std::vector<unsigned long> frames_;
};

// Every "NFN_BATTLE_VIEW_REMOVED" posted while it lives, as "true", "false" or
// "none" (no Boolean).
class ViewRemovedWatcher : public engine::Object {
public:
    ViewRemovedWatcher() {
        engine::NotificationCenter::getInstance()->addObserver(
            this, OBSERVER_FN(ViewRemovedWatcher::heard), BattleManager::kViewRemovedNotification);
    }
    ~ViewRemovedWatcher() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    void heard(engine::Object* flag) {
        auto* boolean = dynamic_cast<engine::Boolean*>(flag);
        posts.push_back(boolean ? (boolean->getValue() ? "true" : "false") : "none");
    }
    std::vector<std::string> posts;
};

}  // namespace battle_test
