#include "screen_walk/ScreenWalk.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "ces/CEUtil/CEUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "host_script/ScreenGallery.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "server/Answers.h"
#include "server/Form.h"
#include "server/StandinServer.h"
#include "server/State.h"
#include "server/World.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

namespace fs = std::filesystem;

namespace {

// The address of every server. Nothing is ever sent there but the long poll,
// which travels on a client of its own: nobody listens on the port, so it is
// refused at once and waits for its next turn.
const char* const kBaseUrl = "http://127.0.0.1:1";

// The role the world's guest played last, Cato, whom the gallery plays too.
constexpr int kGuestRole = 103;

constexpr float kFrame = 1.0f / 60;
// While nothing is in flight and only a fade runs (a scene change, the curtain of
// a map change), frames of this length: its second passes in a few frames, as on
// a slow device.
constexpr float kFadeFrame = 0.25f;
// Frames for the road into the town (its fades, the loading scene, the entry).
constexpr int kRoadFrames = 1200;
// Frames a visit may take to answer and settle; a page asks a few commands, each
// delivered on its own frame.
constexpr int kSettleFrames = 240;
// Replies kept for answering again; past this many a request is answered afresh.
constexpr size_t kMostKept = 4096;

engine::Director* director() { return engine::Director::getInstance(); }

// The game scene's layer when it is the running scene's.
MultiLayerScene* gameScene() {
    MultiLayerScene* layer = MultiLayerScene::instance();
    engine::Scene* running = director()->getRunningScene();
    return layer && running && layer->getParent() == running ? layer : nullptr;
}

bool townStands() { return gameScene() && isOpen(ViewManager::getInstance()->cachedMainUIController()); }

bool inFlight() { return engine::HttpClient::getInstance()->getPendingCount() > 0; }

bool curtainDown() {
    MultiLayerScene* layer = gameScene();
    return layer && layer->getChildByTag(MultiLayerScene::kCurtainTag);
}

// What the game still waits for: a request in flight, a scene's fade, the curtain
// of a map change. A loading message with nothing in flight waits for nothing.
bool busy() { return inFlight() || director()->isInTransition() || curtainDown(); }

void step(float dt = kFrame) { director()->mainLoop(dt); }

// Steps a frame (which also makes a scene change asked for take place), then
// until nothing is waited for, at most `frames` frames in all.
void settle(int frames) {
    int left = frames;
    do {
        step(inFlight() ? kFrame : kFadeFrame);
    } while (--left > 0 && busy());
}

// The alerts, messages, option lists and tool tips a visit left on the scene.
void clearOverlays() {
    engine::Scene* scene = director()->getRunningScene();
    if (!scene) return;
    while (scene->getChildByTag(ce::kAlertTag)) ce::removeAlert();
    ce::removeMsg();
    ce::removeToolTip();
    for (int tag : {ce::kResultMsgTag, ce::kOptionTag, ce::kArticleDetailTag}) {
        while (engine::Node* overlay = scene->getChildByTag(tag)) overlay->removeFromParent();
    }
}

std::string pathOf(const std::string& url) {
    const std::string base = kBaseUrl;
    return url.compare(0, base.size(), base) == 0 ? url.substr(base.size()) : url;
}

bool isMasterPath(const std::string& path) {
    for (const char* master : standin::kMasterPaths) {
        if (path == master) return true;
    }
    return false;
}

}  // namespace

struct ScreenWalk::World {
    standin::World world = standin::World::load(STANDIN_WORLD_DIR);
    standin::State state{world, [] { return standin::Clock::now(); }, std::chrono::hours(24)};
    std::string folder;
    // Path and form body of a request -> the world's first reply to it.
    std::map<std::string, std::string> kept;
    // The command answered with `substitute` during a visit ("" for none).
    std::string substituted;
    std::string substitute;
    std::vector<Exchange>* exchanges = nullptr;

    ~World() {
        engine::HttpClient::getInstance()->setLocalServer(nullptr);
        std::error_code ignored;
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }

    bool makeFolder(std::string& why) {
        for (const char* pattern : {"/dev/shm/zelk-screens-XXXXXX", "/tmp/zelk-screens-XXXXXX"}) {
            std::string name = pattern;
            if (::mkdtemp(name.data())) {
                folder = name + "/";
                break;
            }
        }
        if (folder.empty()) {
            why = "no temporary folder";
            return false;
        }
        // The client's configuration, every server at the base address, and the two
        // local databases where the game package's installation leaves them.
        fs::create_directories(folder + "data");
        std::ofstream(folder + "data/cfg.plist") << standin::clientConfiguration(world, kBaseUrl);
        fs::create_directories(folder + "vadazu");
        std::error_code error;
        for (const char* database : {"game.db", "battle.db"}) {
            fs::copy_file(std::string(STANDIN_PACKAGE_DIR) + "/game_sc/" + database, folder + "vadazu/" + database,
                          error);
            if (error) {
                why = std::string("cannot copy ") + database + ": " + error.message();
                return false;
            }
        }
        return true;
    }

