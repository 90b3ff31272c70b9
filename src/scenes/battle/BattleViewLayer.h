#pragma once
// The battle's heads-up layer, a child of the battle scene at z 1000: the name
// plates of the two sides, the round counter, the two participant lists that
// slide in from the screen's edges, and the controls that end playback early.
//
// - The round counter reads round + 1 in two digits ("01" for the first round)
//   and pulses (scale 2 and back, 0.1 s each) when a round begins.
// - The end-playback controls appear with the first action of a fight: on a
//   replay the stop button, which stops at once; otherwise the quick-battle
//   button with the text of what a skip costs: the free skips left of VIP effect
//   1, or the price in gold (kQuickBattleGoldPrice) when none is left, which is
//   confirmed first. The server decides: a skip it accepts counts one use of the
//   effect, pays the gold of a paid one (down to 0) and stops playback; a refusal
//   says so and playback goes on; a transport fault only ends the wait.
// - Stopping unschedules the scene and its fighters, sets the scene's skip flag
//   and has the playback manager show the outcome.
// - The list button slides both lists in (or out) over 1.0 s, elastic; it is
//   disabled while they move.
// - Buttons take touches at -134, ahead of the scene's swallowing at -132.
// - Leaving the stage it withdraws from the game service and from the alert it
//   may have asked, and ends the wait of a skip still outstanding, so that a late
//   reply or answer calls nobody and no loading message is left behind.
// GL thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace ce {
class CEAlertPrompt;
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class TtfLabel;
}
class BattleListView;

class BattleViewLayer : public engine::Layer {
public:
    // The gold a quick battle costs once the free ones are used up.
    static constexpr int kQuickBattleGoldPrice = 2;
    static constexpr int kButtonTouchPriority = -134;
    static constexpr float kListWidth = 110;
    static constexpr float kListHeight = 210;
    // The lists' slide (seconds) and the period of its elastic ease.
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kSlidePeriod = 1.5f;

    ENGINE_CREATE_FUNC(BattleViewLayer)
    ~BattleViewLayer() override;
    bool init() override;
    void onEnter() override { Layer::onEnter(); }
    void onEnterTransitionDidFinish() override { Layer::onEnterTransitionDidFinish(); }
    void onExit() override;

    // The texts of the attacking (left) and defending (right) side.
    void doSetName(const std::string& leftName, const std::string& rightName);
    // The round that begins, counted from 0.
    void doSetBoutName(int round);
    // The first action of a fight: the end-playback controls show.
    void doSetQuickBattle();
    // The free-count text; both end-playback buttons hidden. Nothing unless the
    // quick-battle button, the stop button and the count label exist.
    void doSetQuickCountString();

    // ---- button handlers; `sender` is not read
    void doQuickBattle(engine::Object* sender);
    // Stops the playback and goes to the outcome.
    void doStopPlay(engine::Object* sender);
    void doShowBattleList(engine::Object* sender);

    // ---- the skip request, the confirmation and the slide
    void doUserGoldQuickBattle(bool useGold);
    void skipFightPlayResult(engine::Object* reply);
    void skipFightPlayFault(engine::Object* fault);
    // Index 1 (the second button) pays with gold; any other answer declines.
    void onAlertCallBack(ce::CEAlertPrompt* prompt, int index);
    // The right list's slide ended.
    void onActionCallBack(engine::Node* sender);

    // ---- children, retained; none until init made them
    virtual ce::CELabelTTFStroke* getLeftName() const { return leftName_; }
    virtual void setLeftName(ce::CELabelTTFStroke* label);
    virtual ce::CELabelTTFStroke* getRightName() const { return rightName_; }
    virtual void setRightName(ce::CELabelTTFStroke* label);
    virtual engine::TtfLabel* getBoutName() const { return boutName_; }
    virtual void setBoutName(engine::TtfLabel* label);
    virtual engine::TtfLabel* getQuickCoun() const { return quickCoun_; }
    virtual void setQuickCoun(engine::TtfLabel* label);
    virtual ce::CEButton* getQuickBattle() const { return quickBattle_; }
    virtual void setQuickBattle(ce::CEButton* button);
    virtual ce::CEButton* getStopBattle() const { return stopBattle_; }
    virtual void setStopBattle(ce::CEButton* button);
    virtual ce::CEButton* getShowListBt() const { return showListBt_; }
    virtual void setShowListBt(ce::CEButton* button);
    // The lists of the attacking (left) and the defending (right, mirrored) side.
    virtual BattleListView* getBattleList1() const { return battleList1_; }
    virtual void setBattleList1(BattleListView* list);
    virtual BattleListView* getBattleList2() const { return battleList2_; }
    virtual void setBattleList2(BattleListView* list);

    bool isReplay() const { return replay_; }
    // A skip request has been sent and not answered.
    bool isSkipPending() const { return skipPending_; }

private:
    // A button of the plain picture, 70 x 20, with `title`, hidden, at the
    // quick-battle place.
    ce::CEButton* endPlaybackButton(const std::string& title, engine::MenuFn handler);
    void layOutLists();
    // Withdraws from the service and the alert; ends an outstanding wait.
    void forgetRequests();

    engine::Size visible_;
    bool replay_ = false;
    bool skipPending_ = false;
    bool skipWithGold_ = false;
    ce::CELabelTTFStroke* leftName_ = nullptr;
    ce::CELabelTTFStroke* rightName_ = nullptr;
    engine::TtfLabel* boutName_ = nullptr;
    engine::TtfLabel* quickCoun_ = nullptr;
    ce::CEButton* quickBattle_ = nullptr;
    ce::CEButton* stopBattle_ = nullptr;
    ce::CEButton* showListBt_ = nullptr;
    BattleListView* battleList1_ = nullptr;
    BattleListView* battleList2_ = nullptr;
};
