/*
 * Makes an item record with only its id set; destruction releases its effect.
 */
#include "database/BDEquipment.h"

#include "engine/base/Create.h"

BDEquipment* BDEquipment::create(int id) {
    auto* equipment = new BDEquipment();
    equipment->setId(id);
    return engine::autoreleased(equipment, true);
}

BDEquipment::~BDEquipment() {
    engine::safeRelease(Sfx_);
}
