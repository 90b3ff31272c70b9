/*
 * Keeps the state of music and effects and a journal of the commands given, without producing
 * sound. Playback calls write a journal line first and then update the flags, so a command that
 * changes nothing is still recorded; volume changes are not. Only looping effects are tracked,
 * since nothing here would tell when a one-shot ends.
 */
#include "engine/platform/Audio.h"

#include "engine/base/Log.h"

namespace engine {

Audio* Audio::instance_ = nullptr;

namespace {

// NaN counts as silence: a fade computed from nothing must not get stuck.
float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

}  // namespace

Audio* Audio::getInstance() {
    if (!instance_) instance_ = new Audio();
    return instance_;
}

void Audio::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

void Audio::note(std::string line) {
    // Drops the oldest line when full. Lines are added one at a time, so testing for equality is
    // enough to hold the limit.
    if (journal_.size() == kJournalLimit) journal_.pop_front();
    journal_.push_back(std::move(line));
}

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
    if (path.empty()) {
        warn("Audio: background music needs a path");
        return;
    }
    note("playBackgroundMusic " + path + (loop ? " loop" : ""));
    musicPath_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void Audio::stopBackgroundMusic(bool releaseData) {
    note(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    musicPlaying_ = false;
    musicPaused_ = false;
    // Without release the path and loop flag outlive the stop; with it they are forgotten.
    if (releaseData) {
        musicPath_.clear();
        musicLoop_ = false;
    }
}

void Audio::pauseBackgroundMusic() {
    note("pauseBackgroundMusic");
    // Pausing counts only while music plays, so paused music is also marked as playing.
    if (musicPlaying_) musicPaused_ = true;
}

void Audio::resumeBackgroundMusic() {
    note("resumeBackgroundMusic");
    musicPaused_ = false;
}

void Audio::setBackgroundMusicVolume(float volume) { musicVolume_ = clampVolume(volume); }

unsigned Audio::playEffect(const std::string& path, bool loop) {
    if (path.empty()) {
        warn("Audio: an effect needs a path");
        return 0;
    }
    // One-shots use up an id too; 0 is what a refused call returns.
    unsigned id = nextEffectId_++;
    note("playEffect " + path + (loop ? " loop" : ""));
    if (loop) effects_[id] = Effect{path, false};
    return id;
}

void Audio::stopEffect(unsigned id) {
    note("stopEffect " + std::to_string(id));
    effects_.erase(id);
}

void Audio::stopAllEffects() {
    note("stopAllEffects");
    effects_.clear();
}

void Audio::setEffectPaused(unsigned id, bool paused) {
    // The id of a one-shot or of a stopped effect is not found, and the call then changes nothing.
    auto found = effects_.find(id);
    if (found != effects_.end()) found->second.paused = paused;
}

void Audio::pauseEffect(unsigned id) {
    note("pauseEffect " + std::to_string(id));
    setEffectPaused(id, true);
}

void Audio::resumeEffect(unsigned id) {
    note("resumeEffect " + std::to_string(id));
    setEffectPaused(id, false);
}

void Audio::pauseAllEffects() {
    note("pauseAllEffects");
    // Reaches the loops running now; one started afterwards begins unpaused.
    for (auto& entry : effects_) entry.second.paused = true;
}

void Audio::resumeAllEffects() {
    note("resumeAllEffects");
    for (auto& entry : effects_) entry.second.paused = false;
}

bool Audio::isEffectPaused(unsigned id) const {
    auto found = effects_.find(id);
    return found != effects_.end() && found->second.paused;
}

void Audio::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

void Audio::preloadEffect(const std::string& path) {
    note("preloadEffect " + path);
    preloaded_.insert(path);
}

void Audio::unloadEffect(const std::string& path) {
    note("unloadEffect " + path);
    preloaded_.erase(path);
}

}  // namespace engine
