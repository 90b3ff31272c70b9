#pragma once
// The one entry point of the screen messages: short-lived overlays that announce
// events over whatever is on screen. Each kind lives in its own layer of the
// full-screen ScreenMsgView, found by a fixed tag and made on first use, at a fixed
// z-order and place (computed from the visible size when it is made; the bulletin
// from the window size); the layers queue, show and remove what they are given
// (ScreenMsgView.h). The fight-start fog and the evolve effect are new nodes on
// every call.
//
// While a battle runs messages are switched off; the queues keep their items
// waiting, except the picture banners, the bulletin and the flowers, which show
// anyway. Bad input (no bulletin text, wrong elements in the arrays, a view of
// another class) is asserted and shows nothing; elements before the first bad one
// of an array are still queued.

#include <string>

#include "engine/base/Geometry.h"

#include "game/controller/ScreenController.h"
#include "game/view/ScreenMsgView.h"

namespace engine {
class Array;
}
class AchievementNotificationItem;

class ScreenMsgController : public ScreenController<ScreenMsgController, ScreenMsgView, CEController> {
public:
    // The layers by tag, in z-order from 100 (the fog) to 110 (the flowers).
    enum LayerTag {
        kFightStartFogTag = 1000,
        kEvolveEffectTag = 1001,
        kAchievementTag = 1002,
        kReportTag = 1003,
        kFightReportTag = 1004,
        kMultiLineTag = 1005,
        kSingleLineTag = 1006,
        kGridTileTag = 1007,
        kImgTag = 1008,
        kScrollInfoTag = 1009,
        kSendFlowersTag = 1010,
    };
    // A layer's z-order is its tag less this.
    static constexpr int kTagToZOrder = 900;

    using ScreenController::ScreenController;

    // The switch of every queue: on when the battle layer goes, off when it starts.
    void openScreenMsg();
    void closeScreenMsg();
    bool isScreenMsgOpen() const;

    // A rising line of tips (up to three stacked, 14 apart, the first of a burst
    // 1.5 s after the layer is made), and the single line that zooms in.
    void showMultiScreenMsg(const std::string& text, const engine::Rgb& colour);
    void showSingleScreenMsg(const std::string& text, const engine::Rgb& colour);
    void showAchievementMsg(AchievementNotificationItem* item);
    // An effect label popping at `point` (screen coordinates); none, or a label that
    // has a parent already, does nothing.
    void showReportMsg(engine::Node* label, const engine::Point& point);
    // The fight report's lines (RTLabel) and the award tiles (GridTileItem, tagged
    // by target type: 6 flies to the mercenary button, others to the portrait).
    void showFightReportMsg(engine::Array* labels);
    void showGridTileItemMsg(engine::Array* tiles);
    void showFightFinishedMsg(engine::Array* labels, engine::Array* tiles);
    // A flower shower: option 1, 2 and 3 give 5, 20 and 120 flowers, any other the
    // particle list's own count.
    void showSendFlowerMsg(int option);
    // A picture banner of that ImgMsgType.
    void showImgScreenMsg(int type);
    void showFightStartFog();
    // The items fly into `endNode`; touches are blocked until the last has arrived.
    void showEvolveEffect(engine::Array* items, engine::Node* endNode);
    // The bulletin: a gold stroked line scrolling through the strip at the top.
    void showScrollInfo(const std::string& text);
    void showScrollInfo(engine::Node* node);

    // The layer of that tag now on the view; none before its first item or after it
    // removed itself.
    engine::Node* layerOf(int tag) const;

private:
    // The view's layer of that tag as Layer, made and placed when missing; none
    // (asserted under `operation`) without a ScreenMsgView.
    template <class Layer>
    Layer* layer(int tag, const char* operation, Layer* (*make)(), const engine::Point& position);
    // Queues the elements of `items` of class T into that layer until the first
    // missing or wrong one.
    template <class T, class Layer>
    void queueAll(engine::Array* items, int tag, const char* operation, Layer* (*make)(),
                  const engine::Point& position);
};
