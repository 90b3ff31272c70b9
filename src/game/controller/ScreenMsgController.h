#pragma once
// The screen-message overlay, in its smallest form: the controller that the screen
// cache makes with its view and keeps. Operations with an empty body are those whose
// requests and effects join with the screen; the reward effect and the achievement
// toasts are kept as they were handed over, for the overlay to play once it joins.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

#include "game/controller/ScreenController.h"
#include "game/view/ScreenMsgView.h"

namespace engine {
class Array;
}
class AchievementNotificationItem;

class ScreenMsgController : public ScreenController<ScreenMsgController, ScreenMsgView, CEController> {
public:
    using ScreenController::ScreenController;

    // The scrolling bulletin line and the flower effects 1 to 3; until the overlay
    // plays them they are kept as asked, oldest first.
    void showScrollInfo(const std::string& text) { scrollInfos_.push_back(text); }
    const std::vector<std::string>& getScrollInfos() const { return scrollInfos_; }
    void showSendFlowerMsg(int kind) { flowerEffects_.push_back(kind); }
    const std::vector<int>& getFlowerEffects() const { return flowerEffects_; }
    // Queues the toast: it is added to the overlay's view, where it stays until it
    // is touched (or the overlay's timing takes it away, once that joins).
    void showAchievementMsg(AchievementNotificationItem* toast);
    // The after-fight reward effect of the rich-text lines and the tiles; the last
    // ones handed over are kept.
    void showFightFinishedMsg(engine::Array* lines, engine::Array* tiles);
    engine::Array* getFightFinishedLines() const { return fightFinishedLines_.get(); }
    engine::Array* getFightFinishedTiles() const { return fightFinishedTiles_.get(); }
    // A coloured line of the multi-line message and a picture message of a type (1
    // level up, 2 accept task, 3 task completed, 4 rank up, 5 battle win, 6
    // check-in); until their layers join the overlay the lines and the types are
    // kept in order.
    struct Line {
        std::string text;
        engine::Rgb colour;
    };
    void showMultiScreenMsg(const std::string& text, const engine::Rgb& colour) { lines_.push_back({text, colour}); }
    void showImgScreenMsg(int type) { pictures_.push_back(type); }
    const std::vector<Line>& getMultiScreenLines() const { return lines_; }
    const std::vector<int>& getImgScreenTypes() const { return pictures_; }
    // Messages are switched off while a battle layer runs and on again after it;
    // until the queue joins the screen only the switch is kept.
    void closeScreenMsg() { open_ = false; }
    void openScreenMsg() { open_ = true; }
    bool isScreenMsgOpen() const { return open_; }

private:
    KeptRecord<engine::Array> fightFinishedLines_;
    KeptRecord<engine::Array> fightFinishedTiles_;
    bool open_ = true;
    std::vector<Line> lines_;
    std::vector<int> pictures_;
    std::vector<std::string> scrollInfos_;
    std::vector<int> flowerEffects_;
};
