#pragma once
// The game flow: initialised once at launch, it loads the player's settings into
// the session state and starts the version check when the first scene runs.
// Reference-counted, so that it can be the target of the engine's callbacks; made
// on first use and alive for the whole process. GL thread only.

#include "engine/base/Object.h"

class GameUtil : public engine::Object {
public:
    static GameUtil* getInstance();

    // Once, from the launch handler: the sound settings into the session state.
    void initGame();
    // The two sound settings from the settings store ("BackgroundMusic",
    // "SoundEffect"; on when never stored) into the session state.
    void configInit();

    // Asks the master server for the client's version and offers an update when
    // the answer calls for one; nothing waits for it. The master-server service is
    // not part of the library yet, so for now no request goes out.
    void checkGameUpdate();

private:
    GameUtil() = default;
};
