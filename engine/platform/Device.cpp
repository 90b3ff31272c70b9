/*
 * Makes the shared Device on first request; destroying it lets the next request start fresh.
 */
#include "engine/platform/Device.h"

namespace engine {

Device* Device::instance_ = nullptr;

Device* Device::getInstance() {
    if (!instance_) instance_ = new Device();
    return instance_;
}

void Device::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

}  // namespace engine