    engine::HttpClient::LocalReply answer(const engine::HttpRequest& request) {
        const std::string path = pathOf(request.getUrl());
        const std::string body(request.getRequestData(), request.getRequestDataSize());
        standin::FormFields fields;
        std::string error;
        if (!standin::FormFields::parse(body, fields, error)) return {400, error};
        const std::string* cmd = fields.find("cmd");
        const std::string command = cmd ? *cmd : std::string();
        engine::HttpClient::LocalReply reply;
        if (!substituted.empty() && command == substituted) {
            reply.body = substitute;
        } else {
            const std::string key = path + "?" + body;
            auto found = kept.find(key);
            if (found != kept.end()) {
                reply.body = found->second;
            } else {
                reply = ask(path, fields);
                if (reply.status == 200 && kept.size() < kMostKept) kept.emplace(key, reply.body);
            }
        }
        if (exchanges) exchanges->push_back({command, reply.body});
        return reply;
    }

    engine::HttpClient::LocalReply ask(const std::string& path, const standin::FormFields& fields) {
        try {
            std::unique_lock<std::mutex> lock(state.mutex());
            if (path == standin::kGamePath) {
                return {200, standin::writeJson(standin::answerGame(state, fields, kBaseUrl))};
            }
            if (path == standin::kUserPath) return {200, standin::writeJson(standin::answerUser(state, fields))};
            if (isMasterPath(path)) {
                return {200, standin::writeJson(standin::answerMaster(state, path, fields, kBaseUrl))};
            }
        } catch (const std::exception& e) {
            return {500, std::string("internal error: ") + e.what()};
        }
        return {404, ""};
    }

    // The road of a run from the login scene's start button: the master server's
    // account data for the guest's login, the loading scene of its last role, the
    // initial call and the map's entry, into the game scene.
    bool comeIntoTown(std::string& why) {
        const standin::Role* role = state.role(kGuestRole);
        if (!role) {
            why = "the world has no role " + std::to_string(kGuestRole);
            return false;
        }
        GameData::getInstance()->setLoginToken(state.openLogin(role->account));
        if (!director()->getRunningScene()) director()->runWithScene(engine::Scene::create());
        ZQPublicCtrl::getInstance()->doRequestInitGameData();
        for (int i = 0; i < kRoadFrames && !townStands(); ++i) step();
        if (!townStands()) {
            why = "the guest never stood in the town";
            return false;
        }
        settle(kRoadFrames);
        clearOverlays();
        return true;
    }
};

ScreenWalk::ScreenWalk() = default;
ScreenWalk::~ScreenWalk() = default;

std::vector<std::string> ScreenWalk::pages() {
    std::vector<std::string> names;
    for (const std::string& page : ScreenGallery::pageNames()) {
        if (page != "MainUI") names.push_back(page);
    }
    return names;
}

bool ScreenWalk::enterTown(std::string& why) {
    try {
        world_.reset(new World());
    } catch (const std::exception& e) {
        why = std::string("the world cannot be read: ") + e.what();
        return false;
    }
    if (!world_->makeFolder(why)) return false;

    engine::GlView* view = engine::GlView::getInstance();
    view->setFrameSize(960, 640);
    director()->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
    VisibleRect::reset();
    // The run's resources at content scale 2, the configuration and the town's
    // map package beside them.
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(STANDIN_RESOURCE_ROOT);
    files->setWritablePath(world_->folder);
    files->setSearchPaths({"hd", world_->folder, std::string(STANDIN_PACKAGE_DIR) + "/map_chaoge"});
    director()->setContentScaleFactor(2);
    // The configuration is read when the session state is made: made again here.
    GameData::resetInstance();
    ZQUtils::addSpriteFramesByPlist("ui");
    if (!GameLocalize::getInstance()->init()) {
        why = "the run's texts cannot be read";
        return false;
    }
    World* world = world_.get();
    engine::HttpClient::getInstance()->setLocalServer(
        [world](const engine::HttpRequest& request) { return world->answer(request); });
    return world_->comeIntoTown(why);
}

bool ScreenWalk::visit(const std::string& page, const std::string& command, const std::string& reply,
                       std::vector<Exchange>* exchanges, std::string& why) {
    if (!world_) {
        why = "the walk has not entered the town";
        return false;
    }
    if (!townStands()) {
        // A reply took the player elsewhere (a battle, the login after a session's
        // end): the game scene is built again, by the road when the session went.
        if (!GameService::getInstance()->getToken()[0]) {
            if (!world_->comeIntoTown(why)) return false;
        } else {
            director()->replaceScene(MultiLayerScene::scene());
            settle(kRoadFrames);
            clearOverlays();
            if (!townStands() && !world_->comeIntoTown(why)) return false;
        }
    }
    world_->substituted = command;
    world_->substitute = reply;
    world_->exchanges = exchanges;
    if (page == kTownPage) {
        ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
        hub->doChangeMapByMapID(hub->getCurrentMapID(), -1, -1, false);
        why.clear();
    } else {
        why = ScreenGallery::openPage(page);
    }
    if (why.empty()) settle(kSettleFrames);
    world_->substituted.clear();
    world_->substitute.clear();
    world_->exchanges = nullptr;
    ScreenGallery::closePages();
    clearOverlays();
    // What closing sent is answered before the next visit; what it autoreleased
    // goes now, as at a frame's end.
    if (busy()) settle(kSettleFrames);
    engine::PoolManager::getInstance().bottom().drain();
    return why.empty();
}
