#pragma once
// The view of the clan detail: a half page (210 x 256), in its smallest form. Of its
// children only the label of the clan lead's name stands yet; the others join it
// with the screen.

#include "game/view/control/DialogView.h"

namespace engine {
class TtfLabel;
}

class ClanDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(ClanDetailView)

    bool init() override;
    // The clan lead's name, empty at first.
    virtual engine::TtfLabel* getShaikhNameTL() const { return shaikhNameTL_; }

private:
    engine::TtfLabel* shaikhNameTL_ = nullptr;  // a child
};
