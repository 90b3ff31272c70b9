#pragma once
// The chat window, in its smallest form: the controller that the screen cache makes
// with its view and keeps. Operations with an empty body are those whose requests and
// effects join with the screen.

#include <string>

#include "game/controller/ScreenController.h"
#include "game/view/ChatView.h"

class ChatController : public ScreenController<ChatController, ChatView> {
public:
    using ScreenController::ScreenController;

    void listenChatMessage() {}
    void updateTeamMessageListen(int /*oldGroupId*/, int /*newGroupId*/) {}
    void switchToPrivateChat(int /*actorId*/, const std::string& /*name*/) {}
    void sendSystemMessage(const std::string& /*text*/) {}
    void showView() {}
};
