#pragma once
// The scrolling map inside the world map: the background of the world map's
// file ("worldMap.plist"), its own cell grid and path finder, the towns that the
// server's map record of "world" links to, and the player's small figure on the
// town of the map he is on.
//
//   opening (scale 0.4, figure hidden, map record asked for) -> zoom to 1.0 on
//   the figure's cell (0.6 s) -> idle (drag, tap a town) -> walking to the town
//   (touches ignored) -> the hub changes the map (touches ignored) -> closing.
//
// A tap (a touch that ends less than 15 points from where it began) on the town
// the player is in closes the world map; on another town the figure walks
// there and the hub is asked for that town's map. Under auto-play the player's
// taps do nothing. The layer claims every touch while it is open, so nothing
// beneath it is touched.
//
// The file is checked whole before anything is built (MapDescriptionFile's rules
// plus the towns); a refused file leaves an empty world map with a failure
// message and the close button. The request the layer sent is forgotten when it
// leaves the scene. GL thread only.

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "game/controller/ScreenController.h"
#include "scenes/map/FDPixelSprite.h"
#include "scenes/map/MapRoleSprite.h"

namespace engine {
class Array;
class Sprite;
class Touch;
}  // namespace engine
class AStarPath;
class MapLinkVO;
class WorldMapItem;
struct WorldMapFile;

class WorldMapLayer : public engine::Layer, public FDPixelSpriteDelegate, public MapRoleSpriteDelegate {
public:
    static constexpr const char* kFileName = "worldMap";
    static constexpr int kTouchPriority = -230;
    static constexpr float kOpeningScale = 0.4f;
    static constexpr float kZoomSeconds = 0.6f;
    // A touch that ends this close to where it began is a tap.
    static constexpr float kTapDistance = 15;
    static constexpr int kRoleZ = 100;
    static constexpr int kTownZ = 1;
    // The status of a refused map record that has a text of its own.
    static constexpr int kStatusNoWorldMap = 8055;

    ENGINE_CREATE_FUNC(WorldMapLayer)
    ~WorldMapLayer() override;
    bool init() override;

    // ---- properties
    virtual int getMapSPtx() const { return mapSPtx_; }
    virtual void setMapSPtx(int column) { mapSPtx_ = column; }
    virtual int getMapSPty() const { return mapSPty_; }
    virtual void setMapSPty(int row) { mapSPty_ = row; }
    virtual int getMapWidth() const { return mapWidth_; }
    virtual void setMapWidth(int width) { mapWidth_ = width; }
    virtual int getMapHeight() const { return mapHeight_; }
    virtual void setMapHeight(int height) { mapHeight_ = height; }
    // The layer reacts to touches.
    virtual bool getIsTouchItem() const { return isTouchItem_; }
    virtual void setIsTouchItem(bool on) { isTouchItem_ = on; }
    // The holder of the background pieces; retained.
    virtual engine::Sprite* getBackground() const { return background_.get(); }
    virtual void setBackground(engine::Sprite* background) { background_.set(background); }
    // The sheets the world map loaded (texts), unloaded when it closes.
    virtual engine::Array* getMapSrcArray() const { return mapSrcArray_.get(); }
    // Every town of the file, shown or not.
    virtual engine::Array* getWorldMapItem() const { return worldMapItems_.get(); }
    virtual AStarPath* getASpath() const { return asPath_.get(); }

    // A town was touched: its exit becomes the touched link (none for any other
    // record).
    void onTouchMapNpc(engine::Object* data, int itemType) override;

    // ---- the figure's delegate
    void roleDelegate_doSetRoleStartPoint(const engine::Point& logic, const engine::Point& cell) override;
    // The camera follows the walking figure inside the bounds.
    void roleDelegate_doSetMapPosition(float x, float y) override;
    void roleDelegate_doMapReorderChild(MapRoleSprite*) override {}
    // The figure arrived: the hub is asked for the target town's map.
    void roleDelegate_doStopMoveCall() override;
    void roleDelegate_doSelectOtherRole(int, ActorVO*) override {}
    // No encounters on the world map.
    int roleDelegate_isStartBattle() override { return 0; }
    int roleDelegate_mapPointType(int column, int row) override;
    std::vector<engine::Point> roleDelegate_doFindPathToMercenary(const engine::Point&, const engine::Point&) override {
        return {};
    }

