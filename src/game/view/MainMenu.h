#pragma once
// The main screen's main menu at the bottom right: a centre button (tag 8) that
// turns to -180 degrees and slides a row of menu buttons out to its left, and
// back; above it a column of buttons that always shows. The rows are rebuilt only
// when they are given another list of button types. Every button's touch, the
// centre's included, reaches the menu's target.

#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/base/Object.h"

namespace ce {
class CEButton;
}
class MainUIBtn;

class MainMenu : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MainMenu)
    bool init() override;

    virtual int getTouchPriority() const { return touchPriority_; }
    // The menu buttons get `priority`, the centre button one less (served first).
    virtual void setTouchPriority(int priority);

    // The receiver of every button touch (not retained).
    void setTarget(engine::Object* target, engine::MenuFn callback);
    void clickBtn(engine::Object* sender);

    bool isOpened() const { return opened_; }
    // Turns the centre button and slides the row out (true) or back (false).
    void setIsOpened(bool opened);
    // The row, given in order from farthest left to next to the centre button.
    void setHorBtns(const std::vector<int>& types);
    // The column, given in order from the lowest up.
    void setVerBtns(const std::vector<int>& types);
    const std::vector<int>& getHorTypes() const { return horTypes_; }
    const std::vector<int>& getVerTypes() const { return verTypes_; }

    ce::CEButton* getCenterBtn() const { return centreBtn_; }
    // The button of a type in the row, else in the column, else none.
    MainUIBtn* getMainUIBtnByTag(int type) const;
    engine::Node* getHorRow() const { return horRow_; }
    engine::Node* getVerColumn() const { return verColumn_; }

    // The end or start step of a slide: the node shows exactly while the menu is open.
    void actionCallback(engine::Node* node);

private:
    // Rebuilds a row node's buttons; `vertical` for the column.
    engine::Node* rebuild(engine::Node* old, const std::vector<int>& types, bool vertical);
    float spacing(bool vertical) const;

    int touchPriority_ = 0;
    bool opened_ = false;
    engine::Node* horRow_ = nullptr;     // a child
    engine::Node* verColumn_ = nullptr;  // a child
    std::vector<int> horTypes_;
    std::vector<int> verTypes_;
    engine::Object* target_ = nullptr;  // not retained
    engine::MenuFn callback_ = nullptr;
    ce::CEButton* centreBtn_ = nullptr;  // a child
};
