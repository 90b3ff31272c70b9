#pragma once
// The scene between choosing a role and standing on the map. Behind a background
// and a random loading tip it:
//
//   1. brings the loading map's resource package up to date (stage 10);
//   2. switches the account session to the chosen role when it is not the one
//      played last ("initData" with action "switch"), which also gives the game
//      server's address;
//   3. opens the game session with the game server's initial call and stores the
//      initial data, then posts "NFN_GAME_ENTERED";
//   4. waits, while the player still meditates, on the meditation page until
//      "EndMeditation";
//   5. chooses the map: the prison while the player is punished, else the stored
//      position's map (at its cell unless both coordinates are below 1), else the
//      default town "chaoge"; a stored map's package is checked first (stage 90);
//   6. asks the hub to enter it, and on "EnterMapSuccess" remembers the role and
//      its server ("DefaultRoleType", "DefaultRoleServer") and fades to the game
//      scene.
//
// Every failure of the switch or the initial call returns to role selection
// through the hub. Replies that come after the scene went call nobody. GL thread
// only.

#include <string>

#include "engine/base/Create.h"
#include "engine/scene/Scene.h"

namespace engine {
class TtfLabel;
}

class ZQLoadingScene : public engine::Scene {
public:
    // The stages of the two package checks.
    static constexpr int kStageBeforeSession = 10;
    static constexpr int kStageBeforeMap = 90;

    // A new scene of that load type (0: enter the game with the current player)
    // and loading map; none when it cannot be built.
    static ZQLoadingScene* ZQscene(int type, const std::string& map);
    virtual bool ZQinit(int type, const std::string& map);

    virtual int getLoadingType() const { return loadingType_; }
    virtual void setLoadingType(int type) { loadingType_ = type; }
    virtual const std::string& getLoadingMap() const { return loadingMap_; }
    virtual void setLoadingMap(const std::string& map) { loadingMap_ = map; }

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- the road
    void doCheckUpdata(int stage, const std::string& map);
    void onCheckUpdataCallBack(engine::Object* object);
    void doStartLoadingMap();
    void doSwitchToPlayer();
    void switchToPlayerResult(engine::Object* reply);
    void doInitCall();
    void initCallResult(engine::Object* reply);
    void httpRequestCallFault(engine::Object* fault);
    void doEndMeditation(engine::Object* object);
    void onStartEnterMapProcess();
    void onEnterMapSuccess(engine::Object* object);

    // ---- what the scene shows and where it stands
    // The tip; none when "data/tip.plist" has no tip.
    engine::TtfLabel* getTipLabel() const { return tipLabel_; }
    int getStage() const { return stage_; }
    bool isInitCallSent() const { return initCallSent_; }

private:
    ZQLoadingScene() = default;

    // Goes on after a package check of the current stage.
    void afterPackageCheck();

    int loadingType_ = 0;
    std::string loadingMap_;
    bool initCallSent_ = false;
    int stage_ = 0;
    engine::TtfLabel* tipLabel_ = nullptr;
};
