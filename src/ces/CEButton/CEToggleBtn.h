#pragma once
// Two-state buttons.
//
// CEToggleBtn is a CEMenu whose item is an engine toggle over two menu items of a
// CEButtonType (0 off, 1 on), each with its own per-state titles and icons. A tap
// flips the look, then calls the target and plays the click sound.
//
// CEToggleBtnWithItem is a sliding panel: a list node with up to three toggle
// buttons along its top edge; the third opens and closes the panel. Closed, the
// panel slides left until only a 30-point strip with that toggle is on screen. The
// toggles are its children; the target is not retained.

#include <string>

#include "ces/CEButton/CEMenu.h"
#include "ces/CEButton/CEMenuItem.h"

namespace engine {
class ToggleMenuItem;
}

namespace ce {

class CEToggleBtn : public CEMenu {
public:
    static constexpr unsigned kOff = 0;
    static constexpr unsigned kOn = 1;

    // Both nodes are required (reported when missing).
    static CEToggleBtn* create(engine::Node* offNode, engine::Node* onNode, engine::Object* target,
                               engine::MenuFn selector, CEButtonType type);
    static CEToggleBtn* createWithFrameName(const std::string& offFrame, const std::string& onFrame,
                                            engine::Object* target, engine::MenuFn selector, CEButtonType type);
    // No target, no pressed effect.
    static CEToggleBtn* createWithFrameName(const std::string& offFrame, const std::string& onFrame);

    // The forms without a look index act on both looks; the others on look 0 or 1.
    virtual void setTitleForState(const std::string& text, unsigned states);
    virtual void setTitleColorForState(const engine::Rgb& color, unsigned states);
    virtual void setTitleFontForState(const std::string& fontName, unsigned states);
    virtual void setTitleSizeForState(float size, unsigned states);
    virtual void alignTitleHorForState(engine::TextAlignment alignment, float margin, unsigned states);
    virtual void alignTitleVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states);
    virtual void setIconWithFrameNameForState(const std::string& frameName, unsigned states);
    virtual void alignIconHorForState(engine::TextAlignment alignment, float margin, unsigned states);
    virtual void alignIconVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states);
    virtual void setIconWithFrameNameForState(const std::string& frameName, unsigned index, unsigned states);
    virtual void alignIconHorForState(engine::TextAlignment alignment, float margin, unsigned index,
                                      unsigned states);
    virtual void alignIconVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned index,
                                      unsigned states);

    // The "on" look shows.
    bool isSelected() const;
    // Shows a look without calling the target.
    void setSelected(bool selected);
    // Look 0 or 1 as a CEMenuItem, or none.
    CEMenuItem* getLook(unsigned index) const;

private:
    // Calls `op` with both looks (kBothLooks) or one, skipping those that are not CEMenuItems.
    static constexpr unsigned kBothLooks = 2;
    template <class Op>
    void forLooks(unsigned index, Op&& op);
};

class CEToggleBtnWithItem : public engine::Node {
public:
    // The width of the strip that stays on screen when the panel is closed.
    static constexpr float kClosedStrip = 30;

    // Only the third (opening) toggle.
    static CEToggleBtnWithItem* createWithToggleBtn(CEToggleBtn* toggle3, engine::Node* list);
    static CEToggleBtnWithItem* createWithToggleBtn(CEToggleBtn* toggle1, CEToggleBtn* toggle2, CEToggleBtn* toggle3,
                                                    engine::Node* list);
    // The third toggle is required (reported when missing); the others and the list may be none.
    bool initWithToggleBtn(CEToggleBtn* toggle1, CEToggleBtn* toggle2, CEToggleBtn* toggle3, engine::Node* list);

    virtual CEToggleBtn* getTogButton1() const { return togButton1_; }
    virtual CEToggleBtn* getTogButton2() const { return togButton2_; }
    virtual CEToggleBtn* getTogButton3() const { return togButton3_; }
    // Places the toggles along the list's top edge and sizes the panel.
    virtual void updataBtnWithItem();

    engine::Node* getListNode() const { return listNode_; }

    // Called with the panel when the third toggle is tapped; none for both forgets them.
    void setTarget(engine::Object* target, engine::MenuFn selector);
    // The third toggle's activation: the target, then the panel opens or closes and
    // the novice guide hears of it.
    void clickToggle(engine::Object* sender);
    // Opens or closes the panel without calling the target or telling the guide.
    void doShowListView(bool show);

private:
    // Opens or closes: the toggle's look, the list and the slide.
    void showList(bool show);

    CEToggleBtn* togButton1_ = nullptr;  // children
    CEToggleBtn* togButton2_ = nullptr;
    CEToggleBtn* togButton3_ = nullptr;
    engine::Node* listNode_ = nullptr;   // a child
    engine::Object* target_ = nullptr;   // not retained
    engine::MenuFn selector_ = nullptr;
};

}  // namespace ce
