#include "game/controller/ScreenMsgController.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEParticle/CEParticleSystemQuad.h"
#include "ces/CEScreenMsg/CEMultiScreenMsg.h"
#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "ces/CEScreenMsg/CESingleScreenMsg.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/util/GameUtil.h"
#include "game/view/AchievementNotificationItem.h"
#include "game/view/EvolveEffectNode.h"
#include "game/view/control/GridTileItem.h"
#include "platform/VisibleRect.h"
#include "game/view/control/RTLabel.h"

using engine::Point;

namespace {

constexpr float kMultiLineSize = 12;
constexpr float kSingleLineSize = 14;
constexpr float kMultiLineStartDelay = 1.5f;
constexpr float kBulletinSize = 11;
constexpr float kBulletinDrop = 70;
const engine::Rgb kBulletinColour{255, 215, 0};
constexpr const char* kFlowersPlist = "particleplist/send_flowers.plist";
constexpr const char* kFogPlist = "particleplist/fight_start_fog.plist";

// A point at fractions of the visible size.
Point visibleAt(float x, float y) {
    const engine::Size size = VisibleRect::getVisibleRect().size;
    return Point(size.width * x, size.height * y);
}

// The makers of the layers, as the look-up takes them.
ScreenAchievementMsg* makeAchievementLayer() { return ScreenAchievementMsg::createWithItemCount(2, 55); }
ce::CEMultiScreenMsg* makeMultiLineLayer() {
    ce::CEMultiScreenMsg* layer = ce::CEMultiScreenMsg::createWithItemCount(3, 14);
    if (layer) layer->setDalay(kMultiLineStartDelay);
    return layer;
}
template <class Layer>
Layer* make() {
    return Layer::create();
}

}  // namespace

void ScreenMsgController::openScreenMsg() { ce::CEScreenMsg::isShowScreenMsg = true; }

void ScreenMsgController::closeScreenMsg() { ce::CEScreenMsg::isShowScreenMsg = false; }

bool ScreenMsgController::isScreenMsgOpen() const { return ce::CEScreenMsg::isShowScreenMsg; }

engine::Node* ScreenMsgController::layerOf(int tag) const {
    ScreenMsgView* view = getView();
    return view ? view->getChildByTag(tag) : nullptr;
}

template <class Layer>
Layer* ScreenMsgController::layer(int tag, const char* operation, Layer* (*makeLayer)(), const Point& position) {
    ScreenMsgView* view = getView();
    if (!view) {
        ENGINE_ASSERT(false, std::string("ScreenMsgController ") + operation + ": the view is no ScreenMsgView");
        return nullptr;
    }
    if (auto* found = dynamic_cast<Layer*>(view->getChildByTag(tag))) return found;
    Layer* made = makeLayer();
    if (!made) {
        engine::warn("ScreenMsgController %s: the layer %d could not be made", operation, tag);
        return nullptr;
    }
    made->setPosition(position);
    view->addChild(made, tag - kTagToZOrder, tag);
    return made;
}

template <class T, class Layer>
void ScreenMsgController::queueAll(engine::Array* items, int tag, const char* operation, Layer* (*makeLayer)(),
                                   const Point& position) {
    if (!items || items->count() == 0) return;
    Layer* queue = layer(tag, operation, makeLayer, position);
    if (!queue) return;
    for (engine::Object* item : *items) {
        T* typed = dynamic_cast<T*>(item);
        if (!typed) {
            ENGINE_ASSERT(false, std::string("ScreenMsgController ") + operation + ": element type is wrong!");
            return;
        }
        queue->addChild(typed);
    }
}

void ScreenMsgController::showMultiScreenMsg(const std::string& text, const engine::Rgb& colour) {
    if (ce::CEScreenMsg* queue = layer(kMultiLineTag, "showMultiScreenMsg", &makeMultiLineLayer, visibleAt(0.5f, 0.85f))) {
        queue->addChild(ce::CEScreenMsgItem::createWithString(text, colour, kMultiLineSize));
    }
}

void ScreenMsgController::showSingleScreenMsg(const std::string& text, const engine::Rgb& colour) {
    if (ce::CEScreenMsg* queue =
            layer(kSingleLineTag, "showSingleScreenMsg", &make<ce::CESingleScreenMsg>, visibleAt(0.5f, 0.8f))) {
        queue->addChild(ce::CEScreenMsgItem::createWithString(text, colour, kSingleLineSize));
    }
}

void ScreenMsgController::showAchievementMsg(AchievementNotificationItem* item) {
    if (!item) return;
    if (ce::CEScreenMsg* queue =
            layer(kAchievementTag, "showAchievementMsg", &makeAchievementLayer, visibleAt(0.5f, 0.25f))) {
        queue->addChild(item);
    }
}

