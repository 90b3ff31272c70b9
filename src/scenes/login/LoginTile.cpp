/*
 * Shows the account panel and carries an account, typed or handed in, to the user server. A set-up
 * call (doSet3InputView or doSet2InputView) fixes the mode, which picks the visible action button
 * and later the request. The button handlers check the boxes and pass the text through
 * sendTypedAccount to doLoginGame, which registers this panel as listener and sends. The answer
 * comes back to userLoginGameResult or userLoginGameFault; they save the account or show a
 * message, and report to the delegate. panelMode_, currentUserName_ and currentPassword_ hold the
 * request's state until that answer arrives.
 */
#include "scenes/login/LoginTile.h"

#include <regex>

#include "Models/model/ServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "platform/VisibleRect.h"
#include "services/MessageManager.h"
#include "services/UserService.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Size;

namespace {

// Modes travel as plain ints. 3 and 4, the changed and the already existing account, have no name
// here because they take the default branches: the login button, loginWithEmail, and a save as an
// own account.
enum PanelMode : int {
    kLoginMode = 0,
    kRegisterMode = 1,
    kBindMode = 2,
    kGuestMode = 5,
};

constexpr const char* kLoginSheet = "loginaction";
constexpr const char* kBackgroundFile = "loginviewbg.png";
constexpr float kBackgroundScale = 0.8f;
constexpr const char* kBoxFrame = "input_bg_001.png";
constexpr const char* kButtonFrame = "login_button1.png";
constexpr const char* kFont = "Arial";
constexpr float kCaptionSize = 16;
constexpr float kBoxFontSize = 12;
constexpr float kButtonTitleSize = 11;
const engine::Rgb kWhite(255, 255, 255);
constexpr uint8_t kDimAlpha = 120;

// The layout, from the panel's centre.
constexpr float kCaptionX = -115;
constexpr float kBoxX = 35;
const Size kBoxSize(150, 25);
constexpr float kThreeRows[] = {50, 15, -20};
constexpr float kTwoRows[] = {40, -10};
const Point kCancelAt(-60, -60);
// Shared by the three action buttons, which therefore lie on top of each other; at most one may be
// visible.
const Point kActionAt(60, -60);

// Limits both the name box and isEmailAddress, so raising it also lengthens the texts that the
// pattern is tried on.
constexpr int kNameMaxLength = 25;
constexpr int kPasswordMaxLength = 20;
// Compared with std::string::size(), which counts bytes and not characters. Only binding and
// registering apply it; a login just needs a password that is not empty.
constexpr size_t kPasswordMinBytes = 6;

constexpr float kInputMessageSeconds = 1.0f;
constexpr float kCheckMessageSeconds = 1.5f;
constexpr float kFailureSeconds = 1.5f;

// The message of a refusal by the user server's error code.
std::string refusalKey(int errorCode, int mode) {
    // Only 8001 depends on the mode: binding gives L_LOGINTILE_018, any other mode
    // L_LOGINTILE_015. Callers without a server code pass 0, which lands in the default.
    switch (errorCode) {
        case 8001:
            return mode == kBindMode ? "L_LOGINTILE_018" : "L_LOGINTILE_015";
        case 8002:
            return "L_LOGINTILE_016";
        case 8003:
            return "L_LOGINTILE_017";
        default:
            return "L_LOGINTILE_015";
    }
}

// Looks in the shared frame cache, so the sheet has to be loaded first. Checking ahead lets init
// fail with a named frame in the log instead of building controls from a missing one.
bool hasFrame(const char* name) {
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) return true;
    engine::warn("LoginTile: no sprite frame \"%s\": the panel cannot be built", name);
    return false;
}

}  // namespace

LoginTile::~LoginTile() {
    // A reply that comes after the panel went calls nobody.
    BaseService::removeListenerEverywhere(this);
}

// ---- layout

