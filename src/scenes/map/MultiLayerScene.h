#pragma once
// The game scene's layer, in which the player stays from the first map entry to
// the end of the session. It owns the map layer (GameLayer), hosts the main
// screen, the building panel, the NPC dialog, the world map and the overlays of
// the engine scene, and carries the map change:
//
//   curtain fading in (1.0 s, with a random tip) -> map released and reset ->
//   the new map's package brought up to date -> the hub asks for the map's
//   description -> the map rebuilt -> entering, once per map -> curtain fading
//   out (1.0 s; at once after a change from the world map).
//
// Entering a map posts "NFN_MAP_SCENE_ENTERED". Music that the new map asks for
// fades in over about twelve frames. The auto-fight countdown runs on the game's
// one-second timer (timerHandler).
//
// Children by tag (z): 0 map layer (1), 1 main screen (2), 888 building panel
// (2), 555 dig button (3), 999 NPC dialog (3), 110 curtain and 333 tip (9), 330
// world map (99), the world map's curtain halves (100), the package overlay (999);
// on the engine scene: 777 battle layer (5), 666 mini chat (6), 1111 screen
// messages (10), 9000 guide mask (1000). Only one of each exists at a time.
//
// The live layer is known as instance() from its init until it is destroyed.
// GL thread only.

#include <cstdint>
#include <string>

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace ce {
class CEAlertPrompt;
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Array;
class Scene;
class Sprite;
}  // namespace engine
class GameCityMap;
class GameLayer;
class MapNPCVO;
class ZQDialogView;

class MultiLayerScene : public engine::Layer {
public:
    // Tags on the layer.
    static constexpr int kGameLayerTag = 0;
    static constexpr int kMainUITag = 1;
    static constexpr int kDigButtonTag = 555;
    static constexpr int kBuildingTag = 888;
    static constexpr int kDialogTag = 999;
    static constexpr int kCurtainTag = 110;
    static constexpr int kTipTag = 333;
    static constexpr int kWorldMapTag = 330;
    // Tags on the engine scene.
    static constexpr int kBattleTag = 777;
    static constexpr int kMiniChatTag = 666;
    static constexpr int kScreenMsgTag = 1111;
    static constexpr int kMaskTag = 9000;
    // The curtain's fades, in seconds.
    static constexpr float kCurtainSeconds = 1.0f;
    // The tracked task whose story opens on entering a map while its status is at
    // most 2.
    static constexpr int kStoryTask = 100000;

    ENGINE_CREATE_FUNC(MultiLayerScene)
    ~MultiLayerScene() override;

    // A new scene holding a new game layer, for the director to run.
    static engine::Scene* scene();
    // The live game layer; none before the first map entry.
    static MultiLayerScene* instance();

    bool init() override;
    // Observes the package overlay's end and the timed event map's players, then
    // enters the map.
    void onEnterTransitionDidFinish() override;
    // Withdraws the observers, the music fade and every request it asked for.
    void onExit() override;
    // The music fade-in, a step a frame.
    void update(float dt) override;

    GameLayer* getGameLayer() const { return gameLayer_; }
    // The loading tips of "data/tip.plist" (texts); none without the file.
    virtual engine::Array* getTipInfo() const { return tipInfo_; }
    // True while the world map is open and while a change's curtain is up.
    virtual bool getWorldMapOpen() const { return worldMapOpen_; }
    virtual void setWorldMapOpen(bool open) { worldMapOpen_ = open; }
    virtual bool getIsFight() const { return isFight_; }
    virtual void setIsFight(bool fight) { isFight_ = fight; }
    virtual int getFightTime() const { return fightTime_; }
    virtual void setFightTime(int seconds) { fightTime_ = seconds; }
    virtual int getDtsFightCount() const { return dtsFightCount_; }
    virtual void setDtsFightCount(int count) { dtsFightCount_ = count; }
    bool isEntering() const { return entering_; }
    float getMusicVolume() const { return musicVolume_; }

    // ---- the map change
    // The server accepted a change: the guide's mask hides, the curtain comes.
    void onChangeMapClear();
    void onShowLoadingView();
    // Behind the closed curtain: the map released and reset, the new map's package
    // checked.
    void doChangeMapAction();
    // The package overlay finished: the hub asks for the map's description.
    void onCheckUpdataCallBack(engine::Object* object);
    // Resets the layer for a new map (countdown, guide flags, music).
    void onChangeMap();
    // The map layer's notifications end before a change.
    void doRemoveNotification();
    // The new map's description arrived: the next entry runs.
    void onResetChangeView();
    // Enters the map, once until onResetChangeView.
    void onChangeMapEnter();
    void onCloseLoadingView();
    void onCloseLoadingCall();

    // ---- the world map
    void onOpenWorldMap();
    void doShowWorldCall();
    // The world map's description arrived: the curtain halves part.
    void doCloseWorldMapLoading();
    void onCloseWorldMap();

