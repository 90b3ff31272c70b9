/*
 * Lets the player put together a new role from a profession, a portrait and a name, and has the
 * master server create it. The arrow buttons and the two strips change the same 1-based numbers,
 * professionIndex_ and roleIndex_; doSetProInfo and doSetimgInfo then pass them to
 * ZQCreateRoleScene and refresh the page. Creation reads them back from that scene, together with
 * the server id it holds. The create button is disabled while the request is out, and a reply with
 * the new role's record makes it the current player and fades to the loading scene.
 */
#include "scenes/login/ZQSeletcImageLayer.h"

#include "Models/model/MSPlayerVO.h"
#include "Models/model/ServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/PlatformUtil.h"
#include "platform/VisibleRect.h"
#include "scenes/login/RolePages.h"
#include "scenes/login/SelectRoleItem.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQLoadingScene.h"
#include "scenes/login/ZQSelectRoleLayer.h"
#include "services/MasterService.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;
using namespace role_pages;

namespace {

constexpr float kPanelWidth = 150;
constexpr float kFigureWidth = 270;
constexpr float kEntranceSeconds = 1.0f;
constexpr float kRefusalSeconds = 1.5f;
const engine::Rgb kHeadingTint(221, 190, 6);
const engine::Rgb kWhite(255, 255, 255);

// Read at professionIndex_ - 1, so the order is that of the professions and there must be an entry
// for each number up to kProfessions.
constexpr const char* kProfessionDescriptions[] = {"SELECTIMAGE_BIN_003", "SELECTIMAGE_BIN_004",
                                                   "SELECTIMAGE_BIN_005", "SELECTIMAGE_BIN_006",
                                                   "SELECTIMAGE_BIN_007"};

// Numbers start at 1 like the page's indices: "Hrole%d.png" with a count of 2 gives Hrole1.png and
// Hrole2.png. The pattern must hold a single integer placeholder.
std::vector<std::string> numberedFrames(const char* pattern, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(engine::formatString(pattern, i));
    return names;
}

// The texts of an array file; empty, with a log line, when there are none.
std::vector<std::string> nameList(const char* file) {
    std::vector<std::string> names;
    engine::Files* files = engine::Files::getInstance();
    // The file is read only when it exists, and elements that are not strings are skipped below.
    engine::Array* list = files->isFileExist(files->fullPath(file)) ? files->readArray(file) : nullptr;
    if (list) {
        for (engine::Object* element : *list) {
            if (auto* text = dynamic_cast<engine::String*>(element)) names.push_back(text->str());
        }
    }
    if (names.empty()) engine::warn("ZQSeletcImageLayer: \"%s\" holds no names", file);
    return names;
}

// Keeps an index on the ring 1 to count: with a count of 5, 6 becomes 1 and 0 becomes 5. Meant for
// single steps, as a value further out also lands on the first or last.
int wrapped(int value, int count) {
    if (value > count) return 1;
    if (value < 1) return count;
    return value;
}

// Does nothing for a node that could not be made, so callers need no check of their own.
void slideIn(engine::Node* node, const Point& from, const Point& to, float period) {
    if (!node) return;
    node->setPosition(from);
    node->runAction(engine::EaseElasticOut::create(engine::MoveTo::create(kEntranceSeconds, to), period));
}

// The text of a refused creation by the master server's error code.
const char* refusalKey(int code) {
    // Code 0, which createPlayerResult passes when a reply was accepted but held no record, takes
    // the default text.
    switch (code) {
        case 1008:
            return "M_ZQSELECTPROFESSIONLAYER_005";
        case 1062:
        case 1012:
            return "M_ZQSELECTPROFESSIONLAYER_006";
        default:
            return "M_ZQSELECTPROFESSIONLAYER_004";
    }
}

}  // namespace

ZQSeletcImageLayer* ZQSeletcImageLayer::ZQcreate() {
    ZQSeletcImageLayer* layer = new ZQSeletcImageLayer();
    return engine::autoreleased(layer, layer->ZQinit());
}