bool LoginTile::init() {
    // The CE layer's own init: the panel draws its own frame.
    if (!DialogView::init()) return false;
    // Has to come before buildInputs and buildButtons, which look up their frames in this sheet.
    // onExit takes it out again.
    ZQUtils::addSpriteFramesByPlist(kLoginSheet);
    setTouchPriority(kTouchPriority);
    panelMode_ = kLoginMode;
    // Every position goes through fromCentre, which reads visibleSize_, so this is set before
    // anything is placed.
    visibleSize_ = VisibleRect::getVisibleRect().size;
    setContentSize(visibleSize_);

    // The dim layer covers the screen while the panel sits at the visible centre.
    if (engine::ColorLayer* dim = engine::ColorLayer::create(engine::Rgba(0, 0, 0, kDimAlpha), visibleSize_.width,
                                                              visibleSize_.height)) {
        addChild(dim);
    }
    engine::Files* files = engine::Files::getInstance();
    // A missing picture is only logged and the panel is built without it, whereas a missing frame
    // below makes init fail.
    if (engine::Sprite* background = files->isFileExist(kBackgroundFile) ? engine::Sprite::create(kBackgroundFile)
                                                                          : nullptr) {
        background->setScale(kBackgroundScale);
        background->setPosition(fromCentre(0, 0));
        addChild(background);
    } else {
        engine::warn("LoginTile: no picture \"%s\"", kBackgroundFile);
    }

    // Once both have succeeded, all labels, boxes and buttons are set. The set-up methods and
    // button handlers rely on that and use them without null checks.
    if (!buildInputs() || !buildButtons()) return false;
    setTouchEnabled(true);
    return true;
}

bool LoginTile::buildInputs() {
    if (!hasFrame(kBoxFrame)) return false;
    // label and box point at the member fields to fill, so one loop can build all three rows from
    // the table.
    struct Row {
        ce::CELabelTTFStroke** label;
        engine::EditBox** box;
        const char* caption;
        const char* placeholder;
        int maxLength;
        int inputMode;
        int inputFlag;
    };
    const Row rows[] = {
        {&nameLabel_, &nameBox_, "L_LOGINTILE_002", "L_LOGINTILE_005", kNameMaxLength,
         engine::EditBox::kInputModeEmailAddress, engine::EditBox::kInputFlagSensitive},
        {&passwordLabel_, &passwordBox_, "L_LOGINTILE_003", "L_LOGINTILE_006", kPasswordMaxLength,
         engine::EditBox::kInputModeAny, engine::EditBox::kInputFlagPassword},
        {&confirmationLabel_, &confirmationBox_, "L_LOGINTILE_004", "L_LOGINTILE_007", kPasswordMaxLength,
         engine::EditBox::kInputModeAny, engine::EditBox::kInputFlagPassword},
    };
    for (const Row& row : rows) {
        ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(LOC_TEXT(row.caption), kCaptionSize, kWhite, kFont);
        engine::EditBox* box =
            engine::EditBox::create(kBoxSize, engine::NineSlice::createWithSpriteFrameName(kBoxFrame));
        if (!label || !box) return false;
        // Anchored at the left edge, so captions of different widths all begin at kCaptionX.
        label->setAnchorPoint(Point(0, 0.5f));
        addChild(label);
        box->setFont(kFont, kBoxFontSize);
        box->setFontColor(kWhite);
        box->setPlaceHolder(LOC_TEXT(row.placeholder));
        box->setMaxLength(row.maxLength);
        box->setInputMode(row.inputMode);
        box->setInputFlag(row.inputFlag);
        box->setReturnType(engine::EditBox::kReturnTypeDone);
        box->setText("");
        box->setDelegate(this);
        addChild(box);
        *row.label = label;
        *row.box = box;
    }
    // After the loop, because placeRows touches all three rows and needs every field filled.
    placeRows(kThreeRows[0], kThreeRows[1], kThreeRows[2]);
    return true;
}

