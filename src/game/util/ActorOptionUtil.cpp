/*
 * Builds the menu of actions a player can take towards another actor and carries out the one that
 * is touched. Opening the menu remembers the record, actor id and name it was opened for, and a
 * touch then either opens a screen or sends a server command about them. A command takes a copy of
 * that context along in a RequestListener, so its reply is handled for the actor it was sent for,
 * even when another menu has been opened meanwhile. The reply handlers first let judged() decide
 * on the status, then show a message and bring the screens that are open into line. Screens that
 * are closed are left alone.
 */
#include "game/util/ActorOptionUtil.h"

#include <algorithm>
#include <utility>

#include "Models/JsonAdapter.h"
#include "Models/model/ActorApprenticesVO.h"
#include "Models/model/ActorBean.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorVO.h"
#include "Models/model/BuddyVO.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/ClanWaitingListVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/Realm.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/controller/AchievementController.h"
#include "game/controller/ApprenticeController.h"
#include "game/controller/ChatController.h"
#include "game/controller/ClanApproveController.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ClanMemberController.h"
#include "game/controller/FansController.h"
#include "game/controller/FollowersController.h"
#include "game/controller/MasterController.h"
#include "game/controller/PresentFlowerController.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

const char* const kTag = "ActorOptionUtil";

// Clan rights bits, read bit by bit from the unsigned mask.
constexpr unsigned kRightAppoint = 0x40;
constexpr unsigned kRightExpel = 0x10;
// Clan roles count downwards in power: 1 leads and 5 is the lowest, so a larger number means a
// lower rank in the comparisons below.
constexpr int kClanLead = 1;
constexpr int kLowestClanRole = 5;
constexpr int kAppointMenuDepth = 50;
// A fight group holds at most four.
constexpr unsigned kFullFightGroup = 4;
// Apprenticeship: a master from level 30, an apprentice from 10 to 29.
constexpr int kMasterLevel = 30;
constexpr int kApprenticeMinLevel = 10;
constexpr int kApprenticeMaxLevel = 29;
constexpr int kFightGroupRealm = 2;
// The battle against another player on the map.
constexpr int kPvpBattle = 2;
constexpr int kPvpKind = 1;
// Fans' relationships after a follow and after an unfollow.
constexpr int kMutualFollow = 3;
constexpr int kFanOnly = 2;
constexpr int kOnline = 1;

// Statuses with their own message.
constexpr int kStatusAlready = 8020;
constexpr int kStatusLimit = 8032;
constexpr int kStatusNotAllowed = 8094;
constexpr int kStatusGroupFull = 8048;
constexpr int kStatusNoGroup = 8028;
constexpr int kStatusInOtherGroup = 8057;
constexpr int kStatusOffline = 8024;

// No role means no rights. The bits are independent: rights of 0x50 hold both 0x40 and 0x10, so
// such a role may appoint and expel, while 0x10 alone may only expel.
bool hasRight(const ClanRole* role, unsigned bit) {
    return role && (static_cast<unsigned>(role->getRights()) & bit) != 0;
}

// A screen's controller when it is made and its view stands in the scene.
template <class Controller>
Controller* openScreen(Controller* controller) {
    return isOpen(controller) ? controller : nullptr;
}

LeadingActorVO* me() { return GameData::getInstance()->getLeadingActor(); }

// Gives 0 while the leading actor or his realm is missing, which keeps the realm-bound menu
// entries out.
int myRealm() {
    const LeadingActorVO* actor = me();
    const Realm* realm = actor ? actor->getRealm() : nullptr;
    return realm ? realm->getId() : 0;
}

