#pragma once
// The base of every full-window modal layer: once made touchable it takes every
// touch at its priority, so nothing beneath it can be tapped while it stands.

#include <string>

#include "ces/CEButton/CEMenuItem.h"
#include "engine/scene/Layer.h"

namespace ce {

class CEPrompt : public engine::ColorLayer {
public:
    static constexpr int kTouchPriority = -500;
    // The translucent backdrop of the alert and the option list.
    static constexpr uint8_t kBackdropOpacity = 180;

    // When set, the end of any touch on the prompt removes it.
    bool isCloseOnTouch() const { return closeOnTouch_; }
    void setCloseOnTouch(bool close) { closeOnTouch_ = close; }

    // One touch at a time, priority -500, touches on.
    virtual void setTouchableLayer();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    // A button of the frame (and the selected frame; "" for none) whose activation
    // calls `selector` on this prompt; none when it cannot be made.
    CEMenuItem* createButtonItem(CEButtonType type, const std::string& frame, const std::string& selectedFrame,
                                 engine::MenuFn selector);
    // Puts the node's position at the window's centre.
    static void placeAtWindowCentre(engine::Node* node);
    // An empty node anchored as a nine-slice background is, standing in for one whose
    // frame is missing: the prompt still shows its text and buttons. The caller
    // reports the missing frame through the engine's assertion.
    static engine::Node* standInBackground();

private:
    bool closeOnTouch_ = false;
};

}  // namespace ce