bool ZQSeletcImageLayer::ZQinit() {
    if (!Layer::init()) return false;
    // Loaded ahead of the sprites below, which are looked up by frame name; onExit gives it back.
    ZQUtils::addSpriteFramesByPlist(ZQSelectRoleLayer::kSheet);
    size_ = VisibleRect::getVisibleRect().size;
    const float w = size_.width;
    const float h = size_.height;
    setContentSize(size_);

    if (engine::NineSlice* panel = engine::NineSlice::createWithSpriteFrameName("role_bg_1.png")) {
        panel->setContentSize(engine::Size(kPanelWidth, h));
        place(this, panel, Point(w - kPanelWidth / 2, h / 2));
    }

    figure_ = SelectRoleTile::ZQCreate(engine::Size(kFigureWidth, h), 1);
    place(this, figure_, Point(-135, 38), Point(0, 0));
    // Comes in from the left and stops in the middle of the space the panel leaves free: on a
    // screen 480 wide, (480 - 150 - 270) / 2 = 30.
    slideIn(figure_, Point(-135, 38), Point((w - kPanelWidth - kFigureWidth) / 2, 38), 1.0f);

    backButton_ = frameButton(kButtonFrame, LOC_TEXT("BTN_048"), this, MENU_FN(ZQSeletcImageLayer::pBackButCallBack));
    place(this, backButton_, Point(-50, 35));
    slideIn(backButton_, Point(-50, 35), Point(50, 35), 1.0f);
    createButton_ =
        frameButton(kButtonFrame, LOC_TEXT("BTN_113"), this, MENU_FN(ZQSeletcImageLayer::pCreateRoleCallBack));
    // Starts 10 points beyond the right edge, the counterpart of the back button, which starts 50
    // points beyond the left one.
    place(this, createButton_, Point(w + 10, 35));
    slideIn(createButton_, Point(w + 10, 35), Point(w - 70, 35), 1.0f);

    struct Heading {
        const char* key;
        float fromTop;
    };
    // Heights are measured from the top edge, so the headings keep their place beside the panel's
    // other parts on screens of any height.
    for (const Heading& heading : {Heading{"BTN_115", 15}, Heading{"SELECTIMAGE_BIN_001", 143},
                                   Heading{"SELECTIMAGE_BIN_002", 220}}) {
        place(this, role_pages::heading(LOC_TEXT(heading.key), 12, kHeadingTint), Point(w - 140, h - heading.fromTop),
              Point(0, 0.5f));
    }
    descriptionLabel_ = role_pages::heading("", 12, kWhite);
    if (descriptionLabel_) descriptionLabel_->setHorizontalAlignment(engine::kAlignCenter);
    place(this, descriptionLabel_, Point(w - 75, h - 120));
    place(this, frameSprite("HroleBg.png"), Point(w - 75, h - 180));

    // Both strips report to this layer through one delegate method, and the tag given here is how
    // it tells them apart.
    professionStrip_ =
        ZQItemScrollView::ZQcreate(86, 86, numberedFrames("select-occ-o%d.png", kProfessions), kProfessionStripTag);
    portraitStrip_ = ZQItemScrollView::ZQcreate(70, 70, numberedFrames("Hrole%d.png", kPortraits), kPortraitStripTag);
    for (ZQItemScrollView* strip : {professionStrip_, portraitStrip_}) {
        if (strip) strip->setDelegate(this);
    }
    place(this, professionStrip_, Point(w - 118, h - 111), Point(0, 0));
    place(this, portraitStrip_, Point(w - 110, h - 215), Point(0, 0));

    // Added before the name box at the same place and size, so that it is drawn behind the text.
    if (engine::NineSlice* inputBackground = engine::NineSlice::createWithSpriteFrameName("chat_input_bg_9scale.png")) {
        inputBackground->setContentSize(engine::Size(100, 25));
        place(this, inputBackground, Point(w - 140, h - 251), Point(0, 0.5f));
    }
    nameBox_ = engine::EditBox::create(engine::Size(100, 25),
                                       engine::NineSlice::createWithSpriteFrameName("selectButTest.png"));
    if (nameBox_) {
        nameBox_->setText("");
        nameBox_->setPlaceHolder("");
        nameBox_->setFontColor(kWhite);
        nameBox_->setMaxLength(kNameMaxLength);
        nameBox_->setInputMode(engine::EditBox::kInputModeAny);
        nameBox_->setInputFlag(engine::EditBox::kInputFlagSensitive);
        nameBox_->setReturnType(engine::EditBox::kReturnTypeDone);
        nameBox_->setFont(kFont, 12);
        nameBox_->setDelegate(this);
        place(this, nameBox_, Point(w - 140, h - 251), Point(0, 0.5f));
    } else {
        // The page goes on without a box; the name is then an empty string when the role is
        // created.
        engine::warn("ZQSeletcImageLayer: no name box");
    }
    randomName_ = frameButton("zq_name_sz.png", "", this, MENU_FN(ZQSeletcImageLayer::pRandomNameCallBack));
    place(this, randomName_, Point(w - 20, h - 250));

    professionNext_ = frameButton("move-l.png", "", this, MENU_FN(ZQSeletcImageLayer::pProfessionNextCallBack));
    professionPrevious_ =
        frameButton("move-r.png", "", this, MENU_FN(ZQSeletcImageLayer::pProfessionPreviousCallBack));
    portraitNext_ = frameButton("move-l.png", "", this, MENU_FN(ZQSeletcImageLayer::pPortraitNextCallBack));
    portraitPrevious_ = frameButton("move-r.png", "", this, MENU_FN(ZQSeletcImageLayer::pPortraitPreviousCallBack));
    place(this, professionNext_, Point(w - 20, h - 68));
    place(this, professionPrevious_, Point(w - 130, h - 68));
    place(this, portraitNext_, Point(w - 20, h - 180));
    place(this, portraitPrevious_, Point(w - 130, h - 180));

    // The indices and both name lists must be set before the two calls below: they read the
    // indices, and doSetimgInfo ends by drawing a random name from the lists.
    professionIndex_ = 1;
    roleIndex_ = 1;
    firstNames_ = nameList("data/name.plist");
    secondNames_ = nameList("data/name1.plist");
    doSetProInfo();
    doSetimgInfo();
    return true;
}