// Gives 0 when the level is unknown. That lies below the apprentice range, so apprenticeAge() is
// then false.
int myLevel() {
    const LeadingActorVO* actor = me();
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

// The -1 for a missing leading actor is the same marker for "no actor" that actorId_ uses.
int myId() {
    const LeadingActorVO* actor = me();
    return actor ? actor->getId() : -1;
}

ClanMemberVO* myMembership() {
    LeadingActorVO* actor = me();
    return actor ? actor->getClanMemberShip() : nullptr;
}

// Both ends count: levels 10 and 29 pass, 9 and 30 do not.
bool apprenticeAge() { return myLevel() >= kApprenticeMinLevel && myLevel() <= kApprenticeMaxLevel; }

// False for no group and for a group without a leader, so callers that treat "no group"
// differently have to test for it themselves.
bool leadsGroup(const FightGroupVO* group) {
    const ActorBean* leader = group ? group->getLeader() : nullptr;
    return leader && leader->getId() == myId();
}

// The membership's own id of a clan member record; -1 for none or another record.
int _getClanMemberID(engine::Object* record) {
    // This is the id of the membership, not of the actor behind it. Clan commands such as
    // expelling and appointing are addressed with it, while actorId_ holds the actor's id.
    const auto* member = dynamic_cast<ClanMemberVO*>(record);
    return member ? member->getId() : -1;
}

// The whole number a basic result holds (a JSON number or a text of one); 0 for none.
int resultNumber(const GameServiceVO* reply) {
    const auto* text = dynamic_cast<const engine::String*>(reply ? reply->getResultData() : nullptr);
    if (!text) return 0;
    Json::Value value;
    // Three forms end up as a number: a bare JSON 12 goes through asInt, a JSON text "12" is
    // unpacked and then converted, and a reply that does not parse as JSON is converted from its
    // raw text.
    if (!json::parse(text->str(), value)) return MyUtilities::string2int(text->str());
    return json::isString(value) ? MyUtilities::string2int(json::asString(value)) : json::asInt(value);
}

// The text a basic result holds when it is a JSON text.
bool resultText(const GameServiceVO* reply, std::string& out) {
    const auto* text = dynamic_cast<const engine::String*>(reply ? reply->getResultData() : nullptr);
    Json::Value value;
    // On false `out` keeps what it held before, so a caller must look at the return value before
    // using it.
    if (!text || !json::parse(text->str(), value) || !json::isString(value)) return false;
    out = json::asString(value);
    return true;
}

std::string clanNameOf(const ClanWaitingListVO* application) {
    const ClanVO* clan = application->getClan();
    return clan ? clan->getName() : std::string();
}

std::string applicantNameOf(const ClanWaitingListVO* application) {
    const ActorBean* actor = application->getActor();
    return actor ? actor->getName() : std::string();
}

// The title of an appointed clan role, "" for none.
std::string roleTitle(int role) {
    static const char* const kTitles[] = {"OPTION_BTN_024", "OPTION_BTN_025", "OPTION_BTN_026", "OPTION_BTN_027",
                                          "OPTION_BTN_028"};
    // Roles 1 to 5 map to indexes 0 to 4. The range test comes first because role 0, the value
    // after a finished appointment, would otherwise read before the array.
    return role >= kClanLead && role <= kLowestClanRole ? LOC_TEXT(kTitles[role - 1]) : std::string();
}

// Removes the first entry of `list` for which `matches` holds; false when none did.
template <class Record, class Matches>
bool removeFirst(engine::Array* list, Matches&& matches) {
    // Entries that are not a Record are skipped, not treated as the end of the list. The loop
    // returns straight after the removal, because the remaining entries then move up and both the
    // index and the count would be out of step.
    if (!list) return false;
    for (unsigned i = 0; i < list->count(); ++i) {
        auto* record = dynamic_cast<Record*>(list->objectAtIndex(i));
        if (record && matches(record)) {
            list->removeObjectAtIndex(i);
            return true;
        }
    }
    return false;
}

// The fans list's entry of that buddy gets the relationship; the search stops at the
// first entry that is no BuddyVO.
void setFanRelationship(int buddyId, int relationship) {
    // The relationship is patched in the list of an open fans screen; with the screen closed there
    // is nothing to update here.
    FansController* fans = openScreen(ViewManager::getInstance()->cachedFansController());
    if (!fans) return;
    for (engine::Object* entry : engine::each<engine::Object>(fans->getBuddyVOs())) {
        auto* buddy = dynamic_cast<BuddyVO*>(entry);
        if (!buddy) return;
        if (buddy->getBuddyId() == buddyId) {
            buddy->setRelationship(relationship);
            return;
        }
    }
}

void updateClanApproveView(const ClanWaitingListVO* application) {
    ClanApproveController* screen = openScreen(ViewManager::getInstance()->cachedClanApproveController());
    if (!screen) return;
    const int id = application->getId();
    removeFirst<ClanWaitingListVO>(screen->getClanWaitingListVOs(),
                                   [id](const ClanWaitingListVO* entry) { return entry->getId() == id; });
    // The rows behind the removed one have moved up by one, so an index touched earlier would now
    // point at a different application. It is reset before the view is drawn again.
    screen->setTouchedIdx(-1, false);
    screen->refreshView();
}

}  // namespace

// ---- one command's context, the listener of its reply

class ActorOptionUtil::RequestListener : public engine::Object {
public:
    // The data pointer in the request is a plain one, so the listener takes its own reference. The
    // utility may forget the record as soon as another menu opens, while the reply still needs it.
    RequestListener(ActorOptionUtil* owner, ResultFn handler, Request request)
        : owner_(owner), handler_(handler), request_(std::move(request)) {
        if (request_.data) request_.data->retain();
    }
    ~RequestListener() override {
        // The registration goes first, so that no service can call a listener whose record has
        // already been released.
        BaseService::removeListenerEverywhere(this);
        engine::safeRelease(request_.data);
    }

    // The owner lets the listener go only after the handler ran.
    void onResult(engine::Object* reply) {
        (owner_->*handler_)(request_, dynamic_cast<GameServiceVO*>(reply));
        // This gives up the reference held since `new` and can destroy the listener, so it must
        // stay the last statement; touching a member after it would read freed memory. The same
        // holds in onFault.
        owner_->finished(this);
    }
    // A fault never reaches the command's handler: the error is shown and the listener is let go,
    // leaving lists and fields as they were.
    void onFault(engine::Object* error) {
        owner_->invokeServerFalut(error);
        owner_->finished(this);
    }

private:
    ActorOptionUtil* owner_;  // the singleton, which outlives its requests
    ResultFn handler_;
    // Holds its own reference to request_.data, taken in the constructor and given back in the
    // destructor.
    Request request_;
};

