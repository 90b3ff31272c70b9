/*
 * Keeps a registry of topics and runs one polling loop that fetches their messages and hands them
 * to the subscribers. Subscribing registers a topic, tells the server and starts the loop. A good
 * reply is delivered and followed by the next poll; an error leads to a pause or, when the session
 * has ended, to a stop. `state_` says what the loop is doing, `pollOutstanding_` whether a poll is
 * still at the server, and `generation_` which loop is the current one. Together they keep late
 * replies from being delivered and two polls from running side by side.
 */
#include "services/MessageManager.h"

#include <optional>

#include "Models/JsonValue.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Message.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/scheduler/Scheduler.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"
#include "services/MessageService.h"

namespace {

const char* const kTag = "MessageManager";

// The statuses with which the server ends the session: the topics are gone there.
bool endsTheSession(int status) {
    // 8001 and 9000 end the session; 8999 does not and is retried after a pause.
    return status == 8001 || status >= 9000;
}

const char* textOf(engine::Object* error) {
    const engine::String* text = dynamic_cast<const engine::String*>(error);
    return text ? text->getCString() : "";
}

std::string topicOf(Message* message) {
    MessageTopic* topic = message->getTopic();
    return topic ? topic->getSTTopic() : std::string();
}

// Only these properties route a message; others are not looked at.
bool isRouting(const std::string& property) {
    return property == "actor" || property == "fightGroup";
}

// The id that the routing property must carry for this player; none when the
// player has no leading actor, or no fight group.
std::optional<long long> ownIdFor(const std::string& property) {
    GameData* data = GameData::getInstance();
    if (property == "actor") {
        const LeadingActorVO* actor = data->getLeadingActor();
        if (actor) return actor->getId();
    } else if (const FightGroupVO* group = data->getFightGroup()) {
        // Anything but "actor" lands here, so callers must ask isRouting first. A missing leading
        // actor does not fall through to the group; the result is then none.
        return group->getId();
    }
    return std::nullopt;
}

}  // namespace

MessageManager* MessageManager::instance_ = nullptr;

MessageManager::MessageManager() : topics_(engine::Dictionary::create()) {
    // Paired with the safeRelease in the destructor, so the registry lives as long as the manager.
    topics_->retain();
}

MessageManager::~MessageManager() {
    engine::safeRelease(topics_);
}

MessageManager* MessageManager::getInstance() {
    if (!instance_) instance_ = new MessageManager();
    return instance_;
}

void MessageManager::destroyInstance() {
    if (!instance_) return;
    MessageManager* manager = instance_;
    // Cleared before the teardown, so that a removeSubscriber call made during it finds no
    // manager. The loop ends before the release because a pending retry still points at this
    // object.
    instance_ = nullptr;
    manager->endLoop();
    // Replies still on their way find no one to call.
    BaseService::removeListenerEverywhere(manager);
    manager->release();
}

void MessageManager::removeSubscriber(engine::Object* target) {
    // Reads `instance_` directly, as getInstance would create a manager just because a subscriber
    // goes away.
    if (!instance_ || !target) return;
    for (const auto& entry : *instance_->topics_) {
        MessageTopic* topic = dynamic_cast<MessageTopic*>(entry.object);
        // The topic itself stays registered and polled. A later subscription to the same name
        // fills in the callback without a server command.
        if (topic && topic->getCallbackTarget() == target) topic->removeCallback();
    }
}

// ---- the registry

void MessageManager::subscribe(const std::string& topic, engine::Object* target, MessageFn handler) {
    MessageTopic* made = MessageTopic::createWithStringTopic(topic);
    made->addCallback(target, handler);
    subscribes(engine::Array::createWithObject(made));
}

