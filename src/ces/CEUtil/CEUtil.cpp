/*
 * Builds the widget library's ready-made controls and puts its messages on the director's running
 * scene. Most overlays go through replaceOverlay, which clears a tag and then adds the new prompt
 * at it; alerts are added beside each other, and the tool tip is reused. The scene itself is the
 * record of what is shown, so removal looks a tag up there and no pointer to an overlay is kept
 * here. The button and tab bar factories are thin calls into createButton and createTabBar, which
 * derive frame names from a family name plus suffixes. Factories can return null, which callers
 * have to expect.
 */
#include "ces/CEUtil/CEUtil.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CEButton/CEMenu.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CENumSpinner/CENumSpinner.h"
#include "ces/CEParticle/CEToolTip.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEPrompt/CEMessagePrompt.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/control/Visibility.h"
#include "engine/event/Touch.h"
#include "engine/nodefile/NodeFileReader.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scroll/ScrollView.h"
#include "engine/sprite/Sprite.h"

namespace ce {

namespace {

// Shared by the result, loading and article-detail messages, while kPromptFrame serves the option
// list and both kinds of alert, so changing one of them restyles its whole group.
constexpr const char* kMessageFrame = "bg_rect_002_9scale.png";
constexpr const char* kPromptFrame = "bg_rect_004.png";
constexpr const char* kAlertButtonFrame = "button_001s_normal.png";
constexpr const char* kBadgeFrame = "icon_cm.png";
constexpr float kOptimizeTitleSize = 13;
const engine::Rgb kDisabledTitleColor(200, 200, 200);

// Looked up anew for each call because the running scene changes as the game moves on. It can be
// null, and the helpers below test for that.
engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// Takes the overlay of `tag` off the running scene, with its actions and timers.
void removeOverlay(int tag) {
    // A missing scene and a missing overlay both end here quietly, so the remove functions may be
    // called without knowing whether anything is shown.
    engine::Scene* scene = runningScene();
    engine::Node* shown = scene ? scene->getChildByTag(tag) : nullptr;
    if (shown) shown->removeFromParentAndCleanup(true);
}

// The overlay that `make` gives, at the depth and tag of its kind on the running
// scene, in place of the one shown there; none (nothing made) without a scene.
template <class Make>
auto replaceOverlay(int tag, int z, Make&& make) -> decltype(make()) {
    // Without a scene, `make` is not called at all, so no prompt is built that could not be shown.
    // The return type follows from what `make` gives: showOption gets a CEOptionPrompt pointer
    // without a cast.
    engine::Scene* scene = runningScene();
    if (!scene) return nullptr;
    // The old overlay has to go before the new one is added: with two children at one tag, the
    // lookup by tag could pick the new one. If `make` then gives null, the old overlay is gone all
    // the same and nothing stands at the tag.
    removeOverlay(tag);
    auto* overlay = make();
    if (overlay) scene->addChild(overlay, z, tag);
    return overlay;
}

// Success, failure and info messages share kResultMsgTag, so a failure shown during a success
// message takes its place at once. `caller` serves as the text of the assertion and names the
// public function that was given the bad duration.
void showResultMsg(const std::string& text, float seconds, const char* iconFrame, const char* caller) {
    // Tested ahead of the assertion, so a call without a scene returns before its duration is
    // looked at.
    if (!runningScene()) return;
    ENGINE_ASSERT(seconds > 0, caller);
    // Capturing by reference holds here because replaceOverlay runs the lambda before it returns
    // and does not keep it.
    replaceOverlay(kResultMsgTag, kResultMsgZ, [&] {
        return CEMessagePrompt::createWithMsg(text, kMessageFrame, iconFrame, false, seconds, false);
    });
}

// The modal loading message at `tag`, in place of the one shown there.
void showLoadingMsgAt(int tag, const std::string& text) {
    replaceOverlay(tag, kLoadingZ, [&] {
        // Passes 0 where a result message passes its duration: this message has no time of its own
        // and stays until its tag is removed or replaced.
        return CEMessagePrompt::createWithMsg(text, kMessageFrame, "hud_loading.png", true, 0, true);
    });
}

// Adds without removing first, unlike replaceOverlay, so several alerts can share kAlertTag.
// Accepts a null alert, which lets showAlert hand over the factory's result untested.
void addAlert(CEAlertPrompt* alert) {
    engine::Scene* scene = runningScene();
    if (scene && alert) scene->addChild(alert, kAlertZ, kAlertTag);
}

// The frames of one button family: "button_002" with "s" for the Optimize look.
struct ButtonLook {
    const char* family;
    // Adds the "s" to the frame names, sets the smaller title size and selects the computed badge
    // position.
    bool optimize;
    // Asks for a frame and a title of the disabled state; without it one title covers all states.
    bool withDisabled;
    bool badge;
};

// Frame names are put together from the look: "button_001" with optimize and withDisabled gives
// "button_001s_normal.png" and "button_001s_disable.png". A new family therefore needs its frames
// named by the same pattern. Gives null when the button cannot be made, and the public factories
// pass that on.
CEButton* createButton(const ButtonLook& look, const std::string& text, const std::string& disabledText) {
    const std::string family = std::string(look.family) + (look.optimize ? "s" : "");
    CEButton* button = CEButton::createWithFrameName(family + "_normal.png", nullptr, nullptr, kCEButtonTypeScale, "",
                                                     look.withDisabled ? family + "_disable.png" : "");
    if (!button) return nullptr;
    if (look.optimize) button->setTitleSizeForState(kOptimizeTitleSize, kCEItemStateAll);
    if (look.withDisabled) {
        // An empty title is a plain button that screens title later (the skill
        // detail's buttons take theirs from the skill shown).
        button->setTitleForState(text, kCEItemStateNormal);
        // With text "Buy" and an empty disabledText, the disabled button still reads "Buy", but in
        // grey.
        button->setTitleForState(disabledText.empty() ? text : disabledText, kDisabledTitleColor, kCEItemStateDisabled);
    } else {
        button->setTitleForState(text, kCEItemStateAll);
    }
    if (look.badge) {
        if (look.optimize) {
            const engine::Size& size = button->getItem()->getContentSize();
            // Puts the badge near the top right corner: 90% across, and 90% up the height less 5
            // units at either end. An item of 100 by 50 gives x = 90 and y = (50 - 10) * 0.9 + 5 =
            // 41.
            button->setBadgeBgWithPosition(engine::Point(size.width * 0.9f, (size.height - 10) * 0.9f + 5));
            button->setBadgeBgWithFrameName(kBadgeFrame);
        } else {
            button->setBadgeBgWithDefaultPositionAndFrameName(kBadgeFrame);
        }
    }
    return button;
}

constexpr const char* kPlain = "button_002";
constexpr const char* kShort = "button_001";
constexpr const char* kLong = "button_000";

// The index becomes the tag: {"Bag", "Shop"} turns into {0: "Bag", 1: "Shop"}. Reordering a list
// therefore changes which tag each tab carries, and code that compares tags has to follow.
TabTitles tagged(const TabTitleList& titles) {
    TabTitles map;
    for (size_t i = 0; i < titles.size(); ++i) map[static_cast<int>(i)] = titles[i];
    return map;
}

// `selectedSuffix` carries the file ending as well, since horizontal and vertical families spell
// it differently: "button_v_001" with kVerticalSelected asks for "button_v_001_seleted.png".
CETabBar* createTabBar(const char* family, const char* selectedSuffix, const TabTitles& titles, CETabBarType kind) {
    const std::string name(family);
    return CETabBar::createWithFrameName(name + "_normal.png", name + selectedSuffix, titles, kind);
}

// The vertical frames are named "seleted" in the packaged atlases.
constexpr const char* kNavSelected = "_selected.png";
constexpr const char* kVerticalSelected = "_seleted.png";

// A stroked sign centred on the small button frame, as a scale item.
engine::MenuItem* createSpinnerItem(const std::string& sign) {
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("button_004s_normal.png");
    // Null tells createNumSpinner that the frame is missing; it checks both of its items before
    // building anything from them.
    if (!frame) return nullptr;
    CELabelTTFStroke* label =
        CELabelTTFStroke::create(sign, CEMenuItem::kDefaultTitleFont, 16, engine::Rgb(255, 255, 255));
    const engine::Size& size = frame->getContentSize();
    // The label is a child of the frame, so its position counts from the frame's own corner, and
    // half the frame's size is the middle.
    label->setPosition(size.width / 2, size.height / 2);
    frame->addChild(label);
    return CEScaleMenuItem::create(frame, nullptr, nullptr);
}

}  // namespace

void showToolTipAtPos(const engine::Point& point, const std::string& text) {
    engine::Scene* scene = runningScene();
    if (!scene) return;
    // A child at this tag that is not a tool tip counts as none, and a new tip is made. As a found
    // tip keeps its text, call removeToolTip first when a different text has to appear.
    CEToolTip* tip = dynamic_cast<CEToolTip*>(scene->getChildByTag(kToolTipTag));
    if (!tip) {
        tip = CEToolTip::createWithFrameName(text, "bg_rect_002.png", 8, engine::Rgb(200, 250, 250));
        if (!tip) return;
        scene->addChild(tip, kToolTipZ, kToolTipTag);
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Starts at (0, 0), which opens the tip to the right and upwards from the point. Each test
    // below flips one axis so that the tip turns away from the near window edge.
    engine::Point anchor;
    if (point.x > window.width / 2) anchor.x = 1;
    // Leaves one and a half tip heights of room at the top. With a window 640 high and a tip 40
    // high the limit is 640 - 60 = 580: a point at y = 600 hangs the tip below it, one at y = 500
    // stands it above.
    if (point.y > window.height - 1.5f * tip->getContentSize().height) anchor.y = 1;
    tip->setAnchorPoint(anchor);
    tip->setPosition(point);
}

void removeToolTip() { removeOverlay(kToolTipTag); }

CEOptionPrompt* showOption(const std::map<int, std::string>& titles, const std::string& title) {
    return replaceOverlay(kOptionTag, kOptionZ, [&] {
        return CEOptionPrompt::createWithTitles(titles, "button_003_normal.png", "button_003_hl.png", kPromptFrame,
                                                title, kCEButtonTypeNormal);
    });
}

void showAlert(const std::string& message, const std::string& button1, const std::string& button2,
               engine::Object* target, AlertFn selector) {
    // Checked before the prompt is made, so that no alert is created for which there is no scene.
    if (!runningScene()) return;
    addAlert(
        CEAlertPrompt::createWithMsg(message, kPromptFrame, button1, button2, kAlertButtonFrame, target, selector));
}

void showAlert(const std::string& message, const std::string& button, engine::Object* target, AlertFn selector) {
    showAlert(message, button, "", target, selector);
}

void showAlertWithEditBox(const std::string& message, const std::string& title, const std::string& button1,
                          const std::string& button2, engine::Object* target, AlertFn selector,
                          const std::string& placeholder) {
    if (!runningScene()) return;
    CEAlertPrompt* alert =
        CEAlertPrompt::createWithMsg(message, title, kPromptFrame, button1, button2, kAlertButtonFrame, "", true,
                                     "input_bg_001.png", kCEButtonTypeScale, target, selector);
    if (!alert) return;
    // The box is set up before the alert joins the scene, so it first appears with its placeholder
    // and colours in place.
    if (engine::EditBox* box = alert->getEditBox()) {
        box->setFontColor(engine::Rgb(255, 0, 0));
        box->setPlaceHolder(placeholder);
        box->setPlaceholderFontColor(engine::Rgb(100, 100, 100));
    }
    addAlert(alert);
}

// With two alerts standing, one call leaves the other on the scene, because the lookup by tag
// yields a single child.
void removeAlert() { removeOverlay(kAlertTag); }

// Looks through the direct children of the running scene, which is where addAlert and
// replaceOverlay put their prompts; a prompt added deeper in the tree is not reached. The prompts
// stay on screen and merely lose their target and selector.
void forgetOverlayTarget(engine::Object* target) {
    // Also called from destructors at shutdown, when no director may be left.
    engine::Director* director = engine::Director::existingInstance();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene || !target) return;
    for (engine::Object* child : *scene->getChildren()) {
        if (CEAlertPrompt* alert = dynamic_cast<CEAlertPrompt*>(child)) {
            // Prompts of other targets keep theirs. The loop changes prompts but neither adds nor
            // removes children, so the list it walks stays intact.
            if (alert->getTarget() == target) alert->setTarget(nullptr, nullptr);
        } else if (CEOptionPrompt* option = dynamic_cast<CEOptionPrompt*>(child)) {
            if (option->getTarget() == target) option->setTarget(nullptr, nullptr);
        }
    }
}

void showLoadingMsg(const std::string& text) { showLoadingMsgAt(kLoadingTag, text); }

void showLoading() { showLoadingMsg(""); }

void removeLoading() { removeOverlay(kLoadingTag); }

// Ends the loading message, not a result message: those stand at kResultMsgTag and run out by
// their own duration.
void removeMsg() { removeLoading(); }

// Has the same depth as the ordinary loading message but its own tag, so both can be up at once
// and each needs its own removal.
void showOwnLoading() { showLoadingMsgAt(kOwnLoadingTag, ""); }

void removeOwnLoading() { removeOverlay(kOwnLoadingTag); }

void showSucMsg(const std::string& text, float seconds) { showResultMsg(text, seconds, "hud_suc.png", "showSucMsg"); }

void showFailMsg(const std::string& text, float seconds) {
    showResultMsg(text, seconds, "hud_fail.png", "showFailMsg");
}

void showInfoMsg(const std::string& text, float seconds) {
    showResultMsg(text, seconds, "hud_info.png", "showInfoMsg");
}

void showArticleDetailMsg(const std::string& text1, const engine::Rgb& color1, const std::string& text2,
                          const engine::Rgb& color2, const std::string& text3, const engine::Rgb& color3) {
    replaceOverlay(kArticleDetailTag, kArticleDetailZ, [&] {
        return CEMessagePrompt::createWithMsg(text1, color1, text2, color2, text3, color3, kMessageFrame);
    });
}

// The braces fill ButtonLook in the order of its fields: family, optimize, withDisabled, badge. So
// {kPlain, true, false, true} means the "s" frames, no disabled state and a badge. Keep that order
// when adding fields, as the three flags are all bool and a swap would still compile.
CEButton* createBtnWithString(const std::string& text) { return createButton({kPlain, false, false, false}, text, ""); }
CEButton* createBadgeBtnWithString(const std::string& text) {
    return createButton({kPlain, false, false, true}, text, "");
}
CEButton* createDisableBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kPlain, false, true, false}, text, disabledText);
}
CEButton* createOptimizeBtnWithString(const std::string& text) {
    return createButton({kPlain, true, false, false}, text, "");
}
CEButton* createOptimizeBadgeBtnWithString(const std::string& text) {
    return createButton({kPlain, true, false, true}, text, "");
}
CEButton* createOptimizeDisableBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kPlain, true, true, false}, text, disabledText);
}
CEButton* createShortBtnWithString(const std::string& text) {
    return createButton({kShort, false, false, false}, text, "");
}
CEButton* createShortBadgeBtnWithString(const std::string& text) {
    return createButton({kShort, false, false, true}, text, "");
}
CEButton* createDisableShortBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kShort, false, true, false}, text, disabledText);
}
CEButton* createDisableAndBadgeShortBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kShort, false, true, true}, text, disabledText);
}
CEButton* createOptimizeShortBtnWithString(const std::string& text) {
    return createButton({kShort, true, false, false}, text, "");
}
CEButton* createOptimizeShortBadgeBtnWithString(const std::string& text) {
    return createButton({kShort, true, false, true}, text, "");
}
CEButton* createOptimizeDisableShortBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kShort, true, true, false}, text, disabledText);
}
CEButton* createOptimizeDisableAndBadgeShortBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kShort, true, true, true}, text, disabledText);
}
CEButton* createLongBtnWithString(const std::string& text) {
    return createButton({kLong, false, false, false}, text, "");
}
CEButton* createLongBadgeBtnWithString(const std::string& text) {
    return createButton({kLong, false, false, true}, text, "");
}
CEButton* createDisableLongBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kLong, false, true, false}, text, disabledText);
}
CEButton* createDisableAndBadgeLongBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kLong, false, true, true}, text, disabledText);
}
CEButton* createOptimizeLongBtnWithString(const std::string& text) {
    return createButton({kLong, true, false, false}, text, "");
}
CEButton* createOptimizeLongBadgeBtnWithString(const std::string& text) {
    return createButton({kLong, true, false, true}, text, "");
}
CEButton* createOptimizeDisableLongBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kLong, true, true, false}, text, disabledText);
}
CEButton* createOptimizeDisableAndBadgeLongBtnWithString(const std::string& text, const std::string& disabledText) {
    return createButton({kLong, true, true, true}, text, disabledText);
}

