#pragma once
// The host's desktop window (SDL2): it shows the director's frames as they are
// drawn and turns the desktop's input into what a device's would be.
//
// - The window is the GL surface: as many pixels as the frame, not resizable, so
//   a mouse position is a frame pixel.
// - The left mouse button is one finger (touch id 0): press, move while pressed and
//   release reach the GL view's pixel touch entry points as began, moved and ended.
//   Leaving the window while pressed cancels the touch.
// - Typed text goes into the edit box being edited; backspace deletes its last
//   character, return presses its return key, escape closes its keyboard. Without
//   an edit box being edited, keys do nothing.
// - Closing the window asks the host to stop, as the Java side's shutdown does.
//
// Only the GL thread uses it. SDL's video driver follows SDL_VIDEODRIVER, so tests
// and headless machines run it with "dummy" or "offscreen".

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class Image;
}

class HostWindow {
public:
    // None, with SDL's reason in `error`, when no window can be opened.
    static std::unique_ptr<HostWindow> open(int width, int height, const std::string& title, std::string* error);
    ~HostWindow();

    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    // Handles every event waiting. False once the window has been closed.
    bool pumpEvents();
    // Shows the frame (its top left corner at the window's).
    void present(const engine::Image& frame);

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    HostWindow(SDL_Window* window, int width, int height);

    void touch(int phase, int x, int y);
    void key(int keycode);
    void text(const char* utf8);

    SDL_Window* window_;
    int width_;
    int height_;
    bool pressed_ = false;
    bool closed_ = false;
};
