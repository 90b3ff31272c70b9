// The notice board against the stand-in world and a picture server of the test's
// own: the events by "index", the pictures fetched on a worker into the download
// folder's "events" folder (HD names), the ones that cannot be had dropped and
// leaving no file, no worker when every picture is stored, a board left while its
// pictures download, and the channel's page of a touched event.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Models/model/AperiodicityEventVO.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/JsonText.h"
#include "game/controller/OnlineEventController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/OnlineEventViewCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/Frames.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"
#include "support/StandInServer.h"
#include "support/TestImages.h"

using standin_testing::ClientRoadFixture;
using testing_support::StandInReply;
using testing_support::worldCentre;

namespace fs = std::filesystem;

namespace {

const char* const kClientMac = "02:00:00:00:00:53";

ViewManager* screens() { return ViewManager::getInstance(); }
OnlineEventController* board() { return screens()->getOnlineEventController(); }
OnlineEventView* view() { return viewOf(board()); }
ce::CETableView* table() { return view()->getTableView(); }
// Built from the document path on each call. With an empty document path this would be "/events"
// at the root of the file system, which is why SetUp() fills in a path when none is set.
std::string folder() { return GameData::getInstance()->getDocumentPath() + "/events"; }
// A reference to the device's own list, which these cases do not clear. A case notes its size
// first and looks at what was added after that.
const std::vector<std::string>& opened() { return engine::Device::getInstance()->getOpenedWebViews(); }
bool stored(const std::string& name) { return fs::exists(folder() + "/" + name); }

// The bytes of a PNG of the given size, made by writing it to a scratch file and reading that
// back. The scratch file lies directly in the writable path, not in the events folder, and is
// removed again, so it cannot disturb the checks on stored files.
std::string pngBytes(unsigned width, unsigned height) {
    const std::string path = engine::Files::getInstance()->getWritablePath() + "made.png";
    EXPECT_TRUE(testing_support::writePng(path, width, height));
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    fs::remove(path);
    return bytes.str();
}

// One event as JSON text. "info" is itself JSON but is stored as a string, so it is escaped here
// and has to be parsed a second time, as pageForChannel() does. The default "{}" names no page at
// all.
std::string event(int id, int index, const std::string& image, const std::string& info = "{}") {
    Json::Value record;
    record["id"] = id;
    record["name"] = "E" + std::to_string(id);
    record["index"] = index;
    record["image"] = image;
    record["info"] = info;
    return record.toStyledString();
}

// Joins the records with commas inside brackets and parses the result, keeping the given order:
// records a and b become "[a,b]", and no records give "[]".
engine::Array* eventsOf(const std::vector<std::string>& records) {
    std::string list;
    for (const std::string& r : records) list += (list.empty() ? "" : ",") + r;
    return JsonObject::getJsonArrayWithJsonValues<AperiodicityEventVO>(game_test::parsed("[" + list + "]"));
}

// Puts a new guest on a map scene with no messages left over. The cases then either open the board
// against the world's own events with open(), or hand it events of their own with show().
class OnlineEventRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Valka");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        // A path that is already set is kept; folder() follows whichever one is in force.
        if (GameData::getInstance()->getDocumentPath().empty()) {
            GameData::getInstance()->setDocumentPath(engine::Files::getInstance()->getWritablePath() + "vadazu");
        }
        ASSERT_NE(standOnMap("chaoge"), nullptr);
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
        // Messages left from entering are taken off the running scene, so that a case starts with
        // a clear screen and loading() answers for the board's own work.
        ce::removeMsg();
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
    }
    // Drawing is switched off here and not at the end of the case that uses it, because a failed
    // ASSERT leaves a case early while TearDown() still runs. The view is dismissed before the
    // controllers are purged.
    void TearDown() override {
        engine::Renderer::getInstance()->setDrawingEnabled(false);
        TMView::getInstance()->dismiss();
        screens()->purgeControllers(false);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    bool loading() const { return runningScene()->getChildByTag(ce::kLoadingTag) != nullptr; }
    // Until the list's reply and the pictures' downloads have ended.
    void wait() {
        // The replies come first: the pictures to fetch are known once the list has arrived, so an
        // idle request queue alone does not mean that the downloads are over.
        ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        ASSERT_TRUE(waitFor([this] { return !loading(); }));
        stepFrames(30);
    }
    // A failed ASSERT in a helper returns from that helper alone. Callers therefore wrap open() in
    // ASSERT_NO_FATAL_FAILURE, or the case would go on without a board.
    void open() {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarNotice), view());
        // The view has to be running before wait() is called, otherwise the wait could end before
        // anything was requested.
        ASSERT_TRUE(waitFor([] { return view()->isRunning(); }));
        wait();
    }
    void close() {
        TMView::getInstance()->dismiss();
        // Checks made after close() rely on the view having really left, as the board gives up its
        // events then.
        ASSERT_TRUE(waitFor([] { return !view()->isRunning(); }));
    }
    // The shown events' names, in row order, and whether each row has its picture.
    std::vector<std::string> rows() {
        std::vector<std::string> names;
        // The rows are asked of the board itself, as the table would ask, so rows outside the
        // visible area count too. With a count of 0 the event array, which is null after closing,
        // is never touched.
        for (unsigned i = 0; i < board()->numberOfCellsInTableView(table()); ++i) {
            auto* event = static_cast<AperiodicityEventVO*>(board()->getAperiodicityEventVOs()->objectAtIndex(i));
            auto* cell = dynamic_cast<OnlineEventViewCell*>(board()->tableCellAtIndex(table(), i));
            // A row without a visible picture gives "E1 (no picture)" in place of "E1", so one
            // comparison of names checks order and pictures together.
            names.push_back(event->getName() + (cell && cell->getEventSprite()->isVisible() ? "" : " (no picture)"));
        }
        return names;
    }
    // Gives the board its events without asking the server. They are sorted and set before
    // refreshView(), which starts any downloads, so loading() can be checked directly afterwards.
    void show(const std::vector<std::string>& records) {
        board()->setAperiodicityEventVOs(OnlineEventController::sortAperiodicityEvents(eventsOf(records)));
        board()->refreshView();
    }

    int role = 0;
};

