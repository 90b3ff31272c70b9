#pragma once
// The framed panel nearly every screen is: a stretchable background, a close button
// on one top corner, an optional dim layer behind, and touch priorities that put
// every control added to it ahead of the panel itself.
//
// - Layout align (1 left, 2 centre, 3 right): the modal screen stack sets it to the
//   side it shows the panel on; the close button sits on the top-left corner for 1
//   and on the top-right corner otherwise, 3 points out on both axes.
// - A node added through any addChild form takes the panel's priority - 5 when it
//   is a layer that accepts touches, and so does each of its direct children that
//   is one; deeper nodes keep theirs. A later setTouchPriority(p) moves only the
//   close button (to p - 1).
// - Presets: DialogViewL (420 x 256) and DialogViewM (210 x 256, the half page that
//   the screen stack shows in pairs); both are one-by-one at priority -200.
//
// Views are made once per screen and shown many times; nothing here destroys one.
// A single dialog is put on and taken off the running scene with showDialog and
// closeDialog; pages go through TMView.

#include "common/ce/CEView.h"
#include "engine/base/Geometry.h"

namespace engine {
class ColorLayer;
class NineSlice;
}  // namespace engine
namespace ce {
class CEButton;
}

class DialogView : public CEView {
public:
    ENGINE_CREATE_FUNC(DialogView)

    enum LayoutAlign : int { kAlignLeft = 1, kAlignCenter = 2, kAlignRight = 3 };
    // Single dialogs lie above the screen stack (8) and below the overlays (20 to 25).
    static constexpr int kDialogZOrder = 9;
    static constexpr int kPresetTouchPriority = -200;
    // How far ahead of the panel its controls take touches.
    static constexpr int kControlPriorityOffset = 5;

    virtual int getLayoutAlign() const { return layoutAlign_; }
    // Stores the align and places the close button on its corner.
    virtual void setLayoutAlign(int align);
    virtual engine::NineSlice* getBackground() const { return background_; }
    virtual ce::CEButton* getCloseButton() const { return closeButton_; }
    // Builds the frame at `size` over the CE layer's init: false (the view unusable)
    // when a frame picture is missing.
    virtual bool initWithContentSize(const engine::Size& size);
    virtual bool isModal() const { return modal_; }
    // Adds or removes the dim layer: black at half alpha, five times the visible
    // size, centred on the panel behind its content.
    virtual void setModal(bool modal);

    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int zOrder) override;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    // The panel's own priority; the close button's one ahead of it.
    void setTouchPriority(int priority) override;

    // Re-bases a node just added: see the header comment.
    void resetTouchPriority(engine::Node* node);
    // The close button's target: dispatches CEEvent::EVENT_CLOSE on the view.
    void onCloseButtonTouched(engine::Object* sender);

protected:
    // Preset set-up: one by one at -200, then the frame at `size`.
    bool initPreset(const engine::Size& size);

private:
    bool modal_ = false;
    engine::ColorLayer* dimLayer_ = nullptr;  // a child while modal
    int layoutAlign_ = kAlignCenter;
    engine::NineSlice* background_ = nullptr;  // a child
    ce::CEButton* closeButton_ = nullptr;      // a child
};

// A whole panel, 420 x 256; resized, its background and close button follow.
class DialogViewL : public DialogView {
public:
    ENGINE_CREATE_FUNC(DialogViewL)
    static constexpr float kWidth = 420;
    static constexpr float kHeight = 256;

    bool init() override;
    void setContentSize(const engine::Size& size) override;
};

// A half panel, 210 x 256; resized, background and close button stay as they were.
class DialogViewM : public DialogView {
public:
    ENGINE_CREATE_FUNC(DialogViewM)
    static constexpr float kWidth = 210;
    static constexpr float kHeight = 256;

    bool init() override;
};

// Shows `view` as a single dialog at the centre of the visible rectangle, on the
// running scene at z 9; animated, it grows from 0.3 to full size in 0.2 s with an
// elastic ease. Without a view or a running scene nothing happens but a log line.
void showDialog(DialogView* view, bool animated);
// Takes a single dialog away: at once, or by shrinking to 0.3 in 0.2 s and then
// removing itself. Without a view nothing happens but a log line.
void closeDialog(DialogView* view, bool animated);
