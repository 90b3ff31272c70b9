#pragma once
// The account panel of the login layer, in its smallest form: the panel that the
// layer puts up for the player's account and takes off again, with the delegate it
// reports to. Its inputs and buttons join it with the account login.

#include "common/ce/CEView.h"

// What the account panel reports to the layer that shows it.
class LoginTileDelegate {
public:
    virtual ~LoginTileDelegate() = default;
    // The login was cancelled: the panel is to go.
    virtual void Cancel() = 0;
};

class LoginTile : public CEView {
public:
    ENGINE_CREATE_FUNC(LoginTile)

    // Not retained.
    LoginTileDelegate* getDelegate() const { return delegate_; }
    void setDelegate(LoginTileDelegate* delegate) { delegate_ = delegate; }

private:
    LoginTileDelegate* delegate_ = nullptr;
};
