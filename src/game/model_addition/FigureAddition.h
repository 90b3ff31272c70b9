#pragma once
// The attribute totals of a fighting figure, as every screen shows them, and a few
// questions about a figure's make-up. The server sends a figure as raw parts: the
// level row of a player or the monster body of a mercenary, and an attribute sheet
// (FigureAddition) of flat and percent additions; the totals are worked out here.
//
// A figure's kind is its record class, tested in this order: the leading actor
// (LeadingActorVO) and another player (ActorInfoVO), both "players"; an owned
// mercenary (ActorMercenaryVO); a monster (MonsterVO). Anything else, or none, has
// no kind and gives 0, none or an empty array.
//
// Numbers are 32-bit. Sums are formed in 64 bits and saturate at the 32-bit range
// instead of wrapping; a percent raise is worked in single precision and truncated
// toward zero:
//   HP form (maximum HP and MP):  trunc(float(S) + float(S * p) / 100)
//   attack form (attack, defense): trunc(float(X) + float(X) * (float(p) / 100))
//
// Category sums walk the skill categories of the session's initial data
// (SkillUtil): an entry stored under a category's code counts for that category
// and for every category below it. Stateless; GL thread only.

#include <string>

class ActorLevel;
class ActorMercenaryVO;
class AdditionValueBean;
class FigureAddition;
class FigureCultivationVO;
class FigureVO;
class MonsterVO;
namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace addition {
namespace role {

// The kind of a figure, tested in the order above.
enum class FigureKind { kNone, kLeadingActor, kOtherPlayer, kMercenary, kMonster };
FigureKind figureKind(FigureVO* figure);

// ---- totals (0 for a figure without a kind)
int getCurrentHP(FigureVO* figure);
int getMaxHP(FigureVO* figure);
int getCurrentMP(FigureVO* figure);
int getMaxMP(FigureVO* figure);
int getHpHeal(FigureVO* figure);
int getMpHeal(FigureVO* figure);
int getMinAttack(FigureVO* figure);
int getMaxAttack(FigureVO* figure);
// The mean of the minimum and maximum attack, truncated toward zero.
int getAttack(FigureVO* figure);
int getDefense(FigureVO* figure);
// Damage relief in percent, capped by the session's limit (GameUtil).
int getDefenseRelief(FigureVO* figure);
int getCritical(FigureVO* figure);
int getSpeed(FigureVO* figure);
int getHit(FigureVO* figure);
// Dodge; capped by the session's limit except for a monster.
int getJouk(FigureVO* figure);
int getItdPercent(FigureVO* figure);
int getItdAbs(FigureVO* figure);
int getMove(FigureVO* figure);

// ---- make-up
// The cultivation record of a player (ActorCultivationVO) or a mercenary
// (ActorMercenaryCultivationVO); none for a monster or a figure without a kind.
FigureCultivationVO* getCultivation(FigureVO* figure);
// A new autoreleased array of the figure's party: a player followed by its
// mercenaries in list order (entries of the list that are no mercenary are left
// out); a mercenary or a monster alone; empty for a figure without a kind.
engine::Array* teamRoles(FigureVO* figure);
// True when the mercenary wears at least one piece of equipment.
bool hasMountedEquipment(ActorMercenaryVO* mercenary);
// True when any of the mercenary's four cultivation rows, attack, defence, HP and
// MP, has reached level 1.
bool hasCultivated(ActorMercenaryVO* mercenary);
// A new autoreleased mercenary that stands for a bare monster: a definition whose
// monster it is, a sheet whose only entries are zero HP and MP maxima, and the
// monster's current HP and MP. None without a monster.
ActorMercenaryVO* toActorMercenary(MonsterVO* monster);

// ---- lookups in one attribute sheet (a sheet of none counts as empty)
namespace fa {
// The sum over the category chain of `code` in the dictionary of that name: a new
// autoreleased value pair, zeros when the dictionary or the category is missing.
AdditionValueBean* getMinAttack(FigureAddition* sheet, const std::string& code);
AdditionValueBean* getMaxAttack(FigureAddition* sheet, const std::string& code);
AdditionValueBean* getDefense(FigureAddition* sheet, const std::string& code);
AdditionValueBean* getCriticalHit(FigureAddition* sheet, const std::string& code);
AdditionValueBean* getItd(FigureAddition* sheet, const std::string& code);
AdditionValueBean* getHPDamage(FigureAddition* sheet, const std::string& code);
AdditionValueBean* getMPDamage(FigureAddition* sheet, const std::string& code);
AdditionValueBean* getHPDamageRelief(FigureAddition* sheet, const std::string& code);
AdditionValueBean* getMPDamageRelief(FigureAddition* sheet, const std::string& code);

// The flat value stored under exactly `code`, without walking the categories; 0
// when there is no such entry or it is no value pair.
int getMinAttackByFECode(FigureAddition* sheet, const std::string& code);
int getMaxAttackByFECode(FigureAddition* sheet, const std::string& code);
int getDefenseByFECode(FigureAddition* sheet, const std::string& code);
}  // namespace fa

namespace inner {
// The level row of a player; none for every other figure.
ActorLevel* _getLevel(FigureVO* figure);
// The sum of the entries of `map` stored under the category of `code` and under
// each category above it: a new autoreleased value pair. Zeros without a map or
// when `code` names no category, even if `map` holds an entry under that very
// code. A chain of parents that loops is walked once round.
AdditionValueBean* additionValueFromMap(engine::Dictionary* map, const std::string& code);
}  // namespace inner

}  // namespace role
}  // namespace addition
