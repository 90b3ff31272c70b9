// The update overlay on its own, against the resource server stood in for on
// loopback: versions compared, packages downloaded and unpacked on the worker,
// counted, retried by a tap, and failures that leave the earlier files and version.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginSceneFixture.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "scenes/login/CheckUpdataView.h"
#include "scenes/login/ZQAssetsManager.h"

using login_testing::gamePackage;
using login_testing::goodPackage;
using login_testing::LoginSceneFixture;
using login_testing::packageFile;
using testing_support::findByClass;
using testing_support::StandInReply;
using testing_support::ZipEntry;

namespace {

// Counts "RemoveFromParent".
class EndCounter : public engine::Object {
public:
    // Counting spans the object's life: the destructor removes the observer under the same name it
    // was added with, so releasing the counter also ends its listening.
    EndCounter() {
        engine::NotificationCenter::getInstance()->addObserver(this, OBSERVER_FN(EndCounter::onEnd),
                                                               "RemoveFromParent");
    }
    ~EndCounter() override { engine::NotificationCenter::getInstance()->removeObserver(this, "RemoveFromParent"); }
    void onEnd(engine::Object*) { ++ends; }
    int ends = 0;
};

// Drives the overlay on a running scene. Tests announce versions and store installed ones first,
// then show the overlay and wait, because the overlay compares the two to decide what to fetch.
class CheckUpdataViewTest : public LoginSceneFixture {
protected:
    void SetUp() override {
        LoginSceneFixture::SetUp();
        // Made after the base set-up and released before the base teardown, so the counter lives
        // entirely inside the time the base fixture is set up.
        ends_ = new EndCounter();
    }
    void TearDown() override {
        engine::safeRelease(ends_);
        engine::safeRelease(given_);
        LoginSceneFixture::TearDown();
    }

    // The overlay for these packages on the running scene, as the login scene adds it.
    CheckUpdataView* showOverlay(const std::vector<std::string>& names, bool showCount = true) {
        engine::Array* list = engine::Array::create();
        for (const std::string& name : names) list->addObject(engine::String::create(name));
        // Retained so that a test can still inspect the caller's list after the overlay has gone.
        engine::assignRetained(given_, list);
        CheckUpdataView* overlay =
            CheckUpdataView::createWithMsg(list, "bg_rect_002_9scale.png", "hud_loading.png", showCount, 0);
        runningScene()->addChild(overlay, 100);
        return overlay;
    }
    // Searched for in the scene on each call rather than remembered, so a null result tells the
    // tests that the overlay has removed itself.
    CheckUpdataView* overlay() const { return findByClass<CheckUpdataView>(runningScene()); }
    // Empty both when no overlay is left and when its label has no text yet. Callers that must
    // tell these apart ask overlay() as well.
    std::string countText() const { return overlay() ? overlay()->getCountLabel()->getString() : std::string(); }
    // A failure is recognised by its localized text, which appears in the same label that
    // otherwise holds a count such as "1 / 3".
    bool failureShown() const { return countText() == LOC_TEXT("U_CHECKUPDATAVIEW_002"); }
    // True for success and for failure alike, so a broken update ends the wait at once instead of
    // running into its time limit. Tests follow it with failureShown() or overlay() to learn which
    // it was.
    bool finished() const { return !overlay() || failureShown(); }

    // The settings key is the package's file name, not its plain name. A package with no stored
    // version reads as an empty string.
    std::string installedVersion(const std::string& name) const {
        return engine::Settings::getInstance()->getStringForKey(packageFile(name));
    }
    void install(const std::string& name, const std::string& version) {
        engine::Settings::getInstance()->setStringForKey(packageFile(name), version);
    }
    std::string packagePath(const std::string& name) const { return "/res/" + packageFile(name); }
    // What "versions.html" said, as the login scene hands it to the session state.
    static void announce(const std::string& json) { GameData::getInstance()->setResourcesVersion(json); }

