/*
 * Builds a filled-in entry and leaves it to the autorelease pool, so a caller that keeps it must
 * retain it.
 */
#include "game/controller/BY.h"

BY* BY::create(const std::string& name, const std::string& condition, const std::string& info,
               const std::string& dropping) {
    BY* entry = new BY();
    entry->name_ = name;
    entry->condition_ = condition;
    entry->info_ = info;
    entry->dropping_ = dropping;
    entry->autorelease();
    return entry;
}
