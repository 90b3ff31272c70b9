#pragma once
// The battle's heads-up layer, in its smallest form: what the scene tells it (the
// names of the two sides, the round, that the end-playback controls are due) is
// kept, the two participant lists are made off the screen's edges and fed by the
// scene, and its stop works as the stop button will: the scene and its fighters
// stop, the scene's skip flag is set and the playback manager shows the outcome.
// The name plates, the round counter, the quick-battle, stop and list buttons and
// the lists' slide join it with the battle HUD. GL thread only.

#include <string>

#include "engine/scene/Layer.h"

class BattleListView;

class BattleViewLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleViewLayer)
    ~BattleViewLayer() override;
    bool init() override;

    // The names of the attacking (left) and defending (right) side.
    void doSetName(const std::string& leftName, const std::string& rightName);
    // The round that begins, counted from 0.
    void doSetBoutName(int round) { round_ = round; }
    // The quick-battle or stop control is due (the first action of a fight).
    void doSetQuickBattle() { quickBattleShown_ = true; }
    // Stops the playback and goes to the outcome; `sender` is not read.
    void doStopPlay(engine::Object* sender);

    // The lists of the attacking (left) and the defending (right, mirrored) side;
    // retained children.
    virtual BattleListView* getBattleList1() const { return battleList1_; }
    virtual BattleListView* getBattleList2() const { return battleList2_; }

    const std::string& getLeftName() const { return leftName_; }
    const std::string& getRightName() const { return rightName_; }
    int getRound() const { return round_; }
    bool isQuickBattleShown() const { return quickBattleShown_; }

private:
    std::string leftName_;
    std::string rightName_;
    int round_ = -1;
    bool quickBattleShown_ = false;
    BattleListView* battleList1_ = nullptr;  // retained
    BattleListView* battleList2_ = nullptr;  // retained
};
