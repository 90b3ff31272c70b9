/*
 * Builds skill records through their setters, which retain the three effects, and releases them on
 * destruction.
 */
#include "database/BDSkill.h"

#include "engine/base/Create.h"

BDSkill* BDSkill::create(const std::string& code, const std::string& name, const std::string& action, int gap,
                         BDSfx* attacker, BDSfx* target, BDSfx* taker) {
    auto* skill = new BDSkill();
    skill->setCode(code);
    skill->setName(name);
    skill->setAction(action);
    skill->setGap(gap);
    skill->setAttackerSfx(attacker);
    skill->setTargetSfx(target);
    skill->setTakerSfx(taker);
    return engine::autoreleased(skill, true);
}

// Goes through the full create, where null effects are allowed; neither overload sets the sound,
// which stays empty until a caller sets it.
BDSkill* BDSkill::create(const std::string& code) {
    return create(code, std::string(), std::string(), kDefaultGap, nullptr, nullptr, nullptr);
}

BDSkill::~BDSkill() {
    engine::safeRelease(AttackerSfx_);
    engine::safeRelease(TargetSfx_);
    engine::safeRelease(TakerSfx_);
}
