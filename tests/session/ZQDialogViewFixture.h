#pragma once
// The NPC dialog window on the game scene, against the game server stood in for on
// loopback: the frames the window, its buttons, the alerts and the messages are
// drawn from, texts with the patterns the window formats, and helpers that open the
// window as the map scene does and wait out its opening.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/DialogLineVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/NPCTaskVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/text/TtfLabel.h"
#include "game/util/GameData.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "scenes/MapSceneFixture.h"
#include "session/ZQAI.h"
#include "session/ZQDialogView.h"
#include "support/Frames.h"

namespace dialog_testing {

using map_testing::gameReply;
using testing_support::StandInReply;
using testing_support::worldCentre;

// Texts of the keys the window shows, patterns where it formats them.
inline const char* const kTexts = R"({
    "M_ZQDIALOGVIEW_007": "Join %s?",
    "M_ZQDIALOGVIEW_010": "Welcome to %s.",
    "M_ZQDIALOGVIEW_015": "Go on to %s?",
    "M_ZQDIALOGVIEW_BTN_003": "Arms",
    "M_ZQDIALOGVIEW_BTN_004": "Goods",
    "M_ZQDIALOGVIEW_BTN_013": "Tasks",
    "M_ZQDIALOGVIEW_BTN_014": "Country",
    "M_ZQDIALOGVIEW_BTN_017": "Instances"
})";

class DialogFixture : public map_testing::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* name : {"dialogBg1.png", "dialogBg2.png", "zq_dialog_defimg.png", "bg_rect_002_9scale.png",
                                 "hud_info.png", "hud_fail.png", "hud_loading.png", "input_bg_001.png"}) {
            testing_support::addFrame(name, 40, 40);
        }
        testing_support::addFrame("button_001_normal.png", 60, 24);
        testing_support::addFrame("button_001s_normal.png", 60, 24);
        testing_support::addFrame("button_002s_normal.png", 70, 26);
        writeFile("data/LANGUAGE_sc", kTexts);
        GameLocalize::getInstance()->init();
        kept_ = engine::Array::create();
        kept_->retain();
        scene_ = startScene();
        ASSERT_NE(scene_, nullptr);
    }
    void TearDown() override {
        ZQAI* ai = ZQAI::getAI();
        ai->StepType = -1;
        ai->setMaskNpcAction(-1);
        ai->ai_doStartByCode("");
        GameData::getInstance()->setNonstopFB(false);
        GameData::getInstance()->setFightGroup(nullptr);
        TMView::getInstance()->dismiss();
        MapSceneFixture::TearDown();
        if (kept_) kept_->release();
    }

    // Opens the window as the map scene does and, unless told not to, waits until
    // its bars have slid in and the first page shows.
    ZQDialogView* open(engine::Array* lines, engine::Object* object, int mode, bool waitOpened = true) {
        scene_->doShowDialogsView(lines, object, mode);
        ZQDialogView* dialog = window();
        EXPECT_NE(dialog, nullptr);
        if (dialog && waitOpened) stepSeconds(0.45f);
        return dialog;
    }
    ZQDialogView* window() const { return scene_->ai_doGetDialogView(); }
    // Taps the window where nothing else is: the middle of the map above it.
    void tapWindow() { tap(engine::Point(240, 200)); }
    // Steps until the page is typed out.
    void typeOut() { stepSeconds(1.5f); }
    std::string content() const { return window() ? window()->getContentLabel()->getString() : "<closed>"; }
    std::string name() const { return window() ? window()->getNameLabel()->getString() : "<closed>"; }

    // Records made here live to the end of the test, across frames.
    template <class T>
    T* keep(T* object) {
        if (object) kept_->addObject(object);
        return object;
    }
    MapNPCVO* npc(const std::string& json) { return keep(MapNPCVO::createWithJsonValue(game_test::parsed(json))); }
    DialogLineVO* line(const std::string& json) {
        return keep(DialogLineVO::createWithJsonValue(game_test::parsed(json)));
    }
    engine::Array* lines(const std::string& json) {
        return keep(JsonObject::getJsonArrayWithJsonValues<DialogLineVO>(game_test::parsed(json)));
    }
    // A line of text pages, each {"speakerId": s, "content": "..."} as given.
    DialogLineVO* pages(const std::string& details, const std::string& more = "") {
        return line(R"({"id":31,"dialogDetails":[)" + details + "]" + more + "}");
    }

    // Whether the result message on the scene shows `text`.
    bool messageWithText(const std::string& text) const {
        engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
        return message && testing_support::findByText(message, text);
    }
    // The alert on the scene, none while none stands.
    ce::CEAlertPrompt* alert() const {
        return dynamic_cast<ce::CEAlertPrompt*>(runningScene()->getChildByTag(ce::kAlertTag));
    }
    // Taps the alert's button titled by `key`.
    void tapAlertButton(const std::string& key) {
        engine::Node* button = alert() ? testing_support::findByText(alert(), LOC_TEXT(key)) : nullptr;
        ASSERT_NE(button, nullptr) << key;
        tap(worldCentre(button));
    }

    MultiLayerScene* scene_ = nullptr;
    engine::Array* kept_ = nullptr;
};

}  // namespace dialog_testing
