#pragma once
// Engine helpers of the map, login, battle and screen code: sprite sheets by name,
// and music and sound effects by name under the player's two sound settings.
// No state of its own: the music that plays and the looping effect are kept by
// the session hub. GL thread only.
//
// A sheet is named without extension: its frame list is the name + ".plist", its
// texture the name + ".pvr.ccz". A sound is named without folder and extension:
// its file is "sound/" + name + ".mp3", found through the search paths; a sound
// whose file does not exist is not played. Names come from data files, so a name
// that would leave the resource folders (absolute, or with a ".." part) is
// refused with a log line.

#include <cstdint>
#include <string>

namespace engine {
class SpriteFrame;
}

class ZQUtils {
public:
    // ---- sprite sheets
    // Loads the sheet's frames (and the texture the list names) into the shared
    // frame cache.
    static void addSpriteFramesByPlist(const std::string& name);
    // Unloads the sheet by its texture: with `purge` first drops every frame that
    // nothing holds; then every frame on the texture name + ".pvr.ccz" and the
    // texture itself; then lets the director purge its cached data. A sheet on a
    // texture of another kind keeps its frames.
    static void removeSpriteFramesByPlist(const std::string& name, bool purge);
    // The cached frame of that name, or none.
    static engine::SpriteFrame* getDisplayFrameByName(const std::string& name);
    // The frame of `name`; when it is not cached the frame of `fallback`, or of
    // "blank.png" for an empty fallback; none when that is missing too.
    static engine::SpriteFrame* getDisplayFrameByString(const std::string& name, const std::string& fallback);

    // ---- music
    // With music on and the sound's file there: it becomes the hub's current
    // music and plays at `volume`. Otherwise nothing happens.
    static void doPlayBackgroundMusic(const std::string& name, bool loop, float volume);
    // After music was switched on, when none plays: the current map's music
    // ("bgm" of "data/GameConfig.plist"), or "city" while the resource packages
    // are not unpacked or no map is current. A map without music plays nothing.
    static void doRePlayBackgroundMusic();
    // Stops the music and releases its data, whatever `release` says.
    static void doStopBackgroundMusic(bool release);
    static void doPauseBackgroundMusic();
    // 0 to 1.
    static void doSetBackgroundMusicValue(float volume);
    // With music on and the file there: replaces the music by this one, looping at
    // volume 0.3. With music off: stops the music that plays.
    static void doPlayBattleMusic(const std::string& name);

    // ---- effects (nothing for an empty name or with effects off)
    // Once, at full effects volume.
    static void doPlayEffectMusic(const std::string& name);
    // Looping, at full effects volume; its id is kept by the hub.
    static void doPlayEffectMusicLoop(const std::string& name);
    // Stops the looping effect the hub keeps.
    static void doStopEffectMusicLoop();
    // Stops every effect.
    static void doEndPlayEffect();

    // A millisecond clock from the engine's time of day (seconds x 1000 +
    // microseconds / 1000) in 32-bit arithmetic that wraps: only the difference of
    // two readings means anything.
    static int32_t getCCTime();
    // The milliseconds from the reading `last` to now, which becomes `last`; a
    // clock set back counts 0.
    static int32_t takeElapsedMs(int32_t& last);

    ZQUtils() = delete;

private:
    // The sound's file found through the search paths; empty when the name is
    // refused or the file does not exist.
    static std::string soundFile(const std::string& name);
    static void playEffect(const std::string& name, bool loop);
};
