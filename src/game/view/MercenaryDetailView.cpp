/*
 * Sets a tab bar at the right edge of a half page and four panels over the same framed area, of
 * which switchState shows the one for the given state. The panels are made once in init and stay
 * children, so a change of tab only changes visibility. init does not connect the tab bar; whoever
 * handles its tabs calls switchState. The page's buttons are kept apart from the tabs: setButtons
 * exchanges the whole set and onExit passes it no items.
 */
#include "game/view/MercenaryDetailView.h"

#include <utility>

#include "ces/CEButton/CETabBar.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RIControl.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;
using engine::Size;
using control_parts::kCentre;

namespace {

constexpr int kTabSpace = -4;
constexpr float kFrameHeightScale = 0.8f;
// With the top corners as anchors, panels hang from a fixed point below the page's top and extend
// downwards whatever their height.
const Point kTopLeft(0, 1);
const Point kTopRight(1, 1);
const Size kDescriptionSize(164, 172);
constexpr float kDescriptionFontSize = 11;

}  // namespace

bool MercenaryDetailView::init() {
    if (!DialogViewM::init()) return false;
    const Size size = getContentSize();
    tabBar_ = ce::createVerRightTabBar(ce::TabTitleList{LOC_TEXT("TABBAR_009"), LOC_TEXT("TABBAR_010"),
                                                        LOC_TEXT("TABBAR_011"), LOC_TEXT("TABBAR_064")});
    // The tab bar is required, unlike the panels, which may be null.
    if (!tabBar_) return false;
    tabBar_->setItemSpace(kTabSpace);
    EngineUtil::addChildToParent(tabBar_, this, Point(size.width + 4, size.height - 36), kTopRight);
    engine::Node* frame = EngineUtil::spriteOrEmpty("bg_rect_001.png");
    frame->setScaleY(kFrameHeightScale);
    EngineUtil::addChildToParent(frame, this, Point(size.width / 2 - 10, size.height / 2 + 14), kCentre);

    // A panel that cannot be made (its frames missing) leaves its tab empty.
    mountedControl_ = MountedControl::create();
    EngineUtil::addChildToParent(mountedControl_, this, Point(12, size.height - 37), kTopLeft);
    riControl_ = RIControl::create();
    EngineUtil::addChildToParent(riControl_, this, Point(14, size.height - 50), kTopLeft);
    onFightSkillsControl_ = OnFightSkillsControl::createWithType(OnFightSkillsControl::kCompactType);
    EngineUtil::addChildToParent(onFightSkillsControl_, this, Point(size.width / 2 - 10, size.height / 2 + 13),
                                 kCentre);
    featureTextView_ = ce::CETextScrollView::createWithText("", kDescriptionSize, kDescriptionFontSize,
                                                            engine::Rgb(255, 255, 255));
    if (featureTextView_) {
        // Makes the anchor count, so that the view's top left corner lands on the given point.
        featureTextView_->ignoreAnchorPointForPosition(false);
        EngineUtil::addChildToParent(featureTextView_, this, Point(14, size.height - 28), kTopLeft);
    }
    // Hides the other three panels, which would otherwise all show on top of each other.
    switchState(kEquipment);
    return true;
}

void MercenaryDetailView::switchState(int state) {
    // An unknown state leaves the present panel as it is. The check relies on kEquipment being the
    // lowest state and kDescription the highest, so a state added outside them needs new bounds as
    // well as a pair below.
    if (state < kEquipment || state > kDescription) return;
    const std::pair<engine::Node*, State> panels[] = {
        {mountedControl_, kEquipment}, {riControl_, kAttributes}, {onFightSkillsControl_, kSkills},
        {featureTextView_, kDescription}};
    for (const auto& [panel, shownIn] : panels) {
        if (panel) panel->setVisible(state == shownIn);
    }
    // Coming to the equipment tab, even from itself, starts with nothing selected there.
    if (state == kEquipment && mountedControl_) mountedControl_->clearSelected();
}

DVButtons* MercenaryDetailView::setButtons(engine::Array* items) {
    // The last result must be kept in buttons_, since the next call hands it back as the set to
    // replace.
    buttons_ = DVButtons::replaceOnPage(this, buttons_, items);
    return buttons_;
}

void MercenaryDetailView::onExit() {
    DialogViewM::onExit();
    // The buttons do not outlast the page's stay on screen, so showing the page again calls for a
    // new setButtons.
    setButtons(nullptr);
}