    // ---- the building panel and the dialog (one each at a time)
    void doShowBuildingViewByID(const std::string& buildingId);
    void doShowDialogsView(engine::Array* lines, engine::Object* object, int mode);
    // The dialog ended.
    void doRemoveDialogsView();
    // A function of the dialog opened another screen.
    void doRemoveDialogsViewByFunction();
    GameCityMap* ai_doGetCityMap() const;
    ZQDialogView* ai_doGetDialogView() const;
    bool ai_doGetBuilding(MapNPCVO* npc, int action);
    void ai_doShowCityNpcDialog(MapNPCVO* npc);

    // ---- the game's one-second tick: the auto-fight countdown
    void timerHandler();

    // ---- overlays on the engine scene
    void mask_doShowMaskView();
    void mask_doAddChatView();
    void mask_doAddScreenMsgView();

    // ---- the treasure dig (MultiLayerSceneDig.cpp): the dig button and the count
    // of free digs left below it; the dig itself is the map layer's.
    // Shows or hides both, emptying and refreshing the count.
    void doShowDigTreasuer(bool visible);
    // The count of free digs left; hidden from 101 on (still updated). Nothing
    // without a treasure map.
    void doSetTreasuerCount();
    // Refreshes the count; the direction is not read.
    void doSetTipArrow(int direction);
    // The dig button's world rectangle, for the guide; empty without the button.
    engine::Rect mask_doTreasuerButton() const;
    void onDigTreasuerButtonHandle(engine::Object* sender);
    ce::CEButton* getDigButton() const { return digButton_; }
    ce::CELabelTTFStroke* getDigCountLabel() const { return digCountLabel_; }
    ce::CELabelTTFStroke* getFightTimeLabel() const { return fightTimeLabel_; }
    engine::Sprite* getWorldMapCurtain(int half) const { return half == 0 ? curtainLeft_ : curtainRight_; }

    // ---- the timed event map (MultiLayerSceneDTS.cpp): a HUD in the top right
    // corner with a title, an exit button and three rows (players on the map,
    // battles left, the time left of the event's phase), shown on entering a map
    // of serial code "DTS" and hidden by every map change.
    // Whether the hub's current map is the timed event map.
    static bool onTimedEventMap();
    // The exit button: on the event map, asks whether to leave for the home map.
    void doExitDTS(engine::Object* sender);
    // The answer: button 1 changes to the home map.
    void doExit(ce::CEAlertPrompt* alert, int buttonIndex);
    // The players row, from the hub's player list ("DTS_Updata_MapRole").
    void doSetDTSPlayerCount(engine::Object* object);
    // The battles row: `count` left, or the row saying none is left.
    void doSetDTSMonsterCount(int count);
    // Shows the HUD and asks the server for the event's times.
    void doSetDTSView();
    // The event's times: the countdown starts (and starts again with each reply).
    void getDTSDataResult(engine::Object* reply);
    // A lost request for the times leaves the time row unset.
    void getDTSDataHander(engine::Object* reply) {}
    // The one-second update of the time row.
    void doCheckDTS(float dt);
    // The HUD's nodes: the title, the exit button, and caption and value of rows 0
    // to 2.
    engine::Sprite* getDTSTitle() const { return dtsTitle_; }
    ce::CEButton* getDTSExitButton() const { return dtsExit_; }
    ce::CELabelTTFStroke* getDTSCaption(int row) const { return row >= 0 && row < 3 ? dtsCaptions_[row] : nullptr; }
    ce::CELabelTTFStroke* getDTSValue(int row) const { return row >= 0 && row < 3 ? dtsValues_[row] : nullptr; }

private:
    engine::Scene* engineScene() const;
    // Adds `node` to the engine scene under `tag` unless one is there.
    void hostOnScene(engine::Node* node, int z, int tag);
    void setMiniChatVisible(bool visible);
    // Role sprites back, the dialog gone.
    void removeDialog();

    static MultiLayerScene* instance_;

    GameLayer* gameLayer_ = nullptr;     // child
    engine::Array* tipInfo_ = nullptr;   // retained
    bool worldMapOpen_ = false;
    bool isFight_ = false;
    int fightTime_ = 0;
    int dtsFightCount_ = 0;
    bool entering_ = false;
    // A change waits for its package overlay.
    bool awaitingPackage_ = false;
    float musicVolume_ = 1.0f;
    engine::Size visibleSize_;
    int64_t dtsPhaseEnds_[2] = {0, 0};

    // Children, held by the layer as their parent.
    ce::CEButton* digButton_ = nullptr;
    ce::CELabelTTFStroke* digCountLabel_ = nullptr;
    ce::CELabelTTFStroke* fightTimeLabel_ = nullptr;
    engine::Sprite* curtainLeft_ = nullptr;
    engine::Sprite* curtainRight_ = nullptr;

    // The timed event map's HUD, children of the layer (MultiLayerSceneDTS.cpp).
    void createDTSView();
    void setDTSViewVisible(bool visible);
    engine::Sprite* dtsTitle_ = nullptr;
    ce::CEButton* dtsExit_ = nullptr;
    ce::CELabelTTFStroke* dtsCaptions_[3] = {nullptr, nullptr, nullptr};
    ce::CELabelTTFStroke* dtsValues_[3] = {nullptr, nullptr, nullptr};
};