    EndCounter* ends_ = nullptr;
    engine::Array* given_ = nullptr;  // the last list handed to an overlay, retained
};

TEST_F(CheckUpdataViewTest, EqualVersionsFetchNothingAndTheListEndsOnce) {
    announce(R"({"game_sc": "3"})");
    install(gamePackage(), "3");
    showOverlay({gamePackage()});
    // 0.1 s to start, a poll, and 0.3 s before the next step.
    stepFrames(31);
    EXPECT_EQ(ends_->ends, 0) << "ended before the next step was due";
    ASSERT_TRUE(waitFor([this] { return !overlay(); }));
    EXPECT_EQ(ends_->ends, 1);
    EXPECT_EQ(requestsTo(packagePath(gamePackage())), 0u);
    EXPECT_EQ(GameData::getInstance()->getUpdataResc(), 888);
    // Keeps the clock running after the overlay has gone, so that a second post of the end would
    // be caught.
    stepFrames(30);
    EXPECT_EQ(ends_->ends, 1);
}

TEST_F(CheckUpdataViewTest, ANewerVersionIsInstalledAndStoredUnderThePackageFileName) {
    install(gamePackage(), "3");
    announce(R"({"game_sc": "4"})");
    showOverlay({gamePackage()});
    ASSERT_TRUE(waitFor([this] { return finished(); }));
    EXPECT_FALSE(failureShown());
    EXPECT_EQ(requestsTo(packagePath(gamePackage())), 1u);
    EXPECT_EQ(installedVersion(gamePackage()), "4");
    // Stored for good: the next start reads it back.
    engine::Settings::destroyInstance();
    EXPECT_EQ(installedVersion(gamePackage()), "4");
    // The download went and nothing but the package is left.
    const std::map<std::string, std::string> expected = {
        {"data", "folder"}, {"data/GameConfig.plist", login_testing::gameConfig()}, {"readme.txt", "new"}};
    EXPECT_EQ(downloadFolder(), expected);
    EXPECT_EQ(ends_->ends, 1);
}

// The three packages take three routes. The game package is announced as "3" and installed as "3",
// so it is counted but not requested; "map_a_sc" is announced as "1" with nothing installed, so it
// is fetched and "1" is stored; "map_b_sc" is not announced at all, yet it is fetched.
TEST_F(CheckUpdataViewTest, ThreePackagesAreCountedInTurnAndTheEndIsPostedOnce) {
    install(gamePackage(), "3");
    announce(R"({"game_sc": "3", "map_a_sc": "1"})");
    server_.reply(packagePath("map_a_sc"), StandInReply::ok(testing_support::makeZip({ZipEntry::file("a", "A")})));
    server_.reply(packagePath("map_b_sc"), StandInReply::ok(testing_support::makeZip({ZipEntry::file("b", "B")})));
    engine::Array* list = showOverlay({gamePackage(), "map_a_sc", "map_b_sc"})->getDownloadList();
    engine::Array* given = given_;
    ASSERT_NE(list, given) << "the overlay works on a copy";
    std::vector<std::string> counts;
    // Samples the label on each check and records a text only when it differs from the last one,
    // so a count shown for many frames gives one entry. Once the overlay has gone the text is
    // empty and is skipped.
    ASSERT_TRUE(waitFor([&] {
        const std::string text = countText();
        if (!text.empty() && (counts.empty() || counts.back() != text)) counts.push_back(text);
        return !overlay();
    }));
    EXPECT_EQ(counts, (std::vector<std::string>{"1 / 3", "2 / 3", "3 / 3"}));
    EXPECT_EQ(given->count(), 3u) << "the caller's list is left as it was";
    EXPECT_EQ(ends_->ends, 1);
    EXPECT_EQ(requestsTo(packagePath(gamePackage())), 0u);
    EXPECT_EQ(installedVersion("map_a_sc"), "1");
    // Not announced: fetched every time, with no version to keep.
    EXPECT_EQ(requestsTo(packagePath("map_b_sc")), 1u);
    EXPECT_EQ(installedVersion("map_b_sc"), "");
}

TEST_F(CheckUpdataViewTest, TheDownloadShowsItsPercentageAndTurnsTheSpinnerWithoutEndingThePackage) {
    install(gamePackage(), "3");
    announce(R"({"game_sc": "4"})");
    const std::string package = goodPackage();
    const size_t half = package.size() / 2;
    // The server sends the first half and then holds the rest until releaseHeld(), which keeps the
    // percentage still while the checks below run.
    server_.reply(packagePath(gamePackage()), StandInReply::ok(package).pausedAfter(half));
    CheckUpdataView* shown = showOverlay({gamePackage()});
    // The overlay takes itself off the scene when the package is done. This extra reference keeps
    // the pointer valid until the release at the end.
    shown->retain();
    ASSERT_NE(shown->getSpinner(), nullptr);
    EXPECT_FALSE(shown->getSpinner()->isVisible()) << "no progress yet";

    // Half the package is in: its percentage shows, the spinner turns, and the
    // package is neither counted done nor stored.
    const std::string percent = std::to_string(half * 100 / package.size()) + "%";
    // The expected percentage is rounded down by integer division: a package of 1001 bytes has a
    // half of 500, and 50000 / 1001 gives "49%", not "50%".
    ASSERT_TRUE(waitFor([&] { return shown->getStatusLabel()->getString() == percent; }));
    EXPECT_TRUE(shown->getSpinner()->isVisible());
    const float angle = shown->getSpinner()->getRotation();
    stepFrames(30);
    // No bytes arrive during these frames, so the turning must come from the clock and not from
    // download progress, while the percentage stays as it was.
    EXPECT_NE(shown->getSpinner()->getRotation(), angle);
    EXPECT_EQ(shown->getStatusLabel()->getString(), percent);
    EXPECT_EQ(countText(), "1 / 1");
    EXPECT_EQ(overlay(), shown);
    EXPECT_EQ(installedVersion(gamePackage()), "3");
    EXPECT_EQ(ends_->ends, 0);

    server_.releaseHeld();
    ASSERT_TRUE(waitFor([this] { return finished(); }));
    EXPECT_FALSE(failureShown());
    EXPECT_EQ(installedVersion(gamePackage()), "4");
    shown->release();
}

TEST_F(CheckUpdataViewTest, AnEmptyListEndsAtOnce) {
    showOverlay({});
    ASSERT_TRUE(waitFor([this] { return !overlay(); }));
    EXPECT_EQ(ends_->ends, 1);
    EXPECT_EQ(GameData::getInstance()->getUpdataResc(), 888);
}

// ---- failures ------------------------------------------------------------------

struct FailureCase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and free of
    // spaces and punctuation.
    const char* name;
    StandInReply reply;
    // A fragment looked for in the log, which shows that the package failed for the intended
    // reason and not for some other one.
    const char* logLine;
};

