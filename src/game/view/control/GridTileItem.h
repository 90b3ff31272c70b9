#pragma once
// One 36 x 36 tile of an item, skill or mercenary head: in a GridTile, or alone (an
// equipment slot, a head of the role bar, the tile of a cell). It holds one data
// object (retained; none is an empty tile) and shows, each centred on it unless said
// otherwise, by z order:
//   0 the background "tile_bg_001.png" (hidden while a border shows),
//   6 the content picture, drawn grey while the grey flag is set (also for
//     pictures set later),
//   7 the selected frame "tile_selected_001.png", shown exactly while selected,
//   8 the quality border,
//   9 the corner mark, which blinks while the twinkle flag is set or the add-mark
//     state is 1,
//   10 the caption, a bold stroked label of size 10 in green by default, its
//     bottom-right corner at (36, -1),
//   20 the flash, only while one runs.
// The add-mark state (0 off) shows "tile_add.png" as the mark of an empty tile.
//
// A tap (a touch that ends inside after moving less than 20 points) plays the click
// sound when the tile holds data and sound effects are on, then dispatches
// CEEvent::EVENT_TOUCHED on the tile, empty or not. Touches go one by one at
// priority -201 until a grid or a screen sets another; opacity cascades.
//
// The blinking is rebuilt at the next draw after the mark is made, the twinkle flag
// changes or the tile left the scene while blinking, so that it restarts whenever
// the tile shows again.

#include <string>

#include "common/ce/CEControl.h"
#include "engine/base/Geometry.h"

class BYGraySprite;
namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

class GridTileItem : public CEControl {
public:
    static constexpr float kSize = 36;
    static constexpr int kDefaultTouchPriority = -201;
    enum ZOrder {
        kZBackground = 0,
        kZContent = 6,
        kZSelected = 7,
        kZBorder = 8,
        kZMark = 9,
        kZLabel = 10,
        kZFlash = 20
    };

    ENGINE_CREATE_FUNC(GridTileItem)
    ~GridTileItem() override;
    bool init() override;

    virtual engine::Object* getData() const { return data_; }
    // Retained; re-applies the add-mark state (an empty tile with a non-zero state
    // shows the add mark, a filled one none).
    virtual void setData(engine::Object* data);

    // None removes the picture.
    void setContentImage(engine::SpriteFrame* frame);
    // None removes the border and shows the background again.
    void setBorderImage(engine::SpriteFrame* frame);
    void setBgImage(engine::SpriteFrame* frame);
    // None changes nothing.
    void setSelectedImage(engine::SpriteFrame* frame);
    // None removes the mark.
    void setMarkImage(engine::SpriteFrame* frame);
    bool markIsTwinkle() const { return twinkle_; }
    void setMarkIsTwinkle(bool twinkle);
    int getISMState() const { return addMarkState_; }
    // 0 leaves the mark as it is.
    void setISMState(int state);
    void setLabel(const std::string& text);
    void setLabelColor(const engine::Rgb& colour);
    // The selected state and the selected frame together.
    void setSelected(bool selected) override;
    bool isGray() const { return gray_; }
    void grayingContent(bool gray);

    // Flashes the tile twice (after an upgrade, a refinement, a learned skill); a
    // second call during a flash starts it again.
    void palyFlashAnimate();
    void removeFlashSprite();

    // Empties the tile: no data, picture, border or caption, unselected; the mark
    // goes unless the add-mark state keeps it. The grey and twinkle flags stay.
    void clear();
    // clear() for a tile given `data` at once, whose picture, border and caption
    // are set next: they stay until then, so that what a refill leaves equal is
    // neither made nor drawn again.
    void clearFor(engine::Object* data);
    // Has the blinking rebuilt at the next draw.
    void setMarkAnimateDirty() { markAnimateIsDirty_ = true; }
    bool isMarkAnimateDirty() const { return markAnimateIsDirty_; }

    BYGraySprite* getContentSprite() const { return content_; }
    engine::Sprite* getBgSprite() const { return background_; }
    engine::Sprite* getSelectedSprite() const { return selectedFrame_; }
    engine::Sprite* getBorderSprite() const { return border_; }
    engine::Sprite* getMarkSprite() const { return mark_; }
    engine::Sprite* getFlashSprite() const { return flash_; }
    ce::CELabelTTFStroke* getLabel() const { return label_; }

    void onExit() override;
    void visit() override;

private:
    void onTapped(engine::Object* sender, unsigned event);
    bool isBlinking() const { return twinkle_ || addMarkState_ == 1; }
    void updataMarkSpriteAnimate();
    // A sprite of the frame, centred on the tile, added at `z`; none without a frame.
    template <class SpriteClass>
    SpriteClass* addCentred(engine::SpriteFrame* frame, int z);

    engine::Object* data_ = nullptr;  // retained
    bool gray_ = false;
    bool twinkle_ = false;
    bool markAnimateIsDirty_ = false;
    int addMarkState_ = 0;
    // Children while they exist.
    engine::Sprite* background_ = nullptr;
    BYGraySprite* content_ = nullptr;
    engine::Sprite* selectedFrame_ = nullptr;
    engine::Sprite* border_ = nullptr;
    engine::Sprite* mark_ = nullptr;
    ce::CELabelTTFStroke* label_ = nullptr;
    engine::Sprite* flash_ = nullptr;
};
