#pragma once
// Free helpers of the widget library that every control and screen shares: the
// overlays on the running scene through which screens talk to the player, the
// factories that give every button, tab bar and small control the game's look, the
// click sound and its switch, visibility up the tree, wrapping a node in a centred
// container, and the test whether a touch lies inside the enclosing scroll view.
//
// Overlays sit on the director's running scene at a fixed depth and tag and do
// nothing without a running scene. A new loading, result, article-detail or option
// overlay replaces the one shown and a tool tip is reused; alerts are never
// replaced, so several can stand, the newest on top. Texts arrive localized.

#include <map>
#include <string>
#include <vector>

#include "ces/CEPrompt/CEAlertPrompt.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Object;
class Touch;
}  // namespace engine

namespace ce {

class CEButton;
class CECheckBox;
class CENumSpinner;
class CEOptionPrompt;
class CEProgress;
class CEStarLevel;
class CETabBar;

// ---- overlays: their depths and tags on the running scene
enum CEOverlayTag : int {
    kArticleDetailTag = 60,
    kResultMsgTag = 61,
    kLoadingTag = 62,
    kAlertTag = 63,
    kOptionTag = 64,
    kToolTipTag = 65,
    // The loading message of a wait that one owner ends alone (the store payment's
    // confirmation): removeLoading and removeMsg, which every reply calls, leave it.
    kOwnLoadingTag = 66,
};
enum CEOverlayZ : int {
    kToolTipZ = 20,
    kOptionZ = 21,
    kAlertZ = 22,
    kLoadingZ = 23,
    kResultMsgZ = 24,
    kArticleDetailZ = 25,
};

// The tool tip with `text` (an existing one keeps its text and only moves) at
// `point`, opening to the left in the right half of the window and downwards near
// its top.
void showToolTipAtPos(const engine::Point& point, const std::string& text);
void removeToolTip();
// The option list in place of the one shown; the caller sets its target. None
// without a running scene.
CEOptionPrompt* showOption(const std::map<int, std::string>& titles, const std::string& title);
// Alerts of scale buttons; "" for no second button.
void showAlert(const std::string& message, const std::string& button1, const std::string& button2,
               engine::Object* target, AlertFn selector);
void showAlert(const std::string& message, const std::string& button, engine::Object* target, AlertFn selector);
void showAlertWithEditBox(const std::string& message, const std::string& title, const std::string& button1,
                          const std::string& button2, engine::Object* target, AlertFn selector,
                          const std::string& placeholder);
// Removes one alert.
void removeAlert();
// Clears `target` from every alert and option list on the running scene, so an
// answer that comes after the target went away calls nobody (a controller calls
// it when it unloads).
void forgetOverlayTarget(engine::Object* target);
// The modal loading message with a turning icon, until removed.
void showLoadingMsg(const std::string& text);
void showLoading();
void removeLoading();
void removeMsg();
// The same modal message without a text at kOwnLoadingTag, for its owner to remove.
void showOwnLoading();
void removeOwnLoading();
// Result messages for `seconds` (asserted above 0), replacing the one shown.
void showSucMsg(const std::string& text, float seconds);
void showFailMsg(const std::string& text, float seconds);
void showInfoMsg(const std::string& text, float seconds);
// The three-line article detail for two seconds.
void showArticleDetailMsg(const std::string& text1, const engine::Rgb& color1, const std::string& text2,
                          const engine::Rgb& color2, const std::string& text3, const engine::Rgb& color3);

// ---- button factories: scale buttons without a target (the caller sets it with
// setTarget). Plain width "button_002", short "button_001", long "button_000";
// Optimize forms use the "s" frames and title size 13. Disable forms show
// `disabledText` ("" for the same text) in grey when disabled, and take an empty
// `text` for a button titled later; Badge forms carry a badge of "icon_cm.png".
CEButton* createBtnWithString(const std::string& text);
CEButton* createBadgeBtnWithString(const std::string& text);
CEButton* createDisableBtnWithString(const std::string& text, const std::string& disabledText = "");
CEButton* createOptimizeBtnWithString(const std::string& text);
CEButton* createOptimizeBadgeBtnWithString(const std::string& text);
CEButton* createOptimizeDisableBtnWithString(const std::string& text, const std::string& disabledText = "");
CEButton* createShortBtnWithString(const std::string& text);
CEButton* createShortBadgeBtnWithString(const std::string& text);
CEButton* createDisableShortBtnWithString(const std::string& text, const std::string& disabledText = "");
CEButton* createDisableAndBadgeShortBtnWithString(const std::string& text, const std::string& disabledText = "");
CEButton* createOptimizeShortBtnWithString(const std::string& text);
CEButton* createOptimizeShortBadgeBtnWithString(const std::string& text);
CEButton* createOptimizeDisableShortBtnWithString(const std::string& text, const std::string& disabledText = "");
CEButton* createOptimizeDisableAndBadgeShortBtnWithString(const std::string& text,
                                                          const std::string& disabledText = "");
CEButton* createLongBtnWithString(const std::string& text);
CEButton* createLongBadgeBtnWithString(const std::string& text);
CEButton* createDisableLongBtnWithString(const std::string& text, const std::string& disabledText = "");
CEButton* createDisableAndBadgeLongBtnWithString(const std::string& text, const std::string& disabledText = "");
CEButton* createOptimizeLongBtnWithString(const std::string& text);
CEButton* createOptimizeLongBadgeBtnWithString(const std::string& text);
CEButton* createOptimizeDisableLongBtnWithString(const std::string& text, const std::string& disabledText = "");
CEButton* createOptimizeDisableAndBadgeLongBtnWithString(const std::string& text, const std::string& disabledText = "");

// ---- tab bars: map forms from tag to title, list forms tagged 0, 1, 2, ...
using TabTitles = std::map<int, std::string>;
using TabTitleList = std::vector<std::string>;
CETabBar* createHorTabBar(const TabTitles& titles);
CETabBar* createHorTabBar(const TabTitleList& titles);
CETabBar* createVerRightTabBar(const TabTitles& titles);
CETabBar* createVerRightTabBar(const TabTitleList& titles);
CETabBar* createVerLeftTabBar(const TabTitles& titles);
CETabBar* createVerLeftTabBar(const TabTitleList& titles);
CETabBar* createVerRightIconTabBar(const TabTitles& titles);
CETabBar* createVerRightIconTabBar(const TabTitleList& titles);
CETabBar* createVerLeftIconTabBar(const TabTitles& titles);
CETabBar* createVerLeftIconTabBar(const TabTitleList& titles);
CETabBar* createVerRightBigTabBar(const TabTitleList& titles);
CETabBar* createVerLeftBigTabBar(const TabTitleList& titles);
CETabBar* createVerRightBigIconTabBar(const TabTitleList& titles);
CETabBar* createVerLeftBigIconTabBar(const TabTitleList& titles);

// ---- other controls
CECheckBox* createCheckBox();
CECheckBox* createCheckBoxWithString(const std::string& text);
CENumSpinner* createNumSpinner(int minValue, int maxValue);
CEProgress* createProgressWithColor(const engine::Rgb& color);
CEProgress* createPreProgressWithColor(const engine::Rgb& color, const engine::Rgb& previewColor);
CEStarLevel* createWithStarAmount(unsigned count);

// The sound of a tap on a button, tab or table row.
constexpr const char* kClickSound = "sound/click.mp3";
// Plays it once (callers check their family's switch first).
void playClickSound();

// Sets the click-sound switches of buttons, tab bars and table views together; the
// game's sound-effect setting calls it whenever the player changes that setting.
void setCEcomponentSoundEffect(bool on);

// True when the node and every ancestor up to the root are visible.
bool isVisibleAndHasVisibleParents(engine::Node* node);

// A plain container holding `node` as its only child with anchor (0, 0); the
// container is anchored at its centre and as large as the node at its scale.
// None for no node.
engine::Node* createWithNode(engine::Node* node);

// The root of a node tree read from a scene-builder node file with the engine's
// default node loaders; none when the file is not found.
engine::Node* getNodeWithCcbiFileName(const char* fileName);

// Whether the touch lies inside the visible rectangle of the nearest scroll view
// among the node's ancestors; false when there is none.
bool touchInScrollView(engine::Touch* touch, engine::Node* node);

}  // namespace ce
