/*
 * Builds the injection page from top to bottom and keeps an extra reference to each part that its
 * controller works with. The setters only swap that reference; placing a node on the page is a
 * separate step, done in init. The material grid and the inject button are required, while missing
 * stars, bar or description only lead to a warning. The contents are filled in later through the
 * getters.
 */
#include "game/view/TrumpInjectView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kBottomLeft;
using control_parts::kCentre;
using engine::Point;

namespace {

constexpr int kStars = 5;
constexpr float kBarLength = 180;
const engine::Rgb kBarColour(255, 127, 0);
const engine::Rgb kPreviewColour(155, 50, 255);
const engine::Rgb kDescriptionColour(0, 255, 0);
const engine::Size kFrameSize(190, 50);
const engine::Size kDescriptionSize(176, 46);
constexpr float kDescriptionFont = 9;
constexpr float kGridHGap = 8;
constexpr float kGridVGap = 4;

// Shared body of the five setters: the slot takes a reference to the new node and gives up the one
// it held. The node tree is not touched, so a replaced node stays on the page until it is removed
// there.
template <class T>
void keep(T*& slot, T* node) {
    engine::assignRetained(slot, node);
}

}  // namespace

// Gives back the references taken by the setters. Slots never filled, as after an init that
// stopped early, are still null here.
TrumpInjectView::~TrumpInjectView() {
    engine::safeRelease(starLevel_);
    engine::safeRelease(strProgress_);
    engine::safeRelease(textScrollView_);
    engine::safeRelease(spGridTiles_);
    engine::safeRelease(sureBtn_);
}

void TrumpInjectView::setStarLevel(ce::CEStarLevel* node) { keep(starLevel_, node); }
void TrumpInjectView::setStrProgress(ce::CEProgress* node) { keep(strProgress_, node); }
void TrumpInjectView::setTextScrollView(ce::CETextScrollView* node) { keep(textScrollView_, node); }
void TrumpInjectView::setSpGridTiles(GridTile* node) { keep(spGridTiles_, node); }
void TrumpInjectView::setSureBtn(ce::CEButton* node) { keep(sureBtn_, node); }

bool TrumpInjectView::init() {
    if (!DialogViewM::init()) return false;
    // Each part is stored first and then read back from its slot, so the null check also covers a
    // failed creation.
    setStarLevel(ce::createWithStarAmount(kStars));
    if (starLevel_) EngineUtil::addChildToParent(starLevel_, this, Point(105, 231), kCentre);
    setStrProgress(ce::createPreProgressWithColor(kBarColour, kPreviewColour));
    if (strProgress_) {
        strProgress_->setTotalLength(kBarLength);
        EngineUtil::addChildToParent(strProgress_, this, Point(105, 213), kCentre);
    }
    control_parts::addLabel(this, LOC_TEXT("V_TRUMPINJECT_001"), 11, control_parts::kCaption, Point(15, 188),
                            kBottomLeft);
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        // Shares its centre with the 176 x 46 description, leaving a margin of 7 at each side and
        // 2 above and below. It is added first so that the text is drawn over it.
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, Point(105, 160), kCentre);
    }
    setTextScrollView(ce::CETextScrollView::createWithText("", kDescriptionSize, kDescriptionFont, kDescriptionColour));
    if (textScrollView_) {
        textScrollView_->ignoreAnchorPointForPosition(false);
        EngineUtil::addChildToParent(textScrollView_, this, Point(105, 160), kCentre);
    }
    control_parts::addLabel(this, LOC_TEXT("V_TRUMPINJECT_002"), 11, control_parts::kCaption, Point(15, 114),
                            kBottomLeft);
    // The screen's controller becomes the grid's delegate when it joins.
    setSpGridTiles(GridTile::create(nullptr, kMaterialRows, kMaterialColumns, kGridHGap, kGridVGap));
    if (!spGridTiles_) return false;
    spGridTiles_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(spGridTiles_, this, Point(105, 72), kCentre);
    // The state is set on each tile once, while the grid is still empty.
    for (GridTileItem* tile : engine::each<GridTileItem>(spGridTiles_->getTiles())) tile->setISMState(1);
    setSureBtn(ce::createBtnWithString(LOC_TEXT("BTN_043")));
    if (!sureBtn_) return false;
    EngineUtil::addChildToParent(sureBtn_, this, Point(105, 18), kCentre);
    // Checked last, so one warning covers the three optional parts; init still reports success.
    if (!starLevel_ || !strProgress_ || !textScrollView_) {
        engine::androidLog(engine::kLogWarn, "TrumpInjectView", "some of the page's pictures are missing");
    }
    return true;
}
