#pragma once
// The general button: a CEMenu over one item of a CEButtonType, with per-state
// titles and icons forwarded to the item, a number badge and a free integer for
// the screen's own use.
//
// The title and icon operations act when the item is a CEMenuItem and do nothing
// otherwise. The badge is a sprite at z 2 on the item with the number as a
// stroked label on it; it shows only while the number is not 0.

#include <string>

#include "ces/CEButton/CEMenu.h"
#include "ces/CEButton/CEMenuItem.h"

namespace engine {
class Sprite;
}

namespace ce {

class CELabelTTFStroke;

class CEButton : public CEMenu {
public:
    static constexpr int kBadgeZOrder = 2;

    // The normal node is required (reported when missing).
    static CEButton* create(engine::Node* normalNode, engine::Object* target, engine::MenuFn selector,
                            CEButtonType type, engine::Node* selectedNode = nullptr,
                            engine::Node* disabledNode = nullptr);
    static CEButton* create(engine::Node* normalNode, engine::Node* selectedNode, CEButtonType type);
    static CEButton* create(engine::Node* normalNode, CEButtonType type);
    // Sprites of sprite-frame names; "" for no selected or disabled picture.
    static CEButton* createWithFrameName(const std::string& normalFrame, engine::Object* target,
                                         engine::MenuFn selector, CEButtonType type,
                                         const std::string& selectedFrame = "",
                                         const std::string& disabledFrame = "");
    // Sprites of image files; "" for no selected or disabled picture.
    static CEButton* createWithFileName(const std::string& normalFile, engine::Object* target,
                                        engine::MenuFn selector, CEButtonType type,
                                        const std::string& selectedFile = "", const std::string& disabledFile = "");

    virtual int getUserValue() const { return userValue_; }
    virtual void setUserValue(int value) { userValue_ = value; }

    virtual void setTitleForState(const std::string& text, unsigned states);
    virtual void setTitleForState(const std::string& text, const engine::Rgb& color, unsigned states);
    virtual void setTitleColorForState(const engine::Rgb& color, unsigned states);
    virtual void setTitleFontForState(const std::string& fontName, unsigned states);
    virtual void setTitleSizeForState(float size, unsigned states);
    virtual void alignTitleHorForState(engine::TextAlignment alignment, float margin, unsigned states);
    virtual void alignTitleVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states);
    virtual void setIconWithFrameNameForState(const std::string& frameName, unsigned states);
    virtual void alignIconHorForState(engine::TextAlignment alignment, float margin, unsigned states);
    virtual void alignIconVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states);
    // 2 shows the item selected; any other value unselected.
    virtual void setDisplayState(unsigned state);
    // Shows the item pressed.
    virtual void selected();

    // The item as a CEMenuItem, or none.
    CEMenuItem* getMenuItem() const;

    // ---- badge
    // Centre of the badge in item coordinates.
    void setBadgeBgWithPosition(const engine::Point& point);
    // Makes the badge of the frame (or changes its frame when there is one).
    void setBadgeBgWithFrameName(const std::string& frameName);
    // At (0.9, 0.9) of the item's size.
    void setBadgeBgWithDefaultPositionAndFrameName(const std::string& frameName);
    void setBadgeNumber(unsigned number);
    unsigned getBadgeNumber() const { return badgeNumber_; }
    engine::Sprite* getBadge() const { return badge_; }
    CELabelTTFStroke* getBadgeLabel() const { return badgeLabel_; }

private:
    template <class Op>
    void forwardToItem(Op&& op);

    int userValue_ = -1;
    unsigned badgeNumber_ = 0;
    engine::Sprite* badge_ = nullptr;         // a child of the item
    CELabelTTFStroke* badgeLabel_ = nullptr;  // a child of the badge
    engine::Point badgePosition_;
};

// A button whose look is animated by a subclass. Each time it enters the running
// scene with the animation on, the animation is set up again (off, then on).
class CEAnimateBtn : public CEButton {
public:
    bool isAnimate() const { return animate_; }
    // Nothing when unchanged or without an item; else updateItem(), the item
    // re-centred and the button as large as the item.
    void setAnimate(bool animate);

    // Sets the item up for the current animation flag.
    virtual void updateItem() = 0;

    void onEnter() override;

protected:
    // Stores the flag without rebuilding the item: an init that sets it on and then
    // calls setAnimate(false) builds its idle item once.
    void storeAnimateFlag(bool animate) { animate_ = animate; }

private:
    bool animate_ = false;
};

}  // namespace ce
