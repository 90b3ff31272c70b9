/*
 * Builds a fighter's battle record from its entry in a fight result, passing the resource and
 * image names through a character check on the way in.
 */
#include "scenes/battle/RoleVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/FightResultVO.h"
#include "engine/base/Log.h"

namespace {

// The name itself when it is plain, else nothing (with a log line).
std::string plainNameOrNone(const std::string& name, const char* what, int zqId) {
    if (RoleVO::isPlainName(name)) return name;
    engine::warn("RoleVO: refused the %s name \"%s\" of fighter %d", what, name.c_str(), zqId);
    return std::string();
}

}  // namespace

JSON_RECORD_DEFINE_MEMBERS(RoleVO, ROLE_VO_FIELDS)

RoleVO* RoleVO::create(int zqId, const FightRoleVO* fightRole) {
    RoleVO* role = new RoleVO();
    // The caller must retain the record to keep it beyond the current autorelease pool.
    role->autorelease();
    role->setZQId(zqId);
    // Without an entry, only the id is set here.
    if (!fightRole) return role;
    role->setRoleId(fightRole->getRoleId());
    role->setRoleType(fightRole->getRoleType());
    role->setRoleName(fightRole->getRoleName());
    // A refused name is stored as empty text, and the remaining fields are still copied.
    role->setResource(plainNameOrNone(fightRole->getResource(), "resource", zqId));
    role->setImage(plainNameOrNone(fightRole->getImage(), "image", zqId));
    role->setLevel(fightRole->getLevel());
    role->setGrade(fightRole->getGrade());
    role->setMonsterId(fightRole->getMonsterId());
    role->setMonsterType(fightRole->getMonsterType());
    role->setProfessionId(fightRole->getProfessionId());
    role->setSummoned(fightRole->getSummoned());
    return role;
}

bool RoleVO::isPlainName(const std::string& name) {
    for (const char c : name) {
        // Bytes outside ASCII fail every range, whether char is signed or not; "a.b" fails at the
        // dot.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) return false;
    }
    // An empty name also gets here, so it passes without a log line.
    return true;
}
