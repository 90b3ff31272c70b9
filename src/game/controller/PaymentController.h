#pragma once
// The top-up screen's controller, in its smallest form: it takes the 91 store's
// payment results that the store bridge hands over and keeps each until it has
// been confirmed with the master server. Results wait in arrival order; a later one
// never replaces one that is still waiting. The screen itself, its view and the
// confirmation request join it with the top-up screen.

#include <cstdint>
#include <deque>
#include <string>

#include "game/controller/ScreenController.h"
#include "game/view/PaymentView.h"

class PaymentController : public ScreenController<PaymentController, PaymentView> {
public:
    using ScreenController::ScreenController;

    // A store order waiting for its confirmation.
    struct StoreOrder {
        int64_t orderId;
        std::string userId;
    };

    // A 91 payment result: the order (all 64 bits) and the store user id, queued
    // behind the ones still waiting.
    void doNdComPaymentResult(int64_t orderId, const std::string& userId);

    // Oldest first.
    const std::deque<StoreOrder>& getPendingStoreOrders() const { return pendingStoreOrders_; }

private:
    std::deque<StoreOrder> pendingStoreOrders_;
};
