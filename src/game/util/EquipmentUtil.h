#pragma once
// The rules about equipment pieces that hold on every screen: the slots that make a
// piece a talisman (trump) or an ornament, what counts as strengthened, and what a
// talisman can take in. Stateless; the definition tests answer false for none.

class ActorEquipmentVO;
class EquipmentVO;
namespace engine {
class Array;
}

class EquipmentUtil {
public:
    // The slots (an equipment definition's `position`) of an ornament and a talisman.
    static constexpr int kOrnamentPosition = 6;
    static constexpr int kTrumpPosition = 10;

    static bool isTrumpType(const EquipmentVO* equipment);
    static bool isOrnamentType(const EquipmentVO* equipment);
    // No slot is a finger ring's: always false, so the mount checks never
    // refuse one.
    static bool isFingerRing(const EquipmentVO* equipment);

    // Enhanced at least once, a definition of level 2 or more, or at least one
    // enchant or inlay attribute. False for none.
    static bool isStrengthened(const ActorEquipmentVO* equipment);

    // A new autoreleased array of what may be fed into a talisman: every talisman in
    // the player's bag of type 1, then every property of type 13 in the bag of type
    // 3, each bag in its own order. The talisman being fed does not narrow the list
    // (it may be in it).
    static engine::Array* getInjectableArticle(ActorEquipmentVO* trump);

    EquipmentUtil() = delete;
};
