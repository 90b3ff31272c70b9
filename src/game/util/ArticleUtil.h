#pragma once
// The rules about owned items that hold on every screen. Stateless.

class ActorArticleVO;

class ArticleUtil {
public:
    // An item definition's `articleType`: 0 a plain article, 1 equipment, 2 a
    // property (a consumable or a material).
    static constexpr int kPlainType = 0;
    static constexpr int kEquipmentType = 1;
    static constexpr int kPropertyType = 2;

    // Whether selling the item asks the player first: a talisman or a strengthened
    // piece of equipment, or a property of type 6, 7, 12, 13, 15 or 16. False for no
    // item or an item without definition.
    static bool checkSellConfirm(ActorArticleVO* item);

    ArticleUtil() = delete;
};
