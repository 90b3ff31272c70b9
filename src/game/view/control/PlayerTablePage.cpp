/*
 * Assembles the shared parts of a player list page inside a dialog and hands the table and the
 * info line back through `page`. The title and the frame belong to the view alone and are not
 * reported.
 */
#include "game/view/control/PlayerTablePage.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/DialogView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

namespace {
constexpr float kTitleSize = 11;
constexpr float kInfoSize = 9;
const engine::Rgb kInfoColour{255, 215, 0};
}  // namespace

bool addPlayerTablePage(DialogView* view, const PlayerTableLayout& layout, PlayerTablePage& page) {
    if (!view) return false;
    addLabel(view, LOC_TEXT(layout.titleKey), kTitleSize, kCaption, layout.titleAt, layout.titleAnchor);
    // A frame that cannot be made is left out and the page goes on without it; the table below is
    // required.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(layout.frameSize);
        EngineUtil::addChildToParent(frame, view, layout.tableCentre, kCentre);
    }
    page.table = ce::CETableView::create(layout.tableSize);
    if (!page.table) return false;
    // Without this the centre anchor passed below would not count when the table is placed.
    page.table->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(page.table, view, layout.tableCentre, kCentre);
    // On this path page.info stays as the caller passed it.
    if (layout.infoAt == PlayerTableLayout::kNoInfo) return true;
    page.info = addLabel(view, "", kInfoSize, kInfoColour, layout.infoAt, kBottomLeft);
    return page.info != nullptr;
}