ActorOptionUtil::~ActorOptionUtil() {
    // Commands still waiting for a reply are dropped here. Releasing a listener runs its
    // destructor, which takes it off the services, so no late reply calls into the destroyed
    // utility.
    for (RequestListener* listener : pending_) listener->release();
    engine::safeRelease(actorData_);
}

void ActorOptionUtil::setActorData(engine::Object* record) { engine::assignRetained(actorData_, record); }

// Sets the three fields together so that id and name always belong to the remembered record. An id
// of -1 stands for no actor and stops the commands that need one.
void ActorOptionUtil::remember(engine::Object* record, int actorId, const std::string& name) {
    setActorData(record);
    actorId_ = actorId;
    setActorName(name);
}

// Sends one command. `send` is called once, with the service, and should do no more than issue the
// request; `handler` runs when a reply comes in. `plainLoading` chooses which of the two waiting
// displays appears, and judged() takes it away again.
template <class Send>
void ActorOptionUtil::sendCommand(ResultFn handler, bool plainLoading, Send&& send) {
    if (plainLoading) {
        ce::showLoading();
    } else {
        ce::showLoadingMsg("");
    }
    // The context is copied at this moment, so whatever the handler needs, appointedRole_
    // included, must be set before sendCommand is called. The values are listed in the order of
    // Request's fields.
    auto* listener = new RequestListener(this, handler, Request{actorData_, actorName_, actorId_, appointedRole_});
    // The listener must be in pending_ before a reply can arrive, since finished() releases just
    // those it finds there.
    pending_.push_back(listener);
    GameService* service = GameService::getInstance();
    // Registering comes before sending, so that the request goes out with its listener already in
    // place.
    service->addCurrentListener(listener, SERVICE_FN(RequestListener::onResult), SERVICE_FN(RequestListener::onFault));
    send(service);
}

void ActorOptionUtil::finished(RequestListener* listener) {
    auto found = std::find(pending_.begin(), pending_.end(), listener);
    // A listener that is not in the list is left untouched, so each one is released once at most.
    if (found == pending_.end()) return;
    pending_.erase(found);
    listener->release();
}

// ---- building the menu

void ActorOptionUtil::showRoleOptionWithType(int type, engine::Object* record) {
    // This has to run first: it fills both options_ and actorName_, which the prompt is made from.
    _updataWithType(type, record);
    if (ce::CEOptionPrompt* menu = ce::showOption(options_, actorName_)) {
        menu->setTarget(this, MENU_FN(ActorOptionUtil::onOptionItemTouched));
    }
}

