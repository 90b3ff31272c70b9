/*
 * Runs the role scene as a small state machine over three pages. ZQinit puts up the backdrop and
 * picks the first page. Each page's events lead to a handler that hides that page and shows the
 * next, through the showPage and hidePage templates. The scene holds a reference of its own to the
 * shown page besides the one as its parent, and hiding gives both up. The static instance_ has to
 * be set before a page is built, since pages read the shared choices through it.
 */
#include "scenes/login/ZQCreateRoleScene.h"

#include <utility>
#include <vector>

#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "platform/VisibleRect.h"
#include "scenes/login/ZQSelectRoleLayer.h"
#include "scenes/login/ZQSelectServerLayer.h"
#include "scenes/login/ZQSeletcImageLayer.h"
#include "utils/LoginYunSprite.h"
#include "utils/ZQUtils.h"

namespace {

constexpr float kInfoDelay = 0.1f;
constexpr float kInfoSeconds = 3.5f;

// The events a page posts, with the scene's handler of each.
using PageEvents = std::vector<std::pair<const char*, CEEventFn>>;

// Keeps a new page in its field, listens to its events and shows it.
template <class Page>
void showPage(ZQCreateRoleScene* scene, Page*& field, Page* page, bool anchoredAtOrigin, const PageEvents& events) {
    // The old page is already gone when a swap gets here, so a page that fails to build leaves its
    // field null and the backdrop alone on screen.
    if (!page) {
        engine::warn("ZQCreateRoleScene: a page could not be built");
        return;
    }
    engine::assignRetained(field, page);
    // Only the role list and the creation page are re-anchored; the server list keeps the anchor
    // it was built with.
    if (anchoredAtOrigin) page->setAnchorPoint(engine::Point(0, 0));
    page->setPosition(engine::Point(0, 0));
    // Listening starts before the page is added, so an event it posts while entering is heard.
    for (const auto& event : events) page->addEventListener(scene, event.second, event.first);
    scene->addChild(page);
}

// Stops listening to the page and drops it.
template <class Page>
void hidePage(ZQCreateRoleScene* scene, Page*& field, const PageEvents& events) {
    // A page not shown is skipped, so the remove methods may be called at any time.
    if (!field) return;
    for (const auto& event : events) field->removeEventListener(scene, event.first);
    // This drops only the parent's reference. The field's own reference keeps the page alive up to
    // the autorelease below, which gives it up.
    field->removeFromParentAndCleanup(true);
    // The page may be the one dispatching the event that swaps it: it lives on
    // until the frame's pool drains.
    field->autorelease();
    // Cleared so that the destructor doesn't release the page a second time.
    field = nullptr;
}

// One list serves both showing and hiding, so the listeners removed are just those added. An event
// added here needs no change elsewhere in the swap.
const PageEvents& roleEvents() {
    static const PageEvents events = {
        {"Event_Create_Role", CEEVENT_FN(ZQCreateRoleScene::onCreateEventListener)}};
    return events;
}
const PageEvents& serverEvents() {
    static const PageEvents events = {
        {"Event_Back_SelectRole", CEEVENT_FN(ZQCreateRoleScene::onBackSelectRoleEventListener)},
        {"Event_SelectRole_Image", CEEVENT_FN(ZQCreateRoleScene::onSelectImageEventListener)}};
    return events;
}
const PageEvents& imageEvents() {
    static const PageEvents events = {
        {"Event_Back_SelectServer", CEEVENT_FN(ZQCreateRoleScene::onBackSelectServerEventListener)}};
    return events;
}

}  // namespace

ZQCreateRoleScene* ZQCreateRoleScene::instance_ = nullptr;

ZQCreateRoleScene* ZQCreateRoleScene::ZQscene(const std::string& info) {
    ZQCreateRoleScene* scene = new ZQCreateRoleScene();
    return engine::autoreleased(scene, scene->ZQinit(info));
}

ZQCreateRoleScene* ZQCreateRoleScene::instance() { return instance_; }

