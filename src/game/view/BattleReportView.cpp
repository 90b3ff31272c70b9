/*
 * Lays out the defeat dialog and turns a map of suggestions into buttons. init builds the fixed
 * parts and an empty layouter; setItemData then refills the layouter from kSuggestions, and can be
 * called again to replace the row. Each button carries its suggestion kind as user value, which
 * onItemButtonTouched reads back and sends out as an event, so the view itself does not decide
 * where a suggestion leads.
 */
#include "game/view/BattleReportView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "engine/base/Values.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/battle/BattleFrames.h"

using engine::Point;

namespace {

constexpr const char* kUser = "BattleReportView";
constexpr const char* kButtonFrame = "button_002_normal.png";
constexpr float kAdviceSize = 11;
constexpr float kSuggestionGap = 20;
constexpr float kSuggestionTitleSize = 12;
// The suggestion's title below its picture.
constexpr float kSuggestionTitleOffset = -30;

struct SuggestionRow {
    int kind;
    const char* title;
    const char* frame;
};
// A new kind needs a row here as well as in the Suggestion enum; without one, suggestionOf finds
// nothing and the kind gets no button.
const SuggestionRow kSuggestions[] = {
    {BattleReportView::kOfflineGroup, "V_BATTLEREPRT_BTN_001", "icon_b_offline_group.png"},
    {BattleReportView::kStrengthen, "V_BATTLEREPRT_BTN_002", "icon_b_strength.png"},
    {BattleReportView::kRecruit, "V_BATTLEREPRT_BTN_003", "icon_b_recruit.png"},
    {BattleReportView::kEvolve, "V_BATTLEREPRT_BTN_004", "icon_b_evolve.png"},
};

// Null for a kind outside the table; otherwise the pointer is into static data and stays valid.
const SuggestionRow* suggestionOf(int kind) {
    for (const SuggestionRow& row : kSuggestions) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

ce::CEButton* dialogButton(const std::string& title) {
    ce::CEButton* button = ce::CEButton::create(battle_frames::frameSprite(kButtonFrame, kUser), nullptr, nullptr,
                                                ce::kCEButtonTypeDarken);
    if (button) button->setTitleForState(LOC_TEXT(title), ce::kCEItemStateAll);
    return button;
}

}  // namespace

bool BattleReportView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setContentSize(engine::Size(kWidth, kHeight));
    setModal(true);

    const float middle = kWidth * 0.5f;
    titleSp_ = battle_frames::frameSprite("fight_report_loss.png", kUser);
    EngineUtil::addChildToParent(titleSp_, this, Point(middle, 180), Point(0.5f, 0.5f));
    const struct {
        const char* key;
        engine::Rgb colour;
        float y;
    } advice[] = {{"V_BATTLEREPRT_004", {255, 102, 102}, 142}, {"V_BATTLEREPRT_005", {210, 180, 140}, 122}};
    for (const auto& line : advice) {
        // A missing advice label is left out, while a missing layouter or button below fails init.
        if (ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(LOC_TEXT(line.key), kAdviceSize, line.colour,
                                                                      "Arial")) {
            EngineUtil::addChildToParent(label, this, Point(middle, line.y), Point(0.5f, 0.5f));
        }
    }
    layouter_ = ce::CENodeLayouter::createWithGap(true, kSuggestionGap, ce::kCEAlignmentCenter);
    if (!layouter_) return false;
    EngineUtil::addChildToParent(layouter_, this, Point(middle, kSuggestionsY), Point(0.5f, 0.5f));
    refillButton_ = dialogButton("BTN_007");
    replayButton_ = dialogButton("BTN_008");
    if (!refillButton_ || !replayButton_) return false;
    EngineUtil::addChildToParent(refillButton_, this, Point(38, 10), Point(0, 0));
    // Anchored by its right edge at 360 - 38 = 322, the mirror of the refill button's left edge at
    // 38.
    EngineUtil::addChildToParent(replayButton_, this, Point(kWidth - 38, 10), Point(1, 0));
    return true;
}

ce::CEButton* BattleReportView::createWithTitle(const std::string& title, const std::string& frame) {
    ce::CEButton* button =
        ce::CEButton::create(battle_frames::frameSprite(frame, kUser), nullptr, nullptr, ce::kCEButtonTypeScale);
    if (!button) return nullptr;
    button->setTitleSizeForState(kSuggestionTitleSize, ce::kCEItemStateAll);
    button->setTitleForState(title, ce::kCEItemStateAll);
    // The offset counts from the vertical centre, so the title falls 30 lower, under the picture.
    button->alignTitleVerForState(engine::kAlignVCenter, kSuggestionTitleOffset,
                                  ce::kCEItemStateAll);
    return button;
}

// Keys become tags and values pick the rows: {1: 3, 2: 9, 5: 1} gives a recruit button tagged 1
// and an offline group button tagged 5. Two keys of the same kind give two buttons.
void BattleReportView::setItemData(const std::map<int, int>& items) {
    if (!layouter_) return;
    layouter_->removeAllChildren();
    for (const auto& item : items) {
        const SuggestionRow* row = suggestionOf(item.second);
        if (!row) continue;
        ce::CEButton* button = createWithTitle(LOC_TEXT(row->title), row->frame);
        if (!button) continue;
        // Taken from the view's present priority rather than from kTouchPriority, so a changed one
        // is followed.
        button->setTouchPriority(getTouchPriority() - kControlPriorityOffset);
        button->setTarget(this, MENU_FN(BattleReportView::onItemButtonTouched));
        button->setUserValue(row->kind);
        layouter_->addChild(button, 0, item.first);
    }
    // Runs even when no button was added, so that an emptied row is measured anew.
    layouter_->reLayout();
    layouter_->setPosition(getContentSize().width * 0.5f, kSuggestionsY);
}

// Reports the kind, not the tag; a sender that is no CEButton is ignored.
void BattleReportView::onItemButtonTouched(engine::Object* sender) {
    auto* button = dynamic_cast<ce::CEButton*>(sender);
    if (!button) return;
    dispatchEvent(CEEvent::create(EVENT_ITEM_TOUCHED, engine::Integer::create(button->getUserValue())));
}
