#include "game/controller/PaymentController.h"

void PaymentController::doNdComPaymentResult(int64_t orderId, const std::string& userId) {
    pendingStoreOrders_.push_back(StoreOrder{orderId, userId});
}
