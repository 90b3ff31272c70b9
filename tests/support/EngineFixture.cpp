/*
 * Gives each test a fixed clock, a fixed random seed, its own temporary folder and a headless
 * view, then lets it drive the engine by hand. SetUp puts these in place before the first scene
 * runs, and TearDown resets the shared singletons before it deletes the folder. Time passes only
 * through step, on which the frame, tap, drag and scene helpers are built. Touches start as design
 * points, go through designToPixel and enter the GL view as pixels; the colour readers use the
 * same conversion to find their place in the last frame.
 */
#include "support/EngineFixture.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "support/FreshStart.h"

namespace testing_support {

unsigned permissions(const std::string& path) {
    struct stat info;
    // The mask keeps the set-id and sticky bits besides the nine rwx bits, and drops the file type
    // that st_mode also carries.
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

using namespace engine;

namespace {

// 2026-01-05 09:30:00 UTC: a Monday, so that day and week boundaries in tests are
// easy to reason about.
constexpr int64_t kStartSeconds = 1767605400;
// Every test draws the same random picks.
constexpr uint64_t kRandomSeed = 7;

// Searches the node's own description. The closing quote is part of the search, so "Play" does not
// match a node whose text is "Play again".
bool hasText(Node* node, const std::string& text) {
    DumpFields fields;
    node->describe(fields);
    return fields.str().find("text=\"" + text + "\"") != std::string::npos;
}

}  // namespace

Node* findByTag(Node* root, int tag) {
    if (!root) root = Director::getInstance()->getRunningScene();
    Node* found = nullptr;
    if (!root) return nullptr;
    root->walk([&](Node* n) {
        // The first match in walk order is kept; the walk still visits the remaining nodes.
        if (!found && n->getTag() == tag) found = n;
    });
    return found;
}

int64_t localTime(int year, int month, int day, int hour, int minute) {
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so January 2026 becomes 126 and 0.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    // A negative value lets mktime work out from the time zone whether daylight saving applies on
    // that date.
    fields.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&fields));
}

Node* findByText(Node* root, const std::string& text) {
    if (!root) root = Director::getInstance()->getRunningScene();
    Node* found = nullptr;
    if (!root) return nullptr;
    root->walk([&](Node* n) {
        if (!found && hasText(n, text)) found = n;
    });
    return found;
}

void EngineFixture::SetUp() {
    LogSink::clear();
    AssertState::reset();
    Clock::getInstance().setNow(kStartSeconds);
    Random::seed(kRandomSeed);

    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/zelk-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    // A failure here returns from SetUp with writablePath_ still empty, which TearDown checks
    // before it removes anything.
    ASSERT_NE(made, nullptr) << "cannot make a temporary folder";
    writablePath_ = std::string(made) + "/";

    Files* files = Files::getInstance();
    files->setResourceRoot(resourceRoot());
    files->setWritablePath(writablePath_);

    GlView* view = GlView::getInstance();
    Size frame = frameSize();
    view->setFrameSize(frame.width, frame.height);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);

    // Last, because runScene already steps a frame, and that frame needs the clock, folders and
    // view set above.
    if (startsScene()) runScene(Scene::create());
}

void EngineFixture::TearDown() {
    freshStart();
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, so leftovers do not fail
    // the test.
    if (!writablePath_.empty()) std::filesystem::remove_all(writablePath_, ignored);
}

std::string EngineFixture::resourceRoot() const {
    return TEST_FIXTURE_DIR;
}

void EngineFixture::step(float dt) {
    Director::getInstance()->mainLoop(dt);
}

void EngineFixture::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) step(dt);
}

// The condition is checked before each frame and once more after the last, so an effect of the
// final frame counts. With maxFrames 0 it is checked once and nothing is stepped.
bool EngineFixture::runUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        step(dt);
    }
    return condition();
}

