#pragma once
// A table row with a normal and a selected background: the selected one shows
// while the row is the table's touched row. The rows of every screen derive from it.

#include <string>

#include "engine/scroll/TableView.h"

namespace ce {

class CETableViewCell : public engine::TableViewCell {
public:
    ENGINE_CREATE_FUNC(CETableViewCell)
    // Either background may be none.
    static CETableViewCell* createWithNode(engine::Node* normal, engine::Node* selected);
    // Backgrounds of sprite frames stretched over `size`; an unknown frame gives none.
    static CETableViewCell* createWithFrameName(const std::string& normalFrame, const std::string& selectedFrame,
                                                const engine::Size& size);

    // Adds the normal background (when given) and the selected one (when given, hidden).
    bool initWithNode(engine::Node* normal, engine::Node* selected);
    // Each background is a node holding a sprite of the frame, anchored at (0, 0)
    // and scaled to cover `size` exactly; the cell takes that size.
    bool initWithFrameName(const std::string& normalFrame, const std::string& selectedFrame,
                           const engine::Size& size);

    // The selected background shows exactly while touched, the normal one otherwise.
    virtual void setTouched(bool touched);
    bool isTouched() const { return touched_; }

    engine::Node* getNormalBg() const { return normalBg_; }
    engine::Node* getSelectedBg() const { return selectedBg_; }

    void describe(engine::DumpFields& fields) const override;

private:
    engine::Node* normalBg_ = nullptr;    // children of the cell
    engine::Node* selectedBg_ = nullptr;
    bool touched_ = false;
};

}  // namespace ce
