#pragma once
// The privileges of one VIP level (tab 1002 of the top-up tab bar, right page):
// the level touched on the left page, nothing until one is touched; leaving the
// page empties it.

#include <string>

#include "Models/model/VIP.h"
#include "game/controller/ScreenController.h"
#include "game/view/VIPDetailView.h"

class VIPDetailController : public ScreenController<VIPDetailController, VIPDetailView> {
public:
    using ScreenController::ScreenController;

    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual VIP* getVIP() const { return vip_.get(); }
    // Shows `vip` (none empties the page).
    virtual void setVIP(VIP* vip);

    void refreshView();
    // The privileges as the page shows them; meditation in whole hours.
    static std::string getVIPDetailInfo(const VIP* vip);

private:
    // Held while shown, so that a new initial data cannot take it away beneath.
    KeptRecord<VIP> vip_;
};
