// An offered task taken at its NPC as a new player meets it, against a world whose
// NPC and task are recorded as sparely as the records allow: the NPC's portrait
// no number ("npc_1"), no functions, one dialog line; the task without dialog lines
// of its own; the role without a picture of its own. The task screen's row walks
// the player to the NPC, the NPC's dialog opens, the task is accepted from it, and
// the main screen's task panel shows it.

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Models/model/ActorTaskVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/TaskVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETabScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/TaskController.h"
#include "game/controller/TaskDetailController.h"
#include "game/controller/TaskInfoObj.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/AcceptTaskView.h"
#include "game/view/TaskView.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQAI.h"
#include "session/ZQDialogView.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/FreshStart.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

namespace fs = std::filesystem;

const char* const kClientMac = "02:00:00:00:00:4a";
constexpr int kElder = 201;
constexpr int kOreTask = 306;
constexpr int kErrand = 302;  // handed in to the Elder
const char* const kOreName = "Ore for the smith";

ViewManager* screens() { return ViewManager::getInstance(); }
TaskController* list() { return screens()->getTaskController(); }
MainUIController* main() { return screens()->cachedMainUIController(); }
ZQDialogView* npcDialog() { return MultiLayerScene::instance()->ai_doGetDialogView(); }

Json::Value readJson(const fs::path& file) {
    std::ifstream in(file);
    Json::Value value;
    Json::CharReaderBuilder reader;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(reader, in, &value, &errors)) << file << ": " << errors;
    return value;
}

void writeJson(const fs::path& file, const Json::Value& value) {
    std::ofstream(file) << Json::writeString(Json::StreamWriterBuilder(), value);
}

// The source world with the Elder and the ore task recorded sparely.
class SpareWorld {
public:
    SpareWorld() : dir_(fs::temp_directory_path() / ("spare-world-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::copy(STANDIN_WORLD_DIR, dir_, fs::copy_options::recursive);
        Json::Value npcs = readJson(dir_ / "npcs.json");
        for (Json::Value& npc : npcs["npcs"]) {
            if (npc["id"].asInt() != kElder) continue;
            npc["portrait"] = "npc_1";
            npc["bitmap"] = 0;
            Json::Value page;
            page["id"] = 29011;
            page["content"] = "Hello";
            page["speakerId"] = 1;
            Json::Value line;
            line["id"] = 2901;
            line["dialogDetails"].append(page);
            npc["dialogs"] = Json::Value(Json::arrayValue);
            npc["dialogs"].append(line);
            npc["tasks"] = Json::Value(Json::arrayValue);
            npc["tasks"].append(kOreTask);
        }
        writeJson(dir_ / "npcs.json", npcs);
        Json::Value tasks = readJson(dir_ / "tasks.json");
        for (Json::Value& task : tasks["tasks"]) {
            if (task["id"].asInt() == kOreTask) task["name"] = kOreName;
        }
        writeJson(dir_ / "tasks.json", tasks);
    }
    ~SpareWorld() { fs::remove_all(dir_); }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
};

class NpcTaskDialogRoadTest : public ClientRoadFixture {
protected:
    standin::ServerOptions serverOptions() const override {
        standin::ServerOptions options = standin_testing::testOptions();
        options.worldDir = world_.dir();
        return options;
    }
    void SetUp() override {
        ClientRoadFixture::SetUp();
        // The town's description, as its package puts it into the writable folder:
        // the walk needs the ground.
        role = enterTheTownAsNewGuest(kClientMac, "Wren", [this] {
            std::ifstream description(world_.dir() + "/maps/chaoge.plist");
            std::stringstream text;
            text << description.rdbuf();
            writeFile("chaoge.plist", text.str());
            engine::Files::getInstance()->addSearchPath(writablePath());
            // Where the entry puts a new role: the town's start, seven cells below the Elder.
            ZQPublicCtrl::getInstance()->setStPtx(15);
            ZQPublicCtrl::getInstance()->setStPty(25);
        });
        ASSERT_NE(role, 0);
        clearMessages();
    }
    void TearDown() override {
        ZQAI::getAI()->ai_doStartByCode("");
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    std::map<int, int> heldTasks() {
        std::map<int, int> held;
        server->inspect([&](standin::State& state) { held = state.role(role)->tasks; });
        return held;
    }

    SpareWorld world_;
    int role = 0;
};

TEST_F(NpcTaskDialogRoadTest, TheOfferedTaskIsTakenFromItsNpcsDialog) {
    server->inspect([this](standin::State& state) {
        // Handed in to the Elder: his record lists it as a hand-in task of status 3.
        state.role(role)->tasks = {{kErrand, 3}};
        // The smith's offers are done: the ore is the one offer.
        state.role(role)->completedTasks = {303, 304, 305};
    });
    // A leading actor without "originalImage": the role's portrait names a picture
    // no package holds ("npcdialog.bundle/dialog_role_h.png").
    GameData::getInstance()->getLeadingActor()->setOriginalImage("");
    engine::LogSink::clear();
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarTask), viewOf(list()),
                                    viewOf(screens()->getTaskDetailController()));
    ASSERT_TRUE(waitFor([] { return viewOf(list())->isRunning(); }));
    wait();
    auto* offers = static_cast<engine::Array*>(list()->getAllTaskList()->objectAtIndex(4));
    ASSERT_EQ(offers->count(), 1u);
    ASSERT_EQ(static_cast<TaskInfoObj*>(offers->objectAtIndex(0))->getTaskName(), kOreName);

