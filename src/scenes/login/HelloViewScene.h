#pragma once
// The first scene, and the one every return to the login leads to. In one pass it
// checks the network, shows the server-status notice, reads "versions.html" and
// brings the "game" package up to date through the update overlay, rebuilds the
// shared sheets and animations, and then unlocks the start button: a login with
// the remembered own account, the remembered guest account, or a new guest
// account named after the MD5 of the device's MAC address. After a login the hub
// asks the master server for the account's data and leaves the scene.
//
// The live login layer is known as instance() from the end of an init that found
// a network until it is destroyed. Requests, alerts and the account panel forget
// the layer when it leaves the scene. GL thread only.

#include <string>

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"
#include "scenes/login/LoginTile.h"

namespace engine {
class Menu;
class MenuItem;
class ParticleSystem;
class Scene;
class Sprite;
class String;
}  // namespace engine
namespace ce {
class CEAlertPrompt;
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
class ServerStatus;

class HelloViewScene : public engine::Layer, public LoginTileDelegate {
public:
    // The animations that the map and battle code share: dropped and built again
    // after every update ("a_task" is only dropped), and dropped with the
    // application.
    static constexpr const char* kSharedAnimations[] = {
        "a_task", "awp",    "cs",      "fbcs",       "jyfbcs",     "jzcs",       "follow",     "follow4",    "v2gf",
        "v3gf",   "v4gf",   "touchGo", "Xrole1.png", "Xrole2.png", "Xrole3.png", "Xrole4.png", "Xrole5.png", "Xrole6.png",
    };

    ENGINE_CREATE_FUNC(HelloViewScene)
    ~HelloViewScene() override;

    // A new scene holding a new login layer, for the director to run.
    static engine::Scene* scene();
    // The live login layer, or none.
    static HelloViewScene* instance();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- the account panel's reports
    // Takes the panel off the layer; nothing when it is not shown.
    void Cancel() override;
    // Keeps the token, asks the hub for the account's data with the loading message
    // up, and takes the panel off.
    void doLoginGameResult(engine::String* token) override;
    // Gives the start back; an own account also gets the login panel.
    void doLoginGameFault() override;

    // The account panel in one of its modes (1 register, 2 bind: three inputs; 3
    // change account, 4 already have an account: two), added at depth 2; nothing
    // when it is up already.
    void openLoginTile(int mode);

    // ---- buttons (each needs a network and the start unlocked)
    // Logs in with the remembered account, or as a new guest. The button stays
    // disabled until the login's outcome; a tap without a network only shows the
    // no-network alert.
    void menuStartCallback(engine::Object* sender);
    // The remembered role and server: a login that leads to role selection.
    void menuSelectCallBack(engine::Object* sender);
    void menuRegAccountCallback(engine::Object* sender);
    void menuBindAccountCallback(engine::Object* sender);
    void menuChangeAccountCallback(engine::Object* sender);
    void menuAlreadyAccountCallback(engine::Object* sender);

    // ---- the start-up road
    // With a network true; without one the no-network alert and false.
    bool isNetworkStatus();
    void getServersStatus();
    void getServersStatusResult(engine::Object* reply);
    void getServersStatusFault(engine::Object* fault);
    void getVersions();
    void getVersionsResult(engine::Object* reply);
    void getVersionsFault(engine::Object* fault);
    // Hands the "game" package to the update overlay, with the start locked.
    void checkUpdateResc();
    // "RemoveFromParent": the overlay is done.
    void checkUpdataCallBack(engine::Object* object);
    // "RemoveMessageView" and "ResetMessageView" of the account-data request.
    void initGameDataCallBack(engine::Object* object);
    void initGameDataFailure(engine::Object* object);
    // The remembered account, role and server on screen.
    void doSetUserStatus();

    // Alert answers.
    void onSSDetailConfirmHandler(ce::CEAlertPrompt* alert, int index);
    void reloadVersion(ce::CEAlertPrompt* alert, int index);

    // Frames of the two flying sprites and the ends of their flights.
    void updateHQPerSecond(float dt);
    void updateBHPerSecond(float dt);
    void HQActionCall();
    void BHActionCall();

    // ---- what the scene shows, for tests and the account panel
    ce::CEButton* getStartButton() const { return startButton_; }
    engine::Sprite* getStartPlate() const { return startPlate_; }
    ce::CELabelTTFStroke* getAccountLabel() const { return accountLabel_; }
    ce::CELabelTTFStroke* getRoleLabel() const { return roleLabel_; }
    ce::CELabelTTFStroke* getServerLabel() const { return serverLabel_; }
    engine::MenuItem* getRegisterItem() const { return registerItem_; }
    engine::MenuItem* getBindItem() const { return bindItem_; }
    engine::MenuItem* getChangeAccountItem() const { return changeAccountItem_; }
    engine::MenuItem* getAlreadyAccountItem() const { return alreadyAccountItem_; }
    engine::MenuItem* getRolePlate() const { return rolePlate_; }
    LoginTile* getLoginTile() const { return loginTile_; }
    ServerStatus* getServerStatus() const { return serverStatus_; }
    bool mayStart() const { return mayStart_; }

private:
    void buildLayout();
    void buildAnimations();
    void loadVersionFailure();
    // The items and labels of the account state; positions follow the account label.
    void placeAccountItems();
    void setStartEnabled(bool enabled);

    int configRetries_ = 0;
    int frameA_ = 1;
    int frameB_ = 1;
    int cycleB_ = 1;
    bool mayStart_ = false;
    bool guest_ = false;
    std::string userName_;
    std::string password_;
    std::string roleName_;
    std::string roleServer_;

    LoginTile* loginTile_ = nullptr;  // retained
    ce::CEButton* startButton_ = nullptr;
    engine::Sprite* startPlate_ = nullptr;
    engine::Sprite* background_ = nullptr;  // retained
    engine::Sprite* flyingA_ = nullptr;     // retained
    engine::Sprite* flyingB_ = nullptr;     // retained
    engine::ParticleSystem* particles_ = nullptr;  // retained
    ce::CELabelTTFStroke* accountLabel_ = nullptr;
    ce::CELabelTTFStroke* roleLabel_ = nullptr;
    ce::CELabelTTFStroke* serverLabel_ = nullptr;
    engine::MenuItem* registerItem_ = nullptr;
    engine::MenuItem* bindItem_ = nullptr;
    engine::MenuItem* changeAccountItem_ = nullptr;
    engine::MenuItem* alreadyAccountItem_ = nullptr;
    engine::MenuItem* rolePlate_ = nullptr;
    ServerStatus* serverStatus_ = nullptr;  // retained

    static HelloViewScene* instance_;
};
