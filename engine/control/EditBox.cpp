/*
 * Builds the box from a background and two labels, of which one shows at a time, and runs the
 * editing session that a tap opens. text_ holds the real text; the label only mirrors it, so each
 * change of text, placeholder or flag goes through refreshLabels, which also places the labels
 * again. Keyboard calls do nothing but warn outside a session. The delegate is told after the
 * state and labels are up to date, so it can read the box back.
 */
#include "engine/control/EditBox.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/NineSlice.h"
#include "engine/text/TtfLabel.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

const char* const kDefaultFontName = "Arial";
constexpr float kDefaultFontSize = 20;

// Counts by decoding, since decodeUtf8 moves `pos` past one character at a time: "né" is three
// bytes but two characters.
size_t characterCount(const std::string& text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) decodeUtf8(text, pos);
    return count;
}

// The first `count` characters of the text.
std::string firstCharacters(const std::string& text, size_t count) {
    // Cuts only at a position where a character ends, so no multi-byte character is split. A count
    // beyond the text returns all of it.
    size_t pos = 0;
    for (size_t taken = 0; taken < count && pos < text.size(); ++taken) decodeUtf8(text, pos);
    return text.substr(0, pos);
}

}  // namespace

EditBox* EditBox::create(const Size& size, NineSlice* background) {
    EditBox* box = new EditBox();
    return autoreleased(box, box->initWithSizeAndBackground(size, background));
}

bool EditBox::initWithSizeAndBackground(const Size& size, NineSlice* background) {
    if (!background) {
        warn("EditBox: no background; no box is made");
        return false;
    }
    if (!Control::init()) return false;
    textLabel_ = TtfLabel::create(std::string(), kDefaultFontName, kDefaultFontSize);
    placeholderLabel_ = TtfLabel::create(std::string(), kDefaultFontName, kDefaultFontSize);
    if (!textLabel_ || !placeholderLabel_) return false;
    placeholderLabel_->setColor(colors::gray);
    // Set only once both labels exist: setContentSize takes a non-null background as the sign that
    // it may place the labels too.
    background_ = background;
    // The negative order puts the background beneath the labels, which are added at 1.
    addChild(background_, -1);
    for (TtfLabel* label : {textLabel_, placeholderLabel_}) {
        // With the anchor at the left edge, a label's x is where its text starts, which
        // placeLabels relies on.
        label->setAnchorPoint(Point(0, 0.5f));
        addChild(label, 1);
    }
    setContentSize(size);
    refreshLabels();
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Control::setContentSize(size);
    // The layer's own init sizes the box before its parts exist.
    if (!background_) return;
    background_->setContentSize(size);
    background_->setPosition(Point(size.width / 2, size.height / 2));
    placeLabels();
}

void EditBox::placeLabels() {
    const Size& size = getContentSize();
    const float middle = size.height / 2;
    placeholderLabel_->setPosition(Point(kTextPadding, middle));
    // A text that does not fit is moved left until its end shows.
    const float overflow = textLabel_->getContentSize().width - (size.width - 2 * kTextPadding);
    textLabel_->setPosition(Point(overflow > 0 ? kTextPadding - overflow : kTextPadding, middle));
}

void EditBox::refreshLabels() {
    const bool password = inputFlag_ == kInputFlagPassword;
    // One star per character, not per byte, so accented letters do not lengthen the row.
    textLabel_->setString(password ? std::string(characterCount(text_), '*') : text_);
    placeholderLabel_->setString(placeholder_);
    textLabel_->setVisible(!text_.empty());
    placeholderLabel_->setVisible(text_.empty());
    // Must follow the setString calls, because the overflow is worked out from the label's new
    // width.
    placeLabels();
}

// Neither cuts to the maximum length nor needs a session; the limit is applied when text is typed.
void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabels();
}

void EditBox::setInputFlag(int flag) {
    inputFlag_ = flag;
    refreshLabels();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    textLabel_->setFontName(fontName);
    textLabel_->setFontSize(fontSize);
    if (!placeholderFontSet_) {
        placeholderLabel_->setFontName(fontName);
        placeholderLabel_->setFontSize(fontSize);
    }
    // A new font changes the width of the text, so its overflow has to be worked out again.
    placeLabels();
}

void EditBox::setFontColor(const Rgb& color) { textLabel_->setColor(color); }

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    placeholderFontSet_ = true;
    placeholderLabel_->setFontName(fontName);
    placeholderLabel_->setFontSize(fontSize);
}

void EditBox::setPlaceholderFontSize(float fontSize) {
    // Setting the size alone also detaches the placeholder: a later setFont then changes neither
    // its size nor its font name.
    placeholderFontSet_ = true;
    placeholderLabel_->setFontSize(fontSize);
}

void EditBox::setPlaceholderFontColor(const Rgb& color) { placeholderLabel_->setColor(color); }

void EditBox::ccTouchEnded(Touch* touch, Event* event) {
    // Tested before the base handler runs, since the actions it sends may move or resize the box.
    const bool tapped = isTouchInside(touch);
    Control::ccTouchEnded(touch, event);
    if (tapped) beginEditing();
}

void EditBox::visit() {
    Renderer* renderer = isVisible() ? Renderer::current() : nullptr;
    // Pushed only when visible and drawing; the same pointer guards the pop below, so the two stay
    // paired.
    if (renderer) renderer->pushScissor(*this, Rect(Point(), getContentSize()));
    Control::visit();
    if (renderer) renderer->popScissor();
}

void EditBox::beginEditing() {
    // A tap during a session is ignored, so the delegate hears one begin for each end.
    if (!isEnabled() || editing_) return;
    editing_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

bool EditBox::expectEditing(const char* what) const {
    if (editing_) return true;
    warn("EditBox: %s while not editing (tap the box first)", what);
    return false;
}

void EditBox::typeText(const std::string& text) {
    if (!expectEditing("text typed")) return;
    std::string typed = text_ + text;
    // The joined text is cut, not the addition: with a limit of 5, "abc" plus "defg" becomes
    // "abcde". A limit of 0 leaves nothing, and a negative one skips the cut.
    if (maxLength_ >= 0) typed = firstCharacters(typed, static_cast<size_t>(maxLength_));
    // Typing into a full box changes nothing, so the delegate is not called.
    if (typed == text_) return;
    text_ = typed;
    refreshLabels();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
    if (!expectEditing("delete pressed") || text_.empty()) return;
    // The text is not empty here, so the count is at least 1 and the subtraction cannot wrap.
    text_ = firstCharacters(text_, characterCount(text_) - 1);
    refreshLabels();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::endEditing() {
    if (!expectEditing("editing ended")) return;
    // Cleared before the call, so the delegate already finds isEditing false.
    editing_ = false;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::pressReturn() {
    if (!expectEditing("return pressed")) return;
    // Ends the session first, so the delegate hears the end before the return.
    endEditing();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::describe(DumpFields& fields) const {
    Control::describe(fields);
    if (editing_) fields.addFlag("editing");
    if (inputFlag_ == kInputFlagPassword) fields.addFlag("password");
    if (maxLength_ >= 0) fields.addInt("maxLength", maxLength_);
}

}  // namespace engine
