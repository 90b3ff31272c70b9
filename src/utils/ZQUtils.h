#pragma once
// Engine helpers of the map, login and session code.

#include <string>

class ZQUtils {
public:
    // Loads the sprite sheet name + ".plist" into the shared frame cache.
    static void addSpriteFramesByPlist(const std::string& name);
    // Unloads the sheet name + ".plist" and its texture name + ".pvr.ccz"; with
    // `purge` also the frames nothing holds any more; then lets the director purge
    // its cached data.
    static void removeSpriteFramesByPlist(const std::string& name, bool purge);

    ZQUtils() = delete;
};
