#pragma once
// The button row of a detail dialog: up to six buttons ("button_001_normal.png",
// titled with the items' texts, tagged with their action codes) in two rows of
// three, 66 points apart, each placed by its top-left corner; the row is 186 wide,
// 20 high for fewer than four items and 42 for more. A button touch dispatches
// EVENT_IITEM_TOUCHED on the row with the touched button as data; the listener
// reads the action code from its tag.
//
// The row lays out its own copy of the items: the caller's array stays as it was
// (items past the sixth are left out of the row, not removed from it), so that the
// same items handed over again give the same row. The items
// are read up to the first entry that is no DVButtonItem.

#include "common/ce/CENode.h"

namespace ce {
class CEButton;
}
namespace engine {
class Array;
class Node;
}  // namespace engine

class DVButtons : public CENode {
public:
    static constexpr const char* EVENT_IITEM_TOUCHED = "EVENT_IITEM_TOUCHED";
    static constexpr unsigned kMaxButtons = 6;

    static DVButtons* create(engine::Array* items);
    // The row of a detail page: takes `row` (a child of `page`, or none) off the
    // page, then for at least one item adds a new row of `items` to the page at
    // (half its width, 48) by the row's top centre. The new row, or none.
    static DVButtons* replaceOnPage(engine::Node* page, DVButtons* row, engine::Array* items);
    ~DVButtons() override;
    virtual bool initWithItems(engine::Array* items);

    // The items laid out, at most six (retained).
    engine::Array* getItems() const { return items_; }
    // The buttons in item order.
    engine::Array* getButtons() const { return buttons_; }

    void onButtonTouched(engine::Object* sender);

private:
    engine::Array* items_ = nullptr;    // retained
    engine::Array* buttons_ = nullptr;  // retained, children
};
