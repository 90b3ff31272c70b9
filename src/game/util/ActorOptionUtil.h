#pragma once
// The menu that opens wherever the player touches another player's role: a row of a
// social list, a chat line, a player near by or on the map. The kind of screen that
// asks (ControllerType) and the record it hands over decide the options; the menu is
// titled with the role's name, lists its options in ascending id, and carries out the
// chosen one: it opens another screen, starts a battle, opens the clan appointment
// menu, or sends one game-server command and reports its outcome.
//
// Each command keeps its own context (the record, name, actor id and appointed role
// of the moment it was sent, the record retained) until its reply or fault comes, so
// a second menu opened meanwhile cannot redirect the first one's reply; and a reply
// changes the list entry it was sent for, found by its id, never the row touched at
// the time the reply arrives. Options that need an actor id send nothing without one.
// Only screens already made are updated. One instance for the game. GL thread only.

#include <map>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/base/Object.h"

namespace ce {
class CEAlertPrompt;
class CEOptionPrompt;
}  // namespace ce
class ActorVO;
class GameServiceVO;

class ActorOptionUtil : public engine::Object, public Singleton<ActorOptionUtil> {
public:
    // The kind of screen that opens the menu, with the record it hands over.
    enum ControllerType : int {
        kFollowed = 0,           // BuddyVO
        kFans = 1,               // BuddyVO
        kApprentices = 2,        // ActorApprenticeship
        kGraduates = 3,          // ActorApprenticeship
        kMasters = 4,            // ActorApprenticeship
        kNearby = 5,             // ActorVO
        kClanMembers = 6,        // ClanMemberVO
        kClanApplications = 7,   // ClanWaitingListVO
        kChat = 8,               // ChatMessageVO
    };
    // The options; the id is the button's tag.
    enum Option : int {
        kViewInfo = 1001,
        kViewAchievements = 1002,
        kPrivateChat = 1003,
        kWriteMail = 1004,
        kInviteFightGroup = 1005,
        kApplyApprentice = 1006,
        kExpelApprentice = 1007,
        kDesertMaster = 1008,
        kFollow = 1009,
        kUnfollow = 1010,
        kAttack = 1011,
        kAdmire = 1012,
        kGiveFlowers = 1013,
        kApproveApplication = 1014,
        kDeclineApplication = 1015,
        kAppoint = 1016,
        kExpelMember = 1017,
        kAppointRole1 = 1018,  // hands the clan lead over
        kAppointRole5 = 1022,
    };

    // The record of the last opening (retained), none when it gave none.
    virtual engine::Object* getActorData() const { return actorData_; }
    virtual void setActorData(engine::Object* record);
    virtual const std::string& getActorName() const { return actorName_; }
    virtual void setActorName(const std::string& name) { actorName_ = name; }
    int getActorId() const { return actorId_; }
    // The clan role of the appointment in flight, 0 when none.
    int getAppointedRole() const { return appointedRole_; }
    // The options of the menu being shown: id to title, ascending.
    const std::map<int, std::string>& getOptions() const { return options_; }

    // Builds the options for the screen kind and record, and shows them under the
    // role's name; a choice comes to onOptionItemTouched.
    void showRoleOptionWithType(int type, engine::Object* record);
    void _updataWithType(int type, engine::Object* record);
    // The handler of both menus: the sender is the option's button.
    void onOptionItemTouched(engine::Object* sender);
    // The appointment menu: the ranks from the player's own down, when the player's
    // clan role may appoint; empty otherwise. On the running scene at depth 50.
    ce::CEOptionPrompt* _showAppointOption();
    void onSureAppointShaikhAlert(ce::CEAlertPrompt* alert, int index);

    void sendEmail(engine::Object* record);
    // A full fight group (4 members) refuses with "U_ACTOROPTION_015".
    void inviteFightGroup(int actorId);
    // A battle against the role on a map that allows it, unless the player's fight
    // group forbids it.
    void slaughter(ActorVO* actor);

    // What a command carries from its sending to its reply.
    struct Request;
    using ResultFn = void (ActorOptionUtil::*)(const Request& request, GameServiceVO* reply);

    // ---- result handlers: each ends the loading message and judges the status
    void admireResult(const Request& request, GameServiceVO* reply);
    void appointClanRoleResult(const Request& request, GameServiceVO* reply);
    void expelClanMemberResult(const Request& request, GameServiceVO* reply);
    void approveClanApplicationResult(const Request& request, GameServiceVO* reply);
    void declineClanApplicationResult(const Request& request, GameServiceVO* reply);
    void expelApprenticeResult(const Request& request, GameServiceVO* reply);
    void desertMasterResult(const Request& request, GameServiceVO* reply);
    void applyApprenticeResult(const Request& request, GameServiceVO* reply);
    void inviteFightGroupResult(const Request& request, GameServiceVO* reply);
    void followResult(const Request& request, GameServiceVO* reply);
    void unfollowResult(const Request& request, GameServiceVO* reply);
    // A transport fault of any command: the network-error message.
    void invokeServerFalut(engine::Object* error);

    // Commands sent and not answered yet.
    size_t getPendingRequestCount() const { return pending_.size(); }

private:
    friend class Singleton<ActorOptionUtil>;
    class RequestListener;
    ActorOptionUtil() = default;
    ~ActorOptionUtil() override;

    // Shows the loading message (the plain one for `plainLoading`), keeps the
    // context and registers it with the game service before `send` posts.
    template <class Send>
    void sendCommand(ResultFn handler, bool plainLoading, Send&& send);
    void finished(RequestListener* listener);
    void appoint(int role);
    void remember(engine::Object* record, int actorId, const std::string& name);

    engine::Object* actorData_ = nullptr;  // retained
    std::string actorName_;
    int actorId_ = -1;
    int appointedRole_ = 0;
    std::map<int, std::string> options_;
    std::vector<RequestListener*> pending_;  // retained
};

struct ActorOptionUtil::Request {
    engine::Object* data = nullptr;  // retained by the listener
    std::string name;
    int actorId = -1;
    int role = 0;
};
