#include "scenes/login/HelloViewScene.h"

#include "Models/JsonAdapter.h"
#include "Models/JsonObject.h"
#include "Models/model/ServerStatus.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/menu/LabelMenuItem.h"
#include "engine/menu/Menu.h"
#include "engine/menu/SpriteMenuItem.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/CryptoUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "platform/VisibleRect.h"
#include "scenes/login/CheckUpdataView.h"
#include "services/BaseService.h"
#include "services/SimpleService.h"
#include "session/ZQPublicCtrl.h"
#include "utils/LoginYunSprite.h"
#include "utils/ZQUtils.h"

using engine::Point;

namespace {

constexpr const char* kLoginSheet = "loginaction";
constexpr const char* kGameConfig = "data/GameConfig.plist";
constexpr const char* kLabelFont = "Arial";
constexpr const char* kBoldFont = "ArialRoundedMTBold";
constexpr float kLabelSize = 11;
const engine::Rgb kWhite(255, 255, 255);
const engine::Rgb kGold(255, 190, 110);

constexpr int kLoginTileZ = 2;
constexpr int kOverlayZ = 100;
constexpr int kRolePlateGotoType = 9;
constexpr int kStartGotoType = -1;
// The panel's modes for the start button and the account items.
constexpr int kPlainLoginMode = 0;
constexpr int kRegisterMode = 1;
constexpr int kBindMode = 2;
constexpr int kChangeAccountMode = 3;
constexpr int kAlreadyAccountMode = 4;
constexpr int kGuestLoginMode = 5;

constexpr float kHQInterval = 0.1f;
constexpr float kBHInterval = 0.05f;
constexpr float kFlightSeconds = 20.0f;
constexpr float kConfigMessageSeconds = 2.0f;

// A guest account's password: the 15 characters of its name from index 5.
std::string guestPassword(const std::string& name) { return name.size() > 5 ? name.substr(5, 15) : std::string(); }

constexpr const char* kRoleSheets[] = {"Xrole_1_2", "Xrole_3_4", "Xrole_5_6"};

struct FrameAnimation {
    const char* name;
    const char* framePattern;  // one "%d"
    int first;
    int last;
    float delay;
};
constexpr FrameAnimation kFrameAnimations[] = {
    {"cs", "cs%d.png", 1, 6, 0.2f},           {"fbcs", "fbcs%d.png", 2, 6, 0.2f},
    {"jyfbcs", "jyfbcs%d.png", 1, 6, 0.2f},   {"jzcs", "jz0%d.png", 1, 6, 0.2f},
    {"follow", "follow_%d.png", 0, 7, 0.1f},  {"follow4", "follow4_%d.png", 0, 7, 0.1f},
    {"awp", "awp0%d.png", 1, 8, 0.1f},        {"v2gf", "v2-480-%d.png", 0, 5, 0.1f},
    {"v3gf", "v3-480-%d.png", 0, 5, 0.1f},    {"v4gf", "v4-480-%d.png", 0, 5, 0.1f},
    {"touchGo", "touchGo%d.png", 0, 1, 0.3f},
};

// Sprites of a sheet frame and of a picture file; none, with a log line, when the
// picture is missing.
engine::Sprite* frameSprite(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) engine::warn("HelloViewScene: no frame \"%s\"", frame.c_str());
    return sprite;
}
engine::Sprite* fileSprite(const std::string& file) {
    engine::Sprite* sprite = engine::Files::getInstance()->isFileExist(file) ? engine::Sprite::create(file) : nullptr;
    if (!sprite) engine::warn("HelloViewScene: no picture \"%s\"", file.c_str());
    return sprite;
}

void addIfMade(engine::Node* parent, engine::Node* child, int z, const Point& position,
               const Point& anchor = Point(0.5f, 0.5f)) {
    if (!child) return;
    child->setAnchorPoint(anchor);
    child->setPosition(position);
    parent->addChild(child, z);
}

