/*
 * Holds the session state: texts read from the configuration at construction, records handed in
 * through setters, and lookup tables, some of them built on demand. The record setters swap a
 * retained pointer, which the destructor gives back. The leading actor has no field of its own; it
 * is reached through the initial bean, so changing that bean changes what the actor-based methods
 * see. A fresh actor is copied into the held one and announced by notifications. Clearing the
 * session keeps the configuration, the game server address and the sound switches.
 */
#include "game/util/GameData.h"

#include <cstdlib>

#include "Models/JsonAdapter.h"
#include "Models/JsonObject.h"
#include "Models/model/ActorBean.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/Rank.h"
#include "Models/model/Version.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "database/GameDB.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "utils/ZQUtils.h"
#include "ces/CEUtil/CEUtil.h"

namespace {

constexpr const char* kConfigFile = "data/cfg.plist";
constexpr int kTargetNameCount = 16;

// The text of `key` in the configuration; empty, with a log line, when absent or
// not a text.
std::string configText(const engine::Dictionary* config, const char* key) {
    const engine::String* value = config ? dynamic_cast<const engine::String*>(config->objectForKey(key)) : nullptr;
    if (!value) {
        engine::warn("GameData: \"%s\" has no \"%s\"", kConfigFile, key);
        return std::string();
    }
    return value->str();
}

// "U_GAMEDATA_" followed by `number` in three digits.
std::string gameDataKey(int number) { return engine::formatString("U_GAMEDATA_%03d", number); }

}  // namespace

// In the first table slot n opens at realm 2n - 1, so slot 3 needs realm 5.
GameData::GameData()
    : mercenaryTakeConfig_{{1, 1}, {2, 3}, {3, 5}, {4, 7}},
      targetIdIconMap_{{4, "icon_gold.png"},  {5, "icon_token.png"}, {6, "icon_money.png"},
                       {15, "icon_brew.png"}, {16, "icon_nectar.png"}, {10, "icon_honour.png"}} {
    loadConfiguration();
}

// These releases match the references taken by the record setters; a new retained record needs its
// line here as well.
GameData::~GameData() {
    engine::safeRelease(initialBean_);
    engine::safeRelease(actorInfo_);
    engine::safeRelease(actorMercenary_);
    engine::safeRelease(gameUserData_);
    engine::safeRelease(fightGroup_);
    engine::safeRelease(currentPlayer_);
    engine::safeRelease(version_);
    engine::safeRelease(eventNotice_);
}

void GameData::loadConfiguration() {
    // The dictionary is autoreleased and not kept: only its texts are.
    const engine::Dictionary* config = engine::Files::getInstance()->readDictionary(kConfigFile);
    const std::string gameId = configText(config, "GAME_ID");
    // A text such as "12a" gives 12, and one without leading digits gives 0, so a malformed id
    // does not stop the load.
    gameId_ = static_cast<int>(std::strtol(gameId.c_str(), nullptr, 10));
    gameName_ = configText(config, "GAME_NAME");
    gameVersion_ = configText(config, "GAME_VERSION");
    showVersion_ = configText(config, "SHOW_VERSION");
    channelSource_ = configText(config, "CHANNEL_SOURCE");
    masterServer_ = configText(config, "MASTER_SERVER");
    userServer_ = configText(config, "USER_SERVER");
    // The slash is added here, so the configured address has to come without one. An absent key
    // leaves just "/", so a test for an empty text does not detect it.
    resourceServerUrl_ = configText(config, "RES_SERVER_URL") + "/";
    serverStatusUrl_ = configText(config, "SERVER_STATUS_URL");
    forumUrl_ = configText(config, "FORUM_URL");
    game6ForumUrl_ = configText(config, "FORUM_URL_6");
}

