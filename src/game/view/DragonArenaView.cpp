/*
 * Lays out the arena page once in init: the background, four DragonArenaInfo nodes and a bottom
 * line of captions, values and a button. The members it keeps are handed out through getters, so
 * other code can fill the places and the two value labels.
 */
#include "game/view/DragonArenaView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/DragonArenaInfo.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {
constexpr float kLineSize = 10;
const engine::Rgb kCountColour{255, 215, 0};
const engine::Rgb kTimeColour{255, 102, 102};
// In getter order: getArenaInfo1 returns the place at (67, 166), getArenaInfo4 the one at (360,
// 120).
const Point kPlaceCentres[DragonArenaView::kPlaces] = {{67, 166}, {162, 100}, {248, 176}, {360, 120}};
}  // namespace

bool DragonArenaView::init() {
    if (!DialogViewL::init()) return false;
    if (engine::Sprite* background = engine::Sprite::create("dragonArenaViewBG.png")) {
        EngineUtil::addChildToParent(background, this, Point(210, 128), kCentre);
    } else {
        // A missing background is only logged, while a missing place, value label or clear button
        // makes init fail.
        engine::warn("DragonArenaView: no background picture");
    }
    for (int i = 0; i < kPlaces; ++i) {
        places_[i] = DragonArenaInfo::create();
        if (!places_[i]) return false;
        EngineUtil::addChildToParent(places_[i], this, kPlaceCentres[i], kCentre);
    }
    // The captions never change, so their pointers are not kept; only the labels with changing
    // values are.
    addLabel(this, LOC_TEXT("L_DRAGONARENA_BIN_001"), kLineSize, kCountColour, Point(155, 15), kLeftMiddle);
    info1Label_ = addLabel(this, " (1/5)", kLineSize, kWhite, Point(220, 15), kLeftMiddle);
    addLabel(this, LOC_TEXT("L_DRAGONARENA_BIN_002"), kLineSize, kTimeColour, Point(255, 15), kLeftMiddle);
    info2Label_ = addLabel(this, " 00:00", kLineSize, kTimeColour, Point(300, 15), kLeftMiddle);
    clearBtn_ = ce::createBtnWithString(LOC_TEXT("L_DRAGONARENA_BIN_003"));
    if (!clearBtn_) return false;
    EngineUtil::addChildToParent(clearBtn_, this, Point(338, 16), kLeftMiddle);
    return info1Label_ && info2Label_;
}
