#include "session/ZQPublicCtrl.h"

#include "engine/base/Array.h"

ZQPublicCtrl* ZQPublicCtrl::getInstance() {
    // Never freed: engine objects retain and release it, and it must outlive them.
    static ZQPublicCtrl* instance = new ZQPublicCtrl();
    return instance;
}

ZQPublicCtrl::ZQPublicCtrl() : publicSource_(new engine::Array()) {}

ZQPublicCtrl::~ZQPublicCtrl() {
    engine::safeRelease(publicSource_);
}

void ZQPublicCtrl::doCheckOnline() {}
