#pragma once
// The row of the select dialogs (and of the extended character info's titles): a
// check box, a name on the left and an info text on the right, in a normal and a
// selected look that the table shows by the row's state. The selected look draws
// its texts green by default, the normal one white.
//
// st::label1 and st::label2 give the two texts of a record: an owned article's
// name and whether it is tradable (or, for a property of type 5, its count); an
// owned mercenary's starred name and level; empty texts for anything else.

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"
#include "engine/base/Geometry.h"

namespace ce {
class CELabelTTFStroke;
}

class SelectTableViewCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 175;
    static constexpr float kHeight = 28;
    // The states of setNameColor and setInfoColor, as bits.
    enum State : unsigned { kSelectedState = 1, kNormalState = 2, kBothStates = 3 };

    ENGINE_CREATE_FUNC(SelectTableViewCell)
    bool init() override;

    void setNameStr(const std::string& text);
    void setInfoStr(const std::string& text);
    void setNameColor(const engine::Rgb& colour, unsigned states);
    void setInfoColor(const engine::Rgb& colour, unsigned states);

    // The labels of a state: kSelectedState or kNormalState.
    ce::CELabelTTFStroke* getNameLabel(State state) const;
    ce::CELabelTTFStroke* getInfoLabel(State state) const;

private:
    struct Look {
        ce::CELabelTTFStroke* name = nullptr;  // children of the state's node
        ce::CELabelTTFStroke* info = nullptr;
        engine::Rgb nameColour;
        engine::Rgb infoColour;
    };
    engine::Node* makeLook(Look& look, const char* checkBoxFrame);
    const Look& look(State state) const { return state == kSelectedState ? selected_ : normal_; }

    Look selected_;
    Look normal_;
};

namespace st {
namespace inner {
std::string _label1(engine::Object* record);
std::string _label2(engine::Object* record);
}  // namespace inner
// The name column of a record; empty for none or another kind.
std::string label1(engine::Object* record);
// The info column of a record; empty for none or another kind.
std::string label2(engine::Object* record);
}  // namespace st
