/*
 * Builds the foldable list with its three toggles, then fits the list to the rows of its table.
 * The init method makes every part and passes the toggles and the list node to initWithToggleBtn,
 * but gives the panel no final size. That is the work of reloadData, which measures the table,
 * limits its height and places all parts from the panel's lower-left corner. It must therefore run
 * after init has succeeded, and again whenever the rows change.
 */
#include "game/view/MainUIGroup.h"

#include <algorithm>

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;
using engine::Size;

namespace {

constexpr unsigned kAllStates = 7;
constexpr float kToggleTitleSize = 11;
constexpr float kPanelExtraWidth = 6;
constexpr float kPanelExtraHeight = 10;
constexpr float kTaskButtonFromTop = 9;
constexpr float kButtonsBottom = 3;
constexpr float kTableAboveButtons = 8;

// Both faces use the same background picture, so only the icon tells the two positions apart: the
// first icon goes in at index 0, the second at index 1. The icon is aligned left and the title
// right, across the toggle's width.
ce::CEToggleBtn* makeToggle(const char* firstIcon, const char* secondIcon) {
    ce::CEToggleBtn* toggle =
        ce::CEToggleBtn::create(EngineUtil::spriteOrEmpty("pop_but_001.png"), EngineUtil::spriteOrEmpty("pop_but_001.png"),
                                nullptr, nullptr, ce::kCEButtonTypeNormal);
    if (!toggle) return nullptr;
    toggle->setTitleSizeForState(kToggleTitleSize, kAllStates);
    toggle->alignTitleHorForState(engine::kAlignRight, toggle->getContentSize().width, kAllStates);
    toggle->setIconWithFrameNameForState(firstIcon, 0, kAllStates);
    toggle->setIconWithFrameNameForState(secondIcon, 1, kAllStates);
    toggle->alignIconHorForState(engine::kAlignLeft, 0, kAllStates);
    return toggle;
}

// A button of the text; without its pictures a bare button with the text.
ce::CEButton* textButton(const std::string& text) {
    if (ce::CEButton* button = ce::createBtnWithString(text)) return button;
    ce::CEButton* button = ce::CEButton::create(engine::Sprite::create(), ce::kCEButtonTypeNormal);
    // The bare button can be null as well; init checks the result and fails in that case.
    if (button) button->setTitleForState(text, kAllStates);
    return button;
}

}  // namespace

bool MainUIGroup::init() {
    ce::CEToggleBtn* tasks = makeToggle("task_001.png", "task_002.png");
    ce::CEToggleBtn* team = makeToggle("team_001.png", "team_002.png");
    ce::CEToggleBtn* fold = makeToggle("push_but_001.png", "pop_but_001.png");
    if (!tasks || !team || !fold) return false;
    fold->setSelected(true);

    taskButton_ = ce::CEButton::create(EngineUtil::spriteOrEmpty("button_002_normal.png"), ce::kCEButtonTypeNormal);
    background_ = engine::NineSlice::createWithSpriteFrameName("chat_bg_9scale.png");
    // The size is provisional: reloadData sets the real view size once there are rows to measure.
    tableView_ = ce::CETableView::create(Size(90, 0));
    groupManageBtn_ = textButton(LOC_TEXT("BTN_033"));
    taskMoreBtn_ = textButton(LOC_TEXT("BTN_127"));
    // The background is left out of this check on purpose of layout: the panel works without its
    // picture, and each use of background_ is guarded.
    if (!taskButton_ || !tableView_ || !groupManageBtn_ || !taskMoreBtn_) return false;
    taskButton_->setAnchorPoint(Point(1, 1));
    tableView_->setBounceable(false);
    tableView_->setTouchSwallow(true);
    tableView_->setTouchPriority(kTableTouchPriority);

    engine::Node* list = engine::Node::create();
    // Added first so that it lies behind the table and the buttons.
    if (background_) list->addChild(background_);
    list->addChild(tableView_);
    list->addChild(groupManageBtn_);
    list->addChild(taskMoreBtn_);
    list->addChild(taskButton_);
    // All three buttons start hidden; whoever holds them through the getters decides which to
    // show.
    taskMoreBtn_->setVisible(false);
    groupManageBtn_->setVisible(false);
    taskButton_->setVisible(false);
    return initWithToggleBtn(tasks, team, fold, list);
}

void MainUIGroup::reloadData() {
    engine::Node* list = getListNode();
    ENGINE_ASSERT(list, "reloadData");
    if (!list) return;
    // This first reload brings the content height up to date with the rows, before it is read
    // below.
    tableView_->reloadData();
    float h = tableView_->getContentSize().height;
    // An empty table gets 25 points. Rows totalling 60 give a view of 60, while rows totalling 300
    // are cut to 112 and have to be scrolled.
    if (h <= 0) h = kMinTableHeight;
    h = std::min(h, kMaxTableHeight);
    tableView_->setViewSize(Size(kTableWidth, h));
    tableView_->setBounceable(true);
    // Reloaded again because the view size has changed since the first pass.
    tableView_->reloadData();
    // The rows from the first one on, whatever the view's height was before.
    tableView_->scrollToTop(false);

    const float buttonHeight = groupManageBtn_->getContentSize().height;
    // With a button height of 20 and a table height of 112 the panel is 115 + 6 = 121 wide and 20
    // + 112 + 10 = 142 high.
    const Size panel(kTableWidth + kPanelExtraWidth, buttonHeight + h + kPanelExtraHeight);
    if (background_) {
        background_->setAnchorPoint(Point(0, 0));
        background_->setContentSize(panel);
    }
    taskButton_->setPosition(Point(panel.width, panel.height - kTaskButtonFromTop));
    for (ce::CEButton* button : {taskMoreBtn_, groupManageBtn_}) {
        button->setAnchorPoint(Point(0.5f, 0));
        button->setPosition(Point(panel.width * 0.5f, kButtonsBottom));
    }
    tableView_->setAnchorPoint(Point(0.5f, 0));
    // The table starts 8 above the button's height and the panel adds 10 in all, which leaves 2
    // points over the table.
    tableView_->setPosition(Point(panel.width * 0.5f, buttonHeight + kTableAboveButtons));
    list->setContentSize(panel);
    // Comes last, when the list node already has its new size.
    updataBtnWithItem();
}