// The logo of the game id.
int logoNumber(int gameId) {
    switch (gameId) {
        case 6:
            return 2;
        case 4:
            return 4;
        case 5:
            return 1;
        default:
            return 3;
    }
}

engine::Sprite* retainedOrNone(engine::Sprite* sprite) {
    if (sprite) sprite->retain();
    return sprite;
}

// The alert's pattern-free text "%s\n%s" of two texts.
std::string twoLines(const std::string& first, const std::string& second) { return first + "\n" + second; }

std::string faultText(engine::Object* fault) {
    const engine::String* text = dynamic_cast<const engine::String*>(fault);
    return text ? text->str() : std::string("unknown");
}

}  // namespace

HelloViewScene* HelloViewScene::instance_ = nullptr;

engine::Scene* HelloViewScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (HelloViewScene* layer = HelloViewScene::create()) scene->addChild(layer);
    return scene;
}

HelloViewScene* HelloViewScene::instance() { return instance_; }

bool HelloViewScene::init() {
    if (!Layer::init()) return false;
    frameA_ = 1;
    frameB_ = 1;
    cycleB_ = 1;
    configRetries_ = 0;
    mayStart_ = false;
    ZQUtils::addSpriteFramesByPlist(kLoginSheet);
    ZQPublicCtrl::getInstance()->setGotoType(kStartGotoType);
    buildLayout();
    // The one step that can fail comes before anything holds the scene (the
    // scheduler, the flights' calls): a scene that fails is deleted at once.
    LoginTile* tile = LoginTile::create();
    if (!tile) return false;
    engine::assignRetained(loginTile_, tile);

    schedule(SCHEDULE_FN(HelloViewScene::updateHQPerSecond), kHQInterval);
    schedule(SCHEDULE_FN(HelloViewScene::updateBHPerSecond), kBHInterval);
    const engine::Size visible = VisibleRect::getVisibleRect().size;
    if (flyingA_) {
        flyingA_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, Point(600, visible.height * 0.5f)),
                                     engine::CallFunc::create(this, CALL_FN(HelloViewScene::HQActionCall)))));
    }
    if (flyingB_) {
        flyingB_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, Point(0, 310)),
                                     engine::CallFunc::create(this, CALL_FN(HelloViewScene::BHActionCall)))));
    }

    loginTile_->setDelegate(this);
    loginTile_->setAnchorPoint(Point(0.5f, 0.5f));
    loginTile_->setPosition(VisibleRect::center());

    doSetUserStatus();

    if (PlatformUtil::networkStatus() != 0) {
        engine::log("%d", GameData::getInstance()->getOneLogin());
        instance_ = this;
    }
    return true;
}

