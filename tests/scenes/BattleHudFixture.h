#pragma once
// The battle HUD, its participant lists and the result dialog on the engine
// clock: the battle scene playing reports (BattleActionTest), the pictures the
// HUD and the dialog are built from, texts for the keys they show, a leading
// actor with a chosen number of free quick battles and gold, and taps at the
// controls' design points.

#include <algorithm>
#include <string>
#include <vector>

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/menu/Menu.h"
#include "engine/text/TtfLabel.h"
#include "platform/GameLocalize.h"
#include "scenes/BattleActionFixture.h"
#include "scenes/battle/BattleViewLayer.h"

namespace battle_test {

inline const char* hudTexts() {
    return R"({
        "BTN_097": "Quick", "BTN_098": "Stop", "BTN_053": "Cancel", "BTN_006": "OK",
        "B_BATTLEVIEWLAYER_001": "%d gold a skip", "B_BATTLEVIEWLAYER_002": "%d free skips",
        "B_BATTLEVIEWLAYER_003": "Skip for gold?", "B_BATTLEVIEWLAYER_004": "The skip was refused",
        "BTN_072": "Leave", "BTN_073": "Replay", "VC_BATTLEREPORT_015": "Nothing to strengthen"
    })";
}

class BattleHudTest : public BattleActionTest {
protected:
    void SetUp() override {
        BattleActionTest::SetUp();
        for (const char* frame : {"zq_atinfo_name.png", "zq_dfinfo_name.png", "zq_battle_hebg.png"}) {
            testing_support::addFrame(frame, 120, 30);
        }
        testing_support::addFrame("chat_bg_9scale.png", 30, 30);
        testing_support::addFrame("button_002_normal.png", 70, 20);
        testing_support::addFrame("icon_m_bg_normal.png", 36, 36);
        testing_support::addFrame("battle_list_but.png", 30, 30);
        testing_support::addFrame("battle_list_item.png", 110, 40);
        for (const char* bar : {"battleHP.png", "battleMP.png", "battleHBg.png"}) testing_support::addFrame(bar, 60, 6);
        for (const char* icon : {"battle_state1.png", "battle_state2.png", "battle_state3.png"}) {
            testing_support::addFrame(icon, 36, 36);
        }
        testing_support::addFrame("fight_report_loss.png", 160, 40);
        for (const char* icon : {"icon_b_offline_group.png", "icon_b_strength.png", "icon_b_recruit.png",
                                 "icon_b_evolve.png"}) {
            testing_support::addFrame(icon, 48, 48);
        }
        writeFile("texts/data/LANGUAGE_sc", hudTexts());
        engine::Files::getInstance()->addSearchPath(writablePath() + "texts/");
        ASSERT_TRUE(GameLocalize::getInstance()->init());
    }

    void TearDown() override {
        // The texts are the process's: leave them as the fixtures have them.
        engine::Files* files = engine::Files::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.erase(std::remove(paths.begin(), paths.end(), writablePath() + "texts/"), paths.end());
        files->setSearchPaths(paths);
        files->purgeLookupCache();
        GameLocalize::getInstance()->init();
        BattleActionTest::TearDown();
    }

    // A leading actor with `free` quick battles left today and that much gold.
    void setPurse(int free, long long gold) {
        actor = setLeadingActor(R"({"id": 5, "name": "Ann", "gold": )" + std::to_string(gold) +
                                R"(, "vipRecord": {"vip": {"skipFightPlaybackTimes": 3},
                                    "skipFightPlaybackCount": {"count": )" +
                                std::to_string(3 - free) + "}}}");
    }

    BattleViewLayer* hud() const { return scene_ ? scene_->getBattleView() : nullptr; }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(testing_support::worldCentre(node));
    }
    // The alert on the running scene, or none.
    engine::Node* alert() const { return runningScene()->getChildByTag(ce::kAlertTag); }
    // Taps the alert's button `index` (0 the first).
    void tapAlertButton(int index) {
        engine::Node* shown = alert();
        ASSERT_NE(shown, nullptr);
        engine::Node* menu = testing_support::findByClass<engine::Menu>(shown);
        ASSERT_NE(menu, nullptr);
        tapNode(menu->getChildByTag(index));
    }
    bool loadingShows() const { return runningScene()->getChildByTag(ce::kLoadingTag) != nullptr; }
    // The result message's text, or "" while none shows.
    std::string resultMessage() const {
        engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
        if (!message) return "";
        std::string text;
        message->walk([&text](engine::Node* node) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) text += label->getString();
            if (auto* label = dynamic_cast<ce::CELabelTTFStroke*>(node)) text += label->getString();
        });
        return text;
    }
    // The skip commands the server has heard, as their gold fields.
    std::vector<std::string> skipRequests() const {
        std::vector<std::string> gold;
        for (const auto& request : heard("skipFightPlayback")) gold.push_back(request.field("gold"));
        return gold;
    }
};

}  // namespace battle_test