void GameData::setInitialBean(InitialBean* bean) { engine::assignRetained(initialBean_, bean); }
void GameData::setActorInfo(ActorInfoVO* info) { engine::assignRetained(actorInfo_, info); }
void GameData::setActorMercenary(ActorMercenaryVO* mercenary) { engine::assignRetained(actorMercenary_, mercenary); }
void GameData::setGameUserData(MSGameUserInitDataVO* data) { engine::assignRetained(gameUserData_, data); }
void GameData::setFightGroup(FightGroupVO* group) {
    // Setting the held group again ends here, so a change made inside that group does not refresh
    // the panel or the map by itself.
    if (group == fightGroup_) return;
    // Stored before the screens are told, so that code they run finds the new group through
    // getFightGroup.
    engine::assignRetained(fightGroup_, group);
    // A main screen not made yet fills its panel when it is.
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) main->doReLoadTeamInfo(nullptr);
    // The team-leader flag moves to the group's leader on the map.
    ActorBean* leader = group ? group->getLeader() : nullptr;
    MultiLayerScene* scene = MultiLayerScene::instance();
    // Without a group, a leader or a map scene the map layer is not called, though the panel above
    // has already been reloaded.
    if (leader && scene) scene->getGameLayer()->doSetPlayerTeamInfo(leader->getId());
}
void GameData::setCurrentPlayer(MSPlayerVO* player) { engine::assignRetained(currentPlayer_, player); }
void GameData::setVersion(Version* version) { engine::assignRetained(version_, version); }
void GameData::setEventNotice(EventNoticeVO* notice) { engine::assignRetained(eventNotice_, notice); }

const std::map<int, std::string>& GameData::getTargetIdNameMap() const {
    // The map is mutable because this const method fills it. Ids 1 to 16 take the texts
    // U_GAMEDATA_001 to U_GAMEDATA_016, and later calls return them without another lookup.
    if (targetIdNameMap_.empty()) {
        for (int id = 1; id <= kTargetNameCount; ++id) targetIdNameMap_[id] = LOC_TEXT(gameDataKey(id));
    }
    return targetIdNameMap_;
}

// No reference is taken for the caller: whoever keeps the actor beyond a change of the bean must
// retain it.
LeadingActorVO* GameData::getLeadingActor() const { return initialBean_ ? initialBean_->getActor() : nullptr; }

void GameData::setResourcesVersion(const std::string& json) {
    Json::Value parsed;
    JsonObject::JsonToValue(json.c_str(), parsed);
    // The value is replaced, not merged: names absent from the new text are gone, including those
    // remembered by lookups.
    resourcesVersion_ = parsed;
}

std::string GameData::getResourceVersion(const std::string& name) {
    // Indexing a JSON value that is neither an object nor null is an error, and indexing a null
    // one would turn it into an object, so the kind is tested first.
    if (!resourcesVersion_.isObject()) return std::string();
    // The non-const index operator inserts a null member for an unknown name, which is why this
    // method cannot be const.
    return json::plainText(resourcesVersion_[name]).value_or(std::string());
}

std::vector<std::string> GameData::getAllResourcesName() const {
    if (!resourcesVersion_.isObject()) return {};
    return resourcesVersion_.getMemberNames();
}

namespace {

// Stores a changed sound switch under `key`; false when it did not change.
bool storeSwitch(bool& held, bool on, const char* key) {
    if (held == on) return false;
    held = on;
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setBoolForKey(key, on);
    settings->flush();
    return true;
}

}  // namespace

// The music call does not depend on what storeSwitch returns. Loading a stored false at launch
// equals the initial value, so nothing is written, yet the music is still told to stop.
void GameData::setBackgroundMusicFlag(bool on) {
    storeSwitch(backgroundMusic_, on, "BackgroundMusic");
    if (on) {
        ZQUtils::doRePlayBackgroundMusic();
    } else {
        ZQUtils::doStopBackgroundMusic(false);
    }
}

void GameData::setSoundEffectFlag(bool on) {
    storeSwitch(soundEffect_, on, "SoundEffect");
    ce::setCEcomponentSoundEffect(on);
}

void GameData::updateLeadingActor(LeadingActorVO* fresh) {
    LeadingActorVO* held = getLeadingActor();
    // Passing the held actor itself posts nothing, so a caller that changed it in place has to
    // announce the change on its own.
    if (!held || !fresh || fresh == held) return;
    const ActorLevel* heldLevel = held->getLevel();
    const ActorLevel* freshLevel = fresh->getLevel();
    // Worked out before the copy, because afterwards both actors would show the same level. Going
    // from 20 to 21 counts as a rise; an equal, lower or missing level does not.
    const bool levelRose = heldLevel && freshLevel && heldLevel->getLevel() < freshLevel->getLevel();
    fresh->copyPropertiesTo(held);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Both notifications follow the copy, so observers already read the new values, and the
    // level-up is announced before the general update.
    if (levelRose) center->postNotification("NFN_LEADINGACTOR_LEVEL_UP");
    center->postNotification("NFN_LEADINGACTOR_UPDATED", held);
}

