#pragma once
// Giving flowers to another player for gold: three offers chosen with check boxes
// that behave as radio buttons, then the present button. The role option menu sets
// the receiver with setTarget and shows the dialog; it starts with no offer chosen
// each time it comes on screen. The client does not check the gold first: the
// server refuses. Each gift keeps its offer, cost and receiver with its request,
// so the reply takes the cost of the offer sent (only on success; the balance
// never goes below 0) whatever is chosen meanwhile. The flowers players then see
// come with the server's bulletin, not from here.
//
// GL thread only.

#include <cstdint>

#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/PresentFlowerView.h"

class PresentFlowerController : public ScreenController<PresentFlowerController, PresentFlowerView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewExit(CEEvent* event) override;

    virtual int getTargetId() const { return targetId_; }
    virtual void setTargetId(int value) { targetId_ = value; }
    virtual int getOptionId() const { return optionId_; }
    virtual void setOptionId(int value) { optionId_ = value; }
    virtual int64_t getPresentCost() const { return presentCost_; }
    virtual void setPresentCost(int64_t value) { presentCost_ = value; }
    virtual engine::Array* getOptions() const { return options_.get(); }

    void onCheckBoxTouched(engine::Object* sender);
    void onCancelButtonTouched(engine::Object* sender);
    void onPresentButtonTouched(engine::Object* sender);
    void presentFlowers(int optionId, int targetId);
    void presentFlowersResult(int64_t cost, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

private:
    int targetId_ = 0;
    int optionId_ = 0;
    int64_t presentCost_ = 0;
    KeptList options_;  // the three check boxes, in order
    KeptRequests requests_;
};
