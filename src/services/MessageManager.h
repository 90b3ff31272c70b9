#pragma once
// The push channel: the registry of the topics the client follows, each with its
// one subscriber, and the long-poll loop that fetches their messages.
//
// Subscribing registers the topics that are new (a topic already registered keeps
// its first subscriber), tells the server of them in one add command and starts
// the loop when none runs. The loop keeps exactly one poll at the server; each
// reply hands its messages to the subscribers of exactly their topics and polls
// again. It is one small state machine:
//
//   idle      no loop: no topic, or no session token, yet
//   polling   one poll outstanding
//   waiting   10 s of engine time after a failed poll or an error status
//   stopped   the server ended the session (status 8001, or 9000 and above):
//             every topic is forgotten until the next subscription
//
// Each loop has a generation number. A loop ends when its topics are all removed
// (or it stops), and a later subscription starts a new one; the reply of a poll
// sent by an earlier loop is dropped, so an old session's answer never reaches
// the new session's topics, and the new loop's first poll waits for that reply
// rather than running a second poll beside it. No poll goes out without a token
// and at least one topic.
//
// Subscribers are not retained: one that goes away is forgotten by
// `removeSubscriber`, and a later subscriber of its topics takes them over.
// GL thread only.

#include <string>

#include "Models/model/MessageTopic.h"
#include "engine/base/Object.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine
class Message;

class MessageManager : public engine::Object {
public:
    enum class LoopState { kIdle, kPolling, kWaiting, kStopped };

    // Made on first use; it lives until the process ends.
    static MessageManager* getInstance();
    // Ends the loop and drops the manager with its topics; no effect without one.
    static void destroyInstance();
    // Forgets `target` as the subscriber of every topic it holds; the topics stay
    // registered. No effect without a manager.
    static void removeSubscriber(engine::Object* target);

    // Subscribes one topic text with its handler on `target`.
    void subscribe(const std::string& topic, engine::Object* target, MessageFn handler);
    // Subscribes every MessageTopic of `topics` that is not registered yet, with one
    // add command for all of them, and starts the loop when none runs.
    void subscribes(engine::Array* topics);
    // Sends the remove command for a registered topic and forgets it.
    void unSubscribe(const std::string& topic);
    bool isSubscribe(const std::string& topic) const;
    // Forgets every topic, with no command to the server, and ends the loop.
    void removeAllTopic();
    // The registered topics, in the order they were subscribed (a new array).
    engine::Array* allTopic() const;
    // Starts the loop when none runs and there is a token and a topic.
    void listenMessage();

    LoopState getLoopState() const { return state_; }
    bool isPollOutstanding() const { return pollOutstanding_; }

    // ---- the replies of MessageService, and the retry timer
    void messageResult(engine::Object* reply);
    void messageFault(engine::Object* error);
    void addSubcribeResult(engine::Object* reply);
    void addSubcribeFault(engine::Object* error);
    void removeSubcribeResult(engine::Object* reply);
    void removeSubcribeFault(engine::Object* error);
    void listenForMessageFault(float dt);

    // How long a failed poll waits before the next one, in seconds of engine time.
    static constexpr float kRetryDelay = 10.0f;

private:
    MessageManager();
    ~MessageManager() override;

    bool canPoll() const;
    void sendPoll();
    // Takes the reply of the outstanding poll: true when it belongs to the loop
    // that runs; otherwise it is dropped and a loop waiting for it polls.
    bool takePollReply();
    void waitBeforeNextPoll();
    // The server ended the session: every topic is forgotten.
    void stop(int status);
    // Leaves polling or waiting for idle, without touching the outstanding poll.
    void endLoop();

    void deliverAll(engine::Array* messages);
    void deliver(Message* message);
    bool isForThisPlayer(Message* message) const;

    engine::Dictionary* topics_;  // stTopic -> MessageTopic, retained, in subscription order
    LoopState state_ = LoopState::kIdle;
    unsigned generation_ = 0;      // of the running loop, or of the last one
    unsigned pollGeneration_ = 0;  // of the loop that sent the outstanding poll
    bool pollOutstanding_ = false;

    static MessageManager* instance_;
};
