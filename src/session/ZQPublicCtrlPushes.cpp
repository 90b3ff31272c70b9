// The hub's push topics and what their messages do: the map's topics (the other
// players and what stands on the map), the player's notices (one dispatcher for
// every field) and the fights that others start, and the battle layer that
// notices and fights open and close over the map.

#include <cerrno>
#include <cstdlib>

#include "Models/JsonValue.h"
#include "Models/model/AchievementVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorPosition.h"
#include "Models/model/ActorVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/FightNoticeVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/MessageTopic.h"
#include "Models/model/NoticeVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/Rank.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/MainUIController.h"
#include "game/controller/NearbyActorController.h"
#include "game/controller/NearbyController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/BattleViewLayer.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "scenes/map/WorldMap.h"
#include "services/MessageManager.h"
#include "services/MessageUtil.h"
#include "session/SessionNodes.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using session_nodes::mapLayer;

namespace {

constexpr const char* kTimedEventPlayers = "DTS_Updata_MapRole";
constexpr const char* kInfoSound = "info";
constexpr float kFailureSeconds = 1.5f;
constexpr int kEnter = 1;
constexpr int kLeave = 3;
constexpr int kMonsterBattle = 1;

// May be null, so callers test it. It is fetched anew at each use instead of being kept, because a
// notice can update the leading actor between two calls.
LeadingActorVO* leadingActor() { return GameData::getInstance()->getLeadingActor(); }

// The body of a message as its topic's record: none for a body that is no JSON
// object (a message of the wrong shape is ignored, never read as empty fields).
template <class Record>
Record* recordOf(engine::Object* body, const char* topic) {
    JsonValue* json = dynamic_cast<JsonValue*>(body);
    if (!json || !json->value.isObject()) {
        engine::warn("ZQPublicCtrl: a %s message that is no record is ignored", topic);
        return nullptr;
    }
    return Record::createWithJsonValue(json->value);
}

// The decimal integer of a whole text; false for anything else.
bool decimalKey(const std::string& text, long long& value) {
    if (text.empty()) return false;
    // strtoll reports overflow only through errno and never resets it, so an older error would
    // otherwise reject a good number. The end pointer catches the rest: "12" ends at the
    // terminator and passes, while "12a" stops at the 'a' and fails. `value` is written even when
    // the result is false, so callers must test the result first.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// The index of the first element of `list` that is a `Record` and `matches`; -1
// for none.
template <class Record, class Matches>
long indexWhere(engine::Array* list, Matches matches) {
    if (!list) return -1;
    for (unsigned i = 0; i < list->count(); ++i) {
        // Elements of another type are passed over but still counted, so the result is an index
        // into the array itself and can be used directly to remove or replace.
        Record* listed = dynamic_cast<Record*>(list->objectAtIndex(i));
        if (listed && matches(listed)) return static_cast<long>(i);
    }
    return -1;
}

// Players are told apart by actor id alone; position and action play no part in the match.
long indexOfPlayer(engine::Array* list, int actorId) {
    return indexWhere<MapPositionVO>(list,
                                     [actorId](MapPositionVO* listed) { return listed->getActorId() == actorId; });
}

long indexOfGroup(engine::Array* list, int groupId) {
    return indexWhere<MapMonsterVO>(list, [groupId](MapMonsterVO* listed) { return listed->getId() == groupId; });
}

// Sets the figure to its maximum instead of adding to what it has, with the maximum worked out at
// the moment of the call. With both flags false the figure is left as it was.
void restoreToFull(FigureVO* figure, bool hp, bool mp) {
    if (hp) figure->setHP(addition::role::getMaxHP(figure));
    if (mp) figure->setMP(addition::role::getMaxMP(figure));
}

// Calls `fn` for each mercenary in list order. An actor without a list gives no calls, and
// elements of another type are skipped.
template <class Fn>
void eachMercenary(LeadingActorVO* actor, Fn fn) {
    engine::Array* mercenaries = actor->getMercenaries();
    if (!mercenaries) return;
    for (engine::Object* element : *mercenaries) {
        if (ActorMercenaryVO* mercenary = dynamic_cast<ActorMercenaryVO*>(element)) fn(mercenary);
    }
}

}  // namespace

// ---- the topics

void ZQPublicCtrl::doAddMessageSubscribe() {
    LeadingActorVO* actor = leadingActor();
    if (!actor || !mapInfo_) {
        engine::warn("ZQPublicCtrl: no map topics without the leading actor and the map");
        return;
    }
    MessageManager* messages = MessageManager::getInstance();
    // Both topic names contain the map id: actor 7 on map "12" listens to "map.12" and
    // "notice.7-12". They therefore have to be renewed with every change of map.
    const std::string& mapId = mapInfo_->getMapId();
    messages->subscribe(engine::formatString("map.%s", mapId.c_str()), this,
                        MESSAGE_FN(ZQPublicCtrl::onMapMessageCallBack));
    messages->subscribe(engine::formatString("notice.%d-%s", actor->getId(), mapId.c_str()), this,
                        MESSAGE_FN(ZQPublicCtrl::onNoticeMessageCallBack));
}

void ZQPublicCtrl::doRemoveMessageSubscribe() {
    LeadingActorVO* actor = leadingActor();
    if (!actor || !mapInfo_) return;
    MessageManager* messages = MessageManager::getInstance();
    // The names are rebuilt from the current actor and map, so this has to run while mapInfo_
    // still describes the map being left. Once it holds the next map, the names would no longer
    // match those subscribed and the old topics would stay.
    const std::string& mapId = mapInfo_->getMapId();
    messages->unSubscribe(engine::formatString("map.%s", mapId.c_str()));
    messages->unSubscribe(engine::formatString("notice.%d-%s", actor->getId(), mapId.c_str()));
}

void ZQPublicCtrl::doAddNoticeAndFightSubscribe() {
    LeadingActorVO* actor = leadingActor();
    if (!actor) {
        engine::warn("ZQPublicCtrl: no notice topics without the leading actor");
        return;
    }
    // These two names carry only the actor id, such as "notice.7" and "fight.7".
    // doRemoveMessageSubscribe names just the map's topics, so these stay subscribed when the map
    // changes.
    const std::string notice = engine::formatString("notice.%d", actor->getId());
    engine::log("\n\n\n\n\n\n---------->监听消息B：%s\n\n\n\n\n", notice.c_str());
    MessageManager* messages = MessageManager::getInstance();
    messages->subscribe(notice, this, MESSAGE_FN(ZQPublicCtrl::onNoticeCallBack));
    messages->subscribe(engine::formatString("fight.%d", actor->getId()), this,
                        MESSAGE_FN(ZQPublicCtrl::onFightCallBack));
}

// ---- the map's messages

void ZQPublicCtrl::onMapMessageCallBack(engine::Object* body) {
    MapPositionVO* position = recordOf<MapPositionVO>(body, "map");
    if (!position) return;
    LeadingActorVO* own = leadingActor();
    ActorVO* actor = position->getActor();
    // The player list holds only others, so the leading actor's own messages skip it. While there
    // is no leading actor, every player counts as another one.
    if (actor && (!own || actor->getId() != own->getId())) {
        if (!mapRoleList_) setMapRoleList(engine::Array::create());
        const long listed = indexOfPlayer(mapRoleList_, position->getActorId());
        // Action 3 takes the player off the list and 1 puts them on it; a leave for someone not
        // listed changes nothing. Any other value, say 2, is handled as a move: a listed player
        // gets new coordinates, and an unlisted one is added, so a player whose entry was not seen
        // still appears.
        if (position->getAction() == kLeave) {
            if (listed >= 0) mapRoleList_->removeObjectAtIndex(static_cast<unsigned>(listed));
        } else if (position->getAction() == kEnter) {
            // One entry per player: entering again replaces the old entry.
            if (listed >= 0) mapRoleList_->removeObjectAtIndex(static_cast<unsigned>(listed));
            mapRoleList_->addObject(position);
        } else if (listed >= 0) {
            // The cast needs no check because indexOfPlayer returns only indexes of elements that
            // are MapPositionVO. Just the coordinates are copied, so the entry keeps the actor
            // record it came with.
            MapPositionVO* entry = static_cast<MapPositionVO*>(mapRoleList_->objectAtIndex(static_cast<unsigned>(listed)));
            entry->setX(position->getX());
            entry->setY(position->getY());
        } else {
            mapRoleList_->addObject(position);
        }
        if (MultiLayerScene::onTimedEventMap()) {
            // Posted after the list has changed, so an observer that reads mapRoleList_ finds the
            // new state.
            engine::NotificationCenter::getInstance()->postNotification(kTimedEventPlayers);
        }
        ViewManager* screens = ViewManager::getInstance();
        // Both screens get the message itself, leaves included, and only if the view manager has
        // them cached.
        if (NearbyActorController* nearby = screens->cachedNearbyActorController()) nearby->onRefreshActor(position);
        if (NearbyController* nearby = screens->cachedNearbyController()) nearby->onRefreshActor(position);
    }
    // Outside the block above on purpose: the leading actor's own positions and messages without
    // an actor record do not belong in the list, but the map layer still has to receive them.
    if (GameLayer* layer = mapLayer()) layer->doUpdataMapPlayerOrNPC(position);
}

void ZQPublicCtrl::onNoticeMessageCallBack(engine::Object* body) {
    MapInfoVO* map = recordOf<MapInfoVO>(body, "map notice");
    if (!map) return;
    // Only the layer's status sprites follow this message; mapInfo_ keeps its lists. The MapInfo
    // change in applyNotice is the one that replaces them.
    if (GameLayer* layer = mapLayer()) layer->doSetNpcStatusSprite(map);
}

void ZQPublicCtrl::doAddMonsterToMapInfo(MapMonsterVO* group) {
    if (!mapInfo_ || !group) return;
    engine::Array* monsters = mapInfo_->getMonsters();
    if (!monsters) {
        mapInfo_->setMonsters(engine::Array::create());
        // Read back after setting, so that the group goes into the list that mapInfo_ now holds.
        monsters = mapInfo_->getMonsters();
    }
    // A group pushed again takes the place of its entry.
    const long listed = indexOfGroup(monsters, group->getId());
    if (listed >= 0) {
        monsters->replaceObjectAtIndex(static_cast<unsigned>(listed), group);
    } else {
        monsters->addObject(group);
    }
}

void ZQPublicCtrl::doRemoveMonsterByMapInfo(MapMonsterVO* group) {
    engine::Array* monsters = mapInfo_ && group ? mapInfo_->getMonsters() : nullptr;
    if (!monsters) return;
    // Removing the first match is enough for groups added through doAddMonsterToMapInfo, which
    // keeps one entry per id. A group that is not listed is ignored.
    const long listed = indexOfGroup(monsters, group->getId());
    if (listed >= 0) monsters->removeObjectAtIndex(static_cast<unsigned>(listed));
}

// ---- notices

void ZQPublicCtrl::onNoticeCallBack(engine::Object* body) {
    if (NoticeVO* notice = recordOf<NoticeVO>(body, "notice")) applyNotice(notice);
}

// Applies the changes a notice carries, one after another in the order of notice->changes(). Each
// case handles its own field, and a `break` ends only that change, so the rest of the notice still
// takes effect. The main screen may be absent, which is why `main` is tested at each use.
void ZQPublicCtrl::applyNotice(NoticeVO* notice) {
    GameData* data = GameData::getInstance();
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    for (NoticeVO::Change change : notice->changes()) {
        // The whole actor comes first, so every later field acts on the fresh one.
        LeadingActorVO* actor = leadingActor();
        // These three changes can be applied without a leading actor. The others are skipped one
        // by one, not the whole notice: with no actor, a notice holding TransmitTo and ActorMoney
        // still changes the map and drops only the money.
        if (!actor && change != NoticeVO::Change::Actor && change != NoticeVO::Change::MapInfo &&
            change != NoticeVO::Change::TransmitTo) {
            engine::warn("ZQPublicCtrl: a notice's change %d waits for no leading actor; skipped",
                         static_cast<int>(change));
            continue;
        }
        switch (change) {
            case NoticeVO::Change::Actor:
                data->updateLeadingActor(notice->getActor());
                break;
            case NoticeVO::Change::CompletedTaskIds: {
                const std::string taskId = notice->completedTaskId();
                // Without an id there is neither a tip nor a completed task to mark.
                if (taskId.empty()) break;
                tipsInfo_->addObject(engine::String::create("COMPLETED"));
                scheduleShowTips();
                if (main) main->doSetTaskCompleted(std::atoi(taskId.c_str()));
                break;
            }
            case NoticeVO::Change::MapInfo: {
                MapInfoVO* fresh = notice->getMapInfo();
                // A notice about any map but the current one is dropped, since its figures would
                // otherwise be placed on the wrong map.
                if (!mapInfo_ || fresh->getMapId() != mapInfo_->getMapId()) break;
                if (GameLayer* layer = mapLayer()) {
                    // The layer is given the fresh map together with the held one, so this must
                    // come before the setters below. After them mapInfo_ would already hold the
                    // fresh lists and the two could no longer be told apart.
                    layer->doAddNpcOrMonsterToMapByMapInfo(fresh, mapInfo_);
                    layer->doSetNpcStatusSprite(fresh);
                }
                // Four lists are taken over whole, not merged; everything else in mapInfo_ stays
                // as it was.
                mapInfo_->setMonsters(fresh->getMonsters());
                mapInfo_->setNpcs(fresh->getNpcs());
                mapInfo_->setLinks(fresh->getLinks());
                mapInfo_->setArticles(fresh->getArticles());
                break;
            }
            case NoticeVO::Change::TransmitTo: {
                const std::string mapId = notice->getTransmitTo()->getBaseMapId();
                if (mapId.empty()) break;
                // Only one target is kept: if "12" and then "15" arrive during a battle, the later
                // one wins and doRemoveBattleLayer moves the player to "15".
                // doEndBattleWithSession drops a waiting target instead.
                if (ZQAI::getAI()->getIsBattleView_Open()) {
                    // The change waits for the battle layer to close.
                    msgChangeMapId_ = mapId;
                } else {
                    doChangeMapByMapID(mapId, -1, -1, false);
                }
                break;
            }
            case NoticeVO::Change::ShowMercenary:
                if (GameLayer* layer = mapLayer()) layer->doAddFollowPlayer(notice->getShowMercenary());
                break;
            case NoticeVO::Change::FightGroup:
                data->setFightGroup(notice->getFightGroup());
                // Read back from GameData and tested, because the notice may leave no group.
                // Listening needs the group's id, while the team display is reloaded in both
                // cases.
                if (FightGroupVO* group = data->getFightGroup()) {
                    MessageUtil::getInstance()->listenFightGroup(group->getId());
                }
                if (main) main->doReLoadTeamInfo(nullptr);
                break;
            case NoticeVO::Change::InvitationMessage:
                ZQUtils::doPlayEffectMusic(kInfoSound);
                if (main) main->doAddInvitationMessage(notice->getInvitationMessage());
                break;
            case NoticeVO::Change::Email:
                // One more unread mail, whatever the number says.
                ZQUtils::doPlayEffectMusic(kInfoSound);
                GameUtil::addUnreadEmailNum(1);
                break;
            case NoticeVO::Change::Recover: {
                restoreToFull(actor, notice->restores(NoticeVO::Recovery::ActorHp),
                              notice->restores(NoticeVO::Recovery::ActorMp));
                // The mercenaries have their own pair of flags, apart from the actor's. With only
                // MercenariesHp set, each mercenary gets its own maximum HP, and its MP and the
                // actor are left alone.
                const bool hp = notice->restores(NoticeVO::Recovery::MercenariesHp);
                const bool mp = notice->restores(NoticeVO::Recovery::MercenariesMp);
                eachMercenary(actor, [&](ActorMercenaryVO* mercenary) { restoreToFull(mercenary, hp, mp); });
                break;
            }
            case NoticeVO::Change::ApprenticeStatus:
                actor->setApprenticeStatus(notice->getApprenticeStatus());
                break;
            case NoticeVO::Change::Fitness:
                LeadingActorUtil::updateFitness(notice->getFitness());
                break;
            case NoticeVO::Change::UpdateExp:
                LeadingActorUtil::updateExp(notice->getUpdateExp());
                break;
            case NoticeVO::Change::ActorMoney:
                actor->setMoney(notice->getActorMoney());
                break;
            case NoticeVO::Change::Additions:
                // The entries are keyed by figure id as text: "0" stands for the leading actor,
                // any other number for the mercenary with that id. "35" sets the values of
                // mercenary 35 and does nothing if there is none, while a key that is no number is
                // logged and skipped without stopping the other entries.
                for (const auto& entry : *notice->getAdditions()) {
                    FigureAddition* values = dynamic_cast<FigureAddition*>(entry.object);
                    long long id = 0;
                    if (!values || !decimalKey(entry.key, id)) {
                        engine::warn("ZQPublicCtrl: the additions of \"%s\" name no figure; skipped", entry.key.c_str());
                        continue;
                    }
                    if (id == 0) {
                        actor->setAddition(values);
                        continue;
                    }
                    eachMercenary(actor, [&](ActorMercenaryVO* mercenary) {
                        if (mercenary->getId() == id) mercenary->setAddition(values);
                    });
                }
                break;
            case NoticeVO::Change::ArticleChanges:
                LeadingActorUtil::updatePackByChanges(notice->getArticleChanges());
                break;
            case NoticeVO::Change::Packs:
                for (engine::Object* element : *notice->getPacks()) {
                    if (ActorPackVO* pack = dynamic_cast<ActorPackVO*>(element)) LeadingActorUtil::updateActorPack(pack);
                }
                break;
            case NoticeVO::Change::TaskArticles:
            case NoticeVO::Change::TaskMonsters: {
                // The two kinds differ only in the list they read and the text they fill. Each
                // name becomes a tip of its own.
                const bool articles = change == NoticeVO::Change::TaskArticles;
                engine::Array* names = articles ? notice->getTaskArticles() : notice->getTaskMonsters();
                for (engine::Object* element : *names) {
                    const engine::String* name = dynamic_cast<const engine::String*>(element);
                    if (!name) continue;
                    doAddTipsInfoToArray(
                        LOC_FORMAT(articles ? "M_ZQPUBLICCTRL_003" : "M_ZQPUBLICCTRL_004", name->str()));
                }
                break;
            }
            case NoticeVO::Change::SkipFightPlayback:
                // With no battle scene the request is dropped, not saved for a later battle.
                if (BattleScene* battle = BattleScene::instance()) {
                    // A battle that has started is stopped at once and both flags are cleared, so
                    // the same request cannot act twice.
                    if (isBattleStart_) {
                        isBattleStart_ = false;
                        isSkipBattle_ = false;
                        if (BattleViewLayer* view = battle->getBattleView()) view->doStopPlay(nullptr);
                    } else {
                        // The battle skips its playback when it starts.
                        isSkipBattle_ = true;
                    }
                }
                break;
            case NoticeVO::Change::Rank: {
                Rank* rank = notice->getRank();
                // The rank only ever rises here. An actor without one counts as 0; with rank 3
                // held, a pushed 2 or 3 is ignored and a 4 is set.
                const int held = actor->getRank() ? actor->getRank()->getId() : 0;
                if (held < rank->getId()) actor->setRank(rank);
                break;
            }
            case NoticeVO::Change::ClanMemberShip:
                actor->setClanMemberShip(notice->getClanMemberShip());
                break;
            case NoticeVO::Change::Achievement:
                GameUtil::showAchievementAchievedView(notice->getAchievement());
                break;
            case NoticeVO::Change::Suggestions: {
                engine::Array* codes = notice->getSuggestions();
                for (engine::Object* element : *codes) {
                    const engine::String* code = dynamic_cast<const engine::String*>(element);
                    // One code of 1 or more is enough for the sound, which plays once per notice:
                    // for "0", "2", "5" it plays at "2" and the loop ends. That `break` leaves
                    // only the loop, so the button is still refreshed with the whole list, also
                    // when no code reaches 1.
                    if (code && code->intValue() >= 1) {
                        ZQUtils::doPlayEffectMusic(kInfoSound);
                        break;
                    }
                }
                if (main) main->refreshSuggestionButtonState(codes);
                break;
            }
        }
    }
}

// ---- fights started by others

void ZQPublicCtrl::onFightCallBack(engine::Object* body) {
    FightNoticeVO* fight = recordOf<FightNoticeVO>(body, "fight");
    // Without the map's scene a fight started by others is dropped, not kept for later.
    if (!fight || !MultiLayerScene::instance()) return;
    MapMonsterVO* group = fight->getMonsters();
    if (!group) {
        engine::warn("ZQPublicCtrl: a fight notice without its monster group is ignored");
        return;
    }
    // For this answer of isStartBattle() the player gets a failure message and no battle opens.
    if (GameUtil::isStartBattle() == GameUtil::kGroupMember) {
        ce::showFailMsg(LOC_TEXT("M_GAMELAYER_010"), kFailureSeconds);
        return;
    }
    // A monster battle is identified by its group's id; it takes no PvP type and no report.
    doStartBattleLayer(kMonsterBattle, 0, group->getId(), nullptr);
}

// ---- the battle layer

void ZQPublicCtrl::doStartBattleLayer(int kind, int pvpType, int targetId, BattleReportVO* report) {
    // The layer may be missing, so each step on it is tested and the battle can open over a scene
    // without a map.
    GameLayer* layer = mapLayer();
    // Done before the checks below, so picking stops even when no battle opens after all.
    if (layer) layer->doStopPickArticles();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::warn("ZQPublicCtrl: no scene to open a battle over");
        return;
    }
    // The tag marks the one battle layer a scene may have. A fight that arrives while a battle is
    // open ends here, before the battle state, the music or the dialogs are touched.
    if (running->getChildByTag(kBattleLayerTag)) return;
    // Paired with maskCall_BattleViewClose in doRemoveBattleLayer.
    ZQAI::getAI()->maskCall_BattleViewOpen();
    if (layer) {
        // The map is halted, marked as in battle and hidden, and on devices short of memory its
        // roles are removed as well. doRemoveBattleLayer takes these steps back, so a step added
        // here needs its counterpart there.
        layer->ai_doStopMove();
        layer->setIsBattle(true);
        layer->doChangeNodeVisible(false);
        if (PlatformUtil::memoryLimited()) layer->doRemoveRoleBy512();
    }
    ZQUtils::doStopBackgroundMusic(true);
    if (ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController()) {
        messages->closeScreenMsg();
    }
    GameUtil::getInstance()->removeAllDialogView();
    if (BattleScene* battle = BattleScene::create(kind, pvpType, targetId, report)) {
        // doRemoveBattleLayer finds the battle again by this tag alone.
        running->addChild(battle, kBattleLayerZOrder, kBattleLayerTag);
    }
    WorldMap* world = WorldMap::instance();
    if (world && world->getIsBattleClose()) world->doCloseWorldMap(false);
}