void ActorOptionUtil::_updataWithType(int type, engine::Object* record) {
    // The record handed over may be the one remembered from the last opening, held
    // by nothing else: keep it alive while the previous one is forgotten.
    if (record) record->retain();
    // Gives the extra reference back when the function ends, whichever case of the switch it
    // leaves by. By then remember() has taken a reference of its own if the record was of the
    // expected type.
    struct Release {
        engine::Object* held;
        ~Release() { engine::safeRelease(held); }
    } release{record};
    // Forgets the previous actor before the switch. If the record turns out to be of another type,
    // the menu thus has no actor at all instead of acting on the last one.
    remember(nullptr, -1, "");
    options_.clear();
    // Adds the entry with its localized title. at() throws for an id that is not in the table, so
    // a new option needs a row here as well as a case in onOptionItemTouched.
    auto add = [this](int id) {
        static const std::map<int, const char*> kTitles = {
            {kViewInfo, "OPTION_BTN_001"},         {kViewAchievements, "OPTION_BTN_029"},
            {kPrivateChat, "OPTION_BTN_002"},      {kWriteMail, "OPTION_BTN_003"},
            {kInviteFightGroup, "OPTION_BTN_017"}, {kApplyApprentice, "OPTION_BTN_018"},
            {kExpelApprentice, "OPTION_BTN_015"},  {kDesertMaster, "OPTION_BTN_016"},
            {kFollow, "OPTION_BTN_011"},           {kUnfollow, "OPTION_BTN_014"},
            {kAttack, "OPTION_BTN_019"},           {kAdmire, "OPTION_BTN_012"},
            {kGiveFlowers, "OPTION_BTN_013"},      {kApproveApplication, "OPTION_BTN_022"},
            {kDeclineApplication, "OPTION_BTN_023"}, {kAppoint, "OPTION_BTN_020"},
            {kExpelMember, "OPTION_BTN_021"},      {1018, "OPTION_BTN_024"},
            {1019, "OPTION_BTN_025"},              {1020, "OPTION_BTN_026"},
            {1021, "OPTION_BTN_027"},              {1022, "OPTION_BTN_028"},
        };
        options_[id] = LOC_TEXT(kTitles.at(id));
    };
    // The common entries, from which the cases below take away or to which they add. An unknown
    // type ends up with exactly these six.
    for (int id : {kViewInfo, kViewAchievements, kWriteMail, kFollow, kAdmire, kGiveFlowers}) add(id);

    switch (type) {
        case kFollowed: {
            options_.erase(kFollow);
            if (auto* buddy = dynamic_cast<BuddyVO*>(record)) {
                remember(buddy, buddy->getBuddyId(), buddy->getBuddyName());
                if (buddy->getStatus() == kOnline) add(kPrivateChat);
            }
            // Offered even when the record is no BuddyVO. The id is then still -1, and touching
            // the entry does nothing.
            add(kUnfollow);
            break;
        }
        case kFans: {
            auto* buddy = dynamic_cast<BuddyVO*>(record);
            if (!buddy) break;
            remember(buddy, buddy->getBuddyId(), buddy->getBuddyName());
            // Relationships 1 and 3 take the follow entry out; with 2, the value set after an
            // unfollow, it stays.
            if (buddy->getRelationship() == 1 || buddy->getRelationship() == kMutualFollow) options_.erase(kFollow);
            if (buddy->getStatus() == kOnline) add(kPrivateChat);
            break;
        }
        case kApprentices:
        case kGraduates:
        case kMasters: {
            auto* bond = dynamic_cast<ActorApprenticeship*>(record);
            // Graduates without a usable record keep the common entries. The other two types go on
            // and still get their own entry below, which does nothing when touched because the id
            // is -1.
            if (!bond && type == kGraduates) break;
            if (bond) {
                const ActorBean* actor = bond->getActor();
                remember(bond, actor ? actor->getId() : -1, actor ? actor->getName() : std::string());
                if (bond->getStatus() == kOnline) add(kPrivateChat);
            }
            if (type == kApprentices) add(kExpelApprentice);
            if (type == kMasters) add(kDesertMaster);
            break;
        }
        case kNearby: {
            auto* actor = dynamic_cast<ActorVO*>(record);
            if (actor) remember(actor, actor->getId(), actor->getName());
            add(kPrivateChat);
            if (myRealm() >= kFightGroupRealm) {
                const FightGroupVO* group = GameData::getInstance()->getFightGroup();
                // Inviting is open to a player without a group, or to the leader of one; an
                // ordinary member does not get the entry.
                if (!group || leadsGroup(group)) add(kInviteFightGroup);
                // Both sides must fit: at own level 20, an actor of level 35 can be asked to be
                // the master, one of level 29 cannot.
                if (actor && actor->getLevel() >= kMasterLevel && apprenticeAge()) add(kApplyApprentice);
            }
            if (!LeadingActorUtil::inCity() && !LeadingActorUtil::inFBZBY() && !ZQAI::getAI()->ai_isAutoFight(true)) {
                add(kAttack);
            }
            break;
        }
        case kClanMembers: {
            auto* member = dynamic_cast<ClanMemberVO*>(record);
            if (member) remember(member, member->getActorId(), member->getActorName());
            add(kPrivateChat);
            const ClanMemberVO* mine = myMembership();
            if (mine && member) {
                const ClanRole* myRole = mine->getRole();
                const ClanRole* theirRole = member->getRole();
                const int myRank = myRole ? myRole->getId() : 0;
                const int theirRank = theirRole ? theirRole->getId() : 0;
                // Acting on a member takes the right and a rank at least as high as his. With own
                // rank 2, a member of rank 3 or 2 passes and the leader, rank 1, does not. A
                // member without a role counts as 0 and so gets neither entry from a player of
                // rank 1 or lower.
                if (hasRight(myRole, kRightAppoint) && theirRank >= myRank) add(kAppoint);
                if (hasRight(myRole, kRightExpel) && theirRank >= myRank) add(kExpelMember);
            }
            break;
        }
        case kClanApplications: {
            if (auto* application = dynamic_cast<ClanWaitingListVO*>(record)) {
                const ActorBean* actor = application->getActor();
                remember(application, actor ? actor->getId() : -1, actor ? actor->getName() : std::string());
            } else {
                ENGINE_ASSERT(false, "a clan application's menu needs a ClanWaitingListVO");
            }
            add(kPrivateChat);
            add(kApproveApplication);
            add(kDeclineApplication);
            break;
        }
        case kChat: {
            auto* line = dynamic_cast<ChatMessageVO*>(record);
            if (!line) break;
            remember(line, line->getSenderId(), line->getSenderName());
            // The chat menu is built anew instead of extended, which leaves out writing mail. This
            // happens after the type check, so a record that is no ChatMessageVO keeps the common
            // entries.
            options_.clear();
            for (int id : {kPrivateChat, kViewInfo, kViewAchievements, kFollow, kAdmire, kGiveFlowers}) add(id);
            // Unlike the menu for nearby actors, this tests just the player's own realm and level,
            // not the level of the sender.
            if (myRealm() >= kFightGroupRealm && apprenticeAge()) add(kApplyApprentice);
            break;
        }
        default:
            break;
    }
}

