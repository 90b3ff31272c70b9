/*
 * Builds a status effect's record through its setters, which retain both effects, and gives those
 * references back on destruction.
 */
#include "database/BDBuff.h"

#include "engine/base/Create.h"

BDBuff* BDBuff::create(const std::string& name, int index, BDSfx* loop, BDSfx* active) {
    auto* buff = new BDBuff();
    buff->setName(name);
    buff->setIndex(index);
    buff->setLoopSfx(loop);
    buff->setActiveSfx(active);
    return engine::autoreleased(buff, true);
}

BDBuff::~BDBuff() {
    engine::safeRelease(LoopSfx_);
    engine::safeRelease(ActiveSfx_);
}