// Kept apart from CheckUpdataViewTest so that the plain tests there run once, without a parameter,
// while sharing the same helpers.
class CheckUpdataViewFailure : public CheckUpdataViewTest, public testing::WithParamInterface<FailureCase> {};

// Each bad reply goes through the same steps: earlier files and version in place, a snapshot of
// the folder, the update, then a comparison with the snapshot.
TEST_P(CheckUpdataViewFailure, LeavesTheEarlierFilesAndVersionAndWaitsForATap) {
    // Both files have names that a good package also carries, so a package applied in part would
    // show up as changed content.
    writeFile("vadazu/readme.txt", "earlier");
    writeFile("vadazu/data/GameConfig.plist", "earlier config");
    install(gamePackage(), "3");
    announce(R"({"game_sc": "4"})");
    // Set on the class before the overlay is made. It is small enough for the "TooManyBytes" case,
    // whose entries unpack to 3 + 2000 = 2003 bytes, to go over it.
    ZQAssetsManager::setMaxUnpackedBytes(1000);
    server_.reply(packagePath(gamePackage()), GetParam().reply);
    const std::map<std::string, std::string> before = downloadFolder();
    // Emptied just before the run, so the expected line cannot be left over from earlier steps.
    engine::LogSink::clear();

    showOverlay({gamePackage()});
    ASSERT_TRUE(waitFor([this] { return finished(); }));
    EXPECT_TRUE(failureShown());
    EXPECT_TRUE(engine::LogSink::contains(GetParam().logLine));
    EXPECT_EQ(downloadFolder(), before) << "no file changed, and no download or staging left";
    EXPECT_EQ(installedVersion(gamePackage()), "3");
    EXPECT_EQ(ends_->ends, 0);
    // Time passes without a tap, and the request count must stay at one: a failed package is not
    // fetched again by itself.
    stepFrames(40);
    EXPECT_NE(overlay(), nullptr) << "the overlay waits for a tap";
    EXPECT_EQ(requestsTo(packagePath(gamePackage())), 1u);
}

