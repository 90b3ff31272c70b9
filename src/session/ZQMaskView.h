#pragma once
// The novice guide's mask over the screen, in its smallest form: the layer that
// the screen cache makes once and keeps, with its two flags. Its hole, arrow and
// tip join it with the guide.

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

class ZQMaskView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ZQMaskView)

    // A guide step masks the screen.
    virtual bool getIsMask() const { return isMask_; }
    virtual void setIsMask(bool mask) { isMask_ = mask; }
    // The mask stands on the game scene.
    virtual bool getIsMaskOpen() const { return isMaskOpen_; }
    virtual void setIsMaskOpen(bool open) { isMaskOpen_ = open; }

private:
    bool isMask_ = false;
    bool isMaskOpen_ = false;
};
