/*
 * Shows the privilege text of one VIP level. Setting a level stores it and then redraws; off the
 * stage the redraw does nothing, and onViewEnter draws the stored level later.
 */
#include "game/controller/VIPDetailController.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Models/model/VIP.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "platform/GameLocalize.h"

namespace {

constexpr int64_t kMillisPerHour = 3600000;

}  // namespace

void VIPDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void VIPDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Lets go of the held level; if the view still has a parent, the redraw inside setVIP also
    // blanks the title and text.
    setVIP(nullptr);
}

void VIPDetailController::setVIP(VIP* vip) {
    vip_.set(vip);
    refreshView();
}

void VIPDetailController::refreshView() {
    VIPDetailView* view = getView();
    if (!view || !view->getParent()) return;
    const VIP* vip = getVIP();
    view->getTitleLabel()->setString(vip ? LOC_FORMAT("VC_VIPDETAIL_003", vip->getName()) : std::string());
    view->getTextScrollView()->setText(vip ? getVIPDetailInfo(vip) : std::string());
}

std::string VIPDetailController::getVIPDetailInfo(const VIP* vip) {
    if (!vip) return std::string();
    // Whole hours, rounded down; they fit the text's integer conversion.
    const int64_t wholeHours = vip->getMeditationTime() / kMillisPerHour;
    // Clamped before narrowing, so a huge value cannot wrap. A time of 5400000 ms gives 5400000 /
    // 3600000 = 1 hour.
    const int hours = static_cast<int>(std::clamp<int64_t>(wholeHours, INT_MIN, INT_MAX));
    std::string info = LOC_FORMAT("VC_VIPDETAIL_001", vip->getSkipFightPlaybackTimes(), vip->getMercenaryDepotSize(),
                                  vip->getFbzbyPurchaseTimes(), vip->getBuddyLimit(), vip->getAdmireTimes(), hours);
    // Level 0 goes without this closing passage.
    if (vip->getLevel() != 0) info += LOC_TEXT("VC_VIPDETAIL_002");
    return info;
}