CETabBar* createHorTabBar(const TabTitles& titles) {
    return createTabBar("button_nav_001", kNavSelected, titles, kCETabBarHorizontal);
}
// Each list form tags its titles and hands them to the map form, so both give the same bar; the
// Big bars have a list form alone.
CETabBar* createHorTabBar(const TabTitleList& titles) { return createHorTabBar(tagged(titles)); }
CETabBar* createVerRightTabBar(const TabTitles& titles) {
    return createTabBar("button_v_001", kVerticalSelected, titles, kCETabBarVerticalRight);
}
CETabBar* createVerRightTabBar(const TabTitleList& titles) { return createVerRightTabBar(tagged(titles)); }
CETabBar* createVerLeftTabBar(const TabTitles& titles) {
    return createTabBar("button_v_002", kVerticalSelected, titles, kCETabBarVerticalLeft);
}
CETabBar* createVerLeftTabBar(const TabTitleList& titles) { return createVerLeftTabBar(tagged(titles)); }
// Uses the same frames as createVerRightTabBar; the bar type is what sets the icon form apart. The
// left and the Big pairs work the same way.
CETabBar* createVerRightIconTabBar(const TabTitles& titles) {
    return createTabBar("button_v_001", kVerticalSelected, titles, kCETabBarVerticalRightIcon);
}
CETabBar* createVerRightIconTabBar(const TabTitleList& titles) { return createVerRightIconTabBar(tagged(titles)); }
CETabBar* createVerLeftIconTabBar(const TabTitles& titles) {
    return createTabBar("button_v_002", kVerticalSelected, titles, kCETabBarVerticalLeftIcon);
}
CETabBar* createVerLeftIconTabBar(const TabTitleList& titles) { return createVerLeftIconTabBar(tagged(titles)); }
CETabBar* createVerRightBigTabBar(const TabTitleList& titles) {
    return createTabBar("button_v_003", kVerticalSelected, tagged(titles), kCETabBarVerticalRight);
}
CETabBar* createVerLeftBigTabBar(const TabTitleList& titles) {
    return createTabBar("button_v_004", kVerticalSelected, tagged(titles), kCETabBarVerticalLeft);
}
CETabBar* createVerRightBigIconTabBar(const TabTitleList& titles) {
    return createTabBar("button_v_003", kVerticalSelected, tagged(titles), kCETabBarVerticalRightIcon);
}
CETabBar* createVerLeftBigIconTabBar(const TabTitleList& titles) {
    return createTabBar("button_v_004", kVerticalSelected, tagged(titles), kCETabBarVerticalLeftIcon);
}

