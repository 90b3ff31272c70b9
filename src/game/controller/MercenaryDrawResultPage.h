#pragma once
// What the inn's two result pages share: the draw result they show (kept until
// the page leaves, so that reopening it always follows a new draw), the return
// and close buttons that pop the page off the centre and show the inn again, and
// the continue button that hands its touch to one of the inn's draw handlers.

#include "Models/model/InnMercenaryDrawResult.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/controller/MercenaryInnController.h"
#include "game/controller/ScreenController.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"

template <class Self, class View>
class MercenaryDrawResultPage : public ScreenController<Self, View> {
public:
    using ScreenController<Self, View>::ScreenController;

    virtual InnMercenaryDrawResult* getMercenaryDrawResult() const { return result_.get(); }
    // A new result repaints the page; the one it holds changes nothing.
    virtual void setMercenaryDrawResult(InnMercenaryDrawResult* result) {
        if (result == result_.get()) return;
        result_.set(result);
        static_cast<Self*>(this)->refreshView();
    }

    void onViewEnter(CEEvent* event) override {
        ScreenController<Self, View>::onViewEnter(event);
        static_cast<Self*>(this)->refreshView();
    }
    void onViewExit(CEEvent* event) override {
        ScreenController<Self, View>::onViewExit(event);
        setMercenaryDrawResult(nullptr);
        if (View* view = this->getView()) view->getContinueDrawBtn()->setUserObject(nullptr);
    }
    void onClose(CEEvent*) override { onReturnBtnTouched(nullptr); }
    void onReturnBtnTouched(engine::Object*) { TMView::getInstance()->popView(DialogView::kAlignCenter, true); }
    void onContinueBtnTouched(engine::Object* sender) {
        MercenaryInnController* inn = ViewManager::getInstance()->cachedMercenaryInnController();
        if (inn && innDraw_) (inn->*innDraw_)(sender);
    }

protected:
    // The result's record, when it has one with its draw: the draw's name in its
    // grade's colour, and the record on the continue button for the next draw.
    void showDrawRecord(ActorInnMercenaryDrawRecordVO* record) {
        View* view = this->getView();
        InnMercenaryDrawConfigVO* config = record ? record->getDrawConfig() : nullptr;
        if (!view || !config) return;
        view->getDrawNameTL()->setColor(GameUtil::getGradeColor(config->getId()));
        view->getDrawNameTL()->setString(config->getName());
        view->getContinueDrawBtn()->setUserObject(record);
    }
    using InnDraw = void (MercenaryInnController::*)(engine::Object*);
    // Return to this page; continue to the inn's `draw` handler, which the touch
    // reaches through the screen cache, so that the page builds no inn of its own.
    bool wireButtons(InnDraw draw) {
        View* view = this->getView();
        if (!view) return false;
        view->getReturnBtn()->setTarget(this, MENU_FN(MercenaryDrawResultPage::onReturnBtnTouched));
        view->getContinueDrawBtn()->setTarget(this, MENU_FN(MercenaryDrawResultPage::onContinueBtnTouched));
        innDraw_ = draw;
        return true;
    }

private:
    KeptRecord<InnMercenaryDrawResult> result_;
    InnDraw innDraw_ = nullptr;
};