// Clears the battle state held by the hub and ZQAI without touching any node, the music or the map
// layer; taking the battle off the scene is the work of doRemoveBattleLayer.
void ZQPublicCtrl::doEndBattleWithSession() {
    setIsBattleStart(false);
    setIsSkipBattle(false);
    // A map change still waiting is thrown away here, not carried out, so it cannot move the
    // player in a later session.
    msgChangeMapId_.clear();
    ZQAI::getAI()->setIsBattleView_Open(false);
    // The timer goes together with the queue it serves, so that no tip from the ended session is
    // shown afterwards.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        SCHEDULE_FN(ZQPublicCtrl::doShowTipsInfoByArray), this);
    tipsInfo_->removeAllObjects();
}

void ZQPublicCtrl::doRemoveBattleLayer() {
    ce::removeLoading();
    // Reset whether or not a battle is found below. A skip request left set would otherwise carry
    // over to the next battle.
    setIsBattleStart(false);
    setIsSkipBattle(false);
    ZQAI::getAI()->maskCall_BattleViewClose();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (engine::Node* battle = running ? running->getChildByTag(kBattleLayerTag) : nullptr) {
        if (GameLayer* layer = mapLayer()) {
            layer->setIsBattle(false);
            // Asks the same question as doStartBattleLayer, so roles are put back only where they
            // were taken away. They return before the nodes are shown again.
            if (PlatformUtil::memoryLimited()) layer->doAddRoleBy512();
            layer->doChangeNodeVisible(true);
        }
        // The battle's music has to stop before the map's own track starts again.
        ZQUtils::doStopBackgroundMusic(true);
        ZQUtils::doPlayBackgroundMusic(getCurrentBGMusic(), true, 1.0f);
        // The scene may have been the last to hold the battle, so nothing below uses it.
        battle->removeFromParent();
        if (ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController()) {
            messages->openScreenMsg();
        }
        // Tips may have gathered during the battle; they are shown now that the map is visible
        // again.
        doShowTipsInfoByArray();
    }
    // Stands outside the block above, so a waiting change is carried out even if the running scene
    // holds no battle layer.
    if (!msgChangeMapId_.empty()) {
        // The id is copied and the member cleared before the call, so the change runs once and a
        // nested call finds nothing waiting. If "15" was pushed during the battle, the player now
        // goes there with the same -1, -1 that applyNotice passes when no battle is open.
        const std::string mapId = msgChangeMapId_;
        msgChangeMapId_.clear();
        doChangeMapByMapID(mapId, -1, -1, false);
    }
}