// Opens the second menu, with the roles the player may hand out. It is added to the running scene
// here, but the caller has to set its target. Without the right to appoint the list of entries is
// empty.
ce::CEOptionPrompt* ActorOptionUtil::_showAppointOption() {
    std::map<int, std::string> entries;
    const ClanMemberVO* mine = myMembership();
    const ClanRole* role = mine ? mine->getRole() : nullptr;
    if (hasRight(role, kRightAppoint)) {
        // A member appoints to his own rank and below.
        for (int rank = std::max(role->getId(), kClanLead); rank <= kLowestClanRole; ++rank) {
            entries[kAppointRole1 + rank - 1] = roleTitle(rank);
        }
    }
    ce::CEOptionPrompt* menu = ce::CEOptionPrompt::createWithTitles(entries, "button_003_normal.png",
                                                                   "button_003_hl.png", "bg_rect_004.png",
                                                                   actorName_, ce::kCEButtonTypeNormal);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (menu && scene) scene->addChild(menu, kAppointMenuDepth);
    return menu;
}

// ---- a choice

void ActorOptionUtil::onOptionItemTouched(engine::Object* sender) {
    // Serves both the main menu and the appointment menu: the tag of the touched item is the
    // option's id. The remembered actor stays the same between the two, so the appointment goes to
    // the member the first menu was opened for.
    const auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    ViewManager* screens = ViewManager::getInstance();
    const int id = actorId_;
    switch (item->getTag()) {
        case kViewInfo:
            if (id == -1) return;
            if (RoleInfoController* info = screens->getRoleInfoController()) info->getActorInfoById(id);
            break;
        case kViewAchievements: {
            MyTabbar* tabbar = screens->createTabbar(kTabbarAchievement);
            if (AchievementController* achievements = screens->actorAchievementController(id)) {
                TMView::getInstance()->showView(tabbar, achievements->getView());
            }
            break;
        }
        case kPrivateChat:
            if (ChatController* chat = screens->getChatController()) chat->switchToPrivateChat(id, actorName_);
            break;
        case kWriteMail:
            sendEmail(actorData_);
            break;
        case kInviteFightGroup:
            // The id goes on unchecked, because inviteFightGroup() tests it itself after looking
            // at the size of the group.
            inviteFightGroup(id);
            break;
        case kApplyApprentice:
            if (id == -1) return;
            sendCommand(&ActorOptionUtil::applyApprenticeResult, true,
                        [id](GameService* game) { game->applyApprentice(id); });
            break;
        case kExpelApprentice:
            if (id == -1) return;
            sendCommand(&ActorOptionUtil::expelApprenticeResult, true,
                        [id](GameService* game) { game->expelApprentice(id); });
            break;
        case kDesertMaster:
            if (id == -1) return;
            sendCommand(&ActorOptionUtil::desertMasterResult, true, [id](GameService* game) { game->desertMaster(id); });
            break;
        case kFollow:
            if (id == -1) return;
            sendCommand(&ActorOptionUtil::followResult, false, [id](GameService* game) { game->follow(id); });
            break;
        case kUnfollow:
            if (id == -1) return;
            sendCommand(&ActorOptionUtil::unfollowResult, false, [id](GameService* game) { game->unfollow(id); });
            break;
        case kAttack:
            slaughter(dynamic_cast<ActorVO*>(actorData_));
            break;
        case kAdmire:
            if (id == -1) return;
            sendCommand(&ActorOptionUtil::admireResult, false, [id](GameService* game) { game->admire(id); });
            break;
        case kGiveFlowers:
            if (PresentFlowerController* flowers = screens->getPresentFlowerController()) {
                flowers->setTargetId(id);
                showDialog(flowers->getView(), true);
            }
            break;
        case kApproveApplication: {
            auto* application = dynamic_cast<ClanWaitingListVO*>(actorData_);
            if (!application) {
                ENGINE_ASSERT(false, "an approval needs a ClanWaitingListVO");
                return;
            }
            // Approving needs both the application's id and the applicant's. Declining below uses
            // just the application's id and therefore has no such test.
            if (id == -1) return;
            const int applicationId = application->getId();
            sendCommand(&ActorOptionUtil::approveClanApplicationResult, false,
                        [applicationId, id](GameService* game) { game->approveClanApplication(applicationId, id); });
            break;
        }
        case kDeclineApplication: {
            auto* application = dynamic_cast<ClanWaitingListVO*>(actorData_);
            if (!application) {
                ENGINE_ASSERT(false, "a decline needs a ClanWaitingListVO");
                return;
            }
            const int applicationId = application->getId();
            sendCommand(&ActorOptionUtil::declineClanApplicationResult, false,
                        [applicationId](GameService* game) { game->declineClanApplication(applicationId); });
            break;
        }
        case kAppoint:
            if (ce::CEOptionPrompt* menu = _showAppointOption()) {
                menu->setTarget(this, MENU_FN(ActorOptionUtil::onOptionItemTouched));
            }
            break;
        case kExpelMember: {
            // The command wants the id of the membership, so it is taken from the record and not
            // from actorId_.
            const int memberId = _getClanMemberID(actorData_);
            if (memberId == -1) return;
            sendCommand(&ActorOptionUtil::expelClanMemberResult, false,
                        [memberId](GameService* game) { game->expelClanMember(memberId); });
            break;
        }
        case kAppointRole1: {
            const ClanMemberVO* mine = myMembership();
            const ClanRole* role = mine ? mine->getRole() : nullptr;
            // A leader who appoints another leader is asked to confirm first. For anybody else the
            // callback is called directly with 1, as if the question had been accepted; it ignores
            // the prompt, so a null one will do.
            if (role && role->getId() == kClanLead) {
                ce::showAlert(LOC_FORMAT("U_ACTOROPTION_001", mine->getClanName()), LOC_TEXT("BTN_053"),
                              LOC_TEXT("BTN_006"), this, ALERT_FN(ActorOptionUtil::onSureAppointShaikhAlert));
            } else {
                onSureAppointShaikhAlert(nullptr, 1);
            }
            break;
        }
        case 1019:
        case 1020:
        case 1021:
        case kAppointRole5:
            // The menu gives role r the tag kAppointRole1 + r - 1. Subtracting kExpelMember yields
            // r again as long as kExpelMember is the value just before kAppointRole1, so the two
            // must stay neighbours.
            appoint(item->getTag() - kExpelMember);
            break;
        default:
            break;
    }
}