void MessageManager::subscribes(engine::Array* topics) {
    if (!topics) {
        engine::warn("[MessageManager::subscribes] no topics given");
        return;
    }
    engine::Array* added = engine::Array::create();
    for (engine::Object* element : *topics) {
        MessageTopic* topic = dynamic_cast<MessageTopic*>(element);
        if (!topic) {
            engine::warn("[MessageManager::subscribes] an element that is not a topic is skipped");
            continue;
        }
        // An unknown topic is registered and announced, and a held one without a subscriber takes
        // the new callback. A held one that has a subscriber stays as it is, so the first
        // subscriber wins. Registering inside the loop also catches duplicates: from A, A, B on an
        // empty registry, A and B are announced once.
        MessageTopic* held = dynamic_cast<MessageTopic*>(topics_->objectForKey(topic->getSTTopic()));
        if (!held) {
            topics_->setObject(topic, topic->getSTTopic());
            added->addObject(topic);
        } else if (!held->hasCallback()) {
            // Its subscriber went away; the server knows the topic already.
            held->addCallback(topic->getCallbackTarget(), topic->getCallbackHandler());
        }
    }
    if (!added->empty()) {
        for (MessageTopic* topic : engine::each<MessageTopic>(added)) {
            engine::androidLog(engine::kLogDebug, kTag, "addSubcribes: %s", topic->getSTTopic().c_str());
        }
        MessageService* service = MessageService::getInstance();
        service->addCurrentListener(this, SERVICE_FN(MessageManager::addSubcribeResult),
                                    SERVICE_FN(MessageManager::addSubcribeFault));
        service->addSubcribes(added);
    }
    // Called even when nothing was added, so that a subscription restarts a loop that is idle or
    // stopped. A running loop picks up new topics with its next poll.
    listenMessage();
}

void MessageManager::unSubscribe(const std::string& topic) {
    MessageTopic* held = dynamic_cast<MessageTopic*>(topics_->objectForKey(topic));
    if (!held) {
        engine::androidLog(engine::kLogWarn, kTag, "MessageManager unSubscribe failed! unknow topic[%s]! ",
                           topic.c_str());
        return;
    }
    engine::androidLog(engine::kLogDebug, kTag, "removeSubcribe: %s", topic.c_str());
    MessageService* service = MessageService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MessageManager::removeSubcribeResult),
                                SERVICE_FN(MessageManager::removeSubcribeFault));
    // Sent while the registry still holds the topic; removing the entry first could free `held`
    // before the command reads it.
    service->removeSubcribe(held);
    // The loop is not ended here. If this was the last topic, the next sendPoll finds the registry
    // empty and goes idle.
    topics_->removeObjectForKey(topic);
}

bool MessageManager::isSubscribe(const std::string& topic) const {
    // True from the moment of subscribing, before the server has answered, and also for a topic
    // whose subscriber has gone.
    return topics_->objectForKey(topic) != nullptr;
}

void MessageManager::removeAllTopic() {
    engine::androidLog(engine::kLogDebug, kTag, "Remove all topic!!!");
    topics_->removeAllObjects();
    endLoop();
}

engine::Array* MessageManager::allTopic() const {
    engine::Array* all = engine::Array::createWithCapacity(topics_->count());
    for (const auto& entry : *topics_) all->addObject(entry.object);
    return all;
}

// ---- the loop

bool MessageManager::canPoll() const {
    return topics_->count() > 0 && GameService::getInstance()->getToken()[0] != '\0';
}

void MessageManager::listenMessage() {
    // Idle and stopped pass, so a loop that the server's status ended can start again.
    if (state_ == LoopState::kPolling || state_ == LoopState::kWaiting) return;
    if (!canPoll()) {
        if (topics_->count() > 0) {
            engine::warn("[MessageManager] no game session: the topics are polled from the next subscription");
        }
        return;
    }
    engine::androidLog(engine::kLogDebug, kTag, "===>[TDS]listen message starting...");
    // Suppose loop 1 is ended while its poll is out and a new subscription makes this 2. The late
    // reply still carries 1 in `pollGeneration_`, so takePollReply drops it and sends loop 2's
    // first poll.
    ++generation_;
    state_ = LoopState::kPolling;
    // A poll of an ended loop still at the server: its reply sends this loop's first.
    if (!pollOutstanding_) sendPoll();
    engine::androidLog(engine::kLogDebug, kTag, "===>[TDS]listen message started!");
}

