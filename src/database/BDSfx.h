#pragma once
// One battle effect animation as "battle.db" describes it: the effect's key, its
// frame count, the interval between frames, whether it plays behind the fighters,
// its direction and the frame it starts at. The battle playback runs it; the
// presentation records of BattleDB carry it.

#include <string>

#include "database/BDRecord.h"

class BDSfx : public engine::Object {
public:
    // A new autoreleased effect with those values.
    static BDSfx* create(const std::string& sfx, int frames, int interval, int background, int direction,
                         int startFrame);

    BD_TEXT_PROPERTY(Sfx)
    BD_INT_PROPERTY(Frames)
    BD_INT_PROPERTY(Interval)
    BD_INT_PROPERTY(Background)
    BD_INT_PROPERTY(Direction)
    BD_INT_PROPERTY(StartFrame)
};