// Samples run row by row from a quarter of the height: a 100 × 40 node starts at its local point
// (25, 10). No node gives an empty list.
std::vector<uint32_t> EngineFixture::drawnOver(const Node* node) const {
    std::vector<uint32_t> colours;
    if (!node) return colours;
    const Image& frame = Renderer::getInstance()->getFrame();
    const Size& size = node->getContentSize();
    for (const float fy : {0.25f, 0.5f, 0.75f}) {
        for (const float fx : {0.25f, 0.5f, 0.75f}) {
            const Point pixel = designToPixel(node->convertToWorldSpace(Point(size.width * fx, size.height * fy)));
            const Rgba shown = frame.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            // Red 255, green 128 and blue 0 pack to 0xFF8000; alpha is left out.
            colours.push_back(static_cast<uint32_t>(shown.r) << 16 | static_cast<uint32_t>(shown.g) << 8 | shown.b);
        }
    }
    return colours;
}

Rgba EngineFixture::drawnAt(const Point& design) const {
    const Point pixel = designToPixel(design);
    return Renderer::getInstance()->getFrame().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

Point EngineFixture::designToPixel(const Point& design) const {
    GlView* view = GlView::getInstance();
    const Size& designSize = view->getDesignResolutionSize();
    const Rect& viewport = view->getViewPortRect();
    float viewX = design.x;
    // Design y grows upwards and pixel y downwards: with a design height of 640, y 100 becomes 540
    // before scaling and the viewport offset.
    float viewY = designSize.height - design.y;
    return {viewX * view->getScaleX() + viewport.origin.x, viewY * view->getScaleY() + viewport.origin.y};
}

namespace {

using PixelEntry = void (GlView::*)(int, const int*, const float*, const float*);

// Sends a batch of one touch; the entry chosen by the caller decides its phase.
void sendTouch(PixelEntry entry, const Point& pixel, int id) {
    float x = pixel.x, y = pixel.y;
    (GlView::getInstance()->*entry)(1, &id, &x, &y);
}

}  // namespace

void EngineFixture::touchDown(const Point& at, int id) {
    sendTouch(&GlView::pixelTouchesBegan, designToPixel(at), id);
}

void EngineFixture::touchMove(const Point& to, int id) {
    sendTouch(&GlView::pixelTouchesMoved, designToPixel(to), id);
}

void EngineFixture::touchUp(const Point& at, int id) {
    sendTouch(&GlView::pixelTouchesEnded, designToPixel(at), id);
}

void EngineFixture::touchCancel(const Point& at, int id) {
    sendTouch(&GlView::pixelTouchesCancelled, designToPixel(at), id);
}

void EngineFixture::tap(const Point& at) {
    touchDown(at);
    step();
    touchUp(at);
    step();
}

// Steps `steps` + 2 frames in all. With 5 steps the moves land at 1/5, 2/5 and so on up to `to`
// itself, so the touch goes up where it last moved.
void EngineFixture::drag(const Point& from, const Point& to, int steps) {
    touchDown(from);
    step();
    for (int i = 1; i <= steps; ++i) {
        touchMove(from.lerp(to, static_cast<float>(i) / steps));
        step();
    }
    touchUp(to);
    step();
}

Scene* EngineFixture::runningScene() const {
    return Director::getInstance()->getRunningScene();
}

void EngineFixture::runScene(Scene* scene) {
    Director* director = Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    // The zero delta lets the scene change happen without advancing frame time.
    step(0);
}

std::string EngineFixture::dump() const {
    return Director::getInstance()->dumpRunningScene();
}

// An existing file is overwritten. The stream closes on return, so the content is written out
// before the caller uses the path.
std::string EngineFixture::writeFile(const std::string& relativePath, const std::string& content) const {
    std::filesystem::path path = std::filesystem::path(writablePath_) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
    return path.string();
}

std::string fixtureBytes(const std::string& relative) {
    std::ifstream in(std::string(TEST_FIXTURE_DIR) + "/" + relative, std::ios::binary);
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void.
    EXPECT_TRUE(in.good()) << "missing fixture " << relative;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
