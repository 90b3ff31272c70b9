/*
 * Stands between the game and the engine's sprite sheets, music and effects, and reads the clock
 * in milliseconds. Sheet and sound names are checked before they become paths, and starting a
 * sound also depends on the player's music or effects setting. The hub keeps the name of the
 * current music and the id of the looping effect, which a later stop needs. A sound that is
 * switched off or has no file is skipped without an error to the caller.
 */
#include "utils/ZQUtils.h"

#include <sys/time.h>

#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/TextureCache.h"
#include "game/util/GameData.h"
#include "platform/EngineUtil.h"
#include "session/ZQPublicCtrl.h"

using engine::Audio;
using engine::Files;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

namespace {

// A resource name from a data file stays inside the resource folders.
bool isInsideName(const std::string& name, const char* what) {
    const bool inside = EngineUtil::isInsideName(name);
    if (!inside) engine::warn("ZQUtils: refused the %s name \"%s\"", what, name.c_str());
    return inside;
}

bool musicOn() { return GameData::getInstance()->getBackgroundMusicFlag(); }

// The resource packages have been unpacked once their copy of the game's
// configuration stands in the download folder.
bool resourcesUnpacked() {
    Files* files = Files::getInstance();
    return files->isFileExist(files->getWritablePath() + "vadazu/GameConfig.plist");
}

// The music of the current map, "city" before the packages are unpacked or while
// no map is current, empty for a map without music.
std::string currentMapMusic() {
    const std::string& mapId = ZQPublicCtrl::getInstance()->getCurrentMapID();
    if (!resourcesUnpacked() || mapId.empty()) return "city";
    const engine::Dictionary* config = Files::getInstance()->readDictionary("data/GameConfig.plist");
    const auto* music = dynamic_cast<const engine::Dictionary*>(config->objectForKey("bgm"));
    return music ? music->valueForKey(mapId)->str() : std::string();
}

}  // namespace

// ---- sprite sheets

void ZQUtils::addSpriteFramesByPlist(const std::string& name) {
    if (!isInsideName(name, "sheet")) return;
    SpriteFrameCache::getInstance()->addSheet(name + ".plist");
}

void ZQUtils::removeSpriteFramesByPlist(const std::string& name, bool purge) {
    if (!isInsideName(name, "sheet")) return;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // This is not limited to the named sheet: unused frames of other sheets go too.
    if (purge) frames->removeUnusedFrames();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // The sheet is found through its loaded texture; when there is none, its frames and list stay
    // as they are. The texture is removed last because its pointer is what identifies the frames
    // to drop.
    if (engine::Texture* texture = textures->textureFor(name + ".pvr.ccz")) {
        frames->removeFramesOfTexture(texture);
        // Its frames are gone: the cache also forgets that the list was read.
        frames->removeSheet(name + ".plist");
        textures->removeTexture(texture);
    }
    engine::Director::getInstance()->purgeCachedData();
}

