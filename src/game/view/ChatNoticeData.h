#pragma once
// A line as the mini chat shows it: the channel's bit code and type word, who said
// it and what.

#include <string>

#include "engine/base/Create.h"
#include "engine/base/Object.h"

class ChatNoticeData : public engine::Object {
public:
    static ChatNoticeData* create(int channel, const std::string& channelType, const std::string& speaker,
                                  const std::string& message) {
        ChatNoticeData* notice = new ChatNoticeData();
        notice->channel_ = channel;
        notice->channelType_ = channelType;
        notice->speaker_ = speaker;
        notice->message_ = message;
        return engine::autoreleased(notice, true);
    }

    int getChannel() const { return channel_; }
    void setChannel(int channel) { channel_ = channel; }
    const std::string& getChannelType() const { return channelType_; }
    void setChannelType(const std::string& type) { channelType_ = type; }
    const std::string& getSpeaker() const { return speaker_; }
    void setSpeaker(const std::string& speaker) { speaker_ = speaker; }
    const std::string& getMessage() const { return message_; }
    void setMessage(const std::string& message) { message_ = message; }

    // The mini chat's short name of the channel; every code but the six players'
    // channels reads as the system's.
    std::string getChannelName() const;

private:
    int channel_ = 0;
    std::string channelType_;
    std::string speaker_;
    std::string message_;
};
