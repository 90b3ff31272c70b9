#pragma once
// The chat panel: a strip of the visible width by 220 across the bottom of the map
// scene, laid out in code. Its table of lines stands above an input bar with the
// chat icon, the send-channel button, the text box and the send button; four check
// boxes on the left choose the channels the table shows (world, map, country,
// clan: tags 1, 2, 4, 8), all selected at first. It starts below the visible area
// at (0, -220); its controller slides it up and down.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CETableView;
class CEToggleBtn;
}  // namespace ce
namespace engine {
class EditBox;
}

class ChatView : public DialogView {
public:
    ENGINE_CREATE_FUNC(ChatView)
    static constexpr float kHeight = 220;
    static constexpr int kTouchPriority = -192;

    bool init() override;

    ce::CEButton* getCloseButton() const override { return closeButton_; }
    virtual ce::CEButton* getToggleButton() const { return toggleButton_; }
    virtual ce::CEToggleBtn* getChannelCB1() const { return channelCB1_; }
    virtual ce::CEToggleBtn* getChannelCB2() const { return channelCB2_; }
    virtual ce::CEToggleBtn* getChannelCB3() const { return channelCB3_; }
    virtual ce::CEToggleBtn* getChannelCB4() const { return channelCB4_; }
    virtual ce::CEButton* getChannelButton() const { return channelButton_; }
    virtual engine::EditBox* getInputEB() const { return inputEB_; }
    virtual ce::CEButton* getSendButton() const { return sendButton_; }
    virtual ce::CETableView* getTableView() const { return tableView_; }

    // One channel check box: an off and an on look of 56 x 30, each a check mark
    // and the title (grey off, white on).
    static ce::CEToggleBtn* createChannelToggleWithTitle(const std::string& title);

private:
    ce::CEButton* closeButton_ = nullptr;  // children
    ce::CEButton* toggleButton_ = nullptr;
    ce::CEToggleBtn* channelCB1_ = nullptr;
    ce::CEToggleBtn* channelCB2_ = nullptr;
    ce::CEToggleBtn* channelCB3_ = nullptr;
    ce::CEToggleBtn* channelCB4_ = nullptr;
    ce::CEButton* channelButton_ = nullptr;
    engine::EditBox* inputEB_ = nullptr;
    ce::CEButton* sendButton_ = nullptr;
    ce::CETableView* tableView_ = nullptr;
};