void ZQSeletcImageLayer::setCreateEnabled(bool enabled) {
    if (createButton_) createButton_->setEnabled(enabled);
}

// ---- choices

void ZQSeletcImageLayer::doSetProInfo() {
    if (descriptionLabel_) descriptionLabel_->setString(LOC_TEXT(kProfessionDescriptions[professionIndex_ - 1]));
    if (ZQCreateRoleScene* scene = ZQCreateRoleScene::instance()) scene->setProfessionIndex(professionIndex_);
}

// Stores the portrait in the scene and shows the number the scene then holds, so that the figure
// matches what will be sent. Each call also draws a new random name, which replaces one the player
// has typed.
void ZQSeletcImageLayer::doSetimgInfo() {
    ZQCreateRoleScene* scene = ZQCreateRoleScene::instance();
    if (scene) scene->setRoleIndex(roleIndex_);
    selectRoleImageIndex(scene ? scene->getRoleIndex() : roleIndex_);
    doMaleOrFemaleName();
}

void ZQSeletcImageLayer::selectRoleImageIndex(int portrait) {
    if (figure_) figure_->setDisplayFrameByIndex(portrait);
}

// Joins one entry of each list, picked independently; the portrait has no part in the choice. If
// either list is empty, the name box keeps what it holds.
void ZQSeletcImageLayer::doMaleOrFemaleName() {
    size_t first = 0;
    size_t second = 0;
    if (!engine::Random::pickIndex(firstNames_.size(), first) ||
        !engine::Random::pickIndex(secondNames_.size(), second)) {
        engine::log("ZQSeletcImageLayer: no random name without both name lists");
        return;
    }
    const std::string name = firstNames_[first] + secondNames_[second];
    if (!nameBox_) return;
    // The name is also set as the placeholder, so it stays in view as a hint when the player
    // clears the text.
    nameBox_->setText(name);
    nameBox_->setPlaceHolder(name);
}

// A strip has already turned to the page it reports, so only the index and what depends on it
// follow; the strip is not told again, unlike with the arrows. Other tags are ignored.
void ZQSeletcImageLayer::delegate_doChangePageNumer(int page, int tag) {
    if (tag == kPortraitStripTag) {
        roleIndex_ = page;
        doSetimgInfo();
    } else if (tag == kProfessionStripTag) {
        professionIndex_ = page;
        doSetProInfo();
    }
}

// ---- buttons

void ZQSeletcImageLayer::pProfessionNextCallBack(engine::Object*) {
    // Steps round from the last profession to the first. The strip is moved last, to the index the
    // page already uses.
    professionIndex_ = wrapped(professionIndex_ + 1, kProfessions);
    doSetProInfo();
    if (professionStrip_) professionStrip_->doSetPageNumber(professionIndex_);
}

void ZQSeletcImageLayer::pProfessionPreviousCallBack(engine::Object*) {
    professionIndex_ = wrapped(professionIndex_ - 1, kProfessions);
    doSetProInfo();
    if (professionStrip_) professionStrip_->doSetPageNumber(professionIndex_);
}

void ZQSeletcImageLayer::pPortraitNextCallBack(engine::Object*) {
    // Goes through doSetimgInfo, so stepping to another portrait changes the figure and the name
    // as well.
    roleIndex_ = wrapped(roleIndex_ + 1, kPortraits);
    doSetimgInfo();
    if (portraitStrip_) portraitStrip_->doSetPageNumber(roleIndex_);
}

