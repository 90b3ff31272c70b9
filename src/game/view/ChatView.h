#pragma once
// The view of the chat window: a panel of its own size, in its smallest form. Its
// children join it with the screen.

#include "game/view/control/DialogView.h"

class ChatView : public DialogView {
public:
    ENGINE_CREATE_FUNC(ChatView)
};
