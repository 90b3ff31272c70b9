/*
 * Wires the settings dialog's buttons to handlers that store switches, open help, forum, mail or
 * download, bind an account, or leave the game. On entry the toggles are set from GameData, and
 * one button is given its title and handler by account type. Both ways of leaving go through
 * logout, which hands the reply to a process-wide listener, then stop the AI and switch screens.
 * Binding replaces the dialog with an account tile that reports back through the delegate methods.
 */
#include "game/controller/ConfigController.h"

#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "platform/VisibleRect.h"
#include "scenes/login/CheckUpdataView.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

constexpr int kForumGameId = 6;
constexpr int kOverlayZOrder = 20;

// Hears the sign-out for the whole process: the controller that sent it is gone
// with the screens by the time the reply comes.
class SignOutListener : public engine::Object {
public:
    // Forwards to static methods of ConfigController, so handling a reply needs no live
    // controller.
    static SignOutListener* instance() {
        // Never freed: the reply may arrive at any time while the process runs.
        static SignOutListener* listener = new SignOutListener();
        return listener;
    }
    void onResult(engine::Object* reply) { ConfigController::logoutResult(reply); }
    void onFault(engine::Object* fault) { ConfigController::invokeServerFalut(fault); }
};

// Chooses both the help text and the forum address, so the two stay matched for one game id.
bool forumGame() { return GameData::getInstance()->getGameId() == kForumGameId; }

}  // namespace

bool ConfigController::init() {
    if (!ScreenController::init()) return false;
    ConfigView* view = getView();
    if (!view) return false;
    view->getHelpBtn()->setTarget(this, MENU_FN(ConfigController::onHelpBtnTouched));
    view->getForumBtn()->setTarget(this, MENU_FN(ConfigController::onForumBtnTouched));
    view->getChangeRoleBtn()->setTarget(this, MENU_FN(ConfigController::onChangeRoleBtnTouched));
    view->getMusicToggle()->setTarget(this, MENU_FN(ConfigController::onMusicToggleTouched));
    view->getSoundToggle()->setTarget(this, MENU_FN(ConfigController::onSoundToggleTouched));
    view->getContactGMBtn()->setTarget(this, MENU_FN(ConfigController::onContactGMBtnTouched));
    view->getDownloadResBtn()->setTarget(this, MENU_FN(ConfigController::onDownloadResBtnTouched));
    return true;
}

void ConfigController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // init sets no target for the changing third button; this refresh gives it one, along with its
    // title and the toggle states.
    refreshView();
}

void ConfigController::onViewExit(CEEvent* event) { ScreenController::onViewExit(event); }

void ConfigController::refreshView() {
    ConfigView* view = getView();
    // A view without a parent is not on screen, so there is nothing to refresh.
    if (!view || !view->getParent()) return;
    GameData* data = GameData::getInstance();
    view->getMusicToggle()->setSelected(data->getBackgroundMusicFlag());
    view->getSoundToggle()->setSelected(data->getSoundEffectFlag());
    const bool guest = engine::Settings::getInstance()->getBoolForKey("DefaultUserType");
    // Title and handler must change together: a guest gets VC_CONFIG_001 with the binding handler,
    // any other account VC_CONFIG_002 with the change-account handler. Changing one alone would
    // make the button do something other than it says.
    ce::CEButton* third = view->getChangeIDBtn();
    third->setTitleForState(LOC_TEXT(guest ? "VC_CONFIG_001" : "VC_CONFIG_002"), ce::kCEItemStateAll);
    third->setTarget(this, guest ? MENU_FN(ConfigController::onBindAccountBtnTouched)
                                 : MENU_FN(ConfigController::onChangeIDBtnTouched));
}

// ---- the entries

void ConfigController::onHelpBtnTouched(engine::Object*) {
    ce::showAlert(LOC_TEXT(forumGame() ? "VC_CONFIG_005" : "VC_CONFIG_003"), LOC_TEXT("BTN_006"), nullptr, nullptr);
}

void ConfigController::onForumBtnTouched(engine::Object*) {
    GameData* data = GameData::getInstance();
    PlatformUtil::openWebView(forumGame() ? data->getGame6ForumUrl() : data->getForumUrl(), 0);
}

void ConfigController::onChangeRoleBtnTouched(engine::Object*) { changeRole(); }

