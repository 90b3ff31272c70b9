#pragma once
// The country choice: it does not join by itself but sends the player by auto-play
// to the NPC who handles joining in the chosen country's main city, and closes.
// The auto-play step that handles joining opens it (and stops auto-play); the close
// button closes it without starting anything.

#include "game/controller/ScreenController.h"
#include "game/view/ChooseCountryView.h"

class ChooseCountryController : public ScreenController<ChooseCountryController, ChooseCountryView> {
public:
    // The auto-play routes to the joining NPC of each country.
    static constexpr const char* kChaoGeRoute = "map:chaoge|npcaction:22,15";
    static constexpr const char* kXiQiRoute = "map:xiqi|npcaction:33,15";

    using ScreenController::ScreenController;

    bool init() override;
    void doGoChaoge(engine::Object* sender);
    void doGoXiqi(engine::Object* sender);

private:
    void goBy(const char* route);
};