bool LoginTile::buildButtons() {
    if (!hasFrame(kButtonFrame)) return false;
    struct Button {
        ce::CEButton** button;
        const char* title;
        engine::MenuFn handler;
        Point at;
    };
    // Bind and register share one handler; panelMode_ tells their requests apart later.
    const Button buttons[] = {
        {&cancelButton_, "BTN_053", MENU_FN(LoginTile::menuCancelCallback), kCancelAt},
        {&loginButton_, "BTN_118", MENU_FN(LoginTile::menuLoginCallback), kActionAt},
        {&bindButton_, "BTN_119", MENU_FN(LoginTile::menuBindCallback), kActionAt},
        {&registerButton_, "BTN_120", MENU_FN(LoginTile::menuBindCallback), kActionAt},
    };
    for (const Button& b : buttons) {
        ce::CEButton* button = ce::CEButton::createWithFrameName(kButtonFrame, this, b.handler, ce::kCEButtonTypeDarken);
        if (!button) return false;
        button->setTitleForState(LOC_TEXT(b.title), ce::kCEItemStateAll);
        button->setTitleSizeForState(kButtonTitleSize, ce::kCEItemStateAll);
        button->setPosition(fromCentre(b.at.x, b.at.y));
        addChild(button);
        *b.button = button;
    }
    // Only one action button shows at a time; set-up picks it.
    for (ce::CEButton* button : {loginButton_, bindButton_, registerButton_}) button->setVisible(false);
    return true;
}

// Turns an offset from the centre into a position in the layer. With a visible size of 480 by 320,
// kActionAt (60, -60) becomes (240 + 60, 160 - 60) = (300, 100).
Point LoginTile::fromCentre(float x, float y) const {
    return Point(visibleSize_.width / 2 + x, visibleSize_.height / 2 + y);
}

// Moves each caption together with its box. The arrays must keep the same order: name, password,
// confirmation.
void LoginTile::placeRows(float nameY, float passwordY, float confirmationY) {
    const float heights[] = {nameY, passwordY, confirmationY};
    ce::CELabelTTFStroke* labels[] = {nameLabel_, passwordLabel_, confirmationLabel_};
    engine::EditBox* boxes[] = {nameBox_, passwordBox_, confirmationBox_};
    for (int row = 0; row < 3; ++row) {
        labels[row]->setPosition(fromCentre(kCaptionX, heights[row]));
        boxes[row]->setPosition(fromCentre(kBoxX, heights[row]));
    }
}

// ---- on the scene

void LoginTile::onEnter() {
    DialogView::onEnter();
    // Claims every touch that the panel's controls leave, so nothing beneath it
    // can be touched while it is shown.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kSwallowPriority, true);
}

void LoginTile::onExit() {
    // A button pressed for a request is still disabled if the panel leaves before a failure gives
    // it back.
    setActionButtonsEnabled(true);
    // Undoes the registration of onEnter; otherwise the dispatcher would go on offering touches to
    // a panel that is off the scene.
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    ZQUtils::removeSpriteFramesByPlist(kLoginSheet, false);
    DialogView::onExit();
}

// ---- set-up for a mode

void LoginTile::doSet3InputView(int mode) {
    // All heights are set again because a two-input set-up may have moved the upper rows to 40 and
    // -10.
    placeRows(kThreeRows[0], kThreeRows[1], kThreeRows[2]);
    confirmationLabel_->setVisible(true);
    confirmationBox_->setVisible(true);
    doSetAllButtonVisible(mode);
}

void LoginTile::doSet2InputView(int mode) {
    // The confirmation row keeps its place; it is hidden.
    placeRows(kTwoRows[0], kTwoRows[1], kThreeRows[2]);
    confirmationLabel_->setVisible(false);
    confirmationBox_->setVisible(false);
    doSetAllButtonVisible(mode);
}