TEST_F(OnlineEventRoadTest, TheWorldsEventsByIndexWithTheirPicturesAndTheMissingOneDropped) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(rows(), (std::vector<std::string>{"Lantern Night", "Spring Market"}))
        << "index 1 before 3; the poster the server does not have is dropped";
    EXPECT_TRUE(stored("event_lantern_night_hd.png")) << "an HD device's name";
    EXPECT_TRUE(stored("event_spring_market_hd.png"));
    EXPECT_FALSE(stored("event_lost_poster_hd.png"));
    // The mask drops special bits such as setgid, so the comparison covers the nine permission
    // bits: 0700 for the folder here, 0600 for the picture below.
    EXPECT_EQ(fs::status(folder()).permissions() & fs::perms::all, fs::perms::owner_all) << "a private folder";
    EXPECT_EQ(fs::status(folder() + "/event_lantern_night_hd.png").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // An empty folder would let the loop below pass without checking anything. The iterator itself
    // leaves out "." and "..".
    EXPECT_TRUE(fs::is_empty(folder()) == false);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file was left: " << entry.path();
    }
    testing_support::keepFrame("online-events.png");

    // The channel "standin" is named by Spring Market's first member; Lantern Night
    // has only "default".
    const size_t before = opened().size();
    // The second row is tapped first, so the expected addresses come in the order market, lantern,
    // and a tap that hit the wrong row would show.
    tap(worldCentre(table()->cellAtIndex(1)));
    stepFrames(10);
    tap(worldCentre(table()->cellAtIndex(0)));
    stepFrames(10);
    EXPECT_EQ(std::vector<std::string>(opened().begin() + static_cast<long>(before), opened().end()),
              (std::vector<std::string>{"https://events.example.com/standin/market", "https://events.example.com/lantern"}));
    close();
    EXPECT_EQ(board()->getAperiodicityEventVOs(), nullptr);
    EXPECT_EQ(board()->numberOfCellsInTableView(table()), 0u);
}

// One picture and its outcome. "shown" decides both checks: a picture that is had gives a row and
// a file, one that is not gives neither.
struct PictureCase {
    const char* what;
    std::string path;   // of the picture server; "" for an image that is not on it
    StandInReply reply;
    std::string image;  // the event's "image" when not on the picture server
    bool shown;
    std::string file;   // the file that must (shown) or must not be in the folder
};

