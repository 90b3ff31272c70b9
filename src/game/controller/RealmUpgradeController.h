#pragma once
// The realm upgrade notice dialog, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "Models/model/Realm.h"
#include "game/controller/ScreenController.h"
#include "game/view/RealmUpgradeView.h"

class RealmUpgradeController : public ScreenController<RealmUpgradeController, RealmUpgradeView> {
public:
    using ScreenController::ScreenController;

    // Kept (retained) until another is set.
    virtual void setRealm(Realm* record) { realm_.set(record); }
    Realm* getRealm() const { return realm_.get(); }

private:
    KeptRecord<Realm> realm_;
};
