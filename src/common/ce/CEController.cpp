/*
 * Ties a controller to its view: construction retains the view and registers for enter and exit,
 * and destruction undoes both. Unloading stops the callbacks but keeps the view retained until the
 * destructor runs.
 */
#include "common/ce/CEController.h"

#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEView.h"
#include "engine/base/Log.h"
#include "services/BaseService.h"
#include "services/MessageManager.h"

CEController::CEController(CEView* view) : view_(view) {
    ENGINE_ASSERT(view, "aView must be not NULL.");
    if (!view_) return;
    view_->retain();
    view_->setController(this);
    view_->addEventListener(this, CEEVENT_FN(CEController::onViewEnter), CEEvent::EVENT_ONENTER);
    view_->addEventListener(this, CEEVENT_FN(CEController::onViewExit), CEEvent::EVENT_ONEXIT);
}

CEController::~CEController() {
    // Comes before the null check, because a controller without a view may still be known to
    // overlays and services.
    forgetEverywhere();
    if (!view_) return;
    detachFromView();
    // Another controller may have bound itself to the view since then, and its pointer must stay.
    if (view_->getController() == this) view_->setController(nullptr);
    view_->release();
}

void CEController::unload() {
    if (view_) detachFromView();
    forgetEverywhere();
}

void CEController::forgetEverywhere() {
    // Alerts, option lists, parked requests and push topics call their controller
    // without holding it.
    ce::forgetOverlayTarget(this);
    BaseService::removeListenerEverywhere(this);
    MessageManager::removeSubscriber(this);
}

void CEController::detachFromView() {
    view_->removeEventListener(this, CEEvent::EVENT_ONENTER);
    view_->removeEventListener(this, CEEvent::EVENT_ONEXIT);
}
