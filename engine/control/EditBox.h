#pragma once
// A text box on a nine-slice background.
//
// There is no keyboard: a tap on an enabled box begins editing, and what the
// keyboard would do is driven by hand (by a test, or by the host's window from the
// desktop's keys) — `typeText` appends text (cut to the maximum length in
// characters, then editBoxTextChanged), `deleteBackward` drops the last character
// (editBoxTextChanged), `endEditing` closes the keyboard (editBoxEditingDidEnd) and
// `pressReturn` closes it by the return key (editBoxEditingDidEnd, then
// editBoxReturn). `setText` calls no delegate.
//
// The box shows its placeholder while the text is empty, and one "*" per character
// of a password. The placeholder takes the text's font until it is given its own.
// As a native text field does, the box draws nothing outside itself, and a text
// longer than the box shows its end (where the cursor is). The delegate is not
// retained.

#include <string>

#include "engine/control/Control.h"

namespace engine {

class EditBox;
class NineSlice;
class TtfLabel;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
};

class EditBox : public Control {
public:
    enum InputMode {
        kInputModeAny = 0,
        kInputModeEmailAddress = 1,
        kInputModeNumeric = 2,
        kInputModePhoneNumber = 3,
        kInputModeUrl = 4,
        kInputModeDecimal = 5,
        kInputModeSingleLine = 6,
    };
    enum InputFlag {
        kInputFlagPassword = 0,
        kInputFlagSensitive = 1,  // no prediction
        kInputFlagInitialCapsWord = 2,
        kInputFlagInitialCapsSentence = 3,
        kInputFlagInitialCapsAllCharacters = 4,
    };
    enum ReturnType {
        kReturnTypeDefault = 0,
        kReturnTypeDone = 1,
        kReturnTypeSend = 2,
        kReturnTypeSearch = 3,
        kReturnTypeGo = 4,
    };
    static constexpr int kNoMaxLength = -1;
    // The text starts this far from the box's left edge.
    static constexpr float kTextPadding = 5;

    // None without a background.
    static EditBox* create(const Size& size, NineSlice* background);
    virtual bool initWithSizeAndBackground(const Size& size, NineSlice* background);

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }

    void setFont(const std::string& fontName, float fontSize);
    void setFontColor(const Rgb& color);
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    void setPlaceholderFontSize(float fontSize);
    void setPlaceholderFontColor(const Rgb& color);
    // The labels that show the text and the placeholder (children of the box).
    TtfLabel* getTextLabel() const { return textLabel_; }
    TtfLabel* getPlaceholderLabel() const { return placeholderLabel_; }
    NineSlice* getBackground() const { return background_; }

    // In characters; kNoMaxLength (any negative value) for none.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(int mode) { inputMode_ = mode; }
    int getInputMode() const { return inputMode_; }
    void setInputFlag(int flag);
    int getInputFlag() const { return inputFlag_; }
    void setReturnType(int type) { returnType_ = type; }
    int getReturnType() const { return returnType_; }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // ---- the keyboard's part
    bool isEditing() const { return editing_; }
    void typeText(const std::string& text);
    void deleteBackward();
    void endEditing();
    void pressReturn();

    // The background follows; the labels stay centred in height.
    void setContentSize(const Size& size) override;
    // A tap (a touch that ends inside) begins editing.
    void ccTouchEnded(Touch* touch, Event* event) override;
    // Drawn, cut to the box.
    void visit() override;

    void describe(DumpFields& fields) const override;

private:
    void beginEditing();
    // True while editing; else a warning naming what the keyboard was asked to do.
    bool expectEditing(const char* what) const;
    // Puts the text (or its stars) and the placeholder into the labels and shows one.
    void refreshLabels();
    void placeLabels();

    NineSlice* background_ = nullptr;      // children of the box
    TtfLabel* textLabel_ = nullptr;
    TtfLabel* placeholderLabel_ = nullptr;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = kNoMaxLength;
    int inputMode_ = kInputModeSingleLine;
    int inputFlag_ = kInputFlagInitialCapsAllCharacters;
    int returnType_ = kReturnTypeDefault;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
    bool placeholderFontSet_ = false;
};

}  // namespace engine
