#pragma once
// One bar of a progress meter: a nine-slice picture stretched to a length, so that
// its caps keep their shape at any length. Below two thirds of the picture's width
// the caps would overlap; the bar then keeps that width and is squeezed
// horizontally instead. A length of 0 hides the bar; a later length shows it again
// as its owner last asked (wantVisible). Anchor (0, 0).

#include <string>

#include "engine/sprite/NineSlice.h"

namespace ce {

class CEProgressBar : public engine::NineSlice {
public:
    // None for an empty or unknown frame name (both logged).
    static CEProgressBar* createWithSpriteFrameName(const std::string& frameName);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // The visibility the owner asks for; a bar of length 0 stays hidden meanwhile.
    void setVisible(bool visible) override;
    bool getWantVisible() const { return wantVisible_; }

    // The shown length, initially the picture's width. A negative length is
    // reported and taken as 0.
    virtual float getLength() const { return length_; }
    virtual void setLength(float length);

    void describe(engine::DumpFields& fields) const override;

private:
    float length_ = 0;
    bool wantVisible_ = true;
};

}  // namespace ce
