#pragma once
// The base of every touchable item that stands on a map: NPCs, monster groups and
// articles on field and city maps, towns on the world map. It shows the item's
// picture, an optional name and, while touched, an additive highlight; a touch
// on the item is told to the map layer with the record the item stands for.
//
// Touches are tested against the picture's rectangle without its left and bottom
// quarters (no per-pixel test) and never claimed, so that every item under a
// touch and the map layer beneath all see it.
//
// Children, in order: the picture, the highlight, the name label (once named).
// GL thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/sprite/Sprite.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class SpriteFrame;
}

class FigurePictures;

// What the map layer hears of its items.
class FDPixelSpriteDelegate {
public:
    virtual ~FDPixelSpriteDelegate() = default;
    // A touch began on the item (`data` is its record, `itemType` what it is).
    virtual void onTouchMapNpc(engine::Object* data, int itemType) = 0;
};

class FDPixelSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // Item types.
    enum { kNpc = 1, kMonster = 2, kArticle = 3, kTown = 5 };

    FDPixelSprite() = default;
    ~FDPixelSprite() override;

    // 1 NPC, 2 monster group, 3 article, 5 world-map town; -1 until initialised.
    virtual int getItemType() const { return itemType_; }
    virtual void setItemType(int type) { itemType_ = type; }
    // The picture name the item was made with.
    virtual const std::string& getMapName() const { return mapName_; }
    virtual void setMapName(const std::string& name) { mapName_ = name; }
    // The picture child.
    virtual engine::Sprite* getRoleSprite() const { return roleSprite_; }
    // The record the item stands for (a map NPC, monster group or article, or the
    // exit of a world-map town); retained.
    virtual engine::Object* getMapNpcData() const { return mapNpcData_; }
    virtual void setMapNpcData(engine::Object* data);

    // Highlights the item and tells the delegate when the touch begins on the
    // inner rectangle; never claims the touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // A still picture: the frame of that name (from the frame cache, else the image
    // file of that name), or "defaultNPC.png" of the frame cache. The sprite itself
    // shows it, and the picture child covers it exactly.
    virtual bool ZQinit(const std::string& frameName, int itemType);
    // An animated picture: the same look-up, but only the picture child shows it,
    // centred in a sprite of the picture's size.
    virtual bool ccz_init(const std::string& frameName, int itemType);

    // The name above the item, coloured by item type: NPCs yellow, monster groups
    // light red, anything else green. A second call renames.
    void setNpcName(const std::string& name);
    // The name label's horizontal scale: the map layer mirrors an item together
    // with its name, and the name's own mirror makes it read again.
    void doSetFilp(float scale);

    // Whether the touch lies on the whole picture.
    bool isContainTouchLocation(const engine::Touch* touch) const;
    // Whether it lies on the picture without its left and bottom quarters.
    bool isContainTouchLocationAR(const engine::Touch* touch) const;
    // Both rectangles relative to the anchor point.
    engine::Rect atlasRect() const;
    engine::Rect atlasRectAR() const;

    // Touches are registered while the item is on the scene: at touchPriority(),
    // swallowing what it would claim.
    void onEnter() override;
    void onExit() override;

    // Not owned; the map layer sets it after creation.
    FDPixelSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(FDPixelSpriteDelegate* delegate) { delegate_ = delegate; }

    engine::Sprite* getHighlight() const { return highlight_; }
    // None until named.
    ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }

protected:
    // 0 on field and city maps, below every map layer.
    virtual int touchPriority() const { return 0; }

private:
    // The frame to show for `frameName`, or the fallback; none when both are
    // missing (noted for the log).
    static engine::SpriteFrame* findPicture(const std::string& frameName, FigurePictures& pictures);
    void store(const std::string& frameName, int itemType);

    int itemType_ = -1;
    std::string mapName_;
    engine::Object* mapNpcData_ = nullptr;  // retained
    FDPixelSpriteDelegate* delegate_ = nullptr;
    // Children, held by the node as their parent.
    engine::Sprite* roleSprite_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
};