// The acceptable first entry of the archives with a bad second one. Unpacking straight into place
// would already have replaced this file when the bad entry is reached, which the folder comparison
// would reveal.
const std::string kEarlier = "data/GameConfig.plist";

INSTANTIATE_TEST_SUITE_P(
    Packages, CheckUpdataViewFailure,
    testing::Values(
        FailureCase{"BrokenZip", StandInReply::ok("PK\x03\x04 but nothing more"), "can not open downloaded zip file"},
        FailureCase{"ClimbingName",
                    StandInReply::ok(testing_support::makeZip(
                        {ZipEntry::file(kEarlier, "new"), ZipEntry::file("../outside.txt", "x")})),
                    "outside"},
        FailureCase{"AbsoluteName",
                    StandInReply::ok(testing_support::makeZip(
                        {ZipEntry::file(kEarlier, "new"), ZipEntry::file("/tmp/zelk-outside.txt", "x")})),
                    "outside"},
        FailureCase{"BackslashName",
                    StandInReply::ok(testing_support::makeZip(
                        {ZipEntry::file(kEarlier, "new"), ZipEntry::file("\\outside.txt", "x")})),
                    "outside"},
        FailureCase{"Link",
                    StandInReply::ok(
                        testing_support::makeZip({ZipEntry::file(kEarlier, "new"), ZipEntry::link("up", "..")})),
                    "a link"},
        FailureCase{"TooManyBytes",
                    StandInReply::ok(testing_support::makeZip(
                        {ZipEntry::file(kEarlier, "new"), ZipEntry::file("big.bin", std::string(2000, 'b'))})),
                    "more than 1000 bytes"},
        FailureCase{"NotFound", StandInReply::withStatus(404, "no such package"), "status 404"},
        FailureCase{"CutOff", StandInReply::truncated(goodPackage()), "error when download package"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(CheckUpdataViewTest, ATapRetriesTheFailedPackage) {
    announce(R"({"game_sc": "4"})");
    server_.reply(packagePath(gamePackage()), StandInReply::withStatus(404));
    showOverlay({gamePackage()});
    ASSERT_TRUE(waitFor([this] { return finished(); }));
    ASSERT_TRUE(failureShown());

    // The good reply has to be in place before the tap, since the tap starts the second request.
    server_.reply(packagePath(gamePackage()), StandInReply::ok(goodPackage("second try")));
    tap(engine::Point(10, 10));
    ASSERT_TRUE(waitFor([this] { return !overlay(); }));
    // The failed attempt counts too: one request for the 404 and one for the retry.
    EXPECT_EQ(requestsTo(packagePath(gamePackage())), 2u);
    EXPECT_EQ(installedVersion(gamePackage()), "4");
    EXPECT_EQ(downloadFolder().at("readme.txt"), "second try");
    EXPECT_EQ(ends_->ends, 1);
}

// A single download brings everything, so versions are stored for packages that were not in the
// overlay's list: "game_sc" gets "3" and "map_a_sc" gets "2" from the announcement.
TEST_F(CheckUpdataViewTest, AllResourcesStoresTheVersionOfEveryAnnouncedPackageOnly) {
    announce(R"({"AllResources": "7", "game_sc": "3", "map_a_sc": "2"})");
    // Looked up without being announced: listed by the session state, not stored.
    GameData::getInstance()->getResourceVersion("unlisted_sc");
    server_.reply(packagePath("AllResources"), StandInReply::ok(goodPackage("all")));
    showOverlay({"AllResources"}, false);
    ASSERT_TRUE(waitFor([this] { return finished(); }));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(installedVersion("AllResources"), "7");
    EXPECT_EQ(installedVersion(gamePackage()), "3");
    EXPECT_EQ(installedVersion("map_a_sc"), "2");
    std::string stored;
    // Reads the raw settings file, because a lookup through installedVersion() gives an empty
    // string both for a missing key and for one stored with an empty value.
    ASSERT_TRUE(engine::readFile(engine::Settings::getInstance()->getFilePath(), stored));
    EXPECT_EQ(stored.find("unlisted_sc"), std::string::npos);
    EXPECT_EQ(ends_->ends, 0) << "the settings screen is not told";
    EXPECT_EQ(GameData::getInstance()->getUpdataResc(), 888);
}

TEST_F(CheckUpdataViewTest, AllResourcesAlreadyCurrentGoesAtOnce) {
    announce(R"({"AllResources": "7"})");
    install("AllResources", "7");
    // A starting value other than 888, so the last check can prove that this path leaves it
    // untouched, unlike the runs that end with 888.
    GameData::getInstance()->setUpdataResc(-1);
    showOverlay({"AllResources"}, false);
    ASSERT_TRUE(waitFor([this] { return !overlay(); }));
    EXPECT_EQ(requestsTo(packagePath("AllResources")), 0u);
    EXPECT_EQ(ends_->ends, 0);
    EXPECT_EQ(GameData::getInstance()->getUpdataResc(), -1);
}

TEST_F(CheckUpdataViewTest, AWorkerWhoseOverlayWentStopsAndInstallsNothing) {
    writeFile("vadazu/readme.txt", "earlier");
    announce(R"({"game_sc": "4"})");
    server_.reply(packagePath(gamePackage()), StandInReply::ok(goodPackage()).heldUntilReleased());
    const std::map<std::string, std::string> before = downloadFolder();
    showOverlay({gamePackage()});
    // Waits until the request has reached the server. Changing the scene earlier could remove the
    // overlay before its worker had begun the download.
    ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() == 1; }));

    // Replacing the scene takes the overlay away while its worker is still waiting for the reply.
    runScene(engine::Scene::create());
    ASSERT_EQ(overlay(), nullptr);
    // The reply is still held here, so the worker has to stop because its overlay went, not
    // because the download ended. Releasing the reply first would hide that difference.
    ASSERT_TRUE(waitFor([] { return CheckUpdataView::runningWorkers() == 0; }));
    server_.releaseHeld();
    EXPECT_EQ(downloadFolder(), before);
    EXPECT_EQ(installedVersion(gamePackage()), "");
}

