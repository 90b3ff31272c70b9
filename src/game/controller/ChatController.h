#pragma once
// The chat window, in its smallest form: the controller that the screen cache makes
// with its view and keeps. Operations with an empty body are those whose requests
// and effects join with the screen; the others keep what they were asked until the
// chat window joins, so that its callers can be followed.

#include <string>
#include <vector>

#include "game/controller/ScreenController.h"
#include "game/view/ChatView.h"

class ChatController : public ScreenController<ChatController, ChatView> {
public:
    using ScreenController::ScreenController;

    // Subscribes the chat channels of the player in one call; until the channels
    // join the window the calls are only counted.
    void listenChatMessage() { ++chatListens_; }
    unsigned getChatListenCount() const { return chatListens_; }
    // Moves the fight-group channel from the old group to the new one (0: none);
    // nothing when the two are the same. Until the channels join, only the group
    // listened to is kept (0 at first).
    void updateTeamMessageListen(int oldGroupId, int newGroupId) {
        if (oldGroupId != newGroupId) teamChannel_ = newGroupId;
    }
    int getTeamChannel() const { return teamChannel_; }
    // The private chat partner chosen last (0 and "" before).
    void switchToPrivateChat(int actorId, const std::string& name) {
        privateChatId_ = actorId;
        privateChatName_ = name;
    }
    int getPrivateChatId() const { return privateChatId_; }
    const std::string& getPrivateChatName() const { return privateChatName_; }
    // The system lines appended, oldest first.
    void sendSystemMessage(const std::string& text) { systemMessages_.push_back(text); }
    const std::vector<std::string>& getSystemMessages() const { return systemMessages_; }
    // Slides the window in; counted until the window joins.
    void showView() { ++showViewCount_; }
    unsigned getShowViewCount() const { return showViewCount_; }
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
    int privateChatId_ = 0;
    std::string privateChatName_;
    std::vector<std::string> systemMessages_;
    unsigned showViewCount_ = 0;
    std::string mapChannel_;
    unsigned chatListens_ = 0;
    int teamChannel_ = 0;
};
