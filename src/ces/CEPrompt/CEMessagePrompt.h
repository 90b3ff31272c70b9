#pragma once
// A message with an icon on a frame at the window's centre, for a set time or until
// its owner removes it; also the three-line article detail. The layer itself is
// transparent; only a modal message blocks the touches beneath it. A missing icon or
// frame is reported and the text shown without it.

#include <string>

#include "ces/CEPrompt/CEPrompt.h"

namespace engine {
class Sprite;
}

namespace ce {

class CELabelTTFStroke;

class CEMessagePrompt : public CEPrompt {
public:
    static constexpr float kDetailSeconds = 2.0f;

    // seconds 0 (or negative): until removed by the owner.
    static CEMessagePrompt* createWithMsg(const std::string& message, const std::string& backgroundFrame,
                                          const std::string& iconFrame, bool rotateIcon, float seconds, bool modal);
    static CEMessagePrompt* createWithMsg(const std::string& text1, const engine::Rgb& color1, const std::string& text2,
                                          const engine::Rgb& color2, const std::string& text3,
                                          const engine::Rgb& color3, const std::string& backgroundFrame);

    virtual bool initWithMsg(const std::string& message, const std::string& backgroundFrame,
                             const std::string& iconFrame, bool rotateIcon, float seconds, bool modal);
    virtual bool initWithDetailMsg(const std::string& text1, const engine::Rgb& color1, const std::string& text2,
                                   const engine::Rgb& color2, const std::string& text3, const engine::Rgb& color3,
                                   const std::string& backgroundFrame);

    float getRemaining() const { return remaining_; }
    // Counts the time down; the prompt removes itself once it has run out.
    void update(float dt) override;

private:
    // The frame of `size` at the window's centre with `content` at its centre.
    void addBackground(const std::string& backgroundFrame, const engine::Size& size, engine::Node* content);
    void startTimer(float seconds);

    float remaining_ = 0;
};

// The icon and, when given, the label beside it, 16 points apart, in one node
// anchored at its centre.
engine::Node* createMessageNode(engine::Sprite* icon, CELabelTTFStroke* label);

}  // namespace ce
