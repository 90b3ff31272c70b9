#pragma once
// One row of a battle participant list (BattleListView): 110 x 40, the
// participant's head tile with its border, its name, HP and MP bars, and three
// status icons over the head tile that mark the participants of the latest
// action (1 acting, 2 struck by the other side, 3 affected by its own side).
// doSetScaleX lays the row out mirrored for the right-hand list: the background,
// the head tile, the bars and the icons flipped about their anchors and measured
// from the right edge, the name right-aligned. GL thread only.

#include "engine/scroll/TableView.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
class CEProgress;
}  // namespace ce
namespace engine {
class Sprite;
}

class BattleTableViewCell : public engine::TableViewCell {
public:
    static constexpr float kWidth = 110;
    static constexpr float kHeight = 40;

    ENGINE_CREATE_FUNC(BattleTableViewCell)
    ~BattleTableViewCell() override;
    bool init() override;

    // Children of the row, retained.
    virtual GridTileItem* getIconItem() const { return iconItem_; }
    virtual void setIconItem(GridTileItem* item);
    virtual ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }
    virtual void setNameLabel(ce::CELabelTTFStroke* label);
    virtual ce::CEProgress* getHpProgress() const { return hpProgress_; }
    virtual void setHpProgress(ce::CEProgress* progress);
    virtual ce::CEProgress* getMpProgress() const { return mpProgress_; }
    virtual void setMpProgress(ce::CEProgress* progress);
    virtual engine::Sprite* getBg() const { return bg_; }
    virtual void setBg(engine::Sprite* bg);
    virtual engine::Sprite* getStateFrame1() const { return stateFrame1_; }
    virtual void setStateFrame1(engine::Sprite* frame);
    virtual engine::Sprite* getStateFrame2() const { return stateFrame2_; }
    virtual void setStateFrame2(engine::Sprite* frame);
    virtual engine::Sprite* getStateFrame3() const { return stateFrame3_; }
    virtual void setStateFrame3(engine::Sprite* frame);

    // Hides the three icons, then shows the one of `status` (BattleScene's acting,
    // struck and own-side statuses: 9, 90, 900); any other status shows none.
    void doPlayState(int status);
    // The mirrored layout (see the header); the same whatever the row showed before.
    void doSetScaleX();

private:
    void addPart(engine::Node* part, const engine::Point& position, const engine::Point& anchor);

    GridTileItem* iconItem_ = nullptr;
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
    ce::CEProgress* hpProgress_ = nullptr;
    ce::CEProgress* mpProgress_ = nullptr;
    engine::Sprite* bg_ = nullptr;
    engine::Sprite* stateFrame1_ = nullptr;
    engine::Sprite* stateFrame2_ = nullptr;
    engine::Sprite* stateFrame3_ = nullptr;
};
