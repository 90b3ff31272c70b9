#pragma once
// An exit to another map: a looping portal animation chosen by the exit's type,
// a caption that says where it leads, and a touch area just around its foot that
// claims the touch and reports the exit to the map layer.
//
// The caption is the exit's name ("M_MAPLINKSPRITE_001" for the world map),
// with "[ ... ]" lines below it for the first entry of an instance series of
// another map and for building entrances of type 5; white for a shared target
// map, else yellow.
// GL thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/sprite/Sprite.h"

namespace ce {
class CELabelTTFStroke;
}
class MapLinkVO;

class MapLinkSpriteDelegate {
public:
    virtual ~MapLinkSpriteDelegate() = default;
    // A touch began on the exit.
    virtual void onTouchMapLink(MapLinkVO* link) = 0;
};

class MapLinkSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    MapLinkSprite() = default;
    ~MapLinkSprite() override;

    // The exit's picture from the frame cache (loaded with the map's sheets); an
    // exit without its picture is still made and shows nothing. None only when
    // the sprite cannot be made.
    static MapLinkSprite* ZQcreate(const std::string& frameName);

    // Retained.
    virtual MapLinkVO* getMapLinkData() const { return mapLinkData_; }
    virtual void setMapLinkData(MapLinkVO* link);

    // Claims a touch on the touch area of a visible exit and reports the exit.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Builds the caption and starts the portal animation; after the record, the
    // delegate and the position are set.
    void doInitMapLinkStyle();

    // The touch area: (-26, -28) to (26, 2) around the anchor point.
    static engine::Rect touchArea() { return engine::Rect(-26, -28, 52, 30); }
    bool containsTouchLocation(const engine::Touch* touch) const;

    void onEnter() override;
    void onExit() override;

    // Not owned; touches are reported only while one is set.
    MapLinkSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MapLinkSpriteDelegate* delegate) { delegate_ = delegate; }

    // None before doInitMapLinkStyle.
    ce::CELabelTTFStroke* getCaption() const { return caption_; }

private:
    bool initWithFrameName(const std::string& frameName);
    // The caption's text for the record.
    std::string captionText() const;

    MapLinkVO* mapLinkData_ = nullptr;  // retained
    ce::CELabelTTFStroke* caption_ = nullptr;  // child
    MapLinkSpriteDelegate* delegate_ = nullptr;
};
