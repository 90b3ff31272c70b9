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
    // Slides the chat window away.
    void hideView() {}
    // The map channel follows the base map the player stands on: when the two ids
    // differ, "chat.map.<old>" is left and "chat.map.<new>" listened to. Until the
    // chat's topics join, the channel's map is only kept.
    void updateMapMessageListen(const std::string& oldMapId, const std::string& newMapId) {
        if (oldMapId != newMapId) mapChannel_ = newMapId;
    }
    const std::string& getMapChannel() const { return mapChannel_; }

private:
    std::string mapChannel_;
};
