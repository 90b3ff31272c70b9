#include "session/ZQPublicCtrl.h"

#include "Models/model/MapInfoVO.h"
#include "engine/base/Array.h"
#include "utils/ZQUtils.h"

ZQPublicCtrl* ZQPublicCtrl::getInstance() {
    // Never freed: engine objects retain and release it, and it must outlive them.
    static ZQPublicCtrl* instance = new ZQPublicCtrl();
    return instance;
}

ZQPublicCtrl::ZQPublicCtrl() : publicSource_(new engine::Array()) {}

ZQPublicCtrl::~ZQPublicCtrl() {
    engine::safeRelease(mapInfo_);
    engine::safeRelease(publicSource_);
}

void ZQPublicCtrl::setMapInfo(MapInfoVO* info) { engine::assignRetained(mapInfo_, info); }

void ZQPublicCtrl::doCheckOnline() {}

void ZQPublicCtrl::addPvrCount(const std::string& name) {
    int& count = pvrCounts_[name];
    ++count;
    if (count <= 1) ZQUtils::addSpriteFramesByPlist(name);
}

void ZQPublicCtrl::removePvrCount(const std::string& name) {
    auto found = pvrCounts_.find(name);
    if (found == pvrCounts_.end()) return;
    if (--found->second <= 0) {
        found->second = 0;
        ZQUtils::removeSpriteFramesByPlist(name, false);
    }
}

void ZQPublicCtrl::clearPvrCount() {
    for (const auto& entry : pvrCounts_) {
        if (entry.second > 0) ZQUtils::removeSpriteFramesByPlist(entry.first, false);
    }
    pvrCounts_.clear();
}