CECheckBox* createCheckBox() {
    return CECheckBox::createWithString(std::nullopt, "checkbox_001_normal.png", "checkbox_001_selected.png");
}

CECheckBox* createCheckBoxWithString(const std::string& text) {
    return CECheckBox::createWithString(text, "checkbox_001_normal.png", "checkbox_001_selected.png");
}

// Gives null, with a warning in the log, if any of the three frames is missing, so callers must
// test the result before adding it to a node.
CENumSpinner* createNumSpinner(int minValue, int maxValue) {
    engine::MenuItem* minus = createSpinnerItem("－");
    engine::MenuItem* plus = createSpinnerItem("＋");
    engine::Sprite* numberFrame = engine::Sprite::createWithSpriteFrameName("button_003_normal.png");
    if (!minus || !plus || !numberFrame) {
        engine::warn("ce::createNumSpinner: the spinner's button frames are missing");
        return nullptr;
    }
    numberFrame->setScaleX(0.7f);
    numberFrame->setScaleY(0.8f);
    const engine::Size& frameSize = numberFrame->getContentSize();
    // Scaling a node leaves its content size as it was, so the drawn size is worked out by hand: a
    // frame of 100 by 50 counts as 70 by 40. The factors repeat those of setScaleX and setScaleY
    // above and must change together with them.
    const engine::Size size(frameSize.width * 0.7f, frameSize.height * 0.8f);
    // The scaled frame goes into a plain node whose content size is the drawn size, so the spinner
    // receives a background that measures what the player sees.
    engine::Node* background = engine::Node::create();
    background->setContentSize(size);
    numberFrame->setPosition(size.width / 2, size.height / 2);
    background->addChild(numberFrame);
    return CENumSpinner::createWithValue(minValue, maxValue, minus, plus, background);
}

