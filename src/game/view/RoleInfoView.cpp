/*
 * Builds the role page from labels, bars and two control panels, and turns raw touches on it into
 * CETouchEvent notifications. init places the parts from top to bottom, deriving each line's
 * height from the one above, and stores them through retaining setters that the destructor
 * balances. The four touch callbacks share postTouch, so listeners learn only the kind of touch
 * and its location; the page itself doesn't react.
 */
#include "game/view/RoleInfoView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CETouchEvent.h"
#include "engine/base/Object.h"
#include "engine/event/Touch.h"
#include "game/util/GameUtil.h"
#include "game/view/control/RIControl.h"
#include "game/view/control/RoleBar.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kTextSize = 11;
const engine::Rgb kWhite(255, 255, 255);
const engine::Rgb kCaptionColour(210, 180, 140);
const engine::Rgb kExpColour(40, 210, 60);
const engine::Rgb kFitnessColour(255, 127, 0);
constexpr float kNameY = 230;
constexpr float kLineStep = 25;
constexpr float kCaptionStep = 20;
constexpr float kBarX = 24;
constexpr float kExpLength = 160;
constexpr float kFitnessLength = 132;
constexpr float kPanelGap = 10;
constexpr float kRoleBarY = 2;
constexpr int kTouchPriority = -200;

// Shared style for the texts made here; the fitness caption changes only the colour afterwards.
ce::CELabelTTFStroke* label(const std::string& text) {
    return GameUtil::createStrokeLabel(text, kTextSize, kWhite, kFont);
}

}  // namespace

// Drops the reference each setter took; fields that were never filled are still null at this
// point.
RoleInfoView::~RoleInfoView() {
    engine::safeRelease(nameLabel_);
    engine::safeRelease(proLabel_);
    engine::safeRelease(expBar_);
    engine::safeRelease(fitnessTL_);
    engine::safeRelease(fitnessBar_);
    engine::safeRelease(riControl_);
    engine::safeRelease(roleBar_);
}

// These setters retain the new part and let go of the previous one, so a part can be replaced
// without touching the destructor.
void RoleInfoView::setNameLabel(ce::CELabelTTFStroke* label) { engine::assignRetained(nameLabel_, label); }
void RoleInfoView::setProLabel(ce::CELabelTTFStroke* label) { engine::assignRetained(proLabel_, label); }
void RoleInfoView::setExpBar(ce::CEProgress* bar) { engine::assignRetained(expBar_, bar); }
void RoleInfoView::setFitnessTL(ce::CELabelTTFStroke* label) { engine::assignRetained(fitnessTL_, label); }
void RoleInfoView::setFitnessBar(ce::CEProgress* bar) { engine::assignRetained(fitnessBar_, bar); }
void RoleInfoView::setRIControl(RIControl* control) { engine::assignRetained(riControl_, control); }
void RoleInfoView::setRoleBar(RoleBar* bar) { engine::assignRetained(roleBar_, bar); }

bool RoleInfoView::init() {
    if (!DialogViewM::init()) return false;
    const float width = getContentSize().width;

    setNameLabel(label(""));
    // A part that can't be made is skipped and init still succeeds, so users of the stored parts
    // must expect null.
    if (nameLabel_) EngineUtil::addChildToParent(nameLabel_, this, Point(width * 0.5f, kNameY), Point(0.5f, 0.5f));
    // Heights follow from kNameY: this line is at 230 - 25 = 205, the fitness line at 205 - 20 =
    // 185, and the panel's top at 185 - 10 = 175.
    const float lineY = kNameY - kLineStep;

    setProLabel(label(""));
    if (proLabel_) EngineUtil::addChildToParent(proLabel_, this, Point(width * 0.5f, lineY), Point(0.5f, 0));

    setExpBar(ce::createProgressWithColor(kExpColour));
    if (expBar_) {
        expBar_->setTotalLength(kExpLength);
        // Shares its line with the label above: the bar runs from x = 24 to 184, while the label
        // is centred on the page.
        EngineUtil::addChildToParent(expBar_, this, Point(kBarX, lineY), Point(0, 0));
    }
    const float fitnessY = lineY - kCaptionStep;

    setFitnessTL(label(LOC_TEXT("V_ROLEINFO_002")));
    if (fitnessTL_) {
        fitnessTL_->setColor(kCaptionColour);
        EngineUtil::addChildToParent(fitnessTL_, this, Point(kBarX, fitnessY), Point(0, 0));
    }

    setFitnessBar(ce::createProgressWithColor(kFitnessColour));
    if (fitnessBar_) {
        fitnessBar_->setTotalLength(kFitnessLength);
        // Starts at 24 + 24 = 48, which leaves 24 for the caption before it.
        EngineUtil::addChildToParent(fitnessBar_, this, Point(kBarX + kBarX, fitnessY), Point(0, 0));
    }

    setRIControl(RIControl::create());
    if (riControl_) {
        // Anchored at its top edge, so a taller panel grows downwards and doesn't reach into the
        // fitness line.
        EngineUtil::addChildToParent(riControl_, this, Point(width * 0.5f, fitnessY - kPanelGap), Point(0.5f, 1));
    }

    setRoleBar(RoleBar::create());
    if (roleBar_) EngineUtil::addChildToParent(roleBar_, this, Point(width * 0.5f, kRoleBarY), Point(0.5f, 0));

    // Mode and priority are set before touches are switched on, so both are in place when the page
    // starts to receive them.
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

// The name must be one of the CETouchEvent constants. The event carries the location and not the
// touch object, and a null touch sends nothing.
void RoleInfoView::postTouch(const char* name, engine::Touch* touch) {
    if (!touch) return;
    dispatchEvent(CETouchEvent::create(name, touch->getLocation()));
}

// Returning true claims the touch; with false the moved, ended and cancelled callbacks would not
// follow. There is no test of the position, so listeners have to judge from the location.
bool RoleInfoView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    postTouch(CETouchEvent::EVENT_TOUCHED_BEGAN, touch);
    return true;
}

void RoleInfoView::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    postTouch(CETouchEvent::EVENT_TOUCHED_MOVED, touch);
}

void RoleInfoView::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    postTouch(CETouchEvent::EVENT_TOUCHED_END, touch);
}

// Reported under its own name, so listeners can tell an interrupted touch from one that ended
// normally.
void RoleInfoView::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    postTouch(CETouchEvent::EVENT_TOUCHED_CANCEL, touch);
}