SpriteFrame* ZQUtils::getDisplayFrameByName(const std::string& name) {
    return SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

SpriteFrame* ZQUtils::getDisplayFrameByString(const std::string& name, const std::string& fallback) {
    if (SpriteFrame* frame = getDisplayFrameByName(name)) return frame;
    // May still be null when the fallback is missing as well, so callers check the result.
    return getDisplayFrameByName(fallback.empty() ? "blank.png" : fallback);
}

// ---- music

std::string ZQUtils::soundFile(const std::string& name) {
    // An empty result stands for both a refused name and a missing file, and the callers then play
    // nothing. The name comes without folder or extension: "city" becomes "sound/city.mp3".
    if (!isInsideName(name, "sound")) return std::string();
    Files* files = Files::getInstance();
    const std::string path = files->fullPath("sound/" + name + ".mp3");
    return files->isFileExist(path) ? path : std::string();
}

void ZQUtils::doPlayBackgroundMusic(const std::string& name, bool loop, float volume) {
    if (!musicOn()) return;
    const std::string file = soundFile(name);
    if (file.empty()) return;
    // Recorded only once the file is known to exist, so a failed request keeps the earlier name.
    ZQPublicCtrl::getInstance()->setCurrentBGMusic(name);
    Audio* audio = Audio::getInstance();
    audio->playBackgroundMusic(file, loop);
    audio->setBackgroundMusicVolume(volume);
}

void ZQUtils::doRePlayBackgroundMusic() {
    // Music that is already playing is left alone, even if it is not the current map's.
    if (Audio::getInstance()->isBackgroundMusicPlaying() || !musicOn()) return;
    const std::string name = currentMapMusic();
    if (name.empty()) return;
    doStopBackgroundMusic(true);
    doPlayBackgroundMusic(name, true, 1.0f);
}

void ZQUtils::doStopBackgroundMusic(bool release) {
    (void)release;
    Audio::getInstance()->stopBackgroundMusic(true);
}

void ZQUtils::doPauseBackgroundMusic() { Audio::getInstance()->pauseBackgroundMusic(); }

void ZQUtils::doSetBackgroundMusicValue(float volume) { Audio::getInstance()->setBackgroundMusicVolume(volume); }

void ZQUtils::doPlayBattleMusic(const std::string& name) {
    Audio* audio = Audio::getInstance();
    if (!musicOn()) {
        // With the music setting off, entering a battle also silences a track that is still
        // running.
        if (audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
        return;
    }
    // Looked up before the stop below, so a missing battle track leaves the map's music playing.
    // The battle name is not recorded in the hub, which keeps the name of the music before it.
    const std::string file = soundFile(name);
    if (file.empty()) return;
    audio->stopBackgroundMusic(true);
    audio->playBackgroundMusic(file, true);
    // Battle music plays at 0.3; doPlayBackgroundMusic sets its own volume again when the next
    // track starts.
    audio->setBackgroundMusicVolume(0.3f);
}

// ---- effects

void ZQUtils::playEffect(const std::string& name, bool loop) {
    if (name.empty() || !GameData::getInstance()->getSoundEffectFlag()) return;
    const std::string file = soundFile(name);
    if (file.empty()) return;
    Audio* audio = Audio::getInstance();
    audio->setEffectsVolume(1.0f);
    const unsigned id = audio->playEffect(file, loop);
    // One id is kept, so starting a second loop replaces it, and doStopEffectMusicLoop then
    // reaches only the newer loop.
    if (loop) ZQPublicCtrl::getInstance()->setEffectLoopID(static_cast<int>(id));
}

void ZQUtils::doPlayEffectMusic(const std::string& name) { playEffect(name, false); }

void ZQUtils::doPlayEffectMusicLoop(const std::string& name) { playEffect(name, true); }

void ZQUtils::doStopEffectMusicLoop() {
    Audio::getInstance()->stopEffect(static_cast<unsigned>(ZQPublicCtrl::getInstance()->getEffectLoopID()));
}

void ZQUtils::doEndPlayEffect() { Audio::getInstance()->stopAllEffects(); }

int32_t ZQUtils::getCCTime() {
    const struct timeval now = engine::Clock::getInstance().now();
    // Wraps modulo 2^32, about every 49.7 days, and the signed result can be negative: second
    // 4294968 gives 4294968000 - 4294967296 = 704. A single reading therefore means nothing alone;
    // only differences are usable.
    const uint32_t milliseconds =
        static_cast<uint32_t>(now.tv_sec) * 1000u + static_cast<uint32_t>(now.tv_usec / 1000);
    return static_cast<int32_t>(milliseconds);
}

// The caller keeps the last reading between calls. If it is 2147483600 and 100 ms pass, the new
// reading is -2147483596, yet the unsigned difference is still 100.
int32_t ZQUtils::takeElapsedMs(int32_t& last) {
    const int32_t now = getCCTime();
    // The difference of two wrapping readings, taken without overflow.
    const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(last));
    last = now;
    // A clock set back, or a gap of more than about 24.8 days, makes the difference negative and
    // counts as 0. The last reading has moved on by then, so the next call measures normally.
    return elapsed > 0 ? elapsed : 0;
}