void ConfigController::onMusicToggleTouched(engine::Object* sender) {
    if (auto* toggle = dynamic_cast<ce::CEToggleBtn*>(sender)) {
        // The toggle's state is taken as it stands when the handler runs and is written straight
        // to GameData, where refreshView reads it back on the next entry.
        GameData::getInstance()->setBackgroundMusicFlag(toggle->isSelected());
    }
}

void ConfigController::onSoundToggleTouched(engine::Object* sender) {
    if (auto* toggle = dynamic_cast<ce::CEToggleBtn*>(sender)) {
        GameData::getInstance()->setSoundEffectFlag(toggle->isSelected());
    }
}

void ConfigController::onContactGMBtnTouched(engine::Object*) { GameUtil::mailToGM(); }

void ConfigController::onDownloadResBtnTouched(engine::Object*) {
    ce::showAlert(LOC_TEXT("VC_CONFIG_006"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(ConfigController::downloadResourceConfirmHandler));
}

void ConfigController::downloadResourceConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Only button index 1 goes on to the download; any other answer leaves the dialog as it was.
    if (index != 1) return;
    engine::Array* packages = engine::Array::create();
    packages->addObject(engine::String::create("AllResources"));
    CheckUpdataView* overlay =
        CheckUpdataView::createWithMsg(packages, "bg_rect_002_9scale.png", "hud_loading.png", true, 0);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The overlay hangs on the running scene, not on this dialog, because the dialog is told to
    // close on the next line and would take a child along with it.
    if (overlay && scene) scene->addChild(overlay, kOverlayZOrder);
    if (ConfigView* view = getView()) view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
}

void ConfigController::onChangeIDBtnTouched(engine::Object*) {
    // The sign-out is sent before the screens change, and nothing here waits for its reply.
    logout();
    // Last but one: leaving drops the screen cache, this controller with it.
    ZQAI::getAI()->ai_Exit();
    GameUtil::getInstance()->switchToHelloView(true);
}

void ConfigController::onBindAccountBtnTouched(engine::Object*) {
    LoginTile* tile = LoginTile::create();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a tile or a running scene the dialog stays open and loginTile_ keeps its former
    // value.
    if (!tile || !scene) return;
    loginTile_ = tile;
    // The tile reports to this controller: a result ends in doLoginGameResult, a dismissal in
    // Cancel. The delegate is set before the tile is added to the scene, so it is in place once
    // the player can touch it.
    tile->setDelegate(this);
    tile->doSet3InputView(2);
    tile->setPosition(VisibleRect::center());
    scene->addChild(tile);
    if (ConfigView* view = getView()) view->removeFromParentAndCleanup(true);
}

// ---- the account tile

void ConfigController::Cancel() {
    if (loginTile_) loginTile_->removeFromParentAndCleanup(true);
    // Removal may free the tile, as this pointer does not retain it. Clearing the pointer keeps
    // getLoginTile from returning a dead object and makes a second Cancel do nothing.
    loginTile_ = nullptr;
}

void ConfigController::doLoginGameResult(engine::String*) {
    ce::showSucMsg(LOC_TEXT("VC_CONFIG_004"), 1.5f);
    // The token is not used here; success only shows its message and takes the tile down the same
    // way as a dismissal.
    Cancel();
}

// A failed binding changes nothing here: loginTile_ stays set until Cancel runs.
void ConfigController::doLoginGameFault() {}

// ---- leaving the game

void ConfigController::logout() {
    // The loading display is taken down in logoutResult, which may run after the next screen has
    // come up.
    ce::showLoading();
    GameService* game = GameService::getInstance();
    // The listener is registered before signout is called, so it is in place for the reply. It is
    // the process-wide object and not this controller, which the screen change drops.
    game->addCurrentListener(SignOutListener::instance(), SERVICE_FN(SignOutListener::onResult),
                             SERVICE_FN(SignOutListener::onFault));
    game->signout();
}

void ConfigController::changeRole() {
    logout();
    ZQAI::getAI()->ai_Exit();
    // Last: leaving the role drops the screen cache, this controller with it.
    GameUtil::getInstance()->switchToSelectRoleView();
}

void ConfigController::logoutResult(engine::Object* reply) {
    ce::removeLoading();
    // A reply of another type becomes null here; if checkStatus refuses it, the log shows -1 as
    // its status.
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) return;
    engine::androidLog(engine::kLogWarn, "ConfigController", "[%d] - logout failed！",
                       envelope ? envelope->getStatus() : -1);
}

void ConfigController::invokeServerFalut(engine::Object* fault) { ScreenCommand::showNetworkError(fault); }