void HelloViewScene::buildLayout() {
    const engine::Size visible = VisibleRect::getVisibleRect().size;
    const float w = visible.width;
    const float h = visible.height;

    background_ = retainedOrNone(frameSprite("logbg.jpg"));
    addIfMade(this, background_, 1, VisibleRect::center());
    addIfMade(this, frameSprite("login_wcome_bg.png"), 1, VisibleRect::leftTop(), Point(0, 1));
    if (LoginYunSprite* clouds = LoginYunSprite::create()) addChild(clouds, 1);
    flyingA_ = retainedOrNone(frameSprite("loghq1.png"));
    addIfMade(this, flyingA_, 1, Point(-20, h * 0.5f));
    flyingB_ = retainedOrNone(frameSprite("logbh01.png"));
    addIfMade(this, flyingB_, 2, Point(w, 0));

    const int gameId = GameData::getInstance()->getGameId();
    if (engine::Sprite* logo = fileSprite(engine::formatString("login_logo_%d.png", logoNumber(gameId)))) {
        addIfMade(this, logo, 1, Point(w * 0.5f, h * 0.5f + logo->getContentSize().height - 20));
    }
    startPlate_ = fileSprite("login_startbut_bg.png");
    addIfMade(this, startPlate_, 1, Point(w * 0.5f, h * 0.5f - 20));
    if (startPlate_) startPlate_->setVisible(false);
    engine::Sprite* infoBar = fileSprite("login_info_bg.png");
    const float info = infoBar ? infoBar->getContentSize().height : 0;
    addIfMade(this, infoBar, 1, Point(w * 0.5f, info));

    if (engine::Sprite* normal = fileSprite("login_but_S01.png")) {
        startButton_ = ce::CEButton::create(normal, this, MENU_FN(HelloViewScene::menuStartCallback),
                                            ce::kCEButtonTypeNormal, fileSprite("login_but_S02.png"));
        if (startButton_) {
            startButton_->setPosition(Point(w * 0.5f, h * 0.5f - 20));
            startButton_->setVisible(false);
            addChild(startButton_, 2);
        }
    }

    accountLabel_ = GameUtil::createBoldStrokeLabel(LOC_TEXT("L_HELLOVIEWSCENE_001"), kLabelSize, kWhite, kBoldFont);
    addIfMade(this, accountLabel_, 1, Point(5, h - 3), Point(0, 1));
    ce::CELabelTTFStroke* version = GameUtil::createStrokeLabel(
        engine::formatString("%s: %s", LOC_TEXT("L_HELLOVIEWSCENE_002").c_str(),
                             GameData::getInstance()->getShowVersion().c_str()),
        kLabelSize, kWhite, kLabelFont);
    addIfMade(this, version, 1, Point(5, info - 12), Point(0, 1));
    roleLabel_ = GameUtil::createStrokeLabel(LOC_TEXT("L_HELLOVIEWSCENE_003"), kLabelSize, kWhite, kLabelFont);
    roleLabel_->setHorizontalAlignment(engine::kAlignCenter);
    addIfMade(this, roleLabel_, 1, Point(w * 0.5f, info + 10));
    serverLabel_ = GameUtil::createStrokeLabel(LOC_TEXT("L_HELLOVIEWSCENE_004"), kLabelSize, kGold, kLabelFont);
    addIfMade(this, serverLabel_, 2, Point(w * 0.5f, info - 10));

    auto accountItem = [this](const char* key, const engine::Rgb& colour, engine::MenuFn handler) {
        engine::MenuItem* item = engine::LabelMenuItem::create(
            GameUtil::createStrokeLabel(LOC_TEXT(key), kLabelSize, colour, kLabelFont), this, handler);
        item->setAnchorPoint(Point(0, 1));
        item->setVisible(false);
        return item;
    };
    registerItem_ = accountItem("L_HELLOVIEWSCENE_005", kGold, MENU_FN(HelloViewScene::menuRegAccountCallback));
    bindItem_ = accountItem("L_HELLOVIEWSCENE_006", kWhite, MENU_FN(HelloViewScene::menuBindAccountCallback));
    changeAccountItem_ =
        accountItem("L_HELLOVIEWSCENE_007", kWhite, MENU_FN(HelloViewScene::menuChangeAccountCallback));
    alreadyAccountItem_ =
        accountItem("L_HELLOVIEWSCENE_008", kWhite, MENU_FN(HelloViewScene::menuAlreadyAccountCallback));
    engine::Menu* menu = engine::Menu::create();
    for (engine::MenuItem* item : {registerItem_, bindItem_, changeAccountItem_, alreadyAccountItem_}) {
        menu->addChild(item);
    }
    if (engine::Sprite* plate = fileSprite("login_startbut_bg.png")) {
        rolePlate_ = engine::SpriteMenuItem::create(plate, nullptr, this, MENU_FN(HelloViewScene::menuSelectCallBack));
        rolePlate_->setPosition(Point(w * 0.5f, info + 2));
        menu->addChild(rolePlate_);
    }
    menu->setPosition(Point(0, 0));
    addChild(menu, 2);

    particles_ = engine::ParticleSystem::create("aaa.plist");
    if (particles_) {
        particles_->retain();
        addIfMade(this, particles_, 1, Point(w - 135, 10));
    } else {
        engine::warn("HelloViewScene: no particle system \"aaa.plist\"");
    }
}