CEProgress* createProgressWithColor(const engine::Rgb& color) {
    CEProgress* progress =
        CEProgress::createWithFrameNames("progress_fg_001.png", "progress_bg_001.png", "progress_hl_001.png", false);
    if (progress) progress->setProgressColor(color);
    return progress;
}

// Differs from createProgressWithColor in the last flag, which is true here, and in the second
// colour for the preview.
CEProgress* createPreProgressWithColor(const engine::Rgb& color, const engine::Rgb& previewColor) {
    CEProgress* progress =
        CEProgress::createWithFrameNames("progress_fg_001.png", "progress_bg_001.png", "progress_hl_001.png", true);
    if (!progress) return nullptr;
    progress->setProgressColor(color);
    progress->setPreProgressColor(previewColor);
    return progress;
}

CEStarLevel* createWithStarAmount(unsigned count) {
    return CEStarLevel::createWithFrameName("icon_star_001_marked.png", "icon_star_001_none.png", count);
}

void playClickSound() { engine::Audio::getInstance()->playEffect(kClickSound); }

// The switches are static members of the three classes, so one call covers all controls of a class
// and no instance has to be visited.
void setCEcomponentSoundEffect(bool on) {
    CEMenu::playSoundEffect = on;
    CETabBar::playSoundEffect = on;
    CETableView::playSoundEffect = on;
}

