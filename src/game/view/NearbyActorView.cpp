/*
 * Lays the players out with the reading position kept, then writes the list's count into the line,
 * 0 for null.
 */
#include "game/view/NearbyActorView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "platform/GameLocalize.h"

void NearbyActorView::setNearbyNPCItems(engine::Array* items) {
    layOut(items, true);
    if (ce::CELabelTTFStroke* line = getProfeTL()) {
        line->setString(LOC_FORMAT("V_NEARBYACTOR_001", static_cast<int>(items ? items->count() : 0)));
    }
}
