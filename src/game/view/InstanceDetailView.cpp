/*
 * Shows the details of an instance as one scrolling column whose height depends on its content.
 * init creates the fixed parts inside a content node, wraps that node in the scroll view and runs
 * the first layout. The setters for the grids and the boss name each change one part and then lay
 * the whole column out again. They need a successful init, since they use its labels and scroll
 * view unchecked.
 */
#include "game/view/InstanceDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr float kColumnWidth = 180;
constexpr float kTitleSize = 11;
constexpr float kGridX = 6;
constexpr float kBossX = 10;
constexpr float kConsumeX = 30;
constexpr float kTitleGap = 2;
constexpr float kSectionGap = 6;
constexpr int kGridGap = 4;
// A position on the page, unlike control_parts::kCentre, which is passed as the anchor; the
// qualified name keeps the two apart.
const engine::Point kCentre(105, 138);
const engine::Rgb kTitleColour{210, 180, 140};
const engine::Rgb kWhite{255, 255, 255};
// From the top: the cost, the boss, the mercenaries, the drops.
const char* const kTitles[] = {"V_INSTANCEDETAIL_001", "V_INSTANCEDETAIL_002", "V_INSTANCEDETAIL_003",
                               "V_INSTANCEDETAIL_004"};
// Indexes both kTitles and titles_, so its order must match the strings above.
enum { kCostTitle, kBossTitle, kMercenaryTitle, kDropTitle };

}  // namespace

bool InstanceDetailView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(190, 208));
        EngineUtil::addChildToParent(frame, this, kCentre, control_parts::kCentre);
    }
    engine::Node* content = engine::Node::create();
    // The height is unknown until the parts are stacked, so it starts at 0 and is left to the
    // layout at the end of init.
    content->setContentSize(engine::Size(kColumnWidth, 0));
    for (int i = 0; i < 4; ++i) {
        titles_[i] = GameUtil::createStrokeLabel(LOC_TEXT(kTitles[i]), kTitleSize, kTitleColour, kFont);
        if (!titles_[i]) return false;
        titles_[i]->setAnchorPoint(engine::Point(0, 0));
        content->addChild(titles_[i]);
    }
    consume_ = ce::CELabelTTFStroke::create("", kFont, kTitleSize, kWhite);
    bossName_ = ce::CELabelTTFStroke::create("", kFont, 9, engine::Size(160, 0), engine::kAlignLeft, engine::kAlignTop,
                                             kWhite);
    fallObjGTL_ = GridTile::create(nullptr, 1, 1, kGridGap, kGridGap);
    if (!consume_ || !bossName_ || !fallObjGTL_) return false;
    for (engine::Node* node : {static_cast<engine::Node*>(consume_), static_cast<engine::Node*>(bossName_),
                               static_cast<engine::Node*>(fallObjGTL_)}) {
        node->setAnchorPoint(engine::Point(0, 0));
        content->addChild(node);
    }
    // Lets the bottom-left anchor set above take effect, as the column layout places parts by that
    // corner; replaceGrid does the same for later grids.
    fallObjGTL_->ignoreAnchorPointForPosition(false);
    scrollView_ = ce::CENodeScrollView::createWithNode(content, engine::Size(kColumnWidth, 204));
    if (!scrollView_) return false;
    scrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(scrollView_, this, kCentre, control_parts::kCentre);
    // The button needs its frames; without them the page still shows the point.
    button_ = ce::createDisableBtnWithString(LOC_TEXT("BTN_003"));
    if (button_) EngineUtil::addChildToParent(button_, this, engine::Point(105, 18), control_parts::kCentre);
    // Has to come after the scroll view is made, because the layout finishes on it.
    _updateHeight();
    return true;
}

// Takes the member by reference so that it can be repointed here. The old grid leaves its parent
// first and may be destroyed by that, so the pointer is overwritten at once. Passing the same grid
// changes nothing, and null only removes the old one.
void InstanceDetailView::replaceGrid(GridTile*& kept, GridTile* grid) {
    if (kept == grid) return;
    if (kept) kept->removeFromParent();
    kept = grid;
    if (!grid) return;
    grid->ignoreAnchorPointForPosition(false);
    grid->setAnchorPoint(engine::Point(0, 0));
    if (engine::Node* content = scrollView_->getNode()) content->addChild(grid);
}

void InstanceDetailView::setFallObjGTL(GridTile* grid) {
    // Null is ignored because the layout places this grid unconditionally. The layout still runs,
    // which also picks up a new size of the grid already held.
    if (grid) replaceGrid(fallObjGTL_, grid);
    _updateHeight();
}

void InstanceDetailView::setFallMercenaryGTL(GridTile* grid) {
    // Null is allowed here: it removes the section, and the layout then hides its title.
    replaceGrid(fallMercenaryGTL_, grid);
    _updateHeight();
}

void InstanceDetailView::setBossName(const std::string& name) {
    bossName_->setString(name);
    _updateHeight();
}

// Stacks from the bottom, so the sections come in reverse reading order: drops, mercenaries, boss,
// cost. Within a section the content goes before its title. The gaps, counting the space at the
// top, come to 18 without mercenaries (2 + 6 + 2 + 6 + 2) and 26 with them.
float InstanceDetailView::_updateHeight() {
    control_parts::BottomUpColumn column;
    column.place(fallObjGTL_, kGridX, 0);
    column.place(titles_[kDropTitle], 0, kTitleGap);
    // Set on each pass, since the title stays in the content node when its grid goes. While hidden
    // it is not placed and takes up no room.
    titles_[kMercenaryTitle]->setVisible(fallMercenaryGTL_ != nullptr);
    if (fallMercenaryGTL_) {
        column.place(fallMercenaryGTL_, kGridX, kSectionGap);
        column.place(titles_[kMercenaryTitle], 0, kTitleGap);
    }
    column.place(bossName_, kBossX, kSectionGap);
    column.place(titles_[kBossTitle], 0, kTitleGap);
    column.place(titles_[kCostTitle], 0, kSectionGap);
    // The cost stands beside its title, not above it, so it copies the title's height and adds
    // nothing to the column. The title must be placed first.
    consume_->setPosition(engine::Point(kConsumeX, titles_[kCostTitle]->getPositionY()));
    column.addSpace(kTitleGap);
    column.finish(scrollView_, kColumnWidth);
    return column.height();
}