void ActorOptionUtil::onSureAppointShaikhAlert(ce::CEAlertPrompt*, int index) {
    // Index 1 is the accepting button; any other choice ends here without a command.
    if (index == 1) appoint(kClanLead);
}

void ActorOptionUtil::appoint(int role) {
    const int memberId = _getClanMemberID(actorData_);
    if (memberId == -1) {
        ENGINE_ASSERT(false, "an appointment needs a ClanMemberVO");
        return;
    }
    // Must come before sendCommand(), which copies the role into the request; the reply takes the
    // title for its message from there.
    appointedRole_ = role;
    sendCommand(&ActorOptionUtil::appointClanRoleResult, false,
                [memberId, role](GameService* game) { game->appointClanRole(memberId, role); });
}

// Takes the addressee's name from the record, whichever of the five types it is. Any other record,
// or none, opens the mail view with an empty name.
void ActorOptionUtil::sendEmail(engine::Object* record) {
    std::string name;
    if (const auto* actor = dynamic_cast<ActorVO*>(record)) {
        name = actor->getName();
    } else if (const auto* buddy = dynamic_cast<BuddyVO*>(record)) {
        name = buddy->getBuddyName();
    } else if (const auto* bond = dynamic_cast<ActorApprenticeship*>(record)) {
        name = bond->getActor() ? bond->getActor()->getName() : std::string();
    } else if (const auto* application = dynamic_cast<ClanWaitingListVO*>(record)) {
        name = applicantNameOf(application);
    } else if (const auto* member = dynamic_cast<ClanMemberVO*>(record)) {
        name = member->getActorName();
    }
    GameUtil::showWriteMailView(name);
}

void ActorOptionUtil::inviteFightGroup(int actorId) {
    const FightGroupVO* group = GameData::getInstance()->getFightGroup();
    const engine::Array* members = group ? group->getMembers() : nullptr;
    // Checked before asking the server: with four members the invitation stops here, with three it
    // is sent. Having no group passes as well. The server can still refuse with kStatusGroupFull,
    // which the reply handler covers.
    if (members && members->count() >= kFullFightGroup) {
        ce::showFailMsg(LOC_TEXT("U_ACTOROPTION_015"), 1.0f);
        return;
    }
    if (actorId == -1) return;
    sendCommand(&ActorOptionUtil::inviteFightGroupResult, true,
                [actorId](GameService* game) { game->inviteFightGroup(actorId); });
}

// The open view is dismissed before the checks, so it is gone even when the attack is refused. The
// actor comes from actorData_, whose reference keeps it alive meanwhile.
void ActorOptionUtil::slaughter(ActorVO* actor) {
    if (!actor) return;
    TMView::getInstance()->dismiss();
    const MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    if (!map || !map->getPvpDefeatHome()) {
        ce::showFailMsg(LOC_TEXT("U_ACTOROPTION_024"), 1.5f);
        return;
    }
    const FightGroupVO* group = GameData::getInstance()->getFightGroup();
    const bool leads = leadsGroup(group);
    // A player without a group may attack, and so may a leader whose target is not in his group. A
    // leader aiming at his own group gets one message, a member who does not lead gets another,
    // whoever the target is.
    if (!group || (leads && actor->getFightGroupId() != group->getId())) {
        ZQPublicCtrl::getInstance()->doStartBattleLayer(kPvpBattle, kPvpKind, actor->getId(), nullptr);
    } else if (leads) {
        ce::showFailMsg(LOC_TEXT("U_ACTOROPTION_010"), 1.5f);
    } else {
        ce::showFailMsg(LOC_TEXT("U_ACTOROPTION_011"), 1.5f);
    }
}

