#pragma once
// The pieces of the role list: a role slot (SelectRoleItem) in the column on the
// right, and a role's figure with its standby animation (SelectRoleTile), which
// the creation page shows too.
//
// Portraits are 1 to 6; a negative portrait makes the piece of an empty slot.
// GL thread only.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
class MSPlayerVO;

// Who hears of a tap on a slot. Does nothing unless overridden.
class SelectRoleItemDelegate {
public:
    virtual ~SelectRoleItemDelegate() = default;
    virtual void delegate_doSetSelectItem(int selectIndex) {}
};

// One slot, 150 by 50: background and header buttons, the role's portrait, name,
// level and profession, and server. A tap on either button tells the delegate the
// slot's index (1-based; -1 for an empty slot).
class SelectRoleItem : public engine::Node {
public:
    static SelectRoleItem* ZQCreate(const engine::Size& size, int portrait);
    virtual bool ZQInit(const engine::Size& size, int portrait);

    virtual int getSelectIndex() const { return selectIndex_; }
    virtual void setSelectIndex(int index) { selectIndex_ = index; }
    // Not retained.
    void setDelegate(SelectRoleItemDelegate* delegate) { delegate_ = delegate; }

    // True shows the background unselected, false selected.
    void setItemSelect(bool select);
    // The slot's look (background unselected when `notSelected`) and texts: the
    // role's, or the empty slot's text without one.
    void setDisplayInfo(bool notSelected, MSPlayerVO* role);

    void pButtonCallBack(engine::Object* sender);

    ce::CEButton* getBackgroundButton() const { return backgroundButton_; }
    ce::CEButton* getHeaderButton() const { return headerButton_; }
    engine::Sprite* getPortrait() const { return portraitSprite_; }
    ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }
    ce::CELabelTTFStroke* getLevelLabel() const { return levelLabel_; }
    ce::CELabelTTFStroke* getServerLabel() const { return serverLabel_; }

private:
    SelectRoleItem() = default;

    int portrait_ = -1;
    int selectIndex_ = -1;
    SelectRoleItemDelegate* delegate_ = nullptr;
    ce::CEButton* backgroundButton_ = nullptr;
    ce::CEButton* headerButton_ = nullptr;
    engine::Sprite* portraitSprite_ = nullptr;
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
    ce::CELabelTTFStroke* levelLabel_ = nullptr;
    ce::CELabelTTFStroke* serverLabel_ = nullptr;
};

// A figure on its stand. From the end of its entrance it shows the eight standby
// frames "zqcs_role<portrait>_<0..7>.png" one every 0.1 s, over and over.
class SelectRoleTile : public engine::Node {
public:
    static constexpr int kStandbyFrames = 8;
    static constexpr float kFrameSeconds = 0.1f;

    static SelectRoleTile* ZQCreate(const engine::Size& size, int portrait);
    virtual bool ZQInit(const engine::Size& size, int portrait);

    // The portrait shown from the next frame on.
    void setDisplayFrameByIndex(int portrait);
    int getPortrait() const { return portrait_; }
    int getFrameCounter() const { return frameCounter_; }
    // The figure; none on an empty slot's stand.
    engine::Sprite* getFigure() const { return figure_; }

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void updateFrame(float dt);

private:
    SelectRoleTile() = default;

    int portrait_ = 1;
    int frameCounter_ = 0;
    engine::Sprite* figure_ = nullptr;
};

// The portrait a role's image text names: 1 to 6, 1 for anything else.
int portraitOfImage(const std::string& image);
