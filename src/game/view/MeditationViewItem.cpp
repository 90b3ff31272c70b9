/*
 * Draws a seat as up to three centred pictures, governed by a blank flag and a chosen flag. Only
 * the seat picture is made in init; the halo and the occupant are made when the seat is first
 * filled, then hidden, shown and reused. Both setSelected and setSeatWithSpriteFrame end in
 * paintSelection, so the opacity follows the flag whichever comes first.
 */
#include "game/view/MeditationViewItem.h"

#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"

using control_parts::kCentre;

namespace {

constexpr uint8_t kFullOpacity = 255;

engine::Point middle() { return engine::Point(MeditationViewItem::kWidth / 2, MeditationViewItem::kHeight / 2); }

// A centred picture of the seat over the ones before it; none (logged) when the
// frame is missing.
engine::Sprite* addCentred(engine::Node* seat, engine::Sprite* picture, const char* name) {
    if (!picture) {
        engine::warn("MeditationViewItem: no picture %s", name);
        return nullptr;
    }
    picture->setAnchorPoint(kCentre);
    picture->setPosition(middle());
    seat->addChild(picture);
    return picture;
}

}  // namespace

// The record is the one object held by a reference of its own; the pictures are children of the
// seat.
MeditationViewItem::~MeditationViewItem() { engine::safeRelease(dataObj_); }

bool MeditationViewItem::init() {
    if (!MenuItem::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(kCentre);
    setEnabled(true);
    seat_ = addCentred(this, engine::Sprite::createWithSpriteFrameName("meditation_seat.png"), "meditation_seat.png");
    return true;
}

void MeditationViewItem::setDataObj(engine::Object* data) { engine::assignRetained(dataObj_, data); }

void MeditationViewItem::setSelected(bool selected) {
    seatSelected_ = selected;
    // On a blank seat the flag is just remembered; filling the seat paints it.
    if (!blank_) paintSelection();
}

void MeditationViewItem::paintSelection() {
    // The seat picture itself keeps its opacity, so a chosen seat stays solid under its faded
    // occupant.
    const uint8_t opacity = seatSelected_ ? kSelectedOpacity : kFullOpacity;
    if (aureole_) aureole_->setOpacity(opacity);
    if (role_) role_->setOpacity(opacity);
}

void MeditationViewItem::setSeatWithSpriteFrame(engine::SpriteFrame* frame) {
    blank_ = false;
    // Added before the occupant, whose picture therefore draws over the halo.
    if (!aureole_) {
        aureole_ = addCentred(this, engine::Sprite::createWithSpriteFrameName("meditation_aureole.png"),
                              "meditation_aureole.png");
    }
    if (aureole_) aureole_->setVisible(true);
    if (!role_) {
        role_ = addCentred(this, frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr, "of the occupant");
    } else if (frame) {
        role_->setDisplayFrame(frame);
    }
    if (role_) role_->setVisible(true);
    paintSelection();
}

void MeditationViewItem::setBlankSeat() {
    if (blank_) return;
    // Only the pictures are hidden: the texts, the record and the chosen flag stay until they are
    // set again.
    blank_ = true;
    if (aureole_) aureole_->setVisible(false);
    if (role_) role_->setVisible(false);
}

void MeditationViewItem::describe(engine::DumpFields& fields) const {
    MenuItem::describe(fields);
    // A blank seat may still hold an earlier name, so the name is listed for an occupied one only.
    if (blank_) {
        fields.addFlag("blank");
    } else {
        fields.addText("name", name_);
    }
    if (seatSelected_) fields.addFlag("chosen");
}
