/*
 * Polls SDL events and turns them into touches on the GL view and edits on an edit box, and copies
 * finished frames to the window's surface. Two flags carry state between events: one while the
 * left button's touch is live, one once closing was asked for. The edit box is looked up anew for
 * every text or key event, so no pointer to a node outlives its event.
 */
#include "host_window/HostWindow.h"

#include <SDL.h>

#include "engine/control/EditBox.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"

namespace {

// The mouse is the one finger.
constexpr int kMouseTouchId = 0;

enum Phase { kBegan, kMoved, kEnded, kCancelled };

// The edit box whose keyboard is open, if any, in the running scene.
engine::EditBox* editingBox() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::EditBox* found = nullptr;
    if (scene) {
        // The walk goes on after a match, so the test on `found` keeps the first box met.
        scene->walk([&found](engine::Node* node) {
            engine::EditBox* box = dynamic_cast<engine::EditBox*>(node);
            if (!found && box && box->isEditing()) found = box;
        });
    }
    return found;
}

}  // namespace

std::unique_ptr<HostWindow> HostWindow::open(int width, int height, const std::string& title, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_SHOWN);
    if (!window) {
        if (error) *error = SDL_GetError();
        // Balances the init above: no HostWindow exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL_TEXTINPUT events come only while text input is on.
    SDL_StartTextInput();
    return std::unique_ptr<HostWindow>(new HostWindow(window, width, height));
}

HostWindow::HostWindow(SDL_Window* window, int width, int height) : window_(window), width_(width), height_(height) {}

HostWindow::~HostWindow() {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Shuts down every SDL subsystem, not just video, so other SDL use in the process ends with
    // the window.
    SDL_Quit();
}

bool HostWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                // Once the touch is cancelled here, further motion and the late button release
                // find `pressed_` false and send nothing; the next press begins a new touch.
                if (event.window.event == SDL_WINDOWEVENT_LEAVE && pressed_) {
                    pressed_ = false;
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    touch(kCancelled, x, y);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && !pressed_) {
                    pressed_ = true;
                    touch(kBegan, event.button.x, event.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (pressed_) touch(kMoved, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    touch(kEnded, event.button.x, event.button.y);
                }
                break;
            case SDL_TEXTINPUT:
                text(event.text.text);
                break;
            case SDL_KEYDOWN:
                key(event.key.keysym.sym);
                break;
            default:
                break;
        }
    }
    // `closed_` is never reset, so each later call returns false too, though it still empties the
    // queue.
    return !closed_;
}

void HostWindow::touch(int phase, int x, int y) {
    engine::GlView* view = engine::GlView::getInstance();
    const int id = kMouseTouchId;
    const float xs[1] = {static_cast<float>(x)};
    const float ys[1] = {static_cast<float>(y)};
    switch (phase) {
        case kBegan: view->pixelTouchesBegan(1, &id, xs, ys); break;
        case kMoved: view->pixelTouchesMoved(1, &id, xs, ys); break;
        case kEnded: view->pixelTouchesEnded(1, &id, xs, ys); break;
        default: view->pixelTouchesCancelled(1, &id, xs, ys); break;
    }
}

void HostWindow::text(const char* utf8) {
    if (engine::EditBox* box = editingBox()) box->typeText(utf8);
}

void HostWindow::key(int keycode) {
    engine::EditBox* box = editingBox();
    if (!box) return;
    // Printable keys fall to the default: pressing "a" sends a key event, ignored here, and a text
    // event, which types it. Handling it here as well would type it twice.
    switch (keycode) {
        case SDLK_BACKSPACE: box->deleteBackward(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: box->pressReturn(); break;
        case SDLK_ESCAPE: box->endEditing(); break;
        default: break;
    }
}

void HostWindow::present(const engine::Image& frame) {
    // The surface belongs to the window and must not be freed here.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen || frame.empty()) return;
    // Wraps the frame's pixels without copying them, four bytes each, so a row of 960 pixels is
    // 3840 bytes. The blit only reads them, which makes the const_cast harmless.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.data()), frame.width(),
                                                              frame.height(), 32, frame.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!picture) return;
    // The frame's alpha is what blending left; the screen shows colour only.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
    // Frees the wrapper only; the pixels stay with the frame.
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(window_);
}
