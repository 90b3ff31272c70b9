/*
 * Builds the high-grade evolution page in one pass of init: title and captions first, then the
 * three sacrifice rows, then the button. The parts a caller fills in later are kept as plain
 * pointers to children of this view, so they last no longer than the view does. Missing labels or
 * grids make init fail, while a missing button does not.
 */
#include "game/view/EvolveHighGradeView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/SacrificeRows.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

constexpr float kTextSize = 11;
const engine::Rgb kTitleColour{255, 215, 0};

}  // namespace

bool EvolveHighGradeView::init() {
    if (!DialogViewM::init()) return false;
    auto* title = ce::CELabelTTFStroke::create(LOC_TEXT("V_EVOLVEHIGHGRADE_001"), kFont, 9, engine::Size(165, 0),
                                               engine::kAlignLeft, engine::kAlignTop, kTitleColour);
    if (!title) return false;
    EngineUtil::addChildToParent(title, this, Point(10, 222), kBottomLeft);
    addLabel(this, LOC_TEXT("V_EVOLVE_002"), kTextSize, kCaption, Point(10, 205), kBottomLeft);
    evolveToNameTL_ = addLabel(this, "", kTextSize, kWhite, Point(45, 205), kBottomLeft);
    evolveToInf2_ = addLabel(this, LOC_TEXT("V_EVOLVEHIGHGRADE_008"), kTextSize, kCaption, Point(10, 190), kBottomLeft);
    // This label holds its fixed text from the start and stays hidden until someone shows it
    // through its getter. A null label is tolerated here because the return below turns it into a
    // failure.
    if (evolveToInf2_) evolveToInf2_->setVisible(false);

    // The helper builds the slots and labels as one block; its result is copied into the members,
    // and each pointer is checked only at the end of init.
    const sacrifice_rows::Rows rows = sacrifice_rows::add(this, 111, {150, 140}, {105, 95}, {58, 48, 65, 50});
    swallowGT_ = rows.swallow;
    treasureGT_ = rows.treasure;
    materialGT_ = rows.material;
    materialNameTL_ = rows.materialName;
    materialAmountTL_ = rows.materialAmount;

    evolveBtn_ = ce::createBtnWithString(LOC_TEXT("V_EVOLVEHIGHGRADE_002"));
    if (evolveBtn_) {
        EngineUtil::addChildToParent(evolveBtn_, this, Point(105, 18), kCentre);
    } else {
        // The page still opens without the button, so getEvolveBtn() may return null after a
        // successful init.
        engine::warn("EvolveHighGradeView: no evolve button");
    }
    return evolveToNameTL_ && evolveToInf2_ && swallowGT_ && treasureGT_ && materialGT_ && materialNameTL_ &&
           materialAmountTL_;
}
