#pragma once
// The view of the talisman injection page: a half page (210 x 256). From the top:
// the talisman's level in five stars, its energy bar with the preview of what the
// chosen materials add, the next level's description in a frame, the grid of up to
// eight materials (every empty tile showing the add mark) and the inject button.

#include "game/view/control/DialogView.h"

class GridTile;
namespace ce {
class CEButton;
class CEProgress;
class CEStarLevel;
class CETextScrollView;
}  // namespace ce

class TrumpInjectView : public DialogViewM {
public:
    static constexpr int kMaterialRows = 2;
    static constexpr int kMaterialColumns = 4;

    ENGINE_CREATE_FUNC(TrumpInjectView)
    ~TrumpInjectView() override;
    bool init() override;

    ce::CEStarLevel* getStarLevel() const { return starLevel_; }
    void setStarLevel(ce::CEStarLevel* node);
    ce::CEProgress* getStrProgress() const { return strProgress_; }
    void setStrProgress(ce::CEProgress* node);
    ce::CETextScrollView* getTextScrollView() const { return textScrollView_; }
    void setTextScrollView(ce::CETextScrollView* node);
    GridTile* getSpGridTiles() const { return spGridTiles_; }
    void setSpGridTiles(GridTile* node);
    ce::CEButton* getSureBtn() const { return sureBtn_; }
    void setSureBtn(ce::CEButton* node);

private:
    // Retained children.
    ce::CEStarLevel* starLevel_ = nullptr;
    ce::CEProgress* strProgress_ = nullptr;
    ce::CETextScrollView* textScrollView_ = nullptr;
    GridTile* spGridTiles_ = nullptr;
    ce::CEButton* sureBtn_ = nullptr;
};
