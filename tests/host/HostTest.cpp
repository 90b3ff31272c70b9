// The desktop host: its pictures (run as a program, the PNGs read back) and its
// window (opened here under SDL's dummy video driver and fed the events a desktop
// would send).

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/control/EditBox.h"
#include "engine/event/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "support/EngineFixture.h"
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

// Runs the host with the arguments (and the environment assignments before them),
// in the folder given; what it printed, both streams.
HostRun runHost(const std::string& folder, const std::string& arguments, const std::string& environment = "") {
    const std::string command = "cd '" + folder + "' && " + environment + " '" HOST_PROGRAM "' --resources '" HOST_RESOURCES
                                "' --writable '" + folder + "' --fast " + arguments + " 2>&1";
    HostRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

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

#if HOST_HAS_WINDOW

TEST_F(HostProgramTest, RunsItsWindowOnAMachineWithoutADisplay) {
    const HostRun run = runHost(writablePath(), "--frame 320x200 --seconds 0.2 --window --screenshot shot.png",
                            "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.status, 0) << run.output;
    PngPixels picture;
    EXPECT_TRUE(testing_support::readPngFile(writablePath() + "shot.png", picture));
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
