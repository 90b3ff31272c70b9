// The display's pick and dig progress bar.

#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/MainUIController.h"
#include "platform/VisibleRect.h"

namespace {

constexpr float kBarLength = 160;
constexpr float kBarAboveBottom = 100;
const engine::Rgb kBarColour{255, 200, 0};

}  // namespace

void MainUIController::doSetPickArticlesProgress(float percent, const std::string& caption) {
    // The caption is taken only when the bar opens. Later calls move the percentage but keep the
    // first caption until closePickArticlesProgress clears the flag.
    if (!pickProgressShown_) pickProgressCaption_ = caption;
    pickProgressShown_ = true;
    pickProgress_ = percent;
    MainUIView* view = getView();
    if (!view) return;
    auto* bar = dynamic_cast<ce::CEProgress*>(view->getChildByTag(kPickProgressTag));
    // Built on first use and found by its tag afterwards, so the view holds one bar however often
    // progress arrives.
    if (!bar) {
        bar = ce::createProgressWithColor(kBarColour);
        if (!bar) return;
        bar->setTotalLength(kBarLength);
        // The meter stands by its centre, placed on the screen wherever the
        // display's own origin lies.
        bar->setPosition(view->convertToNodeSpace(VisibleRect::bottom() + engine::Point(0, kBarAboveBottom)));
        view->addChild(bar, 0, kPickProgressTag);
    }
    bar->setVisible(true);
    bar->setProgressWithPercent(percent);
    bar->setTitle(pickProgressCaption_);
}

void MainUIController::closePickArticlesProgress() {
    // Lets the next call bring a new caption. The bar itself is only hidden and stays a child of
    // the view for reuse.
    pickProgressShown_ = false;
    MainUIView* view = getView();
    if (engine::Node* bar = view ? view->getChildByTag(kPickProgressTag) : nullptr) bar->setVisible(false);
}
