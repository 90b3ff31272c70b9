#pragma once
// The entry points of a battle's playback, and the award pop-up of its outcome.
// The battle scene starts playback through the first three once its waiting
// animation has run; the playback manager shows the pop-up when the playback ends.
// Static operations only; GL thread only.

namespace engine {
class Array;
}
class BattleReportVO;

class BattleUtil {
public:
    // A battle against the map monster group `mapMonsterId` of the current map: the
    // playback manager's request with the current map's base map id (empty, with a
    // log line, before a map is loaded).
    static void startPVCBattle(int mapMonsterId, bool force);
    // A battle against the player `actorId`, in a battle of `type`.
    static void startPVPBattle(int type, int actorId, bool force);
    // Plays a report at hand.
    static void startBattle(BattleReportVO* report);

    // Shows the awards or losses of a battle (AcquisitionVO entries, walked up to
    // the first one that is not one) as one pop-up: nothing for no entries. Lines,
    // in this order:
    // - attributes (target type 3) in the fixed order of target ids 1 experience,
    //   3 exploit, 1000, 6 money, 16 nectar, 10 honour, each with its base value
    //   (for all but 1000 plus the apprentice's share, the category value
    //   "APPRENTICE"), a later entry of an id replacing an earlier one, and no line
    //   for a value of 0; other ids give no line;
    // - the articles (target types 1 and 2), in the entries' order, with their
    //   amounts;
    // - the mercenaries (target type 6), one each, whatever their amount.
    // Other target types, and articles or mercenaries the entry does not carry, give
    // no line. Amounts stay 64-bit. The screen's award effect is shown also when no
    // line was made.
    static void showBattleReportPopupEffect(engine::Array* entries);

    BattleUtil() = delete;
};