TEST_F(OnlineEventRoadTest, PicturesThatCannotBeHadLeaveNoFileAndTheirEventGoes) {
    ASSERT_NO_FATAL_FAILURE(open());
    testing_support::StandInServer pictures;
    const std::string png = pngBytes(8, 4);
    const std::string wide = pngBytes(64, 64);
    // Room for the small picture, not for the wide one.
    OnlineEventController::setPictureMaxBytes(wide.size() - 1);
    ASSERT_LT(png.size(), wide.size() - 1);
    fs::create_directories(folder());
    // The second event's picture is stored beforehand, so its row must stay in each case: a failed
    // picture takes away its own event and not the whole board.
    std::ofstream(folder() + "/stored_hd.png", std::ios::binary) << png;
    // The folder is not emptied between cases. Each case needs a file name of its own, or a file
    // stored by an earlier one would answer for it.
    const PictureCase cases[] = {
        {"a picture", "/p/ok_hd.png", StandInReply::ok(png, "image/png"), "", true, "ok_hd.png"},
        {"a 404", "/p/gone_hd.png", StandInReply::withStatus(404, "missing"), "", false, "gone_hd.png"},
        {"a body cut short", "/p/cut_hd.png", StandInReply::truncated(png), "", false, "cut_hd.png"},
        {"a body over the cap", "/p/big_hd.png", StandInReply::generated(wide.size(), false), "", false, "big_hd.png"},
        {"an unannounced body over the cap", "/p/huge_hd.png", StandInReply::generated(wide.size(), true), "", false,
         "huge_hd.png"},
        {"a body that is no picture", "/p/text_hd.png", StandInReply::ok("<html>no</html>"), "", false,
         "text_hd.png"},
        {"a file address", "", StandInReply(), "file:///etc/passwd.png", false, "passwd_hd.png"},
        {"a picture over the cap", "/p/wide_hd.png", StandInReply::ok(wide, "image/png"), "", false,
         "wide_hd.png"},
        {"a name with \"..\"", "/p/a.._hd.png", StandInReply::ok(png, "image/png"), "", false, "a.._hd.png"},
        {"a name starting with a dot", "/p/.hidden_hd.png", StandInReply::ok(png, "image/png"), "", false,
         ".hidden_hd.png"},
        {"a name with a backslash", "", StandInReply(), "http://127.0.0.1:1/p/a\\..\\b.png", false, "b_hd.png"},
        {"no picture name", "", StandInReply(), "http://127.0.0.1:1/p/notice", false, "notice"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string image = c.image;
        if (!c.path.empty()) {
            pictures.reply(c.path, c.reply);
            std::string plain = c.path;
            // The server holds the HD name while the event carries the plain one: "/p/ok_hd.png"
            // is announced as "/p/ok.png", and the board has to ask for the HD file by itself. A
            // new path must contain "_hd.", as replace() throws when rfind() finds nothing.
            plain.replace(plain.rfind("_hd."), 4, ".");
            image = pictures.url(plain);
        }
        show({event(1, 1, image), event(2, 2, "http://127.0.0.1:1/stored.png")});
        wait();
        EXPECT_EQ(rows(), c.shown ? (std::vector<std::string>{"E1", "E2"}) : (std::vector<std::string>{"E2"}));
        EXPECT_EQ(stored(c.file), c.shown);
        // Null after each of these rounds, unlike the empty array left when all pictures were
        // already stored.
        EXPECT_EQ(board()->getReadyDownloadVOs(), nullptr);
    }
    // The cap is static and outlasts the fixture, so it is set to 524,288 bytes for the cases that
    // follow.
    OnlineEventController::setPictureMaxBytes(512 * 1024);
}

TEST_F(OnlineEventRoadTest, StoredPicturesNeedNoWorkerAndEventsComeByIndex) {
    ASSERT_NO_FATAL_FAILURE(open());
    testing_support::StandInServer pictures;
    fs::create_directories(folder());
    for (const char* name : {"a_hd.png", "b_hd.png", "c_hd.png"}) {
        std::ofstream(folder() + "/" + name, std::ios::binary) << pngBytes(4, 4);
    }
    // Indexes 3, 1, 2, 1 give E2, E4, E3, E1. E2 and E4 share index 1, so the sort must be stable
    // to keep E2 first. E1 and E4 also share one stored picture.
    show({event(1, 3, pictures.url("/a.png")), event(2, 1, pictures.url("/b.png")), event(3, 2, pictures.url("/c.png")),
          event(4, 1, pictures.url("/a.png"))});
    // Checked without wait(), since a download would have put up the loading message within
    // show(), as the next case asserts.
    EXPECT_FALSE(loading()) << "no worker: nothing to wait for";
    EXPECT_EQ(board()->getReadyDownloadVOs()->count(), 0u);
    EXPECT_EQ(rows(), (std::vector<std::string>{"E2", "E4", "E3", "E1"})) << "by index, equal ones as they came";
    // A few frames give a stray request time to reach the server before the count is read.
    stepFrames(10);
    EXPECT_EQ(pictures.requestCount(), 0u);
}

TEST_F(OnlineEventRoadTest, ABoardLeftWhileItsPicturesDownloadIsNotUpdated) {
    ASSERT_NO_FATAL_FAILURE(open());
    testing_support::StandInServer pictures;
    // The reply is held back so that the board can be closed in the middle of a download. The
    // second picture has no reply set up.
    pictures.reply("/p/slow_hd.png", StandInReply::ok(pngBytes(8, 8), "image/png").heldUntilReleased());
    show({event(1, 1, pictures.url("/p/slow.png")), event(2, 2, pictures.url("/p/gone.png"))});
    ASSERT_TRUE(loading());
    // The request must have reached the server before the board closes, or the case would not
    // cover a running download.
    ASSERT_TRUE(waitFor([&] { return pictures.unansweredCount("/p/slow_hd.png") == 1; }));
    close();
    pictures.releaseHeld();
    ASSERT_TRUE(waitFor([this] { return !loading(); })) << "the loading message ends all the same";
    // Frames after the end of the download, in which a late result would still reach the closed
    // board.
    stepFrames(10);
    EXPECT_EQ(board()->getAperiodicityEventVOs(), nullptr);
    EXPECT_EQ(board()->getReadyDownloadVOs(), nullptr);
    EXPECT_EQ(board()->numberOfCellsInTableView(table()), 0u);
    EXPECT_TRUE(stored("slow_hd.png")) << "what arrived whole is kept for the next opening";
}

TEST_F(OnlineEventRoadTest, TheChannelsPageOfAnEvent) {
    struct Case {
        const char* what;
        const char* info;
        const char* page;
    };
    // A member's name may list several codes separated by commas, and a code must match whole:
    // "91,standin" serves the channel, "standin2" does not. An empty page is passed over for the
    // next match, then for "default"; when nothing is left the result is an empty string.
    const Case cases[] = {
        {"a member naming the channel among others", R"({"91,standin":"https://a","default":"https://d"})", "https://a"},
        {"an empty member of the channel, then default", R"({"a,standin":"","default":"https://d"})", "https://d"},
        {"the first non-empty of two members", R"({"standin":"","x,standin":"https://x","default":"https://d"})",
         "https://x"},
        {"a code that only starts like the channel", R"({"standin2":"https://s","default":"https://d"})", "https://d"},
        {"neither the channel nor default", R"({"91":"https://n"})", ""},
        {"an info that is no JSON", "not json", ""},
        {"an info that is no object", R"(["https://a"])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OnlineEventController::pageForChannel(c.info, "standin"), c.page);
    }
    // Only web addresses open.
    ASSERT_NO_FATAL_FAILURE(open());
    fs::create_directories(folder());
    std::ofstream(folder() + "/x_hd.png", std::ios::binary) << pngBytes(4, 4);
    // The first text contains a parenthesis followed by a quote, which would end a plain raw
    // string early, hence the delimiter x. Both events use the picture stored above, so both rows
    // are there to be tapped without a download.
    show({event(1, 1, "http://127.0.0.1:1/x.png", R"x({"default":"javascript:alert(1)"})x"),
          event(2, 2, "http://127.0.0.1:1/x.png", R"({"default":"https://d"})")});
    const size_t before = opened().size();
    tap(worldCentre(table()->cellAtIndex(0)));
    stepFrames(10);
    tap(worldCentre(table()->cellAtIndex(1)));
    stepFrames(10);
    // Two taps, one page more: the first row's address opened nothing, and the last entry belongs
    // to the second row.
    ASSERT_EQ(opened().size(), before + 1);
    EXPECT_EQ(opened().back(), "https://d");
}

TEST_F(OnlineEventRoadTest, ALostBoardShowsTheNetworkErrorAndNoEvent) {
    // The first lambda shows the board without open(), whose asserts and waits expect a normal
    // opening. The second checks the board after the fault, and the last closes it so that it can
    // be opened anew.
    expectEachTransportFault({
        {"the events", "aperiodicityEvents", nullptr,
         [] { TMView::getInstance()->showView(screens()->createTabbar(kTabbarNotice), view()); },
         [this] {
             // Both sides are asked: rows() goes through the board, numberOfCells() through the
             // table itself, which could still hold cells from before.
             EXPECT_TRUE(rows().empty());
             EXPECT_EQ(table()->numberOfCells(), 0u);
         }},
    }, [this] { close(); });
}

}  // namespace
