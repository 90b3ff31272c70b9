#pragma once
// The regular form of a screen's controller: bound to its own view class, which
// getView gives back typed (none when the view is of another class), and made by
// create(view) in the CE manner (construct, init, autorelease; none when init
// fails). Without a view there is no controller: create logs and gives none.
//
//     class ArenaController : public ScreenController<ArenaController, ArenaView> {
//     public:
//         using ScreenController::ScreenController;
//     };
//
// `Base` is DialogController for dialog screens and CEController for the few that
// are not dialogs (the main screen, the screen messages).

#include "Models/model/FigureVO.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "game/controller/DialogController.h"

template <class Self, class View, class Base = DialogController>
class ScreenController : public Base {
public:
    explicit ScreenController(View* view) : Base(view) {}

    static Self* create(View* view) {
        if (!view) {
            engine::androidLog(engine::kLogError, "ScreenController", "a screen controller needs its view");
            return nullptr;
        }
        Self* controller = new Self(view);
        return engine::autoreleased(controller, controller->init());
    }

    View* getView() const override { return dynamic_cast<View*>(CEController::getView()); }
};

// A record a screen keeps until it is given another: retained while kept, released
// with the screen.
template <class T>
class KeptRecord {
public:
    KeptRecord() = default;
    KeptRecord(const KeptRecord&) = delete;
    KeptRecord& operator=(const KeptRecord&) = delete;
    ~KeptRecord() { engine::safeRelease(record_); }

    void set(T* record) { engine::assignRetained(record_, record); }
    T* get() const { return record_; }

private:
    T* record_ = nullptr;
};

// A list a screen holds from its start: an engine array, empty at first, released
// with the screen.
class KeptList {
public:
    KeptList() : array_(engine::Array::create()) { array_->retain(); }
    KeptList(const KeptList&) = delete;
    KeptList& operator=(const KeptList&) = delete;
    ~KeptList() { array_->release(); }

    engine::Array* get() const { return array_; }

private:
    engine::Array* array_;
};

// Parts that several screens have in their smallest form, until each screen's own
// work replaces them: mixed into the controller beside ScreenController.

// The figure a character screen shows: kept (retained) until another is set.
class ScreenFigure {
public:
    virtual ~ScreenFigure() = default;
    virtual void setActor(FigureVO* figure) { actor_.set(figure); }
    FigureVO* getActor() const { return actor_.get(); }

private:
    KeptRecord<FigureVO> actor_;
};

// The state a character screen shows its figure in: 1 the player's own character,
// 2 another player.
class ScreenViewState {
public:
    virtual ~ScreenViewState() = default;
    virtual void setViewState(int state) { viewState_ = state; }
    int getViewState() const { return viewState_; }

private:
    int viewState_ = 0;
};