void ZQSeletcImageLayer::pPortraitPreviousCallBack(engine::Object*) {
    roleIndex_ = wrapped(roleIndex_ - 1, kPortraits);
    doSetimgInfo();
    if (portraitStrip_) portraitStrip_->doSetPageNumber(roleIndex_);
}

void ZQSeletcImageLayer::pRandomNameCallBack(engine::Object*) { doMaleOrFemaleName(); }

void ZQSeletcImageLayer::pBackButCallBack(engine::Object*) { dispatchEventNamed("Event_Back_SelectServer"); }

// Strips white space from the typed name when editing ends, and writes it back so that the player
// sees the name that will be sent. Random names do not pass through here.
void ZQSeletcImageLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    std::string text = box->getText();
    box->setText(MyUtilities::removeWhiteSpaces(text));
}

// ---- the new role

void ZQSeletcImageLayer::pCreateRoleCallBack(engine::Object*) {
    const std::string name = nameBox_ ? nameBox_->getText() : std::string();
    // Returns before the button is disabled or a message is shown, so the player can correct the
    // name and try again at once.
    if (!GameUtil::getInstance()->nameIsLegitimacy(name)) return;
    ZQCreateRoleScene* scene = ZQCreateRoleScene::instance();
    // The portrait and profession fall back on the page's own indices without a scene; the server
    // is known only to the scene, so it becomes -1.
    const int server = scene ? scene->getSServerID() : -1;
    const int portrait = scene ? scene->getRoleIndex() : roleIndex_;
    const int profession = scene ? scene->getProfessionIndex() : professionIndex_;
    const std::string mac = PlatformUtil::getMacAddress();

    // Disabled before the request goes out, so that a second tap cannot ask for a second role.
    // Both createPlayerResult and createPlayerFault must enable it again.
    setCreateEnabled(false);
    ce::showLoadingMsg(LOC_TEXT("M_ZQSELECTPROFESSIONLAYER_004"));
    MasterService* service = MasterService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQSeletcImageLayer::createPlayerResult),
                                SERVICE_FN(ZQSeletcImageLayer::createPlayerFault));
    // The portrait goes out three times, once as a number and twice as text. Portrait, server and
    // profession are plain integers, so a mix-up in their order would still compile.
    service->createPlayer(sessionId(), name, portrait, server, std::to_string(portrait), std::to_string(portrait),
                          kLanguage, sourceId(), accountGameId(), profession, mac);
}

void ZQSeletcImageLayer::createPlayerResult(engine::Object* reply) {
    // Done before the reply is judged, so that a refusal leaves the page ready for another try.
    ce::removeMsg();
    setCreateEnabled(true);
    ServiceVO* envelope = acceptedEnvelope(reply);
    MSPlayerVO* player = envelope ? dynamic_cast<MSPlayerVO*>(envelope->getMessage()) : nullptr;
    if (!player) {
        // A success without the new role is a failure too: there is nothing to enter.
        if (envelope) engine::warn("ZQSeletcImageLayer: the master server created a role but sent no record");
        // Without an accepted envelope the text follows the server's code: 1008 gives text 005,
        // 1062 and 1012 give 006, and others 004.
        ce::showInfoMsg(LOC_TEXT(refusalKey(envelope ? 0 : errorCode(reply))), kRefusalSeconds);
        return;
    }
    // The player and the loading type are set before the loading scene is created, so they are in
    // place when it is built.
    GameData::getInstance()->setCurrentPlayer(player);
    ZQPublicCtrl::getInstance()->setLoadingType(0);
    fadeTo(ZQLoadingScene::ZQscene(0, "Default"));
}

// Shows no text of its own; the name and choices stay, and the player can press create again.
void ZQSeletcImageLayer::createPlayerFault(engine::Object*) {
    ce::removeMsg();
    setCreateEnabled(true);
}

// ---- life

void ZQSeletcImageLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Shows the scene's portrait again once the transition is over. It sets the figure directly
    // rather than through doSetimgInfo, which would also replace the name.
    if (ZQCreateRoleScene* scene = ZQCreateRoleScene::instance()) selectRoleImageIndex(scene->getRoleIndex());
}

void ZQSeletcImageLayer::onExit() {
    // Replies that come after the page went call nobody.
    BaseService::removeListenerEverywhere(this);
    // The children go before the sheet is removed, so that the page's sprites no longer hold its
    // frames by then.
    removeAllChildrenWithCleanup(true);
    ZQUtils::removeSpriteFramesByPlist(ZQSelectRoleLayer::kSheet, false);
    Layer::onExit();
}