// ---- the replies

namespace {

// Ends the wait and judges the status: true on success; a status with its own
// message (in `own`, shown with `kind`) or any other refusal is shown here.
struct OwnMessage {
    int status;
    const char* key;
    void (*show)(const std::string&, float);
    float seconds;
};

// `own` is looked at just for refused replies, and the first entry with the status wins. The same
// status can mean different texts, as kStatusAlready does for admiring, following and approving,
// so each handler passes its own list.
bool judged(GameServiceVO* reply, std::initializer_list<OwnMessage> own = {}) {
    // The waiting display goes first, before any message is shown, so that this call cannot take
    // away the message itself.
    ce::removeMsg();
    GameUtil* util = GameUtil::getInstance();
    if (util->checkStatus(reply)) return true;
    // A missing reply, or one of another type, counts as status -1 and gets the general alert
    // unless `own` lists it.
    const int status = reply ? reply->getStatus() : -1;
    for (const OwnMessage& message : own) {
        if (message.status == status) {
            message.show(LOC_TEXT(message.key), message.seconds);
            return false;
        }
    }
    util->alertViewForOperateFail(status);
    return false;
}

}  // namespace

void ActorOptionUtil::admireResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply, {{kStatusAlready, "U_ACTOROPTION_003", ce::showInfoMsg, 1.5f},
                        {kStatusLimit, "U_ACTOROPTION_004", ce::showInfoMsg, 1.5f}})) {
        return;
    }
    // The number comes from the reply and reads 0 when the reply holds none.
    ce::showSucMsg(LOC_FORMAT("U_ACTOROPTION_002", request.name, resultNumber(reply)), 1.5f);
}

void ActorOptionUtil::followResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply, {{kStatusAlready, "U_ACTOROPTION_021", ce::showInfoMsg, 1.5f},
                        {kStatusLimit, "U_ACTOROPTION_022", ce::showInfoMsg, 1.5f},
                        {kStatusNotAllowed, "U_ACTOROPTION_026", ce::showInfoMsg, 1.5f}})) {
        return;
    }
    ce::showSucMsg(LOC_TEXT("U_ACTOROPTION_020"), 1.5f);
    if (FollowersController* followed = openScreen(ViewManager::getInstance()->cachedFollowersController())) {
        // The followed list is fetched again instead of extended: the request may carry an ActorVO
        // or a chat line, not the BuddyVO the list is made of.
        followed->getFollows();
    }
    setFanRelationship(request.actorId, kMutualFollow);
}

void ActorOptionUtil::unfollowResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply)) return;
    ce::showSucMsg(LOC_TEXT("U_ACTOROPTION_023"), 1.5f);
    FollowersController* followed = openScreen(ViewManager::getInstance()->cachedFollowersController());
    if (!followed) return;
    const int buddyId = request.actorId;
    // Here the entry can be found by its id, so it is taken out locally without another request.
    // The view is redrawn just when something was removed.
    if (removeFirst<BuddyVO>(followed->getBuddyVOs(),
                             [buddyId](const BuddyVO* buddy) { return buddy->getBuddyId() == buddyId; })) {
        followed->setTouchedIdx(-1, false);
        followed->refreshView();
    }
    setFanRelationship(buddyId, kFanOnly);
}

void ActorOptionUtil::inviteFightGroupResult(const Request&, GameServiceVO* reply) {
    if (!judged(reply, {{kStatusGroupFull, "U_ACTOROPTION_017", ce::showFailMsg, 1.0f},
                        {kStatusNoGroup, "U_ACTOROPTION_018", ce::showFailMsg, 1.0f},
                        {kStatusInOtherGroup, "U_ACTOROPTION_019", ce::showFailMsg, 1.0f},
                        {kStatusOffline, "U_ACTOROPTION_025", ce::showFailMsg, 1.0f}})) {
        return;
    }
    ce::showSucMsg(LOC_TEXT("U_ACTOROPTION_016"), 1.0f);
}

void ActorOptionUtil::applyApprenticeResult(const Request&, GameServiceVO* reply) {
    if (!judged(reply)) return;
    std::string text;
    // The text shown is the server's own. A successful reply without a JSON text shows nothing.
    if (resultText(reply, text)) ce::showInfoMsg(text, 1.5f);
}

// Removes the apprenticeship with that actor from an open list and repaints it. The
// lists hold the relations as listed (ActorApprenticeshipVO) or bare.
template <class Controller>
static void removeBond(Controller* screen, int actorId) {
    if (!screen) return;
    const auto withActor = [actorId](engine::Object* row) {
        ActorApprenticeship* bond = dynamic_cast<ActorApprenticeship*>(row);
        // Decided per row: a listed relation is unpacked, a bare one is used as it is. The search
        // runs over engine::Object so that both kinds reach this test, and a row without a bond or
        // actor simply does not match.
        if (auto* listed = dynamic_cast<ActorApprenticeshipVO*>(row)) bond = listed->getApprenticeship();
        return bond && bond->getActor() && bond->getActor()->getId() == actorId;
    };
    if (removeFirst<engine::Object>(screen->getActorApprenticeshipVOs(), withActor)) {
        screen->setTouchedIdx(-1, false);
        screen->refreshView();
    }
}