void ScreenMsgController::showReportMsg(engine::Node* label, const Point& point) {
    // A label on screen already is never shown twice.
    if (!label || label->getParent()) return;
    if (ce::CEScreenMsg* queue = layer(kReportTag, "showReportMsg", &make<ReportScreenMsg>, Point())) {
        label->setPosition(point);
        queue->addChild(label);
    }
}

void ScreenMsgController::showFightReportMsg(engine::Array* labels) {
    queueAll<RTLabel>(labels, kFightReportTag, "showFightReportMsg", &make<ReportScreenMsg>, visibleAt(0.5f, 0.76f));
}

void ScreenMsgController::showGridTileItemMsg(engine::Array* tiles) {
    queueAll<GridTileItem>(tiles, kGridTileTag, "showGridTileItemMsg", &make<GridTileItemScreenMsg>,
                           visibleAt(0.5f, 0.6f));
}

void ScreenMsgController::showFightFinishedMsg(engine::Array* labels, engine::Array* tiles) {
    showFightReportMsg(labels);
    showGridTileItemMsg(tiles);
}

void ScreenMsgController::showSendFlowerMsg(int option) {
    ce::CEParticleSystemQuad* flowers = ce::CEParticleSystemQuad::create(kFlowersPlist);
    if (!flowers) {
        engine::warn("ScreenMsgController showSendFlowerMsg: no particle list \"%s\"", kFlowersPlist);
        return;
    }
    switch (option) {
        case 1:
            flowers->setTotalParticles(5);
            break;
        case 2:
            flowers->setTotalParticles(20);
            break;
        case 3:
            flowers->setTotalParticles(120);
            break;
        default:
            break;
    }
    // It starts when the layer shows it.
    flowers->stopSystem();
    if (ce::CEScreenMsg* queue =
            layer(kSendFlowersTag, "showSendFlowerMsg", &make<SendFlowersScreenMsg>, visibleAt(0.5f, 1.03f))) {
        queue->addChild(flowers);
    }
}

void ScreenMsgController::showImgScreenMsg(int type) {
    ImgMsgItem* item = ImgMsgItem::createWithType(type);
    if (!item) return;
    if (ce::CEScreenMsg* queue = layer(kImgTag, "showImgScreenMsg", &make<ImgScreenMsg>, visibleAt(0.5f, 0.639f))) {
        queue->addChild(item);
    }
}

void ScreenMsgController::showFightStartFog() {
    ScreenMsgView* view = getView();
    if (!view) {
        ENGINE_ASSERT(false, "ScreenMsgController showFightStartFog: the view is no ScreenMsgView");
        return;
    }
    ce::CEParticleSystemQuad* fog = ce::CEParticleSystemQuad::create(kFogPlist);
    if (!fog) {
        engine::warn("ScreenMsgController showFightStartFog: no particle list \"%s\"", kFogPlist);
        return;
    }
    fog->setPosition(visibleAt(0.5f, 0.5f));
    fog->setAutoRemoveOnFinish(true);
    view->addChild(fog, kFightStartFogTag - kTagToZOrder, kFightStartFogTag);
}

void ScreenMsgController::showEvolveEffect(engine::Array* items, engine::Node* endNode) {
    ScreenMsgView* view = getView();
    if (!view) {
        ENGINE_ASSERT(false, "ScreenMsgController showEvolveEffect: the view is no ScreenMsgView");
        return;
    }
    EvolveEffectNode* effect = EvolveEffectNode::create();
    if (!effect) return;
    effect->setEndNode(endNode);
    effect->setItemQueue(items);
    view->addChild(effect, kEvolveEffectTag - kTagToZOrder, kEvolveEffectTag);
}

void ScreenMsgController::showScrollInfo(const std::string& text) {
    if (text.empty()) {
        ENGINE_ASSERT(false, "ScreenMsgController showScrollInfo: no text");
        return;
    }
    showScrollInfo(GameUtil::createStrokeLabel(text, kBulletinSize, kBulletinColour, "Arial"));
}

void ScreenMsgController::showScrollInfo(engine::Node* node) {
    if (!node) {
        ENGINE_ASSERT(false, "ScreenMsgController showScrollInfo: no node");
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (ce::CEScreenMsg* queue = layer(kScrollInfoTag, "showScrollInfo", &make<ScrollInfoScreenMsg>,
                                       Point(window.width / 2, window.height - kBulletinDrop))) {
        queue->addChild(node);
    }
}
