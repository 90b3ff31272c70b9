#pragma once
// The detail of an offline fight-group candidate, the right half of the offline
// group page: the candidate the list selected, his role info, and taking him into
// the player's group. The reply of taking one removes the candidate it was sent
// for from the list, whatever is selected when it comes.
//
// GL thread only.

#include "Models/model/OfflineGroupRefreshBean.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/OfflineGroupDetailView.h"

class OfflineGroupDetailController
    : public ScreenController<OfflineGroupDetailController, OfflineGroupDetailView> {
public:
    using ScreenController::ScreenController;

    bool init() override;

    // The candidate shown; none until the first selection.
    virtual OfflineGroupActorBean* getOfflineGroupActor() const { return offlineGroupActor_.get(); }
    virtual void setOfflineGroupActor(OfflineGroupActorBean* candidate) { offlineGroupActor_.set(candidate); }

    void doSetOfflineGroupActorInfo(OfflineGroupActorBean* candidate);
    void doShowRoleInfo(engine::Object* sender);
    void inviteToOfflineGroup(engine::Object* sender);

    // `candidate` is the one the request was sent for.
    void inviteToOfflineGroupResult(OfflineGroupActorBean* candidate, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

private:
    KeptRecord<OfflineGroupActorBean> offlineGroupActor_;
    KeptRequests requests_;
};
