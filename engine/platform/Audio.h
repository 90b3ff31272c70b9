#pragma once
// Background music and sound effects without sound output: the state a player
// would be in, and a journal of the calls with their paths, for tests. One-shot
// effects finish at once; looping ones play until stopped. The game checks files
// and its sound switches itself. GL thread only.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    static Audio* getInstance();
    static void destroyInstance();

    // ---- Music
    void playBackgroundMusic(const std::string& path, bool loop = false);
    // `releaseData` also forgets the loaded music.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Playing and not paused.
    bool isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }
    // Clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // ---- Effects
    // The id of the new effect; ids count from 1 and are never reused. 0 for no path.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    // Clamped to 0..1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    // ---- State, for tests
    // The music loaded last; "" when none or released.
    const std::string& getBackgroundMusicPath() const { return musicPath_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    bool isBackgroundMusicPaused() const { return musicPlaying_ && musicPaused_; }
    // Playing, paused or not: a looping effect until it is stopped.
    bool isEffectActive(unsigned id) const { return effects_.count(id) > 0; }
    bool isEffectPaused(unsigned id) const;
    unsigned getActiveEffectCount() const { return static_cast<unsigned>(effects_.size()); }
    bool isEffectPreloaded(const std::string& path) const { return preloaded_.count(path) > 0; }
    // One line per playback call, e.g. "playEffect sfx/hit.mp3", "stopEffect 3",
    // "playBackgroundMusic bgm/town.mp3 loop", "stopBackgroundMusic release".
    // Volume changes are state, not journaled. The journal keeps the latest
    // kJournalLimit lines, so a long session does not grow it without end.
    static constexpr size_t kJournalLimit = 4096;
    std::vector<std::string> getJournal() const { return {journal_.begin(), journal_.end()}; }
    void clearJournal() { journal_.clear(); }

private:
    struct Effect {
        std::string path;
        bool paused;
    };

    Audio() = default;
    void note(std::string line);
    void setEffectPaused(unsigned id, bool paused);

    static Audio* instance_;
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextEffectId_ = 1;
    std::map<unsigned, Effect> effects_;  // the looping effects not yet stopped
    std::set<std::string> preloaded_;
    std::deque<std::string> journal_;
};

}  // namespace engine
