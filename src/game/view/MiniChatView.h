#pragma once
// The mini chat strip of the main screen (240 x 40): the last three lines that the
// chat panel's filter lets through, oldest on top, each in its channel's colour,
// and the chat icon that opens the panel. Made once by the screen cache and kept
// for the session; it has no controller.

#include "common/ce/CEView.h"
#include "engine/base/Geometry.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Array;
}
class ChatNoticeData;

class MiniChatView : public CEView {
public:
    ENGINE_CREATE_FUNC(MiniChatView)
    static constexpr float kWidth = 240;
    static constexpr float kHeight = 40;
    static constexpr unsigned kNoticeCount = 3;
    static constexpr int kToggleTouchPriority = -190;

    ~MiniChatView() override;
    bool init() override;

    // The chat icon, which opens the chat panel.
    virtual ce::CEButton* getToggleButton() const { return toggleButton_; }
    // The notices shown, oldest first (at most three).
    engine::Array* getNotices() const { return notices_; }
    // Label i shows notice i; empty while there is none.
    ce::CELabelTTFStroke* getNoticeLabel(unsigned i) const;

    void onToggleButtonTouched(engine::Object* sender);
    // Shows the notice as the newest line, the oldest of three giving way.
    void addChatNotice(ChatNoticeData* notice);
    void updateMemInfo() {}

private:
    // Where label i stands: its top left corner (42, 40 - 13 i).
    static engine::Point noticePosition(unsigned i);

    engine::Array* notices_ = nullptr;       // retained
    engine::Array* noticeLabels_ = nullptr;  // retained; the labels are also children
    ce::CEButton* toggleButton_ = nullptr;   // a child
};
