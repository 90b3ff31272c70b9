// Arbitrary bytes as the settings file "settings.xml" found at start-up: the
// store reads what it can or starts from its defaults, and every kind of value is
// read from it. Nothing may crash, leak or hit undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::writeInput(engine::Settings::kFileName, data, size);
    engine::Settings::destroyInstance();
    engine::Settings* settings = engine::Settings::getInstance();
    for (const char* key : {"BackgroundMusic", "SoundEffect", "version", ""}) {
        settings->getBoolForKey(key, true);
        settings->getIntegerForKey(key, 7);
        settings->getFloatForKey(key, 0.5f);
        settings->getDoubleForKey(key, 0.25);
        settings->getStringForKey(key, "x");
    }
    engine::Settings::destroyInstance();
    fuzz_support::forgetLog();
    return 0;
}
