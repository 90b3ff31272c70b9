/*
 * Fills in the default frame counts for a model and picks one of a record's counts by action name.
 */
#include "database/BDRoleAction.h"

#include "engine/base/Create.h"

BDRoleAction* BDRoleAction::create(const std::string& model) {
    auto* action = new BDRoleAction();
    action->setModel(model);
    action->setNormal(2);
    action->setCast(2);
    action->setSpecial(2);
    action->setMove(6);
    action->setStruck(4);
    action->setDie(5);
    action->setIdle(1);
    return engine::autoreleased(action, true);
}

// Matching is exact and case-sensitive: on a default record "move" gives 6, while "Move" or an
// empty name gives the idle 1.
int BDRoleAction::getValueByAction(const std::string& action) const {
    if (action == "normal") return getNormal();
    if (action == "cast") return getCast();
    if (action == "special") return getSpecial();
    if (action == "move") return getMove();
    if (action == "struck") return getStruck();
    if (action == "die") return getDie();
    return getIdle();
}
