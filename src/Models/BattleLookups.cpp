#include "Models/BattleLookups.h"

#include <memory>
#include <unordered_map>

#include "database/BDBuff.h"
#include "database/BDEquipment.h"
#include "database/BDSkill.h"
#include "database/BattleDB.h"

namespace {

// Copies that share the effects. They list every field of their record: a field
// added to a presentation record is added here too.
BDSkill* copyOf(const BDSkill* skill) {
    BDSkill* copy = BDSkill::create(skill->getCode(), skill->getName(), skill->getAction(), skill->getGap(),
                                    skill->getAttackerSfx(), skill->getTargetSfx(), skill->getTakerSfx());
    copy->setSoundSfx(skill->getSoundSfx());
    return copy;
}

BDBuff* copyOf(const BDBuff* buff) {
    return BDBuff::create(buff->getName(), buff->getIndex(), buff->getLoopSfx(), buff->getActiveSfx());
}

BDEquipment* copyOf(const BDEquipment* equipment) {
    BDEquipment* copy = BDEquipment::create(equipment->getId());
    copy->setName(equipment->getName());
    copy->setSfx(equipment->getSfx());
    copy->setIcon(equipment->getIcon());
    copy->setText(equipment->getText());
    copy->setAction(equipment->getAction());
    copy->setTextSfx(equipment->getTextSfx());
    return copy;
}

// The answers of one scope, keyed as the database is asked; a kept none stands for
// "the database has none".
template <class Key, class Record>
class Answers {
public:
    Answers() = default;
    ~Answers() {
        for (auto& answer : answers_) engine::safeRelease(answer.second);
    }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    template <class Ask>
    Record* get(const Key& key, Ask ask) {
        auto [answer, added] = answers_.try_emplace(key, nullptr);
        if (added) engine::assignRetained(answer->second, ask());
        return answer->second ? copyOf(answer->second) : nullptr;
    }

private:
    std::unordered_map<Key, Record*> answers_;  // retained
};

struct Memo {
    Answers<std::string, BDSkill> skills;
    Answers<std::string, BDBuff> buffs;
    Answers<int, BDEquipment> equipment;
};

std::unique_ptr<Memo> current;

}  // namespace

BattleLookups::Scope::Scope() : outermost_(current == nullptr) {
    if (outermost_) current = std::make_unique<Memo>();
}

BattleLookups::Scope::~Scope() {
    if (!outermost_) return;
    current.reset();
}

BDSkill* BattleLookups::skill(const std::string& code) {
    auto ask = [&code] { return BattleDB::getInstance()->getBDSkillByCode(code); };
    return current ? current->skills.get(code, ask) : ask();
}

BDBuff* BattleLookups::buff(const std::string& name) {
    // The database answers an empty name with none, without a statement.
    auto ask = [&name] { return BattleDB::getInstance()->getBDBuffByName(name); };
    return current && !name.empty() ? current->buffs.get(name, ask) : ask();
}

BDEquipment* BattleLookups::equipment(int id) {
    auto ask = [id] { return BattleDB::getInstance()->getBDEquipmentById(id); };
    return current ? current->equipment.get(id, ask) : ask();
}
