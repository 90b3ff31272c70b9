#pragma once
// The figure of an NPC, monster group or article on a field or city map: a map
// item (FDPixelSprite) with, for NPCs, a looping standby animation from a sheet
// of its own and a bobbing status icon such as a quest mark.
//
// The standby animation plays the frames "<standby>_0.png", "<standby>_1.png", ...
// of the sheet named by the standby name, 0.1 s each, for as many frames as the
// sheet holds; a sheet without frame 0 stops it at the first tick and the item
// keeps the picture it was made with. The sheet is unloaded with the item.
// GL thread only.

#include <string>

#include "scenes/map/FDPixelSprite.h"

class MapNpcSprite : public FDPixelSprite {
public:
    MapNpcSprite() = default;
    ~MapNpcSprite() override;

    // `standbyName` empty, or holding ".png", for a still picture. None when the
    // sprite cannot be made.
    static MapNpcSprite* create(const std::string& frameName, int itemType, const std::string& standbyName);
    virtual bool ZQinit(const std::string& frameName, int itemType, const std::string& standbyName);
    using FDPixelSprite::ZQinit;

    // The id of the placed record (NPC, monster group or article).
    virtual int getMapItemID() const { return mapItemId_; }
    virtual void setMapItemID(int id) { mapItemId_ = id; }
    // The article id of a placed article; -1 until set.
    virtual int getMapArticleID() const { return mapArticleId_; }
    virtual void setMapArticleID(int id) { mapArticleId_ = id; }
    // The cell the item stands on; -1 until set.
    virtual int getMapPositionX() const { return mapPositionX_; }
    virtual void setMapPositionX(int column) { mapPositionX_ = column; }
    virtual int getMapPositionY() const { return mapPositionY_; }
    virtual void setMapPositionY(int row) { mapPositionY_ = row; }

    // One standby frame: the next one, from frame 0 again after the last; stops
    // the animation when frame 0 is missing.
    void onPlayStandbyAction(float dt);
    // Stops the standby animation (before the map layer removes or reloads items).
    void doClear();

    // Makes the status icon above the item (once, for an NPC) and shows `name`.
    void doSetStatusSprite(const std::string& name);
    // Shows `name` on the icon, or the icon's own picture for an empty name (a
    // missing frame leaves the icon empty); sets its visibility; bobs it unless
    // both names are empty.
    void doChangeStatusSprite(const std::string& name, bool visible);

    // Only a visible item takes part in touches.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The standby sheet, empty for a still picture.
    const std::string& getStandbyName() const { return standbyName_; }
    // None until made.
    engine::Sprite* getStatusSprite() const { return statusSprite_; }

private:
    int mapItemId_ = 0;
    int mapArticleId_ = -1;
    int mapPositionX_ = -1;
    int mapPositionY_ = -1;

    std::string standbyName_;
    int standbyFrame_ = 0;
    engine::Sprite* statusSprite_ = nullptr;  // child
    std::string statusName_;
};
