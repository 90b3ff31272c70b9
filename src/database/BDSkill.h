#pragma once
// How a skill looks and sounds on the battle field: the attacker's action, the
// gap (in animation steps) before the hit, the effects on the attacker, on the
// target and on every fighter the skill takes, and the sound. The default for a
// code without a row keeps a battle playable: gap 2, no effects, silent.

#include <string>

#include "database/BDRecord.h"
#include "database/BDSfx.h"

class BDSkill : public engine::Object {
public:
    static constexpr int kDefaultGap = 2;

    // A new autoreleased skill presentation with those values and an empty sound;
    // effects may be none.
    static BDSkill* create(const std::string& code, const std::string& name, const std::string& action, int gap,
                           BDSfx* attacker, BDSfx* target, BDSfx* taker);
    // The default for `code`: empty name and action, gap 2, no effects, empty sound.
    static BDSkill* create(const std::string& code);

    ~BDSkill() override;

    BD_TEXT_PROPERTY(Code)
    BD_TEXT_PROPERTY(Name)
    BD_TEXT_PROPERTY(Action)
    BD_INT_PROPERTY(Gap)
    BD_SFX_PROPERTY(AttackerSfx)
    BD_SFX_PROPERTY(TargetSfx)
    BD_SFX_PROPERTY(TakerSfx)
    // A text (the sound's file key), not an effect.
    BD_TEXT_PROPERTY(SoundSfx)
};
