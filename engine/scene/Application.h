#pragma once
// The application object the host runs: the game derives from it and overrides the
// three callbacks. Exactly one exists at a time; it registers itself when made.

#include <functional>

namespace engine {

enum TargetPlatform {
    kTargetAndroid = 0,
    kTargetIphone = 1,
    kTargetIpad = 2,
    kTargetWindows = 3,
    kTargetLinux = 4,
    kTargetMac = 5,
};

class Application {
public:
    Application();
    virtual ~Application();

    // The live application, or none.
    static Application* getInstance() { return instance_; }

    virtual bool onLaunchFinished() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    // Calls onLaunchFinished the first time; later runs do nothing. Returns its answer.
    bool run();
    bool hasLaunched() const { return launched_; }
    // The Java side's pause and resume.
    void enterBackground() { onEnterBackground(); }
    void enterForeground() { onEnterForeground(); }

    TargetPlatform getTargetPlatform() const { return platform_; }
    void setTargetPlatform(TargetPlatform platform) { platform_ = platform; }

    // Ends the process with the status, or hands the status to the exit hook when
    // one is set (tests set one to watch the exit happen).
    static void exitProcess(int status);
    static void setExitHook(std::function<void(int)> hook);

private:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    TargetPlatform platform_ = kTargetAndroid;
    bool launched_ = false;
    bool launchResult_ = false;

    static Application* instance_;
};

}  // namespace engine
