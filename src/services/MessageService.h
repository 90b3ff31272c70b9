#pragma once
// The requests of the push channel: the long poll at the game server's
// "/session/jsonPoll", which the server answers with the messages for the topics
// it carries, and the two topic commands at "/session/jsoncontr" that tell the
// server which topics the client follows. Each body carries the session token;
// every value is URL-encoded.
//
//   poll          token=<token>&topics=<topic objects, compact JSON>
//   add topics    cmd=addTopic&token=<token>&topics=<topic objects, styled JSON>
//   remove topic  cmd=removeTopic&token=<token>&topics=<the one topic, styled JSON>
//
// A topic object is {"ATopic": [the pieces], "stTopic": the dotted text}. The
// poll's reply carries an array of `Message` as its result; the topic commands'
// replies a JsonValue (true when carried out). The caller registers with
// `addCurrentListener` right before each request. GL thread only.

#include "services/BaseService.h"
#include "services/ServiceSingleton.h"

namespace engine {
class Array;
}
class JsonObject;
class MessageTopic;

class MessageService : public BaseService, public ServiceSingleton<MessageService> {
public:
    // The poll for `topics` (MessageTopic), written without any white space.
    void listenMessage(engine::Array* topics);
    // The add command for `topics` (MessageTopic), or for one topic.
    void addSubcribes(engine::Array* topics);
    void addSubcribe(MessageTopic* topic);
    // The remove command for one topic.
    void removeSubcribe(MessageTopic* topic);

    // Reply text -> GameServiceVO envelope, or none when it is not a JSON object.
    // The poll: an array of Message (CENull for null elements; none without an array).
    JsonObject* listenMessageResultConvertor(const char* text);
    // The topic commands: a JsonValue of "resultData".
    JsonObject* addSubcribeResultConvertor(const char* text);
    JsonObject* removeSubcribeResultConvertor(const char* text);

private:
    friend class ServiceSingleton<MessageService>;
    MessageService() = default;
    void sendTopicCommand(const char* cmd, engine::Array* topics, DataConvertFn convertor);
};
