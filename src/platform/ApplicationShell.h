#pragma once
// The program's application object: the engine's launch, background and
// foreground callbacks, and the clean-up at shutdown. Exactly one exists; the
// renderer's init native makes it on the first surface, and the engine keeps it as
// its application from then on. GL thread only.

#include "engine/scene/Application.h"

class ApplicationShell : private engine::Application {
public:
    ApplicationShell() = default;
    // Drops the shared animations and the "ui" sheet and empties the session hub's
    // public sources.
    ~ApplicationShell() override;

    // Sets up the director and the resolution policy, the search paths, the download
    // folder, the "ui" sheet and the game flow, and runs the first scene. Always true.
    bool onLaunchFinished() override;
    // Stops the animation and pauses the sound the settings have on; without network
    // the process ends.
    void onEnterBackground() override;
    // Restarts the animation and the sound, then checks that the session still stands.
    void onEnterForeground() override;

    // Makes sure the download folder "vadazu" in the writable folder exists (private
    // to the user) and is searched last, and keeps its path as the document path.
    static void createDownloadedDir();
    // Runs the first scene and starts the update check. The store bridge runs it
    // again when the store SDK has initialised: the running scene is then replaced
    // by a new first scene.
    static void runFirstScene();
};
