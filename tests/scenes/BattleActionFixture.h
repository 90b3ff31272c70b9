#pragma once
// The battle scene playing reports on the engine clock: the fighters' sheets of
// tests/fixtures/scenes/fighter ("wolf", the effects), the number tips' character
// maps (the fixtures' digit map under the three names), a battle database with
// the presentations the reports name, and reports written as JSON text with a
// few helpers. A recorder notes each step the manager hands the scene, with its
// frame; frames are 1/64 s.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/TestBattleDatabase.h"
#include "engine/base/Log.h"
#include "engine/sprite/Texture.h"
#include "engine/text/CharMapLabel.h"
#include "scenes/BattleFixture.h"
#include "support/EngineFixture.h"
#include "utils/ZQUtils.h"

namespace battle_test {

// What the reports of these tests name in the battle database. Effects: "flash"
// (2 frames of 50 ms) and "slash" (6 of 100 ms, directed) start with the attack,
// "heal" (4 of 60 ms) and "stun" (4 of 80 ms, the buff's loop) and "poison"
// (4 of 80 ms).
inline const char* presentationSql() {
    return R"(
insert into bd_sfx values ('flash', 2, 50, 0, 0, 0);
insert into bd_sfx values ('slash', 6, 100, 0, 1, 0);
insert into bd_sfx values ('heal', 4, 60, 0, 0, 0);
insert into bd_sfx values ('stun', 4, 80, 0, 0, 0);
insert into bd_sfx values ('poison', 4, 80, 0, 0, 0);
insert into bd_sfx values ('../evil', 4, 80, 0, 0, 0);
insert into bd_skill values ('BITE', 'Bite', 'normal', 2, null, null, null);
insert into bd_skill values ('MAUL', 'Maul', 'special', 4, null, null, null);
insert into bd_skill values ('FLASH', 'Flash', 'normal', 2, 'flash', null, null);
insert into bd_skill values ('SLASH2', 'Long Slash', 'normal', 2, 'slash', null, null);
insert into bd_skill values ('CUT', 'Cut', 'cast', 2, null, null, 'slash');
insert into bd_skill values ('MEND', 'Mend', 'cast', 2, null, null, 'heal');
insert into bd_skill values ('HOWL', 'Howl', 'howl', 2, null, null, null);
insert into bd_buff values ('stun', 1, 'stun', null);
insert into bd_buff values ('venom', 3, 'poison', 'heal');
insert into bd_buff values ('curse', 2, '../evil', null);
insert into bd_equipment values (7, 'Tonic', 'heal', 'tonic_icon', '', 'drink', '');
insert into bd_equipment values (8, 'Pebble', null, 'pebble_icon', '', 'normal', '');
)";
}

// ---- reports as text

// A fighter of the report: role types 2 (attacking side) and 4 (defending side)
// are monsters drawn from the sheet `resource`.
inline std::string fighterJson(int type, int id, const std::string& resource = "wolf", const std::string& extra = "") {
    return R"({"roleType": )" + std::to_string(type) + R"(, "roleId": )" + std::to_string(id) +
           R"(, "roleName": "F)" + std::to_string(id) + R"(", "resource": ")" + resource + "\"" + extra + "}";
}

// A fighter's state at a round's start: 100 HP and MP at most, 50 MP.
inline std::string stateJson(int type, int id, int x, int y, int hp = 100, const std::string& extra = "") {
    return R"({"roleType": )" + std::to_string(type) + R"(, "roleId": )" + std::to_string(id) + R"(, "hp": )" +
           std::to_string(hp) + R"(, "mp": 50, "maxHp": 100, "maxMp": 100, "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + extra + "}";
}

// Effect data: (type, value) pairs.
inline std::string dataJson(const std::vector<std::pair<int, int>>& entries) {
    std::string list;
    for (const auto& e : entries) {
        list += (list.empty() ? "" : ", ") + std::string(R"({"type": )") + std::to_string(e.first) +
                R"(, "value": )" + std::to_string(e.second) + "}";
    }
    return "[" + list + "]";
}

// One taker's effect.
inline std::string effectJson(int takerType, int takerId, const std::string& data, const std::string& extra = "") {
    return R"({"takerType": )" + std::to_string(takerType) + R"(, "takerId": )" + std::to_string(takerId) +
           R"(, "data": )" + data + extra + "}";
}

inline std::string listJson(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
    return "[" + list + "]";
}

// A skill of fighter (2, 1) on fighter (4, 2) unless told otherwise.
inline std::string skillJson(const std::string& code, const std::vector<std::string>& effects, int actorType = 2,
                             int actorId = 1, int targetType = 4, int targetId = 2, int mpCost = 0) {
    return R"({"type": 1, "actorType": )" + std::to_string(actorType) + R"(, "actorId": )" +
           std::to_string(actorId) + R"(, "targetType": )" + std::to_string(targetType) + R"(, "targetId": )" +
           std::to_string(targetId) + R"(, "mpCost": )" + std::to_string(mpCost) + R"(, "skillCode": ")" + code +
           R"(", "effects": )" + listJson(effects) + "}";
}

inline std::string roundJson(const std::vector<std::string>& states, const std::vector<std::string>& actions) {
    return R"({"initRoleStatus": )" + listJson(states) + R"(, "actions": )" + listJson(actions) + "}";
}