HelloViewScene::~HelloViewScene() {
    // A new first scene may have taken the place while this one was on its way out.
    if (instance_ == this) instance_ = nullptr;
    if (loginTile_) loginTile_->setDelegate(nullptr);
    engine::safeRelease(loginTile_);
    engine::safeRelease(background_);
    engine::safeRelease(flyingA_);
    engine::safeRelease(flyingB_);
    engine::safeRelease(particles_);
    engine::safeRelease(serverStatus_);
}

void HelloViewScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, OBSERVER_FN(HelloViewScene::checkUpdataCallBack), "RemoveFromParent");
    centre->addObserver(this, OBSERVER_FN(HelloViewScene::initGameDataCallBack), "RemoveMessageView");
    centre->addObserver(this, OBSERVER_FN(HelloViewScene::initGameDataFailure), "ResetMessageView");
    if (!isNetworkStatus() && startButton_) startButton_->setVisible(true);
    getServersStatus();
}

void HelloViewScene::onExit() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const char* name : {"RemoveFromParent", "RemoveMessageView", "ResetMessageView"}) {
        centre->removeObserver(this, name);
    }
    // Replies and answers that come after the scene went call nobody.
    BaseService::removeListenerEverywhere(this);
    if (loginTile_) BaseService::removeListenerEverywhere(loginTile_);
    ce::forgetOverlayTarget(this);
    unschedule(SCHEDULE_FN(HelloViewScene::updateHQPerSecond));
    unschedule(SCHEDULE_FN(HelloViewScene::updateBHPerSecond));
    if (flyingA_) flyingA_->stopAllActions();
    if (flyingB_) flyingB_->stopAllActions();
    if (particles_) {
        particles_->stopSystem();
        particles_->stopAllActions();
        particles_->unscheduleAllSelectors();
    }
    removeAllChildrenWithCleanup(true);
    ZQUtils::removeSpriteFramesByPlist(kLoginSheet, false);
    Layer::onExit();
}

// ---- account panel

void HelloViewScene::Cancel() {
    if (loginTile_->getParent()) loginTile_->removeFromParentAndCleanup(true);
}

void HelloViewScene::doLoginGameResult(engine::String* token) {
    ce::showLoadingMsg("");
    GameData::getInstance()->setLoginToken(token ? token->str() : std::string());
    ZQPublicCtrl::getInstance()->doRequestInitGameData();
    Cancel();
}

void HelloViewScene::doLoginGameFault() {
    ce::removeMsg();
    setStartEnabled(true);
    mayStart_ = true;
    guest_ = engine::Settings::getInstance()->getBoolForKey("DefaultUserType");
    if (!guest_) menuChangeAccountCallback(nullptr);
}

void HelloViewScene::openLoginTile(int mode) {
    if (loginTile_->getParent()) return;
    if (mode == kRegisterMode || mode == kBindMode) {
        loginTile_->doSet3InputView(mode);
    } else {
        loginTile_->doSet2InputView(mode);
    }
    addChild(loginTile_, kLoginTileZ);
}

// ---- buttons

void HelloViewScene::setStartEnabled(bool enabled) {
    if (startButton_) startButton_->setEnabled(enabled);
}

void HelloViewScene::menuStartCallback(engine::Object*) {
    setStartEnabled(false);
    if (!isNetworkStatus()) {
        // Nothing was sent: the start stays usable for when the network is back.
        if (mayStart_) setStartEnabled(true);
        return;
    }
    if (!mayStart_) return;
    mayStart_ = false;
    const std::string mac = PlatformUtil::getMacAddress();
    if (guest_ && !userName_.empty()) {
        loginTile_->doLoginGame(userName_, guestPassword(userName_), mac, kPlainLoginMode);
    } else if (guest_) {
        // The user server knows a device's guest account by exactly this pair.
        const CryptoUtil::Md5Digest digest = CryptoUtil::MD5(mac.data(), mac.size());
        userName_ = CryptoUtil::dumpHex(digest.data(), digest.size());
        password_ = guestPassword(userName_);
        loginTile_->doLoginGame(userName_, password_, mac, kGuestLoginMode);
    } else {
        loginTile_->doLoginGame(userName_, ZQPublicCtrl::getInstance()->decryptPassword(password_), mac,
                                kPlainLoginMode);
    }
}