void ActorOptionUtil::expelApprenticeResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply)) return;
    ce::showSucMsg(LOC_TEXT("U_ACTOROPTION_013"), 1.5f);
    if (LeadingActorVO* actor = me()) {
        // The reply's number is the exploit lost by expelling. The difference is taken in long
        // long and held at 0: from 120, a cost of 50 leaves 70, and a cost of 150 gives -30 and
        // thus 0.
        const long long left = static_cast<long long>(actor->getExploit()) - resultNumber(reply);
        actor->setExploit(static_cast<int>(std::max(left, 0LL)));
    }
    // The controllers are named for the player's own side: an expelled apprentice leaves the
    // master's list, a deserted master the apprentice's. Swapping them would search the wrong
    // list.
    removeBond(openScreen(ViewManager::getInstance()->cachedMasterController()), request.actorId);
}

void ActorOptionUtil::desertMasterResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply)) return;
    ce::showSucMsg(LOC_TEXT("U_ACTOROPTION_014"), 1.5f);
    removeBond(openScreen(ViewManager::getInstance()->cachedApprenticeController()), request.actorId);
}

void ActorOptionUtil::approveClanApplicationResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply, {{kStatusAlready, "U_ACTOROPTION_027", ce::showInfoMsg, 1.5f}})) return;
    // Read from the request and not from actorData_, which belongs to whatever menu was opened
    // last.
    const auto* application = dynamic_cast<ClanWaitingListVO*>(request.data);
    if (!application) {
        ENGINE_ASSERT(false, "an approval's reply needs its ClanWaitingListVO");
        return;
    }
    ce::showSucMsg(LOC_FORMAT("U_ACTOROPTION_007", applicantNameOf(application), clanNameOf(application)), 1.5f);
    // The request still holds a reference, so the application outlives its removal from the list.
    updateClanApproveView(application);
}

void ActorOptionUtil::declineClanApplicationResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply)) return;
    const auto* application = dynamic_cast<ClanWaitingListVO*>(request.data);
    if (!application) {
        ENGINE_ASSERT(false, "a decline's reply needs its ClanWaitingListVO");
        return;
    }
    ce::showSucMsg(LOC_FORMAT("U_ACTOROPTION_008", applicantNameOf(application), clanNameOf(application)), 1.5f);
    updateClanApproveView(application);
}

void ActorOptionUtil::expelClanMemberResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply)) return;
    auto* member = dynamic_cast<ClanMemberVO*>(request.data);
    if (!member) {
        ENGINE_ASSERT(false, "an expulsion's reply needs its ClanMemberVO");
        return;
    }
    ce::showSucMsg(LOC_FORMAT("U_ACTOROPTION_006", member->getActorName(), member->getClanName()), 1.5f);
    ClanMemberController* screen = openScreen(ViewManager::getInstance()->cachedClanMemberController());
    if (!screen) return;
    screen->setTouchedIdx(-1, false);
    // The list is keyed by membership id, the same id the command was sent with.
    screen->removeMember(member->getId());
}

void ActorOptionUtil::appointClanRoleResult(const Request& request, GameServiceVO* reply) {
    if (!judged(reply)) return;
    const auto* member = dynamic_cast<ClanMemberVO*>(request.data);
    if (!member) {
        ENGINE_ASSERT(false, "an appointment's reply needs its ClanMemberVO");
        return;
    }
    ce::showSucMsg(
        LOC_FORMAT("U_ACTOROPTION_005", member->getActorName(), member->getClanName(), roleTitle(request.role)), 1.5f);
    // Clears the utility's field only. Requests already under way carry their own copy of the
    // role, so this does not disturb them.
    appointedRole_ = 0;
    ViewManager* screens = ViewManager::getInstance();
    if (ClanMemberController* list = openScreen(screens->cachedClanMemberController())) {
        list->setTouchedIdx(-1, false);
        // Loads the list again for the clan the screen is showing at this moment.
        list->getClanMembers(list->getCurClanId(), 1, 0);
    }
    if (request.role == kClanLead) {
        if (ClanDetailController* detail = openScreen(screens->cachedClanDetailController())) {
            // With a new leader the open detail screen gets his name written straight into its
            // label, without loading the clan again.
            if (ce::CELabelTTFStroke* lead = detail->getView()->getShaikhNameTL()) lead->setString(member->getActorName());
        }
    }
}

void ActorOptionUtil::invokeServerFalut(engine::Object* error) {
    const auto* text = dynamic_cast<const engine::String*>(error);
    // An error that is not a text is passed on as a null pointer.
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}