bool ZQCreateRoleScene::ZQinit(const std::string& info) {
    if (!Scene::init()) return false;
    info_ = info;
    instance_ = this;
    roleIndex_ = 1;
    sServerId_ = -1;
    professionIndex_ = 1;
    // The sheet has to be loaded before anything below looks up a frame by name; onExit unloads
    // it.
    ZQUtils::addSpriteFramesByPlist(kSheet);

    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("bb1.png")) {
        background->setPosition(VisibleRect::center());
        addChild(background);
    } else {
        engine::warn("ZQCreateRoleScene: no frame \"bb1.png\"");
    }
    // Added after the background and before the page, so the clouds are drawn between the two.
    for (engine::Node* clouds : {static_cast<engine::Node*>(LoginYunSpriteA::createLS(15, true)),
                                 static_cast<engine::Node*>(LoginYunSpriteA::createLS(90, false))}) {
        if (clouds) addChild(clouds);
    }

    // An account without roles skips the empty list and goes straight to choosing a server for its
    // first one.
    if (ZQSelectRoleLayer::roleCount(ZQSelectRoleLayer::accountPlayers()) > 0) {
        addZQSelectRoleLayer();
    } else {
        addZQSelectServerLayer();
    }
    return true;
}

ZQCreateRoleScene::~ZQCreateRoleScene() {
    // A new scene may be initialised before the old one is destroyed. instance_ then points to the
    // new one, and the old one must not clear it.
    if (instance_ == this) instance_ = nullptr;
    // At most the page still shown is held here, since hidePage leaves the other fields null.
    engine::safeRelease(roleLayer_);
    engine::safeRelease(serverLayer_);
    engine::safeRelease(imageLayer_);
}

// ---- pages

void ZQCreateRoleScene::addZQSelectRoleLayer() {
    showPage(this, roleLayer_, ZQSelectRoleLayer::ZQcreate(), true, roleEvents());
}
void ZQCreateRoleScene::removeZQSelectRoleLayer() { hidePage(this, roleLayer_, roleEvents()); }

void ZQCreateRoleScene::addZQSelectServerLayer() {
    showPage(this, serverLayer_, ZQSelectServerLayer::ZQcreate(), false, serverEvents());
}
void ZQCreateRoleScene::removeZQSelectServerLayer() { hidePage(this, serverLayer_, serverEvents()); }

void ZQCreateRoleScene::addZQSeletcImageLayer() {
    showPage(this, imageLayer_, ZQSeletcImageLayer::ZQcreate(), true, imageEvents());
}
void ZQCreateRoleScene::removeZQSeletcImageLayer() { hidePage(this, imageLayer_, imageEvents()); }

// The handlers run inside the event dispatch of the very page they remove, which is why hidePage
// delays its release. The old page goes first, so two pages are never on screen together. The
// other three swaps follow the same order.
void ZQCreateRoleScene::onCreateEventListener(CEEvent*) {
    removeZQSelectRoleLayer();
    addZQSelectServerLayer();
}

void ZQCreateRoleScene::onBackSelectRoleEventListener(CEEvent*) {
    removeZQSelectServerLayer();
    addZQSelectRoleLayer();
}

void ZQCreateRoleScene::onSelectImageEventListener(CEEvent*) {
    removeZQSelectServerLayer();
    addZQSeletcImageLayer();
}

void ZQCreateRoleScene::onBackSelectServerEventListener(CEEvent*) {
    removeZQSeletcImageLayer();
    addZQSelectServerLayer();
}

// ---- life

void ZQCreateRoleScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // The message waits for the end of the transition and then a moment more, so it doesn't appear
    // over a scene still moving in.
    scheduleOnce(SCHEDULE_FN(ZQCreateRoleScene::doShowInfo), kInfoDelay);
}

void ZQCreateRoleScene::doShowInfo(float) {
    // info_ is read when the timer fires, so a message set with setInfo() in the meantime is the
    // one shown.
    if (!info_.empty()) ce::showFailMsg(info_, kInfoSeconds);
}

void ZQCreateRoleScene::onExit() {
    // The children go before their sheet, as they show its frames. The page's field still holds
    // its reference, which the destructor releases.
    removeAllChildrenWithCleanup(true);
    ZQUtils::removeSpriteFramesByPlist(kSheet, false);
    Scene::onExit();
}
