#pragma once
// The rules about equipment pieces that hold on every screen. Stateless: every
// answer reads only the record it is given.
//
// For now it knows one rule, the talisman (trump) test that the pack sort order
// and the tile borders need. The other item rules of this class (ornaments, finger
// rings, strengthened pieces, the articles a talisman can take in) join it here.

class EquipmentVO;

class EquipmentUtil {
public:
    // The slot (an equipment definition's `position`) of a talisman.
    static constexpr int kTrumpPosition = 10;

    // A talisman is the piece worn in slot 10. False for no definition.
    static bool isTrumpType(const EquipmentVO* equipment);

    EquipmentUtil() = delete;
};