    // The walk: the stack closes and the player goes to the Elder.
    engine::TableViewCell* row = viewOf(list())->getTabScrollView()->getSectionTable(4)->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    GameLayer* town = MultiLayerScene::instance()->getGameLayer();
    EXPECT_EQ(town->getStartCell(), engine::Point(15, 25));
    tap(worldCentre(row));
    stepFrames(5);
    ASSERT_EQ(viewOf(list())->getParent(), nullptr) << "the stack closed";
    ASSERT_TRUE(waitFor([town] { return town->getLeadingRole()->isWalking(); }));
    ASSERT_TRUE(waitFor([town] { return !town->getLeadingRole()->isWalking(); }));
    const engine::Point stood = town->getStartCell();
    EXPECT_LE(std::abs(stood.x - 14) + std::abs(stood.y - 18), 4) << "next to the Elder on (14, 18)";

    // The Elder's dialog opens and offers the task, which has no lines of its own:
    // its accept dialog.
    ASSERT_TRUE(waitFor([] { return npcDialog() != nullptr; }));
    AcceptTaskView* accept = viewOf(screens()->getAcceptTaskController());
    ASSERT_TRUE(waitFor([accept] { return accept->isRunning(); })) << dump();
    stepFrames(30);
    EXPECT_EQ(npcDialog(), nullptr) << "the Elder's window gave way to the task's";
    ASSERT_NE(screens()->getAcceptTaskController()->getTask(), nullptr);
    EXPECT_EQ(screens()->getAcceptTaskController()->getTask()->getId(), kOreTask);
    EXPECT_EQ(accept->getAcceptTL()->getString(), LOC_TEXT("VC_ACCEPTTASK_002")) << "to be accepted";

    // The accept, and the main screen's task panel after it.
    ASSERT_TRUE(accept->getAcceptTaskBtn()->isVisible());
    tap(worldCentre(accept->getAcceptTaskBtn()));
    wait();
    EXPECT_EQ(heldTasks(), (std::map<int, int>{{kErrand, 3}, {kOreTask, 1}}));
    EXPECT_EQ(accept->getParent(), nullptr) << "the dialog closed";
    ASSERT_TRUE(waitFor([] {
        for (TaskInfoObj* entry : engine::each<TaskInfoObj>(main()->getTaskItem())) {
            if (entry->getTaskName() == kOreName) return !entry->getFinished() && entry->getTaskType() == 1;
        }
        return false;
    })) << "the panel lists the accepted task";

    // Touched again, the Elder has nothing to offer: his one line "Hello" plays.
    ZQAI::getAI()->ai_Exit();
    MapNpcSprite* elder = nullptr;
    town->walk([&](engine::Node* node) {
        auto* sprite = dynamic_cast<MapNpcSprite*>(node);
        if (sprite && sprite->getItemType() == FDPixelSprite::kNpc && sprite->getMapItemID() == kElder) elder = sprite;
    });
    ASSERT_NE(elder, nullptr);
    tap(elder->convertToWorldSpaceAR(engine::Point(0, 0)));
    ASSERT_TRUE(waitFor([] { return npcDialog() != nullptr && npcDialog()->getIsOpened(); }));
    stepFrames(60);
    ASSERT_NE(npcDialog(), nullptr) << "the dialog stays open";
    EXPECT_EQ(npcDialog()->getContentLabel()->getString(), "Hello");
    EXPECT_TRUE(engine::LogSink::contains("cannot read the image \"npcdialog.bundle/dialog_role_h.png\""))
        << "the missing portrait stopped nothing";
}

}  // namespace
