#pragma once
// A stack of up to maxItems texts: each new item rises into the bottom line and
// pushes the others up a line; the one pushed past the top fades out. An item
// leaves by itself after three seconds.

#include "ces/CEScreenMsg/CEScreenMsg.h"

namespace ce {

class CEMultiScreenMsg : public CEScreenMsg {
public:
    static constexpr float kShowTime = 3.0f;
    static constexpr float kMoveTime = 0.6f;
    static constexpr float kEaseRate = 0.3f;

    static CEMultiScreenMsg* createWithItemCount(unsigned count, float lineHeight);
    virtual bool initWithItemCount(unsigned count, float lineHeight);
    void showMsgItem(engine::Node* node) override;

    void setDalay(float seconds) { setCheckDelay(seconds); }
    void itemFadeIn(engine::Node* item);
    void itemMoveUp(engine::Node* item);
    void itemFadeOut(engine::Node* item);

    unsigned getMaxItems() const { return maxItems_; }
    float getLineHeight() const { return lineHeight_; }

private:
    unsigned maxItems_ = 0;
    float lineHeight_ = 0;
};

}  // namespace ce
