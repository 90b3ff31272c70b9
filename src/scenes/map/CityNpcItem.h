#pragma once
// One NPC of a building panel's row: the NPC's picture (its "image" frame, or
// "tile_unknown.png"), its name below it and, while the icon is the chosen one, a
// selection frame. A touch on the icon chooses its NPC through the delegate (the
// panel); a touch anywhere else hides the frame. The icon sees every touch at
// priority -130 without claiming it away from the panel beneath (-129).
// GL thread only.

#include "engine/event/TouchDispatcher.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/ScreenController.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class NineSlice;
}
class MapNPCVO;

// What the panel hears of its icons.
class CityNpcItemDelegate {
public:
    virtual ~CityNpcItemDelegate() = default;
    // The icon of `npc` was touched.
    virtual void onShowFunctionIF(MapNPCVO* npc) = 0;
};

class CityNpcItem : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = -130;

    // None when the sprite cannot be made; `npc` may be none (an unknown picture).
    static CityNpcItem* ZQcreate(MapNPCVO* npc);
    virtual bool ZQinit(MapNPCVO* npc);

    // The NPC the icon stands for; retained.
    virtual MapNPCVO* getCityMapNpc() const { return cityMapNpc_.get(); }
    virtual void setCityMapNpc(MapNPCVO* npc) { cityMapNpc_.set(npc); }

    // Tells the delegate and shows the frame when the touch lands on the visible
    // icon, hides the frame otherwise; claims the touch without swallowing it.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Whether the touch lies on the icon's content, centred on its anchor point.
    bool containsTouchLocation(const engine::Touch* touch) const;

    void onEnter() override;
    void onExit() override;

    // Not owned: the panel, which holds the icon as a child.
    CityNpcItemDelegate* getDelegate() const { return delegate_; }
    void setDelegate(CityNpcItemDelegate* delegate) { delegate_ = delegate; }

    engine::NineSlice* getSelectionFrame() const { return selectionFrame_; }
    ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }

private:
    CityNpcItem() = default;

    KeptRecord<MapNPCVO> cityMapNpc_;
    CityNpcItemDelegate* delegate_ = nullptr;
    // Children, held by the sprite as their parent.
    engine::NineSlice* selectionFrame_ = nullptr;
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
};
