// The desktop host: its pictures (run as a program, the PNGs read back), its
// gallery of the game's screens (scripts/gallery.sh against the stand-in servers,
// and its check for text keys shown), its
// scripted taps (in this process, over scenes made here, and through the program's
// options) and its window (opened here under SDL's dummy video driver and fed the
// events a desktop would send).

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/writer.h>

#include "Models/JsonAdapter.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/actions/IntervalActions.h"
#include "engine/control/EditBox.h"
#include "engine/event/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/scroll/ScrollView.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "host_script/HostScript.h"
#include "host_script/ScreenGallery.h"
#include "support/EngineFixture.h"
#include "support/Frames.h"
#include "support/PngFiles.h"

#if HOST_HAS_WINDOW
#include <SDL.h>

#include "host_window/HostWindow.h"
#endif

using testing_support::EngineFixture;
using testing_support::PngPixels;

namespace {

struct HostRun {
    int status = -1;
    std::string output;
};

// Runs a shell command; what it printed, both streams.
HostRun runCommand(const std::string& command) {
    HostRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the host with the arguments (and the environment assignments before them),
// in the folder given.
HostRun runHost(const std::string& folder, const std::string& arguments, const std::string& environment = "") {
    return runCommand("cd '" + folder + "' && " + environment + " '" HOST_PROGRAM "' --resources '" HOST_RESOURCES
                      "' --writable '" + folder + "' --fast " + arguments);
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every touch that reaches it, with its GL location.
class TouchLog : public engine::Layer {
public:
    static TouchLog* create() {
        TouchLog* layer = new TouchLog();
        const bool made = layer->init();
        if (made) {
            layer->setTouchMode(kTouchesOneByOne);
            layer->setTouchEnabled(true);
        }
        return engine::autoreleased(layer, made);
    }
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override { return note("began", touch); }
    void ccTouchMoved(engine::Touch* touch, engine::Event*) override { note("moved", touch); }
    void ccTouchEnded(engine::Touch* touch, engine::Event*) override { note("ended", touch); }
    void ccTouchCancelled(engine::Touch* touch, engine::Event*) override { note("cancelled", touch); }

    std::vector<std::string> log;

private:
    bool note(const char* phase, engine::Touch* touch) {
        const engine::Point at = touch->getLocation();
        log.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                      std::to_string(static_cast<int>(at.y)));
        return true;
    }
};

using HostProgramTest = EngineFixture;

TEST_F(HostProgramTest, SavesTheLastFrameAndTheOnesAskedForAsPngs) {
    const HostRun run = runHost(writablePath(), "--frame 320x200 --seconds 0.5 --screenshot shot.png --screenshot-at 0.25");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("host: screenshot shot-0.25s.png (320 x 200)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("host: screenshot shot.png (320 x 200)"), std::string::npos) << run.output;
    for (const char* name : {"shot.png", "shot-0.25s.png"}) {
        SCOPED_TRACE(name);
        PngPixels picture;
        ASSERT_TRUE(testing_support::readPngFile(writablePath() + name, picture));
        EXPECT_EQ(picture.width, 320);
        EXPECT_EQ(picture.height, 200);
        // The first scene drew over the cleared frame (opaque black): its texts at least.
        const bool drawn = std::any_of(picture.pixels.begin(), picture.pixels.end(),
                                       [](const engine::Rgba& pixel) { return pixel != engine::Rgba(0, 0, 0, 255); });
        EXPECT_TRUE(drawn);
    }
}

TEST_F(HostProgramTest, AScreenshotItCannotTakeFailsTheRun) {
    struct Case {
        const char* what;
        const char* arguments;
        int status;
        const char* said;
    } cases[] = {
        {"a folder that does not exist", "--seconds 0.1 --screenshot no/such/folder/shot.png", 1,
         "host: cannot save the screenshot no/such/folder/shot.png"},
        {"a time past the run", "--seconds 0.1 --screenshot-at 5", 1, "before the screenshot at 5 s"},
        {"no frame drawn", "--seconds 0 --screenshot shot.png", 1, "no frame was drawn"},
        {"no file name", "--screenshot", 2, "--screenshot needs a value"},
        {"a time that is not one", "--screenshot-at soon", 2, "--screenshot-at wants a non-negative number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HostRun run = runHost(writablePath(), c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

TEST_F(HostProgramTest, TapsAsItsOptionsSayAndTellsWhatItCouldNotTap) {
    const HostRun run = runHost(writablePath(), "--seconds 0.5 --tap-at 0.2 240 160 --tap-text 0 \"nothing shows this\" "
                                                "--tap-at 3 10 10");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* said : {"host: tap at (240.00, 160.00) at 0.2", "host: no tap on \"nothing shows this\"",
                             "host: no tap at (10.00, 10.00): the run ended"}) {
        EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
    }
}

TEST_F(HostProgramTest, RefusesTapsItCannotRead) {
    struct Case {
        const char* arguments;
        const char* said;
    } cases[] = {
        {"--tap-at 1 240", "--tap-at wants S X Y: a design point after the time"},
        {"--tap-at 1 x 3", "--tap-at wants S X Y: a design point after the time"},
        {"--tap-at -1 2 3", "--tap-at wants S X Y: a non-negative time first"},
        {"--tap-text 1", "--tap-text wants S TEXT: a text after the time"},
        {"--tap-text 1 ''", "--tap-text wants S TEXT: a text after the time"},
        {"--tap-text soon Start", "--tap-text wants S TEXT: a non-negative time first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = runHost(writablePath(), std::string("--seconds 0.1 ") + c.arguments);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

// The scripted taps over scenes made here: frames are stepped and the script is
// told the game time after each, as the host does.
class HostScriptTest : public EngineFixture {
public:
    // A label showing `text` at `at` in `parent` (the running scene by default).
    engine::TtfLabel* label(const std::string& text, const engine::Point& at, engine::Node* parent = nullptr) {
        engine::TtfLabel* shown = engine::TtfLabel::create(text, "Arial", 12);
        shown->setPosition(at);
        (parent ? parent : runningScene())->addChild(shown, 1);
        return shown;
    }
    // The touch log goes along to `scene`.
    void moveLogTo(engine::Scene* scene) {
        log_->retain();
        log_->removeFromParent();
        scene->addChild(log_);
        log_->release();
    }

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        log_ = TouchLog::create();
        runningScene()->addChild(log_);
    }

    // Steps `seconds` of frames; the game time of the first touch, when one came.
    double run(double seconds) {
        double touchedAt = -1;
        for (const double until = elapsed_ + seconds; elapsed_ + 1e-9 < until;) {
            step();
            elapsed_ += testing_support::kFrame;
            const size_t before = log_->log.size();
            script_.afterFrame(elapsed_);
            if (touchedAt < 0 && log_->log.size() > before) touchedAt = elapsed_;
        }
        return touchedAt;
    }

    std::vector<std::string> reported_;
    HostScript script_{[this](const std::string& line) { reported_.push_back(line); }};
    TouchLog* log_ = nullptr;
    double elapsed_ = 0;
};

TEST_F(HostScriptTest, TapsAPointOnceItsTimeHasCome) {
    script_.tapAt(0.5, engine::Point(100, 60));
    EXPECT_LT(run(0.45), 0);
    const double at = run(0.2);
    EXPECT_GE(at, 0.5);
    EXPECT_LT(at, 0.5 + 2 * testing_support::kFrame);
    // Down after one frame, up after the next, both at the point.
    EXPECT_EQ(log_->log, (std::vector<std::string>{"began 100,60", "ended 100,60"}));
    EXPECT_EQ(reported_, (std::vector<std::string>{"host: tap at (100.00, 60.00) at 0.50 s"}));
}

TEST_F(HostScriptTest, TapsTheNodeShowingTheTextWhereItComesToRest) {
    testing_support::addFrame("start_button.png", 80, 30);
    engine::Sprite* button = engine::Sprite::createWithSpriteFrameName("start_button.png");
    button->setPosition(engine::Point(-100, 200));
    runningScene()->addChild(button);
    label("Start", engine::Point(700, 500));
    script_.tapOn(0, "start_button.png");  // a sprite's frame
    script_.tapOn(0, "Start");             // a label's text

    // The label, standing, is tapped first; the button only once it has slid in
    // and stood still for a while.
    button->runAction(engine::MoveTo::create(1.0f, engine::Point(480, 200)));
    EXPECT_GE(run(1.0), 0.25);  // a quarter of a second standing
    ASSERT_EQ(log_->log, (std::vector<std::string>{"began 700,500", "ended 700,500"}));
    const double at = run(1.0);
    EXPECT_GE(at, 1.25);
    EXPECT_EQ(log_->log, (std::vector<std::string>{"began 700,500", "ended 700,500", "began 480,200", "ended 480,200"}));
    ASSERT_EQ(reported_.size(), 2u);
    EXPECT_EQ(reported_[1].rfind("host: tap on \"start_button.png\" at (480.00, 200.00) at ", 0), 0u) << reported_[1];
}

// What keeps a node from being tapped, and what lets it be tapped then.
struct Hindrance {
    const char* what;
    // Sets the hindrance up around a label showing "Go" at (300, 300); the way to lift it.
    std::function<std::function<void()>(HostScriptTest&)> arrange;
};

class HostScriptHindranceTest : public HostScriptTest, public ::testing::WithParamInterface<Hindrance> {};

const Hindrance kHindrances[] = {
    {"a hidden parent",
     [](HostScriptTest& test) -> std::function<void()> {
         engine::Node* parent = engine::Node::create();
         parent->setVisible(false);
         test.label("Go", engine::Point(300, 300), parent);
         engine::Director::getInstance()->getRunningScene()->addChild(parent);
         return [parent] { parent->setVisible(true); };
     }},
    {"a place off the screen",
     [](HostScriptTest& test) -> std::function<void()> {
         engine::TtfLabel* go = test.label("Go", engine::Point(300, 700));
         return [go] { go->setPosition(engine::Point(300, 300)); };
     }},
    {"a scroll view that cuts it away",
     [](HostScriptTest& test) -> std::function<void()> {
         // On the screen, but beyond the bottom edge of the view it scrolls in.
         engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(200, 100));
         scroll->setPosition(engine::Point(200, 220));
         engine::Director::getInstance()->getRunningScene()->addChild(scroll);
         test.label("Go", engine::Point(100, 180), scroll->getContainer());
         return [scroll] { scroll->setContentOffset(engine::Point(0, -100)); };
     }},
    {"a fade between scenes",
     [](HostScriptTest& test) -> std::function<void()> {
         // The fade's incoming scene is the running one at once.
         engine::Scene* next = engine::Scene::create();
         test.label("Go", engine::Point(300, 300), next);
         test.moveLogTo(next);
         engine::Director::getInstance()->replaceScene(engine::FadeTransition::create(1.0f, next));
         return [] {};  // it ends on its own
     }},
};

TEST_P(HostScriptHindranceTest, WaitsWhileTheNodeCannotBeTapped) {
    const std::function<void()> lift = GetParam().arrange(*this);
    script_.tapOn(0, "Go");
    EXPECT_LT(run(0.75), 0);
    lift();
    EXPECT_GE(run(1.5), 0);
    EXPECT_EQ(log_->log, (std::vector<std::string>{"began 300,300", "ended 300,300"}));
}

INSTANTIATE_TEST_SUITE_P(Hindrances, HostScriptHindranceTest, ::testing::ValuesIn(kHindrances),
                         [](const ::testing::TestParamInfo<Hindrance>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST_F(HostScriptTest, AStepThatWaitsHoldsNoOtherBackAndIsToldAtTheEnd) {
    script_.tapOn(0, "Never shown");
    script_.tapAt(0.1, engine::Point(20, 20));
    script_.tapAt(0.1, engine::Point(40, 40));  // the same time: after the first, one tap at a time
    script_.tapAt(9, engine::Point(60, 60));
    run(0.5);
    EXPECT_EQ(log_->log, (std::vector<std::string>{"began 20,20", "ended 20,20", "began 40,40", "ended 40,40"}));
    script_.finish();
    EXPECT_EQ(script_.madeCount(), 2);
    ASSERT_EQ(reported_.size(), 4u);
    EXPECT_EQ(reported_[2], "host: no tap on \"Never shown\": no node showed it after 0 s");
    EXPECT_EQ(reported_[3], "host: no tap at (60.00, 60.00): the run ended before it could be made at 9 s");
}

TEST_F(HostScriptTest, AFingerStillDownAtTheEndIsCancelled) {
    script_.tapAt(0, engine::Point(50, 50));
    run(testing_support::kFrame);
    script_.finish();
    EXPECT_EQ(log_->log, (std::vector<std::string>{"began 50,50", "cancelled 50,50"}));
}

TEST_F(HostScriptTest, TheScriptGivenUpTapsNothingMoreAndTellsWhatItDidNotMake) {
    script_.tapOn(0, "OK");
    run(0.1);
    script_.giveUp();
    label("OK", engine::Point(200, 200));  // a later screen's button of the same text
    run(0.5);
    EXPECT_TRUE(log_->log.empty());
    script_.finish();
    EXPECT_EQ(reported_, (std::vector<std::string>{"host: no tap on \"OK\": no node showed it after 0 s"}));
}

// The gallery's check of a picture: which shown labels show a text key itself, as
// the localization shows a key it has no text for (the resource build's naming of
// keys).
TEST_F(HostScriptTest, TheGalleryFlagsEveryShownLabelThatShowsATextKey) {
    label("BTN_006", engine::Point(100, 100));
    label("OK", engine::Point(140, 100));
    label("U_ARTICLE+ADDITION_002", engine::Point(180, 100));
    label("Button 107", engine::Point(220, 100));  // made up from a key, but no key
    label("BTN_006", engine::Point(260, 100));     // once
    label("L_LOGINTILE_018 and more", engine::Point(300, 100));
    label("S_AWAY_001", engine::Point(300, 900));  // off the screen
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    runningScene()->addChild(hidden);
    label("TABBAR_009", engine::Point(100, 200), hidden);
    ce::CELabelTTFStroke* stroked = ce::CELabelTTFStroke::create("V_STROKED_001", "Arial", 12, engine::Rgb(255, 255, 255));
    ASSERT_NE(stroked, nullptr);
    stroked->setPosition(engine::Point(100, 250));
    runningScene()->addChild(stroked, 1);
    step();
    EXPECT_EQ(ScreenGallery::shownKeys(runningScene()),
              (std::vector<std::string>{"BTN_006", "U_ARTICLE+ADDITION_002", "V_STROKED_001"}));
}

#if HOST_HAS_WINDOW

using GalleryTest = testing_support::EngineFixture;

// The world's guest, the device of the run script.
constexpr const char* kWorldGuestMac = "02:00:00:00:00:02";

// The gallery script on what is built, with `options`, taking `names` into `out`.
HostRun runGallery(const std::string& options, const std::string& out, const std::string& names) {
    return runCommand("BUILD_DIR='" GALLERY_BUILD_DIR "' bash '" GALLERY_SCRIPT "' --no-build " + options + " '" + out +
                      "' " + names);
}

// The world's guest, Cato, on the run's resources with the text of the pack's tidy
// button ("BTN_057") taken out: a page, a screen reached with a tap on the first
// row of its page's list, and one he cannot reach (the market opens at the fourth
// realm, he stands in the second). The two pictured, the third named with why,
// the count of the screens pictured, the key shown in place of its text flagged.
TEST_F(GalleryTest, PicturesPagesAndReachedScreensAndNamesWhatItCouldNotReach) {
#ifdef __SANITIZE_ADDRESS__
    // The script builds nothing but starts the sanitized host and servers, which on a
    // loaded machine outlast the test's time; the plain build runs it.
    GTEST_SKIP() << "the gallery runs in the plain build";
#endif
    const std::string overlay = writablePath() + "overlay";
    ASSERT_EQ(runCommand("mkdir -p '" + overlay + "/data'").status, 0);
    Json::Value texts;
    ASSERT_TRUE(json::parse(readText(GALLERY_BUILD_DIR "/tools/standin-server/generated/root/data/LANGUAGE_sc"), texts));
    ASSERT_TRUE(texts.isMember("BTN_057"));
    texts.removeMember("BTN_057");
    std::ofstream(overlay + "/data/LANGUAGE_sc") << Json::writeString(Json::StreamWriterBuilder(), texts);

    const std::string out = writablePath() + "gallery";
    const HostRun run = runGallery(std::string("--mac ") + kWorldGuestMac + " --overlay '" + overlay + "'", out,
                                   "Equipment MailRead MTradeDetail");
    ASSERT_EQ(run.status, 0) << run.output << readText(out + "/host.log");
    EXPECT_NE(run.output.find("2 pictures, 4 of 105 screens, 1 not opened, not reached or with errors, "
                              "1 showing a text key"),
              std::string::npos)
        << run.output;
    const std::string log = readText(out + "/host.log");
    EXPECT_NE(log.find("gallery: tap on row 1 of MailList at "), std::string::npos) << log;

    for (const char* name : {"Equipment.png", "MailRead.png"}) {
        SCOPED_TRACE(name);
        testing_support::PngPixels picture;
        ASSERT_TRUE(testing_support::readPngFile(out + "/" + name, picture));
        EXPECT_EQ(picture.width, 960);
        EXPECT_EQ(picture.height, 640);
    }
    EXPECT_FALSE(std::ifstream(out + "/MTradeDetail.png").good());

    const std::string sheet = readText(out + "/index.html");
    for (const char* said :
         {"<p class=\"count\">4 of 105 screens, 1 of 1 pages opened</p>",
          "<li><b>MTradeDetail</b> not reached: no page with a tab bar opened; the game said "
          "&quot;The market opens at the fourth realm.&quot;</li>",
          "<img src=\"Equipment.png\"", "<b>Equipment</b>: Equipment, RolePack<br><span class=\"keys\">text keys "
          "shown: BTN_057</span>",
          "<img src=\"MailRead.png\"", "<b>MailRead</b>: MailList, MailRead</figcaption>",
          "<li><b>Equipment.png</b>: BTN_057</li>"}) {
        EXPECT_NE(sheet.find(said), std::string::npos) << said << "\n" << sheet;
    }
    EXPECT_EQ(sheet.find("<script"), std::string::npos);
}

// By default the seasoned role plays, and what only a young role outside a clan
// sees (the clans to join) is taken after her on her apprentice's device: both
// runs' pictures on one sheet, which counts the screens of both.
TEST_F(GalleryTest, TakesWhatOnlyAYoungRoleSeesOnTheApprenticesDeviceOntoTheSameSheet) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the gallery runs in the plain build";
#endif
    const std::string out = writablePath() + "gallery";
    const HostRun run = runGallery("", out, "ClanList MailRead");
    ASSERT_EQ(run.status, 0) << run.output << readText(out + "/host.log");
    EXPECT_NE(run.output.find("2 pictures, 4 of 105 screens, 0 not opened"), std::string::npos) << run.output;
    const std::string log = readText(out + "/host.log");
    for (const char* said : {"== gallery on 02:00:00:00:00:90: MailRead\n", "== gallery on 02:00:00:00:00:91: ClanList\n"}) {
        EXPECT_NE(log.find(said), std::string::npos) << said;
    }
    const std::string sheet = readText(out + "/index.html");
    for (const char* said : {"<p class=\"count\">4 of 105 screens, 1 of 1 pages opened</p>",
                             "<b>MailRead</b>: MailList, MailRead</figcaption>",
                             "<b>ClanList</b>: ClanDetail, ClanList</figcaption>"}) {
        EXPECT_NE(sheet.find(said), std::string::npos) << said << "\n" << sheet;
    }
    EXPECT_EQ(sheet.find("not reached"), std::string::npos) << sheet;
}

// The mercenaries drawn at the inn stand in the own list ahead of the stocked one
// that evolves by recipe, so its row is not made when the list opens: the gallery
// scrolls the list on until the row's evolve button stands, and taps it.
TEST_F(GalleryTest, ScrollsAListOnToAButtonOfARowItHasNotMadeYet) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the gallery runs in the plain build";
#endif
    const std::string out = writablePath() + "gallery";
    const HostRun run = runGallery("", out, "MercenaryMultiDraw EvolveHighGrade");
    ASSERT_EQ(run.status, 0) << run.output << readText(out + "/host.log");
    EXPECT_NE(run.output.find("2 pictures, 5 of 105 screens, 0 not opened"), std::string::npos) << run.output;
    const std::string log = readText(out + "/host.log");
    const size_t opened = log.find("gallery: opening EvolveHighGrade");
    const size_t dragged = log.find("gallery: drag from", opened);
    const size_t tapped = log.find("gallery: tap on the first high-grade evolve button of MyMercenary", opened);
    ASSERT_NE(opened, std::string::npos) << log;
    EXPECT_LT(dragged, tapped) << log;
    EXPECT_NE(tapped, std::string::npos) << log;
    EXPECT_NE(readText(out + "/index.html").find("<b>EvolveHighGrade</b>: MercenaryDetail, EvolveHighGrade, MyMercenary"),
              std::string::npos);
}

TEST_F(GalleryTest, TheHostRefusesAPageItDoesNotKnow) {
    const HostRun run = runCommand("'" HOST_PROGRAM "' --open NoSuchScreen");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("--open NoSuchScreen: no such page (see --list-pages)"), std::string::npos) << run.output;
    const HostRun listed = runCommand("'" HOST_PROGRAM "' --list-pages");
    EXPECT_EQ(listed.status, 0);
    EXPECT_NE(listed.output.find(" Equipment "), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("\nreached: ClanMember Master ArticleDetail "), std::string::npos) << listed.output;
    const HostRun reached = runCommand("'" HOST_PROGRAM "' --open MailRead --seconds 0 --fast");
    EXPECT_EQ(reached.status, 0) << reached.output;
    EXPECT_NE(listed.output.find("screens: MainUI BattleReport"), std::string::npos) << listed.output;
}

TEST_F(HostProgramTest, RunsItsWindowOnAMachineWithoutADisplay) {
    const HostRun run = runHost(writablePath(), "--frame 320x200 --seconds 0.2 --window --screenshot shot.png",
                            "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.status, 0) << run.output;
    PngPixels picture;
    EXPECT_TRUE(testing_support::readPngFile(writablePath() + "shot.png", picture));
}

class HostWindowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Never a window on the desktop of whoever runs the tests.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window_ = HostWindow::open(960, 640, "test", &error);
        ASSERT_NE(window_, nullptr) << error;
    }
    void TearDown() override {
        window_.reset();
        EngineFixture::TearDown();
    }

    static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    static void keyDown(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void typed(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
        SDL_PushEvent(&event);
    }

    std::unique_ptr<HostWindow> window_;
};

TEST_F(HostWindowTest, TheLeftButtonIsAFingerOnTheGlView) {
    TouchLog* layer = TouchLog::create();
    runningScene()->addChild(layer);
    mouse(SDL_MOUSEMOTION, 10, 10);  // not pressed: no touch
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEMOTION, 110, 104);
    mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT);  // other buttons are not fingers
    mouse(SDL_MOUSEBUTTONUP, 120, 108);
    EXPECT_TRUE(window_->pumpEvents());
    // Frame pixels from the top left; GL points from the bottom left.
    EXPECT_EQ(layer->log, (std::vector<std::string>{"began 100,540", "moved 110,536", "ended 120,532"}));
}

TEST_F(HostWindowTest, KeysGoToTheEditBoxBeingEdited) {
    PngPixels white;
    white.width = white.height = 3;
    white.pixels.assign(9, engine::Rgba(255, 255, 255, 255));
    ASSERT_TRUE(testing_support::writePngFile(writablePath() + "box.png", white));
    engine::EditBox* box = engine::EditBox::create(engine::Size(200, 40), engine::NineSlice::create(writablePath() + "box.png"));
    ASSERT_NE(box, nullptr);
    box->setPosition(480, 320);
    runningScene()->addChild(box);

    typed("lost");  // no box is being edited yet
    mouse(SDL_MOUSEBUTTONDOWN, 480, 320);
    mouse(SDL_MOUSEBUTTONUP, 480, 320);
    EXPECT_TRUE(window_->pumpEvents());
    ASSERT_TRUE(box->isEditing());
    typed("h\xC3\xA9");  // hé
    typed("y");
    keyDown(SDLK_BACKSPACE);
    keyDown(SDLK_RETURN);
    EXPECT_TRUE(window_->pumpEvents());
    EXPECT_EQ(box->getText(), "h\xC3\xA9");
    EXPECT_FALSE(box->isEditing());
}

TEST_F(HostWindowTest, ClosingTheWindowEndsItsEvents) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window_->pumpEvents());
    EXPECT_FALSE(window_->pumpEvents());
}

TEST_F(HostWindowTest, ShowsTheFrameDrawn) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    runningScene()->addChild(engine::ColorLayer::create(engine::Rgba(255, 0, 0, 255)));
    step();
    window_->present(engine::Renderer::getInstance()->getFrame());
    SDL_Surface* shown = SDL_GetWindowSurface(window_->sdlWindow());
    ASSERT_NE(shown, nullptr);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*static_cast<Uint32*>(shown->pixels), shown->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
}

#endif

}  // namespace
