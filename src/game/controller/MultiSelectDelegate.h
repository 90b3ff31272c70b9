#pragma once
// What the multi select asks of its owner: whether a touched row may keep its new
// mark (answering false toggles it back), and the chosen records once confirmed.

namespace engine {
class Array;
}
class MultiSelectController;

class MultiSelectDelegate {
public:
    virtual bool willSelected(MultiSelectController* controller, unsigned index) { return true; }
    // The records of the marked rows in ascending row order.
    virtual void selectFinished(MultiSelectController* controller, engine::Array* records) = 0;
    virtual ~MultiSelectDelegate() = default;
};
