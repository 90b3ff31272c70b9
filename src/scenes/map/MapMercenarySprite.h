#pragma once
// The mercenary that walks behind a player's figure on a field or city map. It
// has no path and no speed of its own: it replays the trail of logic positions
// that its role sprite appends on every walk step, 16 entries behind (20 on a
// tablet), one entry a frame, so it keeps the role's route and pace. It faces
// its direction of travel in five picture rows and cycles four walk pictures.
//
// Pictures are "<resource>_r<row>_c<column>.png" of the sheet "mc_<resource>":
// rows 1 (moving up) to 5 (moving down), column 0 standing, 1 to 4 walking. Each
// follower holds one use of its sheet through the hub's sheet counts, so
// followers of one mercenary share one loaded sheet and the last one unloads it.
// GL thread only.

#include <deque>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"

class MapMercenarySprite;

// What the map layer hears of its followers.
class MapMercenarySpriteDelegate {
public:
    virtual ~MapMercenarySpriteDelegate() = default;
    // The follower entered a new cell: it is to be re-ordered in depth.
    virtual void mercDelegate_doMapReorderChild(MapMercenarySprite* follower) = 0;
    // The type of a cell; 8 draws the follower half transparent.
    virtual int roleDelegate_mapPointType(int column, int row) = 0;
};

class MapMercenarySprite : public engine::Sprite {
public:
    // Trail entries between the follower and its role.
    static constexpr unsigned kLag = 16;
    static constexpr unsigned kTabletLag = 20;

    MapMercenarySprite() = default;
    ~MapMercenarySprite() override;

    static MapMercenarySprite* create();
    bool init() override;

    virtual int getTitWidth() const { return titWidth_; }
    virtual void setTitWidth(int width) { titWidth_ = width; }
    virtual int getTitHeight() const { return titHeight_; }
    virtual void setTitHeight(int height) { titHeight_ = height; }
    virtual int getMapHeight() const { return mapHeight_; }
    virtual void setMapHeight(int height) { mapHeight_ = height; }
    // False at creation and after every stop.
    virtual bool getIsFollow() const { return isFollow_; }
    virtual void setIsFollow(bool follow) { isFollow_ = follow; }
    // The cell (column, row) the follower stands on.
    virtual const engine::Point& getMyPosition() const { return myPosition_; }
    virtual void setMyPosition(const engine::Point& cell) { myPosition_ = cell; }

    // Takes a use of the resource's sheet, builds the body, shadow and halo, and
    // starts following. A resource name that would leave the resource folders is
    // refused: the follower then shows no body.
    void doCreateMercenary(const std::string& resource, int grade);
    // Grade 4 runs the "follow4" halo, 5 and above "follow", others none.
    void doSetHalo(int grade);
    // Switches to another mercenary: its halo, a use of its sheet, its standing
    // picture; the use of the old sheet is given back. A refused name changes
    // nothing.
    void doChaneMercenary(const std::string& resource, int grade);
    // Hides the halo and gives the sheet's use back (the follower leaves its role).
    void doRemovMercenary();
    // Appends one logic point of the role's trail.
    void doSetPath(const engine::Point& point);
    // Stands: the standing picture of the current row, no walk pictures.
    void doStopRoleMove();
    // The resource shown.
    const std::string& doGetCutMercName() const { return resource_; }
    // Row and mirror toward the next trail entry.
    void updatePlayerDir();

    // The trail tick, every frame.
    void moveScheduleCall(float dt);
    // The walk pictures, every 0.08 s while walking.
    void doPlayWalkAction(float dt);

    // Not owned; the map layer sets it after creation.
    MapMercenarySpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MapMercenarySpriteDelegate* delegate) { delegate_ = delegate; }

    unsigned getQueuedSteps() const { return static_cast<unsigned>(trail_.size()); }
    bool isWalking() const { return walking_; }
    // 1 (up) to 5 (down).
    int getRow() const { return row_; }
    engine::Sprite* getBody() const { return body_; }
    engine::Sprite* getHalo() const { return halo_; }

private:
    static std::string sheetOf(const std::string& resource) { return "mc_" + resource; }
    std::string pictureName(int row, int column) const;
    // Shows the picture when its frame is loaded; else the body keeps its picture.
    void showPicture(const std::string& name);
    void takeSheet(const std::string& resource);
    void giveSheetBack();
    unsigned lag() const;

    int titWidth_ = 0;
    int titHeight_ = 0;
    int mapHeight_ = 0;
    bool isFollow_ = false;
    engine::Point myPosition_;

    std::string resource_;
    std::string previousResource_;
    // Whether this follower holds a use of the sheet of `resource_`.
    bool holdsSheet_ = false;
    std::deque<engine::Point> trail_;
    double x_ = 0;
    double y_ = 0;
    engine::Point lastCell_;
    int row_ = 5;
    int column_ = 1;
    bool walking_ = false;
    // The body shows the standing picture of `row_` since the last stop: a
    // follower that stands needs no new picture every frame.
    bool standingShown_ = false;
    MapMercenarySpriteDelegate* delegate_ = nullptr;

    // Children, held by the node as their parent.
    engine::Sprite* body_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    engine::Sprite* halo_ = nullptr;
};
