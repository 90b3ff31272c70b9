#pragma once
// The sound that one fighter model makes with one skill.

#include <string>

#include "database/BDRecord.h"

class BDSkillSound : public engine::Object {
public:
    // A new autoreleased sound record with those values.
    static BDSkillSound* create(const std::string& model, const std::string& skill, const std::string& sound);

    BD_TEXT_PROPERTY(Model)
    BD_TEXT_PROPERTY(Skill)
    BD_TEXT_PROPERTY(Sound)
};
