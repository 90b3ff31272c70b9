/*
 * Creates a record of three texts, model, skill and sound, and hands it out autoreleased.
 */
#include "database/BDSkillSound.h"

#include "engine/base/Create.h"

BDSkillSound* BDSkillSound::create(const std::string& model, const std::string& skill, const std::string& sound) {
    auto* record = new BDSkillSound();
    record->setModel(model);
    record->setSkill(skill);
    record->setSound(sound);
    return engine::autoreleased(record, true);
}
