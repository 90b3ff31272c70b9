#pragma once
// What the mercenary detail asks of its delegate: the action buttons of the figure
// shown, and the action of a touched button. The dialog does not own its delegate.

namespace engine {
class Array;
}
class FigureVO;
class MercenaryDetailController;

class MercenaryDetailDelegate {
public:
    // The buttons (DVButtonItem: title and action code) in display order, or none.
    virtual engine::Array* mercenaryDetailButtonItemsData(MercenaryDetailController* controller,
                                                          FigureVO* figure) = 0;
    // The action of the touched button's code.
    virtual void mercenaryDetailButtonItemTouched(MercenaryDetailController* controller, int code) = 0;
    virtual ~MercenaryDetailDelegate() = default;
};
