#pragma once
// The feature gates of the player's realm and the item checks that several screens
// ask before they send a request: may a property be used now, may a piece be worn
// by a figure, does the party need the refill after a battle. Stateless: every
// answer reads the session's leading actor (LeadingActorUtil) and the records it is
// given, and changes nothing. Without a leading actor the realm and the level count
// as 0, so every gate is closed. GL thread only.

#include <string>
#include <utility>

class ActorEquipmentVO;
class ActorMercenaryVO;
class ActorPropertyVO;
class FigureVO;

// A check's answer: true when allowed (or the feature is open), with the localized
// refusal, empty when allowed. Callers show the message of the first refusal.
using CheckResult = std::pair<bool, std::string>;

class FunctionUtil {
public:
    // ---- realm gates: open from the realm id named; a gate's message is always empty
    static bool fitnessOpenFlag();            // 2
    static bool fightGroupOpenFlag();         // 2
    static CheckResult activityOpenFlag();    // 2
    static CheckResult arenaOpenFlag();       // 3
    static CheckResult fbzbyOpenFlag();       // 4
    static CheckResult remakeOpenFlag();      // 5
    static CheckResult refineOpenFlag();      // 6
    // Realm id 6 or more and the mercenary's monster at level 8 or more; the
    // message is always empty.
    static CheckResult mercenaryTransformFlag(ActorMercenaryVO* mercenary);

    // A frozen item is refused ("U_FUNCTIONOPTION_001"), so is one whose definition
    // asks a higher level than the player's ("U_FUNCTIONOPTION_002"). No item is
    // refused with an empty message and a warning.
    static CheckResult checkPropertyUseable(ActorPropertyVO* property);

    // The three mount checks. Each answers for its own kind of piece and lets the
    // other kind pass: the first two for ordinary equipment, the third for
    // talismans. The figure is the leading actor (LeadingActorVO) or else taken as a
    // mercenary, whose values count as 0 when it is none (no figure, another kind).
    //
    // 1: a mercenary wears an ornament only from monster grade 5 on and no finger
    //    ring ("U_FUNCTIONOPTION_004"), no realm-bound piece ("U_FUNCTIONOPTION_005");
    //    a piece made for a profession fits only a wearer of it
    //    ("U_FUNCTIONOPTION_007"; the player's profession, a mercenary's attack type).
    static CheckResult checkMountEquipment1(ActorEquipmentVO* equipment, FigureVO* figure);
    // 2: the wearer's level (the player's, a mercenary's monster level) reaches the
    //    definition's ("U_FUNCTIONOPTION_009"); the player's realm id reaches a
    //    realm-bound piece's ("U_FUNCTIONOPTION_010").
    static CheckResult checkMountEquipment2(ActorEquipmentVO* equipment, FigureVO* figure);
    // Talismans: only the leading actor ("U_FUNCTIONOPTION_003"), from the
    // definition's level ("U_FUNCTIONOPTION_009"), and not a second one of a kind
    // already worn ("U_FUNCTIONOPTION_008").
    static CheckResult checkMountTrump(ActorEquipmentVO* equipment, FigureVO* figure);

    // True when the leading actor, or the first of its mercenaries that does, lacks
    // hit points or magic points. The walk of the mercenaries ends, false, at an
    // entry that is no figure.
    static bool checkAutoRefill();

    FunctionUtil() = delete;
};