    // ---- opening
    // Reads and checks the file and builds background, grid and towns from it;
    // false, with one log line, for a refused file (the map then stays empty).
    bool doCreateWorldMap();
    // Asks for the map record of "world".
    void onGetMapInfo(float dt = 0);
    void getMapInfoResult(engine::Object* reply);
    void getMapInfoFault(engine::Object* fault);
    // After the zoom: the figure on the current town, the close button or
    // auto-play's travel.
    void task3over();

    // ---- positioning
    void onSetMoveRect();
    // Centres the layer on a cell inside the bounds.
    void doSetMapPositionByStartPoint(const engine::Point& cell);
    // Holds the current position inside the bounds.
    void onReSetMapPosition();

    // ---- touches
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    // Withdraws the touch registration and the request the layer sent.
    void onExit() override;

    // ---- walking and the map change
    // Plans a walk to `cell` and starts it; the planned path, empty when there is
    // none (also when the figure stands there).
    std::vector<engine::Point> doNewSearchPath(const engine::Point& cell, bool trim, bool flag);
    // Auto-play's travel through a town's exit.
    void ai_doChangeMap(MapLinkVO* link);
    // Takes every town off the layer but the target's, which becomes the current
    // town.
    void doCheckCurrentMapItem();
    // The map's end: walk stopped, grid and sheets freed, background faded out.
    void doStop();
    // The hub could not change the map: the player stays on the world map with
    // its towns and his taps again.
    void onChangeMapRefused();

    // ---- state for the world map and tests
    const engine::Point& getCurrentCell() const { return currentCell_; }
    const engine::Point& getCurrentLogic() const { return currentLogic_; }
    MapRoleSprite* getRole() const { return role_; }
    MapLinkVO* getTargetLink() const { return targetLink_.get(); }
    MapLinkVO* getTouchedLink() const { return touchedLink_.get(); }
    WorldMapItem* getCurrentTown() const { return currentTown_.get(); }
    int getMinX() const { return minX_; }
    int getMinY() const { return minY_; }
    bool isMapRefused() const { return mapRefused_; }
    // The pixel centre of a cell of the world map.
    engine::Point getPixelPoint(int column, int row) const;

private:
    WorldMapLayer();

    void applyFile(const WorldMapFile& file);
    // Opened while a battle view shows: closes at once.
    void closeForBattle(float dt);
    // The file was refused: the failure message and the close button, no request.
    void showRefusal(float dt);
    // The layer position that centres a pixel point; an axis above 0 keeps
    // `aboveZero`.
    engine::Point centredOn(const engine::Point& pixel, float aboveZeroX, float aboveZeroY) const;
    void addCloseButton();
    // Takes away the loading message of the layer's own request, if it shows.
    void endLoading();
    // Shows the towns that have an exit (after a refused change).
    void showLinkedTowns();

    int mapSPtx_ = 0;
    int mapSPty_ = 0;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    bool isTouchItem_ = true;
    bool mapRefused_ = false;
    bool loading_ = false;
    KeptRecord<engine::Sprite> background_;
    KeptList mapSrcArray_;
    KeptList worldMapItems_;
    KeptRecord<AStarPath> asPath_;
    std::vector<int> cellValues_;
    int gridColumns_ = 0;
    int gridRows_ = 0;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    engine::Size visibleSize_;
    int minX_ = 0;
    int minY_ = 0;
    engine::Point currentCell_;
    engine::Point currentLogic_;
    // The town exits are held by their towns as well; kept here so that a town
    // taken off the layer never leaves them dangling.
    KeptRecord<MapLinkVO> targetLink_;
    KeptRecord<MapLinkVO> touchedLink_;
    KeptRecord<WorldMapItem> currentTown_;
    // Touch tracking: the last point (GL), where the tracked touch began (view).
    engine::Point lastTouch_;
    engine::Point touchStart_;
    engine::Touch* trackedTouch_ = nullptr;

    // A child, held by the layer as its parent.
    MapRoleSprite* role_ = nullptr;
};
