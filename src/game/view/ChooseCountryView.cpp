/*
 * Lays out the country choice in one pass of init(). The two buttons are created first, then the
 * title, the subtitle and the rows are attached, and the buttons are attached last, after the row
 * backgrounds they sit on. A missing button or background is only logged, so init() can succeed
 * with a null button and callers have to test what the getters return.
 */
#include "game/view/ChooseCountryView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kRowFrame = "item_bg_006_normal.png";
constexpr float kRowScaleX = 0.85f;
const Point kCentre(0.5f, 0.5f);

void addLabel(engine::Node* view, const char* key, float size, const engine::Rgb& colour, const Point& at,
              const Point& anchor) {
    EngineUtil::addChildToParent(GameUtil::createStrokeLabel(LOC_TEXT(key), size, colour, kFont), view, at, anchor);
}

}  // namespace

bool ChooseCountryView::init() {
    if (!DialogViewL::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    gotoChaoGeBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_010"));
    gotoXiQiBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_011"));
    if (!gotoChaoGeBtn_ || !gotoXiQiBtn_) engine::warn("ChooseCountryView: no button frames");

    addLabel(this, "V_CHOOSECOUTRY_001", 14, engine::Rgb(200, 250, 250), Point(180, 187), kCentre);
    addLabel(this, "V_CHOOSECOUTRY_002", 11, engine::Rgb(210, 180, 140), Point(180, 160), kCentre);
    // Each y is the middle of a row and is repeated by that row's button below, 124 for the first
    // and 59 for the second, so a row and its button have to be moved together.
    const struct {
        const char* text;
        float y;
    } rows[] = {{"V_CHOOSECOUTRY_003", 124}, {"V_CHOOSECOUTRY_004", 59}};
    for (const auto& row : rows) {
        if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kRowFrame)) {
            background->setScaleX(kRowScaleX);
            EngineUtil::addChildToParent(background, this, Point(180, row.y), kCentre);
        } else {
            engine::warn("ChooseCountryView: no frame \"%s\"", kRowFrame);
        }
        addLabel(this, row.text, 11, engine::colors::white, Point(33, row.y), Point(0, 0.5f));
    }
    // With the right middle as anchor both buttons end at x 333, however wide their texts make
    // them.
    if (gotoChaoGeBtn_) EngineUtil::addChildToParent(gotoChaoGeBtn_, this, Point(333, 124), Point(1, 0.5f));
    if (gotoXiQiBtn_) EngineUtil::addChildToParent(gotoXiQiBtn_, this, Point(333, 59), Point(1, 0.5f));
    return true;
}
