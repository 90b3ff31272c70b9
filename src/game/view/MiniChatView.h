#pragma once
// The mini chat strip of the main screen (240 x 40), in its smallest form: the
// view that the screen cache makes once and keeps. Its lines join it with the chat.

#include "common/ce/CEView.h"

class MiniChatView : public CEView {
public:
    ENGINE_CREATE_FUNC(MiniChatView)
    static constexpr float kWidth = 240;
    static constexpr float kHeight = 40;

    // The button that opens and closes the chat; none until the lines join.
    engine::Node* getToggleButton() const { return nullptr; }

    bool init() override {
        if (!CEView::init()) return false;
        setContentSize(engine::Size(kWidth, kHeight));
        return true;
    }
};
