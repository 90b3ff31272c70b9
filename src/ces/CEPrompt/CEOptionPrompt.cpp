/*
 * Shows a vertical list of buttons under a heading and reports the one chosen. initWithTitles
 * makes the buttons first and adds up their heights, because the heading, the menu and the
 * background are all placed from that total. A tap on a button goes to clickItem, which calls the
 * target and then removes the prompt; other touches reach the layer, which closes without calling
 * anyone. The setBtnTitles methods restyle the finished buttons through the menu that
 * initWithTitles leaves in menu_.
 */
#include "ces/CEPrompt/CEOptionPrompt.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/NineSlice.h"

namespace ce {

namespace {
constexpr const char* kFont = "ArialRoundedMTBold";
constexpr float kOptionFontSize = 15;
constexpr float kHeadingFontSize = 14;
const engine::Rgb kOptionColor(200, 250, 250);
constexpr float kItemGap = 1;
constexpr float kWidth = 100;
constexpr float kBottomMargin = 8;
constexpr float kHeadingLift = 3.2f;
constexpr float kHeadingMargin = 16;
}  // namespace

CEOptionPrompt* CEOptionPrompt::createWithTitles(const std::map<int, std::string>& titles,
                                                 const std::string& buttonFrame, const std::string& buttonSelectedFrame,
                                                 const std::string& backgroundFrame, const std::string& title,
                                                 CEButtonType type) {
    CEOptionPrompt* prompt = new CEOptionPrompt();
    return engine::autoreleased(
        prompt, prompt->initWithTitles(titles, buttonFrame, buttonSelectedFrame, backgroundFrame, title, type));
}

bool CEOptionPrompt::initWithTitles(const std::map<int, std::string>& titles, const std::string& buttonFrame,
                                    const std::string& buttonSelectedFrame, const std::string& backgroundFrame,
                                    const std::string& title, CEButtonType type) {
    ENGINE_ASSERT(!titles.empty(), "initWithTitles");
    if (!initWithColor(engine::Rgba(0, 0, 0, kBackdropOpacity))) return false;
    setTouchPriority(kTouchPriority);
    setTouchableLayer();
    setCloseOnTouch(true);

    menu_ = engine::Menu::create();
    float total = 0;
    // The map is walked in ascending key order, which fixes the order of the buttons. The key
    // itself becomes the tag, so options with keys 3 and 7 report 3 and 7, not 0 and 1.
    for (const auto& [key, text] : titles) {
        ENGINE_ASSERT(!buttonFrame.empty(), "initWithTitles");
        CEMenuItem* item =
            createButtonItem(type, buttonFrame, buttonSelectedFrame, MENU_FN(CEOptionPrompt::clickItem));
        // A button that could not be made adds no height either, so the frame fits the buttons
        // that exist.
        if (!item) continue;
        item->setTitleForState(text, kFont, kOptionFontSize, kOptionColor, engine::Size(), engine::kAlignLeft,
                               engine::kAlignTop, kCEItemStateAll);
        menu_->addChild(item, 0, key);
        total += item->getContentSize().height + kItemGap;
    }
    // Every button added a gap, but gaps lie only between buttons, so one is taken off. Three
    // buttons of height 30 add up to 93 and give a stack of 92.
    const float stackHeight = total - kItemGap;

    engine::Node* background = engine::NineSlice::createWithSpriteFrameName(backgroundFrame);
    ENGINE_ASSERT(background, "initWithTitles");
    if (!background) background = standInBackground();
    placeAtWindowCentre(background);
    addChild(background);

    CELabelTTFStroke* heading = CELabelTTFStroke::create(title, kFont, kHeadingFontSize, engine::Rgb(255, 255, 255));
    const float headingHeight = heading->getContentSize().height;
    heading->setAnchorPoint(engine::Point(0.5f, 1));
    // Anchored at its top edge. With a heading 17 high and a stack of 92, the top lies at 120.2
    // and the bottom at 103.2, which is 3.2 above the stack's upper end at 100.
    heading->setPosition(kWidth / 2, headingHeight + stackHeight + kBottomMargin + kHeadingLift);

    menu_->alignItemsVerticallyWithPadding(kItemGap);
    // The menu is placed by its middle: a stack of 92 is centred at 54 and so reaches from 8 to
    // 100.
    menu_->setPosition(kWidth / 2, stackHeight * 0.5f + kBottomMargin);
    // One step ahead of the layer's -500. Otherwise the layer would claim a tap on an option, and
    // the end of that touch would close the list without a choice.
    menu_->setTouchPriority(kMenuTouchPriority);

    // With the same numbers the frame is 17 + 16 + 92 + 8 = 133 high, which leaves 12.8 above the
    // heading.
    background->setContentSize(engine::Size(kWidth, headingHeight + kHeadingMargin + stackHeight + kBottomMargin));
    background->addChild(heading);
    background->addChild(menu_);
    return true;
}

void CEOptionPrompt::setTarget(engine::Object* target, engine::MenuFn selector) {
    target_ = target;
    selector_ = selector;
}

void CEOptionPrompt::clickItem(engine::Object* sender) {
    // Kept alive through the callback, which may drop the last other reference.
    retain();
    // The target receives the tapped item itself and reads the choice from its tag. The prompt is
    // removed whether or not a target is set.
    if (target_ && selector_) (target_->*selector_)(sender);
    removeFromParentAndCleanup(true);
    release();
}

// Applies one change to each button in the menu and passes over children of another type. Before
// initWithTitles has made the menu it does nothing. The template is defined in this source file,
// so its callers have to be here too.
template <class Change>
void CEOptionPrompt::changeItems(Change&& change) {
    if (!menu_) return;
    for (engine::Object* child : *menu_->getChildren()) {
        if (CEMenuItem* item = dynamic_cast<CEMenuItem*>(child)) change(item);
    }
}

void CEOptionPrompt::setBtnTitlesColor(const engine::Rgb& color) {
    changeItems([&](CEMenuItem* item) { item->setTitleColorForState(color, kCEItemStateAll); });
}

void CEOptionPrompt::setBtnTitlesFontName(const std::string& fontName) {
    changeItems([&](CEMenuItem* item) { item->setTitleFontForState(fontName, kCEItemStateAll); });
}

// Changes the titles only; the menu's spacing and the frame's size stay as initWithTitles computed
// them.
void CEOptionPrompt::setBtnTitlesFontSize(float size) {
    changeItems([&](CEMenuItem* item) { item->setTitleSizeForState(size, kCEItemStateAll); });
}

}  // namespace ce
