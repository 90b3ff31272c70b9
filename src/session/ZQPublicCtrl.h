#pragma once
// The session hub: session start, map entry, push subscriptions, the notice
// dispatcher and the online check. Reference-counted, so that it can be the target
// of the engine's callbacks; made on first use and alive for the whole process.
// GL thread only.

#include <map>
#include <string>

#include "engine/base/Object.h"

namespace engine {
class Array;
}
class MapInfoVO;

class ZQPublicCtrl : public engine::Object {
public:
    static ZQPublicCtrl* getInstance();

    // The looping sound effect that plays, by the id the audio engine gave it; 0
    // at first.
    virtual int getEffectLoopID() const { return effectLoopId_; }
    virtual void setEffectLoopID(int id) { effectLoopId_ = id; }
    // The base map id of the map the player stands on or enters; empty at first.
    virtual const std::string& getCurrentMapID() const { return currentMapId_; }
    virtual void setCurrentMapID(const std::string& id) { currentMapId_ = id; }
    // The map the player stands on, as its map-info reply gave it; none before the
    // first map. Retained.
    virtual MapInfoVO* getMapInfo() const { return mapInfo_; }
    virtual void setMapInfo(MapInfoVO* info);
    // The name of the background music that plays; empty at first.
    virtual const std::string& getCurrentBGMusic() const { return currentBgMusic_; }
    virtual void setCurrentBGMusic(const std::string& name) { currentBgMusic_ = name; }

    // On return to the foreground: checks that the session still stands and brings
    // the player back to the login scene when it has gone. Nothing to check before
    // a session has been entered, and the session itself is not part of the
    // library yet.
    void doCheckOnline();

    // An array held by the hub, empty at first; the application empties it at
    // shutdown.
    engine::Array* getPublicSource() const { return publicSource_; }

    // Use counts of the sprite sheets that several figures share (by sheet name,
    // without extension): a sheet is loaded for its first user and unloaded after
    // its last. A name never counted counts 0; removing it does nothing.
    void addPvrCount(const std::string& name);
    // A count that reaches 0 (or was 0 already) stays 0 and unloads the sheet.
    void removePvrCount(const std::string& name);
    // Unloads every sheet still in use and forgets all counts.
    void clearPvrCount();

    ~ZQPublicCtrl() override;

private:
    ZQPublicCtrl();

    int effectLoopId_ = 0;
    std::string currentMapId_;
    std::string currentBgMusic_;
    MapInfoVO* mapInfo_ = nullptr;  // retained
    engine::Array* publicSource_;  // retained
    std::map<std::string, int> pvrCounts_;
};