void LoginTile::doSetAllButtonVisible(int mode) {
    // The action buttons start what the mode says.
    panelMode_ = mode;
    engine::Settings* settings = engine::Settings::getInstance();
    // Read again at every set-up, because doLoginGame overwrites both fields with the account it
    // sends.
    currentUserName_ = settings->getStringForKey("DefaultUserName");
    currentPassword_ = settings->getStringForKey("DefaultUserPassword");
    setActionButtonsEnabled(true);
    for (ce::CEButton* button : {loginButton_, bindButton_, registerButton_}) button->setVisible(false);
    // Mode 1 shows register and 2 shows bind; everything else, such as 3 or 4, shows login.
    ce::CEButton* action = mode == kRegisterMode ? registerButton_ : mode == kBindMode ? bindButton_ : loginButton_;
    action->setVisible(true);
    cancelButton_->setVisible(true);
}

void LoginTile::setActionButtonsEnabled(bool enabled) {
    for (ce::CEButton* button : {loginButton_, bindButton_, registerButton_}) {
        if (button) button->setEnabled(enabled);
    }
}

// ---- buttons

void LoginTile::menuCancelCallback(engine::Object*) {
    for (engine::EditBox* box : {nameBox_, passwordBox_, confirmationBox_}) box->setText("");
    // Comes last because the delegate answers by taking the panel off.
    if (delegate_) delegate_->Cancel();
}

// Checks only that both boxes are filled. Length and address form are left to the server's answer,
// unlike in menuBindCallback.
void LoginTile::menuLoginCallback(engine::Object* sender) {
    if (nameBox_->getText().empty()) {
        ce::showInfoMsg(LOC_TEXT("L_LOGINTILE_008"), kInputMessageSeconds);
    } else if (passwordBox_->getText().empty()) {
        ce::showInfoMsg(LOC_TEXT("L_LOGINTILE_009"), kInputMessageSeconds);
    } else {
        sendTypedAccount(sender);
    }
}

void LoginTile::menuBindCallback(engine::Object* sender) {
    const std::string& name = nameBox_->getText();
    const std::string& password = passwordBox_->getText();
    const std::string& confirmation = confirmationBox_->getText();
    const char* problem = nullptr;
    // The first failed check wins, so each tap shows one message. A name "a" with the password
    // "12345" reports the password (L_LOGINTILE_011), since the address form is tested last.
    if (name.empty()) {
        // The visible button tells binding from registering, which word the missing name
        // differently.
        problem = bindButton_->isVisible() ? "L_LOGINTILE_001" : "L_LOGINTILE_010";
    } else if (password.size() < kPasswordMinBytes) {
        problem = "L_LOGINTILE_011";
    } else if (confirmation.size() < kPasswordMinBytes) {
        problem = "L_LOGINTILE_012";
    } else if (password != confirmation) {
        problem = "L_LOGINTILE_013";
    } else if (!isEmailAddress(name)) {
        problem = "L_LOGINTILE_014";
    }
    if (problem) {
        ce::showInfoMsg(LOC_TEXT(problem), kCheckMessageSeconds);
        return;
    }
    sendTypedAccount(sender);
}

void LoginTile::sendTypedAccount(engine::Object* pressed) {
    // Stops a second tap from sending the request twice. The button comes back through
    // loginFailed, the next set-up or onExit; after a success it stays disabled until one of
    // those.
    if (ce::CEButton* button = dynamic_cast<ce::CEButton*>(pressed)) button->setEnabled(false);
    // Copies: the request's account becomes the current one.
    const std::string name = nameBox_->getText();
    const std::string password = passwordBox_->getText();
    doLoginGame(name, password, "", panelMode_);
}

bool LoginTile::isEmailAddress(const std::string& name) {
    // The user server's pattern is
    //   ^([0-9a-zA-Z]([-.\w]*[0-9a-zA-Z])*@(([0-9a-zA-Z])+([-\w]*[0-9a-zA-Z])*\.)+[a-zA-Z]{2,9})$
    // Written as it stands, its nested repetitions make a failing match try
    // exponentially many splits (half a second for 24 letters). This form matches
    // exactly the same texts: a local part and domain labels that begin and end
    // with a letter or digit, labels ending in a dot, then 2 to 9 letters.
    static const std::regex pattern(
        "[0-9a-zA-Z]([-.\\w]*[0-9a-zA-Z])?@([0-9a-zA-Z]([-\\w]*[0-9a-zA-Z])?\\.)+[a-zA-Z]{2,9}");
    // Refused untried: the box holds 25 characters and an address the server
    // takes is plain ASCII, so a longer name cannot be one.
    if (name.size() > static_cast<size_t>(kNameMaxLength)) return false;
    return std::regex_match(name, pattern);
}

