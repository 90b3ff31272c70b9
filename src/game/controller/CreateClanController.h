#pragma once
// The create-clan dialog: the player types the clan's name and description; the
// name is trimmed of white space, both must be given, the name within 16 bytes and
// the description within 255 (bytes of the text, not characters) before the
// command goes out. On success the player's membership is the reply's record, the
// chat joins the clan channel and the clan page, while it is the page shown,
// shows the new clan's members and detail. Refusals and faults leave the dialog
// open with what was typed.
//
// GL thread only.

#include <string>

#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/CreateClanView.h"

class CreateClanController : public ScreenController<CreateClanController, CreateClanView> {
public:
    static constexpr size_t kMaxNameBytes = 16;
    static constexpr size_t kMaxDescriptionBytes = 255;

    using ScreenController::ScreenController;

    bool init() override;

    void onCreateClanBtnTouched(engine::Object* sender);
    void createClanWithClanName(const std::string& name, const std::string& description);
    void createClanResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

private:
    KeptRequests requests_;
};