void HelloViewScene::menuSelectCallBack(engine::Object*) {
    if (!isNetworkStatus() || !mayStart_) return;
    if (!roleLabel_->isVisible() || !serverLabel_->isVisible()) return;
    ZQPublicCtrl::getInstance()->setGotoType(kRolePlateGotoType);
    menuStartCallback(nullptr);
}

void HelloViewScene::menuRegAccountCallback(engine::Object*) {
    if (isNetworkStatus() && mayStart_) openLoginTile(kRegisterMode);
}

void HelloViewScene::menuBindAccountCallback(engine::Object*) {
    if (isNetworkStatus() && mayStart_) openLoginTile(kBindMode);
}

void HelloViewScene::menuChangeAccountCallback(engine::Object*) {
    if (isNetworkStatus() && mayStart_) openLoginTile(kChangeAccountMode);
}

void HelloViewScene::menuAlreadyAccountCallback(engine::Object*) {
    if (isNetworkStatus() && mayStart_) openLoginTile(kAlreadyAccountMode);
}

// ---- start-up road

bool HelloViewScene::isNetworkStatus() {
    if (PlatformUtil::networkStatus() != 0) return true;
    ce::showAlert(LOC_TEXT("L_HELLOVIEWSCENE_013"), LOC_TEXT("BTN_006"), nullptr, nullptr);
    return false;
}

void HelloViewScene::getServersStatus() {
    SimpleService* service = SimpleService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(HelloViewScene::getServersStatusResult),
                                SERVICE_FN(HelloViewScene::getServersStatusFault));
    service->GET(GameData::getInstance()->getServerStatusUrl());
}

void HelloViewScene::getServersStatusResult(engine::Object* reply) {
    const engine::String* text = dynamic_cast<const engine::String*>(reply);
    Json::Value document;
    if (text) JsonObject::JsonToValue(text->getCString(), document);
    const std::string gameId = std::to_string(GameData::getInstance()->getGameId());
    engine::assignRetained(serverStatus_, ServerStatus::createWithJsonValue(json::member(document, gameId.c_str())));
    if (serverStatus_ && !serverStatus_->getMsg().empty()) {
        if (!serverStatus_->getDetailUrl().empty()) {
            ce::showAlert(serverStatus_->getMsg(), LOC_TEXT("BTN_128"), LOC_TEXT("BTN_054"), this,
                          ALERT_FN(HelloViewScene::onSSDetailConfirmHandler));
        } else {
            ce::showAlert(serverStatus_->getMsg(), LOC_TEXT("BTN_128"), nullptr, nullptr);
        }
    }
    getVersions();
}

void HelloViewScene::getServersStatusFault(engine::Object* fault) {
    engine::log("Get servers status fault: %s", faultText(fault).c_str());
    getVersions();
}

void HelloViewScene::onSSDetailConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Only web addresses are opened (PlatformUtil refuses the others).
    if (index == 1 && serverStatus_) PlatformUtil::openURL(serverStatus_->getDetailUrl());
}

void HelloViewScene::getVersions() {
    SimpleService* service = SimpleService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(HelloViewScene::getVersionsResult),
                                SERVICE_FN(HelloViewScene::getVersionsFault));
    service->GET(GameData::getInstance()->getResourceServerUrl() + "versions.html");
}

void HelloViewScene::getVersionsResult(engine::Object* reply) {
    const engine::String* text = dynamic_cast<const engine::String*>(reply);
    GameData::getInstance()->setResourcesVersion(text ? text->str() : std::string());
    checkUpdateResc();
}

void HelloViewScene::getVersionsFault(engine::Object* fault) {
    engine::log("Get versions fault: %s", faultText(fault).c_str());
    loadVersionFailure();
}