// One lost fight (the field stays under the result dialog).
inline std::string reportJson(const std::vector<std::string>& fighters, const std::vector<std::string>& rounds) {
    return R"({"battleId": 5, "victory": false, "fights": [{"attackerName": "Pack", "defenderName": "Wolves",
        "roles": )" +
           listJson(fighters) + R"(, "rounds": )" + listJson(rounds) + "}]}";
}

// The fighters of most reports here: the biter (2, 1), playback id 1000, against
// the wolf (4, 2), playback id 2000; a round puts them on (6, 3) and (2, 3), the
// wolf with `wolfHp`.
inline const std::vector<std::string> kPair = {fighterJson(2, 1), fighterJson(4, 2)};

inline std::string pairRound(const std::vector<std::string>& actions, int wolfHp = 50) {
    return roundJson({stateJson(2, 1, 6, 3), stateJson(4, 2, 2, 3, wolfHp)}, actions);
}

inline std::string cellText(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// Watches the scene's notifications for the participant lists and the fighters'
// attack notifications.
class PlaybackPosts : public engine::Object {
public:
    PlaybackPosts() {
        engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
        centre->addObserver(this, OBSERVER_FN(PlaybackPosts::onHp), BattleScene::kRoleHpNotification);
        centre->addObserver(this, OBSERVER_FN(PlaybackPosts::onState), BattleScene::kStateNotification);
        centre->addObserver(this, OBSERVER_FN(PlaybackPosts::onHit), "AttackPlayer");
    }
    ~PlaybackPosts() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    void onHp(engine::Object*) {
        ++hpPosts;
        if (atHit) atHit();
    }
    void onState(engine::Object*) { ++statePosts; }
    void onHit(engine::Object*) { ++hitPosts; }

    int hpPosts = 0;
    int statePosts = 0;
    int hitPosts = 0;
    // Called as each hit is resolved, just after the scene resolved it.
    std::function<void()> atHit;
};

class BattleActionTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::Files* files = engine::Files::getInstance();
        files->addSearchPath("scenes/fighter");
        for (const char* sheet : {"common", "effects"}) ZQUtils::addSpriteFramesByPlist(sheet);
        const std::string digits = testing_support::fixtureBytes("engine/digits.png");
        for (const char* font : {"reduceFont.png", "addFont.png", "recmp.png"}) writeFile(std::string("maps/") + font, digits);
        files->addSearchPath(writablePath() + "maps/");
        db_ = std::make_unique<database_test::TestBattleDatabase>(presentationSql());
        posts_ = new PlaybackPosts();
    }

    void TearDown() override {
        posts_->release();
        for (BattleReportVO* report : reports_) report->release();
        db_.reset();
        BattleFixture::TearDown();
    }

    // Plays `json` as the map's battle does; the recorder notes each step.
    BattleScene* play(const std::string& json) {
        BattleReportVO* played = battle_test::report(json);
        EXPECT_NE(played, nullptr);
        if (!played) return nullptr;
        played->retain();
        reports_.push_back(played);
        scene_ = openBattle(0, 0, played);
        recorder_ = std::make_unique<StepRecorder>(scene_);
        manager()->setDelegate(recorder_.get());
        return scene_;
    }

    // Steps until a step starting with `prefix` has come; its index among the steps.
    int untilStep(const std::string& prefix, int maxFrames = 400) {
        int found = -1;
        runUntil([&] {
            found = stepIndex(prefix);
            return found >= 0;
        }, maxFrames);
        EXPECT_GE(found, 0) << "no step " << prefix << " in " << recorder_->steps();
        return found;
    }
    int stepIndex(const std::string& prefix) const {
        const std::vector<std::string> all = steps();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    }
    std::vector<std::string> steps() const {
        std::vector<std::string> all;
        for (size_t i = 0; i < recorder_->count(); ++i) all.push_back(recorder_->step(i));
        return all;
    }
    // Seconds between two steps (by index).
    double secondsBetween(int first, int second) const {
        return (recorder_->frames()[second] - recorder_->frames()[first]) * testing_support::kFrame;
    }

    FightPlayer* fighter(int zqId) const { return dynamic_cast<FightPlayer*>(scene_->getChildByTag(zqId)); }

    // The number tips on the field: "text font xScale", in the order shown.
    std::vector<std::string> tips() const {
        std::vector<std::string> shown;
        for (engine::CharMapLabel* tip : testing_support::findAllByClass<engine::CharMapLabel>(scene_)) {
            const std::string& key = tip->getTexture()->getKey();
            char scale[16];
            std::snprintf(scale, sizeof scale, "%.1f", tip->getScale());
            shown.push_back(tip->getString() + " " + key.substr(key.rfind('/') + 1) + " x" + scale);
        }
        return shown;
    }

    // Log lines that hold `text`.
    static int logged(const std::string& text) {
        int count = 0;
        for (const engine::LogLine& line : engine::LogSink::lines()) count += line.text.find(text) != std::string::npos;
        return count;
    }
    // The callback()s the manager ignored, and the scene's answers refused.
    static int strayAnswers() { return logged("is ignored") + logged("answered already"); }

    std::unique_ptr<database_test::TestBattleDatabase> db_;
    PlaybackPosts* posts_ = nullptr;
    BattleScene* scene_ = nullptr;
    std::unique_ptr<StepRecorder> recorder_;
    std::vector<BattleReportVO*> reports_;
};

}  // namespace battle_test