// Runs on the bare state, without scene or server. A progress of 100 may be replaced by the shown
// mark, but once the worker has set kFinished the same call returns false and changes nothing;
// otherwise the finish would be lost.
TEST(PackageUpdateStateTest, AShownHundredBecomesTwoHundredButTheWorkersEndIsKept) {
    PackageUpdateState state;
    state.cprogressFunc(100);
    EXPECT_TRUE(state.markCompleteShown());
    EXPECT_EQ(state.getProgress(), PackageUpdateState::kShownComplete);
    state.setProgress(PackageUpdateState::kFinished);
    EXPECT_FALSE(state.markCompleteShown());
    EXPECT_EQ(state.getProgress(), PackageUpdateState::kFinished);
}

// ---- a localized pattern that does not fit -------------------------------------
// The localization file is read once per process, as every test here runs.

class CheckUpdataViewBadPattern : public CheckUpdataViewTest {
protected:
    // The pattern is filled with the two numbers of a count such as "1 / 3", and "%s" does not
    // accept a number.
    std::map<std::string, std::string> texts() const override { return {{"U_CHECKUPDATAVIEW_001", "%s of %s"}}; }
};

// The versions are equal, so nothing is downloaded, but the package is still counted and the bad
// pattern is put to use.
TEST_F(CheckUpdataViewBadPattern, ShowsTheTextUnformattedAndNamesTheKey) {
    announce(R"({"game_sc": "3"})");
    install(gamePackage(), "3");
    showOverlay({gamePackage()});
    std::string seen;
    ASSERT_TRUE(waitFor([&] {
        // The text is copied while the overlay exists, since its label can no longer be read once
        // the wait ends.
        if (overlay() && !countText().empty()) seen = countText();
        return !overlay();
    }));
    EXPECT_EQ(seen, "%s of %s");
    EXPECT_TRUE(engine::LogSink::contains("\"U_CHECKUPDATAVIEW_001\" does not fit its 2 argument(s)"));
}

}  // namespace
