#pragma once
// The realm upgrade notice: shown when a task award raised the player's realm
// (the game's observer of "NFN_REALM_UPGRADED" sets the realm and shows it). On
// entering, the title names the new realm and the text says what it opens, by the
// realm's id (2 to 8; none for the others). The sure button closes it; leaving
// forgets the realm. It sends nothing and changes nothing.

#include "Models/model/Realm.h"
#include "game/controller/ScreenController.h"
#include "game/view/RealmUpgradeView.h"

class RealmUpgradeController : public ScreenController<RealmUpgradeController, RealmUpgradeView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // Kept (retained) until another is set.
    virtual Realm* getRealm() const { return realm_.get(); }
    virtual void setRealm(Realm* record) { realm_.set(record); }

    void onSureButtonTouched(engine::Object* sender);
    // The text key of a realm's notice; none for the realms without a text.
    static const char* textKeyOf(int realmId);

private:
    void refresh();

    KeptRecord<Realm> realm_;
};
