#pragma once
// The frame counts of one fighter model's battle actions. The default for a model
// without a row: normal 2, cast 2, special 2, move 6, struck 4, die 5, idle 1.

#include <string>

#include "database/BDRecord.h"

class BDRoleAction : public engine::Object {
public:
    // The default for `model`, autoreleased.
    static BDRoleAction* create(const std::string& model);

    // The action number (the row of the fighter's sheet) of a skill's or an item's
    // action name: "normal", "cast", "special", "move", "struck", "die"; any other
    // name gives the idle number.
    int getValueByAction(const std::string& action) const;

    BD_TEXT_PROPERTY(Model)
    BD_INT_PROPERTY(Normal)
    BD_INT_PROPERTY(Cast)
    BD_INT_PROPERTY(Special)
    BD_INT_PROPERTY(Move)
    BD_INT_PROPERTY(Struck)
    BD_INT_PROPERTY(Die)
    BD_INT_PROPERTY(Idle)
};