engine::Node* getNodeWithCcbiFileName(const char* fileName) {
    engine::NodeFileReader* reader = new engine::NodeFileReader(engine::NodeLoaderLibrary::createDefault());
    // A null name is replaced so that readNodeFile is not handed a null pointer.
    engine::Node* root = reader->readNodeFile(fileName ? fileName : "");
    // Gives back the reference that `new` took. It comes after the read because the reader may be
    // destroyed here.
    reader->release();
    return root;
}

bool isVisibleAndHasVisibleParents(engine::Node* node) {
    ENGINE_ASSERT(node, "isVisibleAndHasVisibleParents");
    // Where the assertion does not stop the program, a null node counts as not visible.
    return node && engine::isVisibleWithAncestors(node);
}

engine::Node* createWithNode(engine::Node* node) {
    if (!node) {
        engine::warn("ce::createWithNode: no node to wrap");
        return nullptr;
    }
    engine::Node* container = engine::Node::create();
    // With its anchor at the corner, the node fills the container from the container's origin,
    // provided its own position is zero; position and scale are left as they come.
    node->setAnchorPoint(engine::Point());
    container->addChild(node);
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size& size = node->getContentSize();
    // A node of 100 by 40 at scale 0.5 gives a container of 50 by 20. The size is taken once, so
    // scaling the node later does not resize the container.
    container->setContentSize(engine::Size(size.width * node->getScaleX(), size.height * node->getScaleY()));
    return container;
}

bool touchInScrollView(engine::Touch* touch, engine::Node* node) {
    ENGINE_ASSERT(node, "touchInScrollView");
    if (!node || !touch) return false;
    // Starts at the parent, so a scroll view passed as `node` is not tested against itself but
    // against one that encloses it.
    for (engine::Node* parent = node->getParent(); parent; parent = parent->getParent()) {
        if (engine::ScrollView* scrollView = dynamic_cast<engine::ScrollView*>(parent)) {
            const engine::Point point = scrollView->convertToNodeSpace(touch->getLocation());
            // The touch is now in the scroll view's own space, so the rectangle begins at the
            // origin. It uses the view size, not the size of the scrolled content: with a view of
            // 200 by 100, a touch at (50, 120) is outside even if a row lies there. The nearest
            // scroll view decides alone; outer ones are not asked.
            return engine::Rect(engine::Point(), scrollView->getViewSize()).containsPoint(point);
        }
    }
    return false;
}

}  // namespace ce
