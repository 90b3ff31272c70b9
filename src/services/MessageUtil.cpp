/*
 * Subscribes the player's own push topics through MessageManager and turns each pushed body into a
 * record that changes GameData or a screen. Every handler first passes its body through `recordOf`
 * and returns when that gives none. The fight group forms a loop: its handler decides from each
 * push whether the player still belongs, then calls the same subscribe or remove methods that
 * other callers use, so the topic, the chat channel and the stored group change together.
 */
#include "services/MessageUtil.h"

#include <string>

#include "Models/JsonValue.h"
#include "Models/model/ActorBean.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/BulletinVO.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MessageTopic.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/controller/ChatController.h"
#include "game/controller/FightGroupController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "services/MessageManager.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

const char* const kTag = "MessageUtil";

constexpr int kScrollingBulletin = 3;
constexpr int kAlertBulletin = 2;
constexpr int kCurrentEventNotice = 1;
// The battle a push starts: no kind of its own, no ids, the pushed report.
constexpr int kPushedBattle = 0;

// The one place that forms this text, so that subscribing and removing name the same topic: group
// 42 gives "fightGroup.42".
std::string fightGroupTopic(int groupId) { return "fightGroup." + std::to_string(groupId); }

// The record of a message body; none for a body that makes none (a JSON null).
template <class Record>
Record* recordOf(engine::Object* body) {
    // The cast gives null for a null body as well as for an object of another class, so both end
    // as no record.
    const JsonValue* value = dynamic_cast<const JsonValue*>(body);
    return value ? Record::createWithJsonValue(value->value) : nullptr;
}

MessageTopic* topic(const std::string& text, engine::Object* target, MessageFn handler) {
    MessageTopic* made = MessageTopic::createWithStringTopic(text);
    made->addCallback(target, handler);
    return made;
}

// The flower effect of an "sfx" code, 0 for none.
int flowerOf(const std::string& sfx) {
    // The match is exact and case-sensitive: "FLOWER2" gives 2, while "flower2" or "FLOWER4" gives
    // 0.
    if (sfx == "FLOWER1") return 1;
    if (sfx == "FLOWER2") return 2;
    if (sfx == "FLOWER3") return 3;
    return 0;
}

bool namesPlayer(FightGroupVO* group, int playerId) {
    // The leader is compared apart from the members, so the answer holds whether or not the member
    // list repeats the leader. A group without a leader is still searched by its members.
    const ActorBean* leader = group->getLeader();
    if (leader && leader->getId() == playerId) return true;
    for (ActorBean* member : engine::each<ActorBean>(group->getMembers())) {
        if (member->getId() == playerId) return true;
    }
    return false;
}

}  // namespace

MessageUtil* MessageUtil::getInstance() {
    // Never freed: the topic registry holds it as a subscriber without a reference.
    static MessageUtil* instance = new MessageUtil();
    return instance;
}

// ---- subscriptions

void MessageUtil::listenMyMessage() {
    GameData* data = GameData::getInstance();
    const LeadingActorVO* actor = data->getLeadingActor();
    // The actor's id is part of two topic texts, so nothing can be subscribed before the actor is
    // known.
    if (!actor) {
        engine::androidLog(engine::kLogWarn, kTag, "no leading actor: no topic is subscribed");
        return;
    }
    _listenMessage(actor->getId());
    if (ChatController* chat = ViewManager::getInstance()->getChatController()) chat->listenChatMessage();
    if (const FightGroupVO* group = data->getFightGroup()) listenFightGroup(group->getId());
}

void MessageUtil::_listenMessage(int actorId) {
    const std::string id = std::to_string(actorId);
    engine::Array* topics = engine::Array::create();
    // For actor 7 the texts are "bulletin", "bulletin.7", "battle.start-7" and "event". The battle
    // topic joins the id with a hyphen, not a dot. Both bulletin topics share one handler, so
    // general and personal bulletins are shown alike.
    topics->addObject(topic("bulletin", this, MESSAGE_FN(MessageUtil::bulletinMessageHandler)));
    topics->addObject(topic("bulletin." + id, this, MESSAGE_FN(MessageUtil::bulletinMessageHandler)));
    topics->addObject(topic("battle.start-" + id, this, MESSAGE_FN(MessageUtil::battleMessageHandler)));
    topics->addObject(topic("event", this, MESSAGE_FN(MessageUtil::eventMessageHandler)));
    MessageManager::getInstance()->subscribes(topics);
}

