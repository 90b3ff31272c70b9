#pragma once
// The passive half of a screen: a CE layer that lays out its children in code and
// exposes them through getters. Its controller retains it; the view points back
// without retaining (the controller clears that pointer when it goes).

#include "common/ce/CELayer.h"

class CEController;

class CEView : public CELayer {
public:
    ENGINE_CREATE_FUNC(CEView)

    // None until a controller binds itself.
    virtual CEController* getController() const { return controller_; }
    virtual void setController(CEController* controller) { controller_ = controller; }

private:
    CEController* controller_ = nullptr;  // not retained
};