// ---- requests

void LoginTile::doLoginGame(const std::string& name, const std::string& password, const std::string&, int mode) {
    // Kept for the reply, which arrives later and needs the mode for the refusal text and the
    // guest flag.
    panelMode_ = mode;
    const std::string mac = PlatformUtil::getMacAddress();
    // The guest account being bound is the one the panel holds, taken before the
    // request's own account replaces it.
    std::string guestName;
    std::string guestPassword;
    if (mode == kBindMode) {
        guestName = currentUserName_;
        guestPassword = ZQPublicCtrl::getInstance()->decryptPassword(currentPassword_);
    }
    currentUserName_ = name;
    currentPassword_ = password;

    UserService* service = UserService::getInstance();
    // Registered before the request goes out, so that the answer finds its handlers.
    service->addCurrentListener(this, SERVICE_FN(LoginTile::userLoginGameResult),
                                SERVICE_FN(LoginTile::userLoginGameFault));
    // Both reply handlers begin by removing this message; a new way out of a request has to do the
    // same.
    ce::showLoadingMsg("");
    switch (mode) {
        case kGuestMode:
            service->loginWithGuest(name, password, mac);
            break;
        case kBindMode:
            service->bindWithEmail(name, password, guestName, guestPassword, mac);
            break;
        case kRegisterMode:
            service->registerWithEmail(name, password, mac);
            break;
        // Takes modes 0, 3 and 4, which all log in with an existing account.
        default:
            service->loginWithEmail(name, password, mac);
            break;
    }
}

void LoginTile::userLoginGameResult(engine::Object* reply) {
    ce::removeMsg();
    ServiceVO* envelope = dynamic_cast<ServiceVO*>(reply);
    // A reply of another type fails the cast and counts as a refusal with code 0, as does a
    // refusal that carries no error object.
    if (!envelope || !envelope->getOK()) {
        ServiceErrorVO* error = envelope ? envelope->getError() : nullptr;
        loginFailed(refusalKey(error ? error->getErrorCode() : 0, panelMode_));
        return;
    }
    engine::String* token = dynamic_cast<engine::String*>(envelope->getMessage());
    if (!token || token->str().empty()) {
        // Accepted, but the session cannot start without a token.
        loginFailed(refusalKey(0, panelMode_));
        return;
    }

    // Reached only with a usable token, so a refused login leaves the topics as they were.
    MessageManager::getInstance()->removeAllTopic();
    // Registering, binding and modes 3 and 4 lead to an own account, so the flag stays false. Mode
    // 0 can repeat either kind of login and therefore keeps the remembered type.
    bool guest = false;
    if (panelMode_ == kGuestMode) {
        guest = true;
    } else if (panelMode_ == kLoginMode) {
        guest = engine::Settings::getInstance()->getBoolForKey("DefaultUserType");
    }
    // Saved before the delegate is told, because the delegate goes straight on to the account's
    // data and may read the remembered account.
    ZQPublicCtrl::getInstance()->doSaveLoginInfo(currentUserName_, currentPassword_, guest);
    if (delegate_) delegate_->doLoginGameResult(token);
}

// No answer from the server means no error code, so one message serves every mode.
void LoginTile::userLoginGameFault(engine::Object*) {
    ce::removeMsg();
    loginFailed("L_LOGINTILE_020");
}

// Shared end of every failed request. It gives the buttons back for another try and lets the
// delegate unlock its start. messageKey is a localisation key, not the text itself.
void LoginTile::loginFailed(const std::string& messageKey) {
    setActionButtonsEnabled(true);
    if (delegate_) delegate_->doLoginGameFault();
    ce::showFailMsg(LOC_TEXT(messageKey), kFailureSeconds);
}