void HelloViewScene::loadVersionFailure() {
    ce::showAlert(LOC_TEXT("L_HELLOVIEWSCENE_014"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_129"), this,
                  ALERT_FN(HelloViewScene::reloadVersion));
}

void HelloViewScene::reloadVersion(ce::CEAlertPrompt*, int index) {
    if (index == 1) getVersions();
}

void HelloViewScene::checkUpdateResc() {
    GameData::getInstance()->setUpdataResc(-1);
    mayStart_ = false;
    engine::Array* packages = engine::Array::create();
    packages->addObject(engine::String::create(LOC_RES("game", "")));
    CheckUpdataView* overlay =
        CheckUpdataView::createWithMsg(packages, "bg_rect_002_9scale.png", "hud_loading.png", true, 0.0f);
    if (overlay) addChild(overlay, kOverlayZ);
}

void HelloViewScene::checkUpdataCallBack(engine::Object*) {
    engine::AnimationCache* animations = engine::AnimationCache::getInstance();
    for (const char* name : kSharedAnimations) animations->removeAnimationByName(name);
    if (startButton_) startButton_->setVisible(true);
    if (startPlate_) startPlate_->setVisible(true);

    engine::Files* files = engine::Files::getInstance();
    if (!files->isFileExist(files->fullPath(kGameConfig))) {
        if (configRetries_ < 1) {
            ce::showInfoMsg(LOC_TEXT("L_HELLOVIEWSCENE_012"), kConfigMessageSeconds);
            // The package counts as not installed, so that it comes again whatever
            // "versions.html" says. The key is the one the overlay keeps the
            // package's version under.
            engine::Settings* settings = engine::Settings::getInstance();
            settings->setStringForKey(DOWNLOAD_RES_NAME(LOC_RES("game", ""), ".zip"), "0");
            settings->flush();
            checkUpdateResc();
            ++configRetries_;
        } else {
            ce::showAlert(twoLines(LOC_TEXT("L_HELLOVIEWSCENE_011"), ""), LOC_TEXT("BTN_006"), nullptr, nullptr);
        }
        return;
    }

    engine::Dictionary* config = files->readDictionary(kGameConfig);
    engine::Array* shared = ZQPublicCtrl::getInstance()->getPublicSource();
    shared->removeAllObjects();
    if (auto* sheets = dynamic_cast<engine::Array*>(config->objectForKey("public"))) {
        for (engine::Object* entry : *sheets) {
            engine::String* name = dynamic_cast<engine::String*>(entry);
            if (!name) break;
            ZQUtils::removeSpriteFramesByPlist(name->str(), false);
            ZQUtils::addSpriteFramesByPlist(name->str());
            shared->addObject(name);
        }
    }
    ZQPublicCtrl::getInstance()->setDialogNpcImage(dynamic_cast<engine::Dictionary*>(config->objectForKey("download")));
    buildAnimations();

    mayStart_ = true;
    // A tap while the update ran may have left the button disabled.
    setStartEnabled(true);
    GameData* data = GameData::getInstance();
    if (data->getCAInGameFlag()) {
        menuChangeAccountCallback(nullptr);
        data->setCAInGameFlag(false);
    }
}

void HelloViewScene::buildAnimations() {
    for (const char* sheet : kRoleSheets) ZQUtils::addSpriteFramesByPlist(sheet);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::AnimationCache* animations = engine::AnimationCache::getInstance();
    auto build = [&](const std::string& name, float delay, auto&& eachFrame) {
        engine::Array* list = engine::Array::create();
        eachFrame([&](engine::SpriteFrame* frame) {
            if (frame) list->addObject(frame);
        });
        animations->addAnimation(engine::Animation::create(list, delay), name);
    };
    for (int role = 1; role <= 6; ++role) {
        build(engine::formatString("Xrole%d.png", role), 0.05f, [&](auto&& add) {
            for (int r = 1; r <= 5; ++r) {
                for (int c = 1; c <= 9; ++c) {
                    add(frames->spriteFrameByName(engine::formatString("X_role%d_r%d_c%d.png", role, r, c)));
                }
            }
        });
    }
    for (const FrameAnimation& animation : kFrameAnimations) {
        const bool fromFiles = std::string(animation.name) == "awp";
        build(animation.name, animation.delay, [&](auto&& add) {
            for (int i = animation.first; i <= animation.last; ++i) {
                const std::string frameName = engine::formatString(animation.framePattern, i);
                add(fromFiles ? EngineUtil::getSpriteFrame(frameName) : frames->spriteFrameByName(frameName));
            }
        });
    }
    for (const char* sheet : kRoleSheets) ZQUtils::removeSpriteFramesByPlist(sheet, false);
}

void HelloViewScene::initGameDataCallBack(engine::Object*) { ce::removeMsg(); }

void HelloViewScene::initGameDataFailure(engine::Object*) {
    ce::removeMsg();
    mayStart_ = true;
    setStartEnabled(true);
}

// ---- account state

void HelloViewScene::doSetUserStatus() {
    engine::Settings* settings = engine::Settings::getInstance();
    userName_ = settings->getStringForKey("DefaultUserName");
    password_ = settings->getStringForKey("DefaultUserPassword");
    roleName_ = settings->getStringForKey("DefaultRoleType");
    roleServer_ = settings->getStringForKey("DefaultRoleServer");
    guest_ = settings->getBoolForKey("DefaultUserType");

    if (userName_.empty() && password_.empty()) {
        registerItem_->setVisible(true);
        alreadyAccountItem_->setVisible(true);
        // A fresh device starts as a guest.
        guest_ = true;
    } else if (!guest_) {
        accountLabel_->setString(userName_);
        registerItem_->setVisible(true);
        changeAccountItem_->setVisible(true);
    } else {
        bindItem_->setVisible(true);
        alreadyAccountItem_->setVisible(true);
    }
    placeAccountItems();

    if (!roleName_.empty()) {
        roleLabel_->setString(
            engine::formatString("%s: %s", LOC_TEXT("L_HELLOVIEWSCENE_010").c_str(), roleName_.c_str()));
    }
    roleLabel_->setVisible(!roleName_.empty());
    if (!roleServer_.empty()) {
        serverLabel_->setString(
            engine::formatString("%s <%s>", LOC_TEXT("L_HELLOVIEWSCENE_004").c_str(), roleServer_.c_str()));
    }
    serverLabel_->setVisible(!roleServer_.empty());
}

void HelloViewScene::placeAccountItems() {
    const float h = VisibleRect::getVisibleRect().size.height;
    const float x = accountLabel_->getContentSize().width;
    registerItem_->setPosition(Point(x + 5, h - 3));
    bindItem_->setPosition(Point(x + 12, h - 3));
    changeAccountItem_->setPosition(Point(x + 80, h - 3));
    alreadyAccountItem_->setPosition(Point(x + 80, h - 3));
}

// ---- flying sprites

void HelloViewScene::updateHQPerSecond(float) {
    if (frameA_ >= 12) frameA_ = 1;
    if (flyingA_) {
        if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByString(engine::formatString("loghq%d.png", frameA_), "")) {
            flyingA_->setDisplayFrame(frame);
        }
    }
    ++frameA_;
}

void HelloViewScene::updateBHPerSecond(float) {
    int shown = 4;
    if (cycleB_ < 6) {
        if (frameB_ >= 8) {
            frameB_ = 1;
            ++cycleB_;
        }
        shown = frameB_;
    } else if (frameB_ >= 61) {
        cycleB_ = 1;
    }
    if (flyingB_) {
        if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByString(engine::formatString("logbh0%d.png", shown), "")) {
            flyingB_->setDisplayFrame(frame);
        }
    }
    ++frameB_;
}

void HelloViewScene::HQActionCall() {
    if (flyingA_) flyingA_->setPosition(Point(-20, engine::Director::getInstance()->getWinSize().height * 0.5f));
}

void HelloViewScene::BHActionCall() {
    if (flyingB_) flyingB_->setPosition(Point(engine::Director::getInstance()->getWinSize().width, 0));
}