// The records go through their setters so that the held references are released. Clearing a held
// fight group also reloads the team panel, and so comes before the controllers are purged; by then
// the initial bean is gone, so panel code asking for the leading actor gets none. The user data,
// version and event notice records stay.
void GameData::clearData() {
    suggestionData_.clear();
    setInitialBean(nullptr);
    setActorInfo(nullptr);
    setActorMercenary(nullptr);
    setFightGroup(nullptr);
    setCurrentPlayer(nullptr);
    setMapEntered(false);
    GameDB::getInstance()->clearCache();
    GameService::getInstance()->resetToken();
    ViewManager::getInstance()->purgeControllers(false);
}

// The codes change the held set and do not replace it: with 5 held, the texts "7", "-5" and "0"
// leave only 7. Adding a code twice or removing one that is not held has no effect.
void GameData::updateSuggestions(engine::Array* codes) {
    if (!codes) return;
    for (unsigned i = 0; i < codes->count(); ++i) {
        const engine::String* text = dynamic_cast<const engine::String*>(codes->objectAtIndex(i));
        if (!text) return;
        // A text without a leading number reads as 0 and is passed over in the same way as "0".
        const long code = std::strtol(text->getCString(), nullptr, 10);
        if (code > 0) {
            suggestionData_.insert(static_cast<int>(code));
        } else if (code < 0) {
            suggestionData_.erase(static_cast<int>(-code));
        }
    }
}

const std::map<std::string, std::string>& GameData::getDailyTaskCodeName() {
    if (dailyTaskCodeName_.empty()) {
        static const std::pair<const char*, int> kTasks[] = {
            {"ONLINE", 17},      {"ARENA", 19},        {"FBZBY", 20},     {"BOUNTY", 21},  {"RECRUIT", 22},
            {"CULTIVATION", 26}, {"RARE_MONSTER", 37}, {"SOLO_HERO", 38}, {"PRACTICE", 39},
        };
        // The number beside a code selects its text: ONLINE with 17 takes U_GAMEDATA_017.
        for (const auto& task : kTasks) dailyTaskCodeName_[task.first] = LOC_TEXT(gameDataKey(task.second));
    }
    return dailyTaskCodeName_;
}

const std::map<long long, std::string>& GameData::getLocalNotifications() {
    const LeadingActorVO* actor = getLeadingActor();
    // A filled map is returned as it is, so a level gained later does not change the reminders.
    if (!localNotifications_.empty() || !actor) return localNotifications_;
    const ActorLevel* level = actor->getLevel();
    if (!level || level->getLevel() < 21) {
        // The keys are times of day: 32400 is 9:00, 45000 is 12:30, 64800 is 18:00, 72000 is 20:00
        // and 78600 is 21:50.
        localNotifications_ = {{32400, LOC_TEXT(gameDataKey(29))}, {45000, LOC_TEXT(gameDataKey(30))},
                               {64800, LOC_TEXT(gameDataKey(31))}, {72000, LOC_TEXT(gameDataKey(32))},
                               {78600, LOC_TEXT(gameDataKey(33))}};
    } else {
        const Rank* rank = actor->getRank();
        static const int kEveningTexts[] = {31, 32, 30};
        size_t pick = 0;
        // The evening text is drawn once, when the map is built. The 3 must match the length of
        // kEveningTexts, since the pick indexes it directly.
        engine::Random::pickIndex(3, pick);
        const int evening = kEveningTexts[pick];
        // At 11:00 an actor with a rank id of 1 or more gets text 34, any other text 35.
        localNotifications_ = {{39600, LOC_TEXT(gameDataKey(rank && rank->getId() >= 1 ? 34 : 35))},
                               {64800, LOC_TEXT(gameDataKey(evening))},
                               {78600, LOC_TEXT(gameDataKey(36))}};
    }
    return localNotifications_;
}
