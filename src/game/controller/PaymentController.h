#pragma once
// The top-up screen: the top-up options of one payment gateway from the master
// server, the options that carry a promotion of the game server first as tall rows
// counting down, and a buy button per row that creates a payment order (a web
// payment opens its page in the in-app web view). It also confirms the 91 store's
// payment results with the master server and brings the gold balance into the
// client: after a confirmed payment, and 6 s after the screen is left.
//
// - The list: each entry loads it anew (options, then promotions); the first
//   gateway of kGateways with options is shown, by money, the promoted copies first.
//   Leaving clears it. Every promotion counts down by the seconds that passed,
//   shown or not; all that ran out leave the list in the same tick.
// - Orders: a buy button stays disabled, and no other order goes out, until the
//   order is answered. An order's page opens only as an http or https address.
// - Store results: each is queued in arrival order and confirmed 3 s after it
//   arrived, one confirmation at a time, under a loading overlay of their own
//   (ce::showOwnLoading, which other screens' replies leave), which goes with the
//   last outcome. A result whose order is already queued or being confirmed is
//   skipped; an order id that is no positive number is not sent. Order ids and
//   store user ids never reach the log.
// - The screen is kept through the screen purges (a core slot of the view
//   manager), so queued results and a pending gold sync are not lost.
//
// GL thread only.

#include <cstdint>
#include <deque>
#include <string>

#include "Models/model/TopupOption.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/PaymentView.h"
#include "game/view/control/AcquisitionGridDelegate.h"

class LongPaymentViewCell;
class PaymentViewCell;
class TopupOrder;
namespace ce {
class CEButton;
class CETableView;
}

class PaymentController : public ScreenController<PaymentController, PaymentView>,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public AcquisitionGridDelegate {
public:
    // The gateways tried in this order; the first with options is shown.
    static const char* const kGateways[7];
    // The gateway whose orders open a web page.
    static constexpr const char* kWebPaymentMethod = "alipayMobile";
    static constexpr float kTimerInterval = 1.0f;
    static constexpr float kGoldSyncDelay = 6.0f;
    static constexpr float kStoreConfirmDelay = 3.0f;
    // The store the 91 confirmation names.
    static constexpr int16_t kStoreSourceId = 8;
    // The error code of a store order already confirmed or unknown to the store.
    static constexpr int kStoreOrderRefused = 8071;

    using ScreenController::ScreenController;
    ~PaymentController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // ---- kept data
    virtual TopupOptionBoard* getOptionBoard() const { return optionBoard_.get(); }
    virtual void setOptionBoard(TopupOptionBoard* board) { optionBoard_.set(board); }
    virtual int getPaymentType() const { return paymentType_; }
    virtual void setPaymentType(int type) { paymentType_ = type; }
    virtual engine::Array* getProductArray() const { return productArray_.get(); }
    virtual void setProductArray(engine::Array* products) { productArray_.set(products); }
    virtual TopupOption* getOrderTopupOption() const { return orderTopupOption_.get(); }
    virtual void setOrderTopupOption(TopupOption* option) { orderTopupOption_.set(option); }
    virtual engine::Array* getPromotion() const { return promotion_.get(); }
    virtual void setPromotion(engine::Array* promotions) { promotion_.set(promotions); }
    int getPromotedCount() const { return promotedCount_; }

    // ---- the table
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // ---- the list
    void syncPaymentList();
    void getPaymentResult(engine::Object* reply);
    void getPaymentFault(engine::Object* error);
    void topupOptionPromotionResult(engine::Object* reply);
    void topupOptionPromotionFault(engine::Object* error);
    void paymentResultHandler(TopupOptionBoard* board);
    void timerHandler(float dt);

    // ---- the rows
    void updateCellForCommon(PaymentViewCell* cell, unsigned idx, const std::string& unit);
    void updateLongCellForCommon(LongPaymentViewCell* cell, unsigned idx, const std::string& unit);

    // ---- orders
    void doPaymentButtonCallBack(engine::Object* sender);
    // Whether the order went out.
    bool addOrder(TopupOption* option);
    void addOrderResult(engine::Object* reply);
    void addOrderFault(engine::Object* error);
    void addOrderResult_AndroidHandler(TopupOrder* order);
    void aliPayTopupOrderHandler(TopupOrder* order);
    bool isOrderPending() const { return orderPending_; }

    // ---- store results and the gold
    // A 91 payment result: the order (all 64 bits) and the store user id, queued
    // behind the ones still waiting, unless that order waits already.
    void doNdComPaymentResult(int64_t orderId, const std::string& userId);
    void doPaymentSchedule(float dt);
    void reCallBy91OrderResult(engine::Object* reply);
    void reCallBy91OrderFault(engine::Object* error);
    void delaySyncGold(float dt);
    void syncGold();
    void syncGoldResult(engine::Object* reply);

    // A store order waiting for its confirmation, and how long it has waited.
    struct StoreOrder {
        int64_t orderId;
        std::string userId;
        float waited;
    };
    // Oldest first; the one whose confirmation is out is no longer among them.
    const std::deque<StoreOrder>& getPendingStoreOrders() const { return pendingStoreOrders_; }
    bool isConfirmationOut() const { return confirmationOut_; }

private:
    ce::CETableView* table() const;
    // The option of a row; none past the list's end.
    TopupOption* productAt(unsigned idx) const;
    // The table forgets its data source and delegate.
    void detachTable();
    void _clearData();
    void reloadTable();
    // The row's option into its buy button, which orders it.
    void bindBuyButton(ce::CEButton* button, TopupOption* option);
    // The buy button of an order goes back to use.
    void endOrder();
    // The confirmation's outcome is in: the next may go, the overlay may end.
    void endConfirmation();
    // The master's error text without the confirmed order's id and user id.
    std::string redacted(const std::string& text) const;

    int promotedCount_ = 0;
    KeptRecord<TopupOptionBoard> optionBoard_;
    int paymentType_ = 0;
    KeptRecord<engine::Array> productArray_;
    KeptRecord<TopupOption> orderTopupOption_;
    KeptRecord<engine::Array> promotion_;

    bool orderPending_ = false;
    KeptRecord<engine::Node> orderButton_;  // disabled while its order is out

    std::deque<StoreOrder> pendingStoreOrders_;
    bool confirmationOut_ = false;
    StoreOrder confirming_{0, std::string(), 0.0f};
};
