/*
 * Places two mercenary tiles, a title, a hint and the sacrifice rows on a half page.
 * sacrifice_rows::add returns its controls together and init copies them into the members, whose
 * getters let the recipe be filled in later.
 */
#include "game/view/MercenaryGuideDetailView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/SacrificeRows.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

bool MercenaryGuideDetailView::init() {
    if (!DialogViewM::init()) return false;
    addLabel(this, LOC_TEXT("V_MERCENARYGUIDEDETAIL_002"), 11, kCaption, Point(105, 205), kCentre);
    // The two tiles mirror each other on a page 210 wide: this one starts 40 from the left edge,
    // the other ends at 170, 40 from the right.
    beforeItem_ = addTile(this, Point(40, 188), kBottomLeft);
    afterItem_ = addTile(this, Point(170, 188), kBottomRight);
    auto* hint = ce::CELabelTTFStroke::create(LOC_TEXT("V_MERCENARYGUIDEDETAIL_001"), kFont, 9, engine::Size(165, 0),
                                              engine::kAlignLeft, engine::kAlignTop, engine::Rgb{255, 215, 0});
    if (hint) EngineUtil::addChildToParent(hint, this, Point(14, 166), kBottomLeft);
    const sacrifice_rows::Rows rows = sacrifice_rows::add(this, 86, {130, 120}, {80, 70}, {26, 20, 34, 20});
    swallowGT_ = rows.swallow;
    treasureGT_ = rows.treasure;
    materialGT_ = rows.material;
    materialNameTL_ = rows.materialName;
    materialAmountTL_ = rows.materialAmount;
    // The title and the hint are not checked, so the page opens without them; a missing tile or
    // material label fails init.
    return beforeItem_ && afterItem_ && swallowGT_ && treasureGT_ && materialGT_ && materialNameTL_ &&
           materialAmountTL_;
}
