// Arbitrary bytes as the property lists that come with the downloaded packages:
// the plist reader (dictionaries and arrays), the sprite-sheet loader with every
// key layout, its texture names and sizes, and the particle lists. Nothing may
// crash, leak or hit undefined behaviour; a name may not lead out of the folder.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/platform/Files.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PoolScope pool;
    fuzz_support::writeInput("sheet.plist", data, size);
    engine::Files* files = engine::Files::getInstance();
    files->readDictionary("sheet.plist");
    files->readArray("sheet.plist");

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (frames->addSheet("sheet.plist")) {
        // Each frame made into a sprite, as the screens do with them.
        const engine::Dictionary* list = files->readDictionary("sheet.plist");
        if (auto* named = dynamic_cast<const engine::Dictionary*>(list->objectForKey("frames"))) {
            for (const auto& entry : *named) engine::Sprite::createWithSpriteFrameName(entry.key);
        }
    }
    frames->removeAllFrames();

    if (engine::ParticleSystem* system = engine::ParticleSystem::create("sheet.plist")) {
        system->update(0.5f);
        system->particleCount();
        system->isFinished();
        system->cleanup();  // off the scheduler, which would keep it
        // The scheduler lets the emptied entry go at its next pass.
        engine::Director::getInstance()->getScheduler()->update(0);
    }
    engine::TextureCache::getInstance()->removeAllTextures();
    fuzz_support::forgetLog();
    return 0;
}
