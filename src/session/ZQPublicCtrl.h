#pragma once
// The session hub: session start, map entry, push subscriptions, the notice
// dispatcher and the online check. Reference-counted, so that it can be the target
// of the engine's callbacks; made on first use and alive for the whole process.
// GL thread only.

#include "engine/base/Object.h"

namespace engine {
class Array;
}

class ZQPublicCtrl : public engine::Object {
public:
    static ZQPublicCtrl* getInstance();

    // On return to the foreground: checks that the session still stands and brings
    // the player back to the login scene when it has gone. Nothing to check before
    // a session has been entered, and the session itself is not part of the
    // library yet.
    void doCheckOnline();

    // An array held by the hub, empty at first; the application empties it at
    // shutdown.
    engine::Array* getPublicSource() const { return publicSource_; }

    ~ZQPublicCtrl() override;

private:
    ZQPublicCtrl();

    engine::Array* publicSource_;  // retained
};