void MessageUtil::listenFightGroup(int groupId) {
    MessageManager* manager = MessageManager::getInstance();
    const std::string text = fightGroupTopic(groupId);
    // `fightGroupMessageHandler` comes here on every push that keeps the player, when the topic is
    // usually registered already; then only the chat update below runs.
    if (!manager->isSubscribe(text)) {
        manager->subscribe(text, this, MESSAGE_FN(MessageUtil::fightGroupMessageHandler));
    }
    if (ChatController* chat = ViewManager::getInstance()->cachedChatController()) {
        // The arguments are the group left and the group joined, with 0 for none;
        // `removeListenFightGroup` passes them the other way round.
        chat->updateTeamMessageListen(0, groupId);
    }
}

void MessageUtil::removeListenFightGroup(int groupId) {
    MessageManager::getInstance()->unSubscribe(fightGroupTopic(groupId));
    if (ChatController* chat = ViewManager::getInstance()->cachedChatController()) {
        chat->updateTeamMessageListen(groupId, 0);
    }
}

// ---- the handlers

void MessageUtil::bulletinMessageHandler(engine::Object* body) {
    BulletinVO* bulletin = recordOf<BulletinVO>(body);
    if (!bulletin) return;
    // Null while that screen is not made: scrolling lines and flower effects are then dropped, but
    // alerts and system lines still go out.
    ScreenMsgController* messages = ViewManager::getInstance()->cachedScreenMsgController();
    const std::string& text = bulletin->getMessage();
    if (!text.empty()) {
        switch (bulletin->getMessageType()) {
            case kScrollingBulletin:
                if (messages) messages->showScrollInfo(text);
                break;
            case kAlertBulletin:
                ce::showAlert(text, LOC_TEXT("BTN_006"), nullptr, nullptr);
                break;
            default:
                GameUtil::sendSystemMessage(text);
                break;
        }
    }
    // Read apart from the text, so a bulletin with empty text and "FLOWER2" still plays effect 2,
    // and one with both shows both.
    const int flower = flowerOf(bulletin->getSfx());
    if (flower && messages) messages->showSendFlowerMsg(flower);
}

void MessageUtil::battleMessageHandler(engine::Object* body) {
    BattleReportVO* report = recordOf<BattleReportVO>(body);
    if (!report) return;
    ZQAI* ai = ZQAI::getAI();
    // Auto-play is stopped before the battle layer opens, so that it does not carry on beside the
    // pushed battle.
    if (ai->ai_isAutoFight(true)) ai->ai_StopFight_Handle();
    ZQPublicCtrl::getInstance()->doStartBattleLayer(kPushedBattle, 0, 0, report);
}

void MessageUtil::eventMessageHandler(engine::Object* body) {
    EventNoticeVO* notice = recordOf<EventNoticeVO>(body);
    if (!notice) return;
    GameData* data = GameData::getInstance();
    if (notice->getType() == kCurrentEventNotice) {
        // Stored whether or not the main screen exists; only the button update depends on the
        // screen.
        data->setEventNotice(notice);
        if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) {
            main->refreshActivityButtonState(notice);
        }
    } else if (InitialBean* bean = data->getInitialBean()) {
        // The notice itself is not stored here, so an earlier one of type 1 stays in GameData.
        bean->setCreditEventRemainTime(notice->getCountDown());
    }
}

void MessageUtil::fightGroupMessageHandler(engine::Object* body) {
    FightGroupVO* group = recordOf<FightGroupVO>(body);
    if (!group) return;
    GameData* data = GameData::getInstance();
    const LeadingActorVO* actor = data->getLeadingActor();
    // Without an actor membership cannot be judged, so the stored group and its topic are left as
    // they are.
    if (!actor) return;
    const int me = actor->getId();
    // With player 7, leader 3 and members 3 and 7, the player stays if the kicked-out id is 0 but
    // leaves if it is 7, even though still listed. The leader test comes first: a group without
    // one keeps nobody.
    const bool stays = group->getLeader() && group->getKickout() != me && namesPlayer(group, me);
    if (stays) {
        data->setFightGroup(group);
        listenFightGroup(group->getId());
    } else {
        // The id comes from the pushed record, not the stored group, so it does not depend on what
        // GameData holds.
        removeListenFightGroup(group->getId());
        data->setFightGroup(nullptr);
    }
    // Refreshed last, once the stored group has been replaced or cleared.
    if (FightGroupController* screen = ViewManager::getInstance()->cachedFightGroupController()) {
        screen->refreshView();
    }
}
