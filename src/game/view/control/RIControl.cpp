/*
 * Builds a figure's attribute panel once and then updates it in place. init walks two small
 * tables, one for the bars and one for the boxes, where each row joins a caption key, a position
 * and the setter that stores the finished part. refreshByFigure later asks the addition::role
 * getters for the totals and writes them into the stored parts, so it must follow init to show
 * anything. The stored pointers hold references of their own beside the parent's, which is why the
 * destructor releases them.
 */
#include "game/view/control/RIControl.h"

#include <algorithm>
#include <string>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "game/model_addition/FigureAddition.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {

constexpr float kWidth = 164;
constexpr float kHeight = 130;
const engine::Rgb kCaptionColour{210, 180, 140};
const engine::Rgb kHPColour{200, 20, 20};
const engine::Rgb kMPColour{25, 95, 200};
constexpr float kBarLength = 132;
const engine::Size kBoxSize(54, 16);
// The value stands this far right of its caption.
constexpr float kValueOffset = 24;
// The right column's boxes start at 82 + 24 = 106 and end at 106 + 54 = 160, inside the width of
// 164.
constexpr float kRightColumn = 82;

void addCaption(engine::Node* panel, const char* key, const Point& at) {
    ce::CELabelTTFStroke* caption = ce::CELabelTTFStroke::create(LOC_TEXT(key), "Arial", 11, kCaptionColour);
    EngineUtil::addChildToParent(caption, panel, at);
}

std::string percent(int value) { return std::to_string(value) + "%"; }

void showPoints(ce::CEProgress* bar, int current, int maximum) {
    if (!bar) return;
    // The bar and its title both use the capped value, so they agree: 120 of 100 gives a full bar
    // titled "100/100", while 30 of 100 stays "30/100".
    const int shown = std::min(current, maximum);
    bar->setProgressWithValue(static_cast<float>(shown), static_cast<float>(maximum));
    bar->setTitle(engine::formatString("%d/%d", shown, maximum));
}

void showValue(ItemLabel* box, const std::string& text) {
    // A box that was never stored is skipped, so a refresh works on a partly built panel.
    if (box) box->setString(text);
}

}  // namespace

RIControl::~RIControl() {
    // The list names each member that a setter retains; a new part has to be added here as well,
    // or its reference is never given back. Null entries are those init did not reach.
    for (engine::Object* part : std::initializer_list<engine::Object*>{
             hpBar_, mpBar_, attackVL_, defenseVL_, criticalVL_, speedVL_, hitVL_, joukVL_, itdVL_, moveVL_}) {
        if (part) part->release();
    }
}

// The setters below go through assignRetained, which keeps the count right when a part is
// replaced; a plain assignment would leave the destructor releasing a reference that was never
// taken.
void RIControl::setHPBar(ce::CEProgress* bar) { engine::assignRetained(hpBar_, bar); }
void RIControl::setMPBar(ce::CEProgress* bar) { engine::assignRetained(mpBar_, bar); }
void RIControl::setAttackVL(ItemLabel* box) { engine::assignRetained(attackVL_, box); }
void RIControl::setDefenseVL(ItemLabel* box) { engine::assignRetained(defenseVL_, box); }
void RIControl::setCriticalVL(ItemLabel* box) { engine::assignRetained(criticalVL_, box); }
void RIControl::setSpeedVL(ItemLabel* box) { engine::assignRetained(speedVL_, box); }
void RIControl::setHitVL(ItemLabel* box) { engine::assignRetained(hitVL_, box); }
void RIControl::setJoukVL(ItemLabel* box) { engine::assignRetained(joukVL_, box); }
void RIControl::setItdVL(ItemLabel* box) { engine::assignRetained(itdVL_, box); }
void RIControl::setMoveVL(ItemLabel* box) { engine::assignRetained(moveVL_, box); }

bool RIControl::init() {
    if (!CEView::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));

    struct Bar {
        const char* key;
        float y;
        engine::Rgb colour;
        void (RIControl::*set)(ce::CEProgress*);
    };
    // The setter is kept as a member pointer and called on `this`, so one loop body serves both
    // bars. The bars start at 24 and are 132 long, ending at 156.
    for (const Bar& row : {Bar{"C_RICONTROL_001", 120, kHPColour, &RIControl::setHPBar},
                           Bar{"C_RICONTROL_002", 100, kMPColour, &RIControl::setMPBar}}) {
        addCaption(this, row.key, Point(0, row.y));
        ce::CEProgress* bar = ce::createProgressWithColor(row.colour);
        // Leaving here keeps the parts already stored; the destructor releases them.
        if (!bar) return false;
        bar->setTotalLength(kBarLength);
        EngineUtil::addChildToParent(bar, this, Point(kValueOffset, row.y));
        (this->*row.set)(bar);
    }

    struct Box {
        const char* key;
        Point at;
        void (RIControl::*set)(ItemLabel*);
    };
    // The rows fill the left column from top to bottom, then the right one, 20 points apart. A
    // caption key and its setter must stay paired, since nothing else ties a caption to its value.
    const Box boxes[] = {
        {"C_RICONTROL_003", Point(0, 76), &RIControl::setAttackVL},
        {"C_RICONTROL_004", Point(0, 56), &RIControl::setDefenseVL},
        {"C_RICONTROL_005", Point(0, 36), &RIControl::setCriticalVL},
        {"C_RICONTROL_006", Point(0, 16), &RIControl::setSpeedVL},
        {"C_RICONTROL_007", Point(kRightColumn, 76), &RIControl::setHitVL},
        {"C_RICONTROL_008", Point(kRightColumn, 56), &RIControl::setJoukVL},
        {"C_RICONTROL_009", Point(kRightColumn, 36), &RIControl::setItdVL},
        {"C_RICONTROL_010", Point(kRightColumn, 16), &RIControl::setMoveVL},
    };
    for (const Box& row : boxes) {
        addCaption(this, row.key, row.at);
        ItemLabel* box = ItemLabel::createWithSize(kBoxSize);
        if (!box) return false;
        EngineUtil::addChildToParent(box, this, Point(row.at.x + kValueOffset, row.at.y));
        (this->*row.set)(box);
    }
    return true;
}

void RIControl::refreshByFigure(FigureVO* figure) {
    using namespace addition::role;
    showPoints(hpBar_, getCurrentHP(figure), getMaxHP(figure));
    showPoints(mpBar_, getCurrentMP(figure), getMaxMP(figure));
    showValue(attackVL_, std::to_string(getAttack(figure)));
    showValue(defenseVL_, std::to_string(getDefense(figure)));
    showValue(speedVL_, std::to_string(getSpeed(figure)));
    showValue(moveVL_, std::to_string(getMove(figure)));
    // These four totals are whole percentages and are written as they come, so 15 shows as "15%";
    // the four above are plain numbers.
    showValue(criticalVL_, percent(getCritical(figure)));
    showValue(hitVL_, percent(getHit(figure)));
    showValue(joukVL_, percent(getJouk(figure)));
    showValue(itdVL_, percent(getItdPercent(figure)));
}

// Claiming the touch is what makes the engine deliver its later move, end and cancel calls here.
bool RIControl::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void RIControl::ccTouchMoved(engine::Touch*, engine::Event*) {
    engine::androidLog(engine::kLogDebug, "RIControl", "RIControl::ccTouchMoved");
}

void RIControl::ccTouchEnded(engine::Touch*, engine::Event*) {}

void RIControl::ccTouchCancelled(engine::Touch*, engine::Event*) {}