void MessageManager::sendPoll() {
    // Checked for each poll, since the topics or the token may have gone since the loop started.
    // Going idle lets listenMessage start a loop later.
    if (!canPoll()) {
        state_ = LoopState::kIdle;
        engine::androidLog(engine::kLogDebug, kTag, "===>listen message stopped!");
        return;
    }
    MessageService* service = MessageService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MessageManager::messageResult),
                                SERVICE_FN(MessageManager::messageFault));
    service->listenMessage(allTopic());
    pollOutstanding_ = true;
    pollGeneration_ = generation_;
    engine::androidLog(engine::kLogDebug, kTag, "[%d]%s", static_cast<int>(topics_->count()),
                       "Message say: bubble!!!");
}

bool MessageManager::takePollReply() {
    // Cleared whichever loop the reply belongs to, before the sendPoll below can set it again.
    pollOutstanding_ = false;
    if (state_ == LoopState::kPolling && pollGeneration_ == generation_) return true;
    engine::androidLog(engine::kLogDebug, kTag, "the reply of an ended poll loop is dropped");
    // The new loop held back its first poll because of the old one. Without this call it would
    // count as polling with nothing under way.
    if (state_ == LoopState::kPolling) sendPoll();
    return false;
}

void MessageManager::messageResult(engine::Object* reply) {
    if (!takePollReply()) return;
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    // A reply that is not a GameServiceVO skips both this branch and the delivery, and the loop
    // polls on.
    if (envelope && !GameUtil::getInstance()->checkStatus(envelope)) {
        const int status = envelope->getStatus();
        if (endsTheSession(status)) {
            stop(status);
        } else {
            engine::androidLog(engine::kLogDebug, kTag, "listenMessage got error, status is %d", status);
            waitBeforeNextPoll();
        }
        return;
    }
    // Remembered because handlers run inside deliverAll. One that calls removeAllTopic and then
    // subscribes raises the generation, say from 4 to 5, and sends loop 5's poll itself; the
    // comparison below then keeps loop 4 from sending a second one.
    const unsigned loop = generation_;
    if (envelope) deliverAll(dynamic_cast<engine::Array*>(envelope->getResultData()));
    // A subscriber may have ended this loop, or started the next one, meanwhile.
    if (generation_ == loop && state_ == LoopState::kPolling && !pollOutstanding_) sendPoll();
}

void MessageManager::messageFault(engine::Object* error) {
    engine::androidLog(engine::kLogDebug, kTag, "Message Fault:%s", textOf(error));
    // A fault brings no status to judge, so the topics are kept and the poll is repeated after the
    // pause.
    if (takePollReply()) waitBeforeNextPoll();
}

void MessageManager::waitBeforeNextPoll() {
    // listenMessage returns early in this state, so a new subscription does not cut the pause
    // short.
    state_ = LoopState::kWaiting;
    engine::Scheduler::getInstance()->scheduleSelector(SCHEDULE_FN(MessageManager::listenForMessageFault), this, 0,
                                                       0, kRetryDelay, false);
}

void MessageManager::listenForMessageFault(float) {
    engine::Scheduler::getInstance()->unscheduleSelector(SCHEDULE_FN(MessageManager::listenForMessageFault), this);
    // endLoop may have left the waiting state meanwhile; a late call must not revive the loop.
    if (state_ != LoopState::kWaiting) return;
    state_ = LoopState::kPolling;
    sendPoll();
}

void MessageManager::stop(int status) {
    removeAllTopic();
    state_ = LoopState::kStopped;
    engine::androidLog(engine::kLogDebug, kTag, "listenMessage got error, status is %d", status);
    engine::androidLog(engine::kLogDebug, kTag, "===>listen message stopped!");
}

