#pragma once
// The main screen's small remind button (mail, the invitation bell, suggestions):
// an icon that, while the button animates, has a highlight pulsing over it. The
// main screen switches the animation on while something waits for the player.

#include <string>

#include "ces/CEButton/CEButton.h"

class MainUISmallBtn : public ce::CEAnimateBtn {
public:
    // None when neither frame is named (asserted) or the item cannot be made.
    static MainUISmallBtn* createWithFrameName(const std::string& iconFrame, const std::string& highlightFrame);
    virtual bool initWithFrameName(const std::string& iconFrame, const std::string& highlightFrame);

    // The item's picture: the icon, with the pulsing highlight while animating.
    void updateItem() override;

    const std::string& getIconFrameName() const { return iconFrameName_; }
    const std::string& getHighlightFrameName() const { return highlightFrameName_; }

private:
    std::string iconFrameName_;
    std::string highlightFrameName_;
};
