#pragma once
// One chat message, pushed to the player or sent by the player (as the styled text
// of its proxy). `createtime` is the sending time in milliseconds.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define CHAT_MESSAGE_VO_FIELDS(F)                    \
    F(Int, Id, "id")                                 \
    F(Text, ChannelType, "channelType")              \
    F(Text, ChannelId, "channelId")                  \
    F(Text, ChannelName, "channelName")              \
    F(Text, Message, "message")                      \
    F(Int, MessageType, "messageType")               \
    F(Int, SenderId, "senderId")                     \
    F(Text, SenderName, "senderName")                \
    F(Int64, Createtime, "createtime")

class ChatMessageVO : public JsonObject {
    JSON_RECORD(ChatMessageVO, JsonObject, CHAT_MESSAGE_VO_FIELDS)

    // A new, empty message for the sender to fill.
    static ChatMessageVO* create() { return createEmpty<ChatMessageVO>(); }

    Json::Value proxyForJson() override;
};