void MessageManager::endLoop() {
    if (state_ == LoopState::kWaiting) {
        engine::Scheduler::getInstance()->unscheduleSelector(SCHEDULE_FN(MessageManager::listenForMessageFault),
                                                             this);
    }
    // `pollOutstanding_` is left alone: a poll already sent is still at the server, and its reply
    // or fault clears the flag. A stopped state is kept too.
    if (state_ == LoopState::kPolling || state_ == LoopState::kWaiting) state_ = LoopState::kIdle;
}

// ---- delivery

void MessageManager::deliverAll(engine::Array* messages) {
    engine::androidLog(engine::kLogDebug, kTag, "recived message count: %d",
                       messages ? static_cast<int>(messages->count()) : 0);
    if (!messages) return;
    for (Message* message : engine::each<Message>(messages)) {
        engine::androidLog(engine::kLogDebug, kTag, "topic:%s", topicOf(message).c_str());
    }
    // If a handler empties the registry, the remaining messages find no topic in `deliver` and are
    // dropped.
    for (Message* message : engine::each<Message>(messages)) deliver(message);
}

void MessageManager::deliver(Message* message) {
    if (!isForThisPlayer(message)) return;
    // Looked up now: a subscriber called before may have removed or replaced it.
    MessageTopic* topic = dynamic_cast<MessageTopic*>(topics_->objectForKey(topicOf(message)));
    if (!topic) return;
    // Kept while its subscriber runs, which may unsubscribe it.
    topic->retain();
    topic->call(JsonValue::create(message->getBody()));
    topic->release();
}

bool MessageManager::isForThisPlayer(Message* message) const {
    const engine::Dictionary* properties = message->getProperties();
    // Without properties a message is for whoever holds the topic. Otherwise each routing property
    // present must match: with actor 12 and fightGroup 5, player 12 in group 6 does not get it.
    if (!properties) return true;
    for (const auto& entry : *properties) {
        if (!isRouting(entry.key)) continue;
        const std::optional<long long> own = ownIdFor(entry.key);
        const engine::String* text = dynamic_cast<const engine::String*>(entry.object);
        // A value that is not text counts as 0, which then has to equal the player's own id like
        // any other.
        const long long value = text ? MyUtilities::string2int64(text->str()) : 0;
        if (own && *own == value) continue;
        engine::androidLog(engine::kLogDebug, kTag, "[MESSAGE-%s]Ignore Message (%s:%lld).",
                           topicOf(message).c_str(), entry.key.c_str(), value);
        return false;
    }
    return true;
}

// ---- the topic commands' replies: logged only, the registry stays as asked

void MessageManager::addSubcribeResult(engine::Object* reply) {
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        engine::androidLog(engine::kLogDebug, kTag, "addTopic successed!");
    } else {
        engine::androidLog(engine::kLogDebug, kTag, "addTopic failed!~ status:%d",
                           envelope ? envelope->getStatus() : -1);
    }
}

void MessageManager::addSubcribeFault(engine::Object* error) {
    engine::androidLog(engine::kLogDebug, kTag, "addSubcribe Fault: %s", textOf(error));
}

void MessageManager::removeSubcribeResult(engine::Object* reply) {
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        engine::androidLog(engine::kLogDebug, kTag, "removeTopic failed!~ status:%d",
                           envelope ? envelope->getStatus() : -1);
        return;
    }
    const JsonValue* done = dynamic_cast<const JsonValue*>(envelope->getResultData());
    // Success needs a JSON boolean true; a 1 or "true" is logged as a failure.
    if (!done || !done->value.isBool() || !done->value.asBool()) {
        engine::androidLog(engine::kLogDebug, kTag, "removeTopic failed!~");
    }
}

// unSubscribe has already taken the topic out of the registry, so a fault here leaves it
// unsubscribed on this side.
void MessageManager::removeSubcribeFault(engine::Object* error) {
    engine::androidLog(engine::kLogDebug, kTag, "removeSubcribe Fault:%s", textOf(error));
}
