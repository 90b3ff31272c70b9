#pragma once
// The field or city map the player stands on: the background pieces, the cell
// grid everybody walks on (with its two path-finder grids), the leading actor and
// his follower, and the map's contents: exits, other players and their followers,
// NPCs, monster groups and articles. It owns every datum of the current map and is
// the delegate of every map figure.
//
// The map is built from the description file of the hub's current map id
// (MapDescriptionFile) and its contents from the hub's map description and
// player list. A file that fails its check is refused whole: the layer then shows
// an empty map and a failure message, so that the player can still leave.
//
// Depths: background 0, exits and the dig arrow 1, figures their row + 2
// (followers row + 1), the leading actor 100, the click marker 1000. Map items are
// found by fixed keys: another player by the actor id as child tag, a monster
// group by minus its id, an exit by "%d-%d" of its source cell in the link
// dictionary.
//
// Walking (GameLayerWalk.cpp): a touch on the ground walks the leading actor along
// an A* path of the leading actor's grid to the touched cell, under the click
// marker; the end of the walk reports the cell to the game server and runs the
// arrival checks; other players walk on their own grid to the cells their pushes
// give; the camera follows the leading actor inside the map's bounds; a press of
// one second on another player opens its options (a player fight on the timed
// event map). Map pushes (GameLayerPushes.cpp) add, change and take away players,
// followers, exits, articles and monster groups.
//
// Interactions (GameLayerInteractions.cpp): exits lead into building panels, the
// arena, the world map or other maps; NPCs open their dialogs, monster groups
// their dialog or a battle, articles are gathered. Encounters
// (GameLayerEncounters.cpp): after 50 cells walked on a map that allows fights,
// each new cell may start a battle; both kinds of monster battle end in
// onBattleEndCallBack. Auto-play's map hooks join the layer with auto-play.
// GL thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Models/model/ActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "game/controller/ScreenController.h"
#include "scenes/map/FDPixelSprite.h"
#include "scenes/map/MapBackground.h"
#include "scenes/map/MapLinkSprite.h"
#include "scenes/map/MapMercenarySprite.h"
#include "scenes/map/MapRoleSprite.h"

namespace ce {
class CEAlertPrompt;
}
namespace engine {
class Array;
class Dictionary;
class Sprite;
}  // namespace engine
class AStarPath;
class ActorTreasureMapVO;
class DialogLineVO;
class MapNpcSprite;
class MapPositionVO;
struct MapDescriptionFile;

class GameLayer : public engine::Layer,
                  public MapRoleSpriteDelegate,
                  public MapLinkSpriteDelegate,
                  public FDPixelSpriteDelegate,
                  public MapMercenarySpriteDelegate {
public:
    // Depths on the layer.
    static constexpr int kBackgroundZ = 0;
    static constexpr int kExitZ = 1;
    static constexpr int kLeadingRoleZ = 100;
    static constexpr int kMarkerZ = 1000;
    // Background pieces lose this many pixels along the edges they share.
    static constexpr int kPieceCut = MapBackground::kPieceCut;
    // The seconds after a build at which auto-play is told the map is ready.
    static constexpr float kAiCallDelay = 0.5f;
    // The cell of the story NPC (id 3) while its story runs.
    static constexpr int kStoryNpcId = 3;

    ENGINE_CREATE_FUNC(GameLayer)
    ~GameLayer() override;

    // Builds the layer and the hub's current map at once.
    bool init() override;
    void update(float dt) override {}
    void onEnterTransitionDidFinish() override;
    // Withdraws the touch registration, the notification and every request the
    // layer asked for.
    void onExit() override;

    // ---- properties
    virtual int getMapSPtx() const { return mapSPtx_; }
    virtual void setMapSPtx(int column) { mapSPtx_ = column; }
    virtual int getMapSPty() const { return mapSPty_; }
    virtual void setMapSPty(int row) { mapSPty_ = row; }
    virtual int getShowSMap() const { return showSMap_; }
    virtual void setShowSMap(int value) { showSMap_ = value; }
    virtual int getMapWidth() const { return mapWidth_; }
    virtual void setMapWidth(int width) { mapWidth_ = width; }
    virtual int getMapHeight() const { return mapHeight_; }
    virtual void setMapHeight(int height) { mapHeight_ = height; }
    // A treasure dig is under way.
    virtual bool getIsTreasuer() const { return isTreasuer_; }
    virtual void setIsTreasuer(bool on) { isTreasuer_ = on; }
    // An exit, NPC, monster or article action is under way; a second is refused.
    virtual bool getCheckLink() const { return checkLink_; }
    virtual void setCheckLink(bool on) { checkLink_ = on; }
    // An encounter roll or a battle is under way.
    virtual bool getIsBattle() const { return isBattle_; }
    virtual void setIsBattle(bool on) { isBattle_ = on; }
    virtual const std::string& getMapRescName() const { return mapRescName_; }
    virtual void setMapRescName(const std::string& name) { mapRescName_ = name; }
    // The NPC that the story cut scene moves; retained.
    virtual MapNpcSprite* getZQCG_NPC() const;
    virtual void setZQCG_NPC(MapNpcSprite* npc);
    // The player last pressed on the map; retained.
    virtual ActorVO* getSelectRole() const { return selectRole_.get(); }
    virtual void setSelectRole(ActorVO* actor) { selectRole_.set(actor); }
    // The current map's NPCs, the monster groups shown (with a location) and not
    // shown (without), the articles; arrays of the description's records.
    virtual engine::Array* getMapNpcArray() const { return mapNpcArray_.get(); }
    virtual engine::Array* getMapBossArray() const { return mapBossArray_.get(); }
    virtual engine::Array* getMapMonsterArray() const { return mapMonsterArray_.get(); }
    virtual engine::Array* getMapArticleArray() const { return mapArticleArray_.get(); }
    // The map's sheet names (texts).
    virtual engine::Array* getMapSrcArray() const { return mapSrcArray_.get(); }
    // Every exit, NPC, monster group, article, other player and follower sprite on
    // the layer, in creation order (never the leading actor).
    virtual engine::Array* getBulidList() const { return bulidList_.get(); }
    // The holder of the background pieces; none without sheets.
    virtual engine::Sprite* getBackground() const { return background_; }
    virtual engine::Object* getTreasuerResult() const { return treasuerResult_.get(); }
    virtual void setTreasuerResult(engine::Object* result) { treasuerResult_.set(result); }
    virtual MapLinkVO* getCurrentMapLink() const { return currentMapLink_.get(); }
    virtual void setCurrentMapLink(MapLinkVO* link) { currentMapLink_.set(link); }
    virtual MapNPCVO* getCurrentSelectNPC() const { return currentSelectNpc_.get(); }
    virtual void setCurrentSelectNPC(MapNPCVO* npc) { currentSelectNpc_.set(npc); }
    virtual MapMonsterVO* getCurrentSelectMonster() const { return currentSelectMonster_.get(); }
    virtual void setCurrentSelectMonster(MapMonsterVO* monster) { currentSelectMonster_.set(monster); }
    virtual MapArticleVO* getCurrentSelectArticle() const { return currentSelectArticle_.get(); }
    virtual void setCurrentSelectArticle(MapArticleVO* article) { currentSelectArticle_.set(article); }
    // The exit sprites by "%d-%d" of their source cell.
    virtual engine::Dictionary* getMapLinkDictionary() const { return mapLinkDictionary_; }
    // The leading actor's path grid and the other players'; the same cells.
    virtual AStarPath* getASpath() const { return asPath_; }
    virtual AStarPath* getASOpath() const { return asoPath_; }

    // ---- the grid
    int getGridColumns() const { return gridColumns_; }
    int getGridRows() const { return gridRows_; }
    int getTileWidth() const { return tileWidth_; }
    int getTileHeight() const { return tileHeight_; }
    // Whether the cell lies on the map; an empty map has none.
    bool isCellInside(int column, int row) const;
    // The value of a cell; 0 for a cell off the map.
    int cellValue(int column, int row) const;
    // Every cell of value 9 from column 1 and row 1 on, in file order.
    const std::vector<engine::Point>& getHotCells() const { return hotCells_; }
    // The leading actor's cell and logic point.
    const engine::Point& getStartCell() const { return startCell_; }
    const engine::Point& getLogicPosition() const { return logicPosition_; }
    // column x rows + row + 1 of the leading actor's cell.
    int getCurrentCellNumber() const { return currentCellNumber_; }
    // The allowed layer positions: x in [min x, 0], y in [min y, 0].
    int getMinX() const { return minX_; }
    int getMinY() const { return minY_; }
    // Whether the last build refused the description file.
    bool isMapRefused() const { return mapRefused_; }

    // The pixel centre of a cell, the cell under a pixel point counted from the top
    // of the map, the logic point of a cell: the staggered grid's conversions on
    // this map's tiles.
    engine::Point getPixelPoint(int column, int row) const;
    engine::Point getCellPoint(int px, int py) const;
    static engine::Point getLogicPoint(int column, int row);

    MapRoleSprite* getLeadingRole() const { return leadingRole_; }
    engine::Sprite* getClickMarker() const { return clickMarker_; }
    engine::Sprite* getDirectionArrow() const { return directionArrow_; }

    // ---- the map's life cycle
    // (Re)builds the current map: description file, background, grids, contents,
    // the leading actor on the start cell, the camera on it, the map-position
    // notification, and auto-play's call 0.5 s later.
    void doChangeMapNode();
    // Reads the description file into the layer; false, with one log line and a
    // failure message, for a refused file (the map then stays empty).
    bool doCreateMapByPlistFile();
    void doCreateMapBg();
    void doRemoveMapBg();
    void doSetMoveRect();
    // Centres the camera on a cell inside the bounds.
    void doSetMapPositionByStartPoint(const engine::Point& cell);
    // Frees everything of the current map before a map change.
    void doReleaseMapData();
    // Removes the contents, keeping background and grid.
    void doReLoadMapInfo();
    // Observes "Updata_MapPosition" (a MapPositionVO for doUpdataMapPlayerOrNPC), or
    // stops observing it.
    void doAddMessageNotification();
    void doRemoveMessageNotification();
    // Auto-play's hook, once after a build.
    void ai_Call(float dt);

    // ---- contents (GameLayerContents.cpp)
    void doCreateMapItemByMapInfo();
    void doCreateMapExit(MapLinkVO* link);
    // One figure for every other player of the hub's list.
    void doCreatePlayerToMap();
    void doCreatePlayer(MapPositionVO* position);
    void doCreateMapNpcAndMonster();
    void doCreateNpcView(MapNPCVO* npc);
    void doCreateMonsterView(MapMonsterVO* monster);
    void doCreateMapArticleView(MapArticleVO* article);
    // Quest icons over the NPCs of `mapInfo`.
    void doSetNpcStatusSprite(MapInfoVO* mapInfo);
    // The crowd off and on around a battle.
    void doRemoveRoleBy512();
    void doAddRoleBy512();
    // Every node of the list, the leading actor and the main screen's battle part.
    void doChangeNodeVisible(bool visible);
    // Every other player and follower; the leading actor stays shown.
    void doChangeRoleVisible(bool visible);
    void doSetLeadingActorVisible(bool visible);
    void doRemoveSpriteByBulidList(int id, int itemType);
    void doRemovePlayerByBulidList(int actorId);
    // The leading actor's follower after the session's shown mercenary.
    void doReLoadFollowPlayerByLeader();
    void doAddFollowPlayer(int mercenaryId);
    // The follower after the mercenary screens changed the shown one.
    void doFollowPlayer(int oldId, int newId);
    void doCreateFollowPlayer(MapRoleSprite* role, const std::string& resource, int grade);
    void doChangeFollowPlayer(MapRoleSprite* role, const std::string& resource, int grade);
    void doRemoveFollowPlayer(MapRoleSprite* role);
    void doSetRoleTitle();

    // ---- walking (GameLayerWalk.cpp)
    // The leading actor's path to `cell`: none when he stands on its logic point or
    // no path leads there. Otherwise the walk starts from where he stands, under
    // the marker (on `cell` with `trim`, else on the path's last cell), and the
    // path, not straightened, is returned. `trim` stops two logic steps short;
    // `flag` has no effect.
    std::vector<engine::Point> doNewSearchPath(const engine::Point& cell, bool trim, bool flag);
    // A walk to `cell` for exits and auto-play; with `flag` 1 its end checks the
    // exit there. Without a path auto-play hears at once that the move ended. `a`
    // and `b` are not read.
    void doFindPathToPoint(int a, int b, const engine::Point& cell, int flag);
    // The empty path.
    std::vector<engine::Point> doFindPathByPoint(int column, int row) { return {}; }
    // Walks another player to the cell of `position` on the players' grid; creates
    // the player when `role` is none or marked removed.
    void doPlayerMove(MapPositionVO* position, MapRoleSprite* role);
    // Tells the game server ("mapPosition") that the leading actor stands on the
    // cell, with the task check exactly for a cell of value 9. The reply is not read.
    void doSendPlayerPosition(int column, int row);
    const engine::Point& getCurrentStartPoint() const { return startCell_; }
    // Stops the leading actor and his follower and hides the marker.
    void ai_doStopMove();
    // The long press on another player: its second has passed.
    void selectRoleTouch(float dt);

    // ---- auto-play's, the guide's and the story's hooks (GameLayerAI.cpp).
    // Walks answer auto-play through ZQAI::aiCallBack_RoleMoveEnd: at once when the
    // actor already stands on the target cell or no path leads there, else at the
    // walk's end. Finders answer none (false, an empty list) on an empty map.
    // Treats the exit as touched: the actor walks to it.
    void ai_doMoveToPoint(MapLinkVO* link);
    // Keeps the target cell and walks there 0.1 s later.
    void ai_doFightMove(const engine::Point& cell);
    // Walks to the cell at once.
    void ai_doPositionByPoint(const engine::Point& cell);
    // The cell ai_doFightMove walks to.
    const engine::Point& getAiTargetCell() const { return aiTargetCell_; }
    // A cell of value 9 other than the actor's, drawn from the engine's random
    // source; (-1, -1) when there is none.
    engine::Point ai_doGetHotPointByRandom();
    // The map articles whose first article is `articleId`, in list order, in a new
    // array; the gathering state goes back to idle.
    engine::Array* ai_doGetMapArticles(int articleId);
    // The link of the first exit whose target map's base map id is `baseMapId`.
    MapLinkVO* ai_doFindLinkByBli_MapID(const std::string& baseMapId);
    // Whether a visible exit stands on the cell.
    bool ai_doFindLinkSprite(int column, int row);
    // The monster group of that id on the layer; the first visible one.
    MapMonsterVO* ai_doFindMonsterById(int groupId);
    MapMonsterVO* ai_doFindMonster();
    // The link of the first exit.
    MapLinkVO* ai_doFindMapLink();
    // Shows the marker on the cell; the 30 x 30 rectangle around its point, in
    // world coordinates.
    engine::Rect mask_doGetPositionByPoint(const engine::Point& cell);
    // The story's cut scene: the camera to the cell (1.5 s), the story NPC on its
    // way (1.0 s, then 2.0 s while the camera comes back to the actor), then
    // "NANJIXIANWEN_CALL". Without a story NPC it ends after the first scroll.
    void ZQCG_doMoveMapToPoint(const engine::Point& cell);
    // The layer position that centres the cell inside the bounds.
    engine::Point ZQCG_doGetMapPositionByPoint(const engine::Point& cell);


    // ---- exits (GameLayerInteractions.cpp). One exit, NPC, monster or article
    // action runs at a time (CheckLink); a second is refused silently.
    // An exit was touched, or auto-play walks to one: checked at once when he
    // stands on its cell, else at the end of the walk there.
    void onTouchMapLink(MapLinkVO* link) override;
    // The exit under the leading actor.
    void doVerificationMapLink();
    // What the exit does: a team block, a building, the arena, the world map, a
    // confirmation, a map change, or a closed map's message or entry purchase.
    void doCheckMapLink(MapLinkVO* link);
    // The confirmation's answer (1 changes the map) and the purchase offer's
    // answer (1 buys when the gold and today's purchases allow it).
    void onAlert8058CallBack(ce::CEAlertPrompt* prompt, int index);
    void onAlert8059CallBack(ce::CEAlertPrompt* prompt, int index);
    void doBuyFbzby();
    void onBuyFbzbyResult(engine::Object* reply);
    void onBuyFbzbyFault(engine::Object* fault);

    // ---- NPCs, monster groups and articles (GameLayerInteractions.cpp)
    // An item was touched (1 NPC, 2 monster group, 3 article): it is selected and
    // the leading actor walks next to it (two logic steps short); the walk's end,
    // or at once when he stands there, acts on it.
    void onTouchMapNpc(engine::Object* data, int itemType) override;
    // Acts on the selected item: the NPC's dialogs, the group's opening dialog or
    // battle, the article's gathering. Nothing while an action runs or the world
    // map is open; a selected item whose figure left the map meanwhile is dropped.
    void doCheckCurrentSelectItem();
    void doGetNpcDialogs();
    void getNpcDialogsResult(engine::Object* reply);
    void getNpcDialogsFault(engine::Object* fault);
    // Gathering: 100 ticks of 0.02 s under the main screen's progress bar, then
    // the pick request. pickState: 0 idle, 1 gathering, 2 the request is out.
    void doStartPickArticles();
    void onUpdataPickArticlesStatus(float dt);
    void pickArticlesResult(engine::Object* reply);
    void pickArticlesFault(engine::Object* fault);
    // True while a pick request is at the server (nothing is stopped then);
    // otherwise stops a running gathering and returns false.
    bool doStopPickArticles();
    int getPickState() const { return pickState_; }
    int getPickTicks() const { return pickTicks_; }
    static constexpr int kPickTicks = 100;
    static constexpr float kPickTickSeconds = 0.02f;

    // ---- random encounters and the battle hand-off (GameLayerEncounters.cpp)
    // Cells walked since the last build or the last winning roll.
    int getEncounterSteps() const { return encounterSteps_; }
    // Cells walked before the first roll, and the lowest roll that fights.
    static constexpr int kEncounterFreeCells = 50;
    static constexpr int kEncounterRollFights = 71;
    // Where the rolls (0 to 99) come from: the engine's one random source, or
    // what a test gives.
    using EncounterRoll = std::function<int()>;
    static void setEncounterRoll(EncounterRoll roll);
    // Opens a battle against `monster` (none: a group of the server's choice)
    // through the hub and waits for the battle view's end. Refused, with every
    // wait ended, while a battle layer stands.
    void doStartPVCBattle(MapMonsterVO* monster);
    // "NFN_BATTLE_VIEW_REMOVED" (its object true when the player won): the map
    // goes on; a selected group's success or failure dialog opens; auto-play hears
    // the outcome.
    void onBattleEndCallBack(engine::Object* won);

    // ---- map pushes (GameLayerPushes.cpp)
    // One push of the map's topic (a MapPositionVO; anything else is ignored):
    // the battles left, the leading actor's team flag, another player's flags,
    // title, follower, fight state and presence, an exit, an article, monster
    // groups, then the leading actor's depth. Cells off the map are skipped with a
    // log line.
    void doUpdataMapPlayerOrNPC(engine::Object* position);
    // Places an exit, or refreshes the one standing on its cell.
    void doSetMapLinkData(MapLinkVO* link);
    // A new description of the current map against the hub's: what it adds is
    // created, then what it no longer holds is removed (links, articles, NPCs,
    // monster groups).
    void doAddNpcOrMonsterToMapByMapInfo(MapInfoVO* fresh, MapInfoVO* current);
    void doRemoveNpcOrMonsterToMapByMapInfo(MapInfoVO* fresh, MapInfoVO* current);
    // The team-leader flag on the leading actor or on the player who leads.
    void doSetPlayerTeamInfo(int leaderId);
    void doChangeRoleName(const std::string& name);

    // ---- the figures' delegate
    void roleDelegate_doSetRoleStartPoint(const engine::Point& logic, const engine::Point& cell) override;
    void roleDelegate_doSetMapPosition(float x, float y) override;
    void roleDelegate_doMapReorderChild(MapRoleSprite* role) override;
    void roleDelegate_doStopMoveCall() override;
    void roleDelegate_doSelectOtherRole(int actorId, ActorVO* actor) override;
    int roleDelegate_isStartBattle() override;
    void mercDelegate_doMapReorderChild(MapMercenarySprite* follower) override;
    std::vector<engine::Point> roleDelegate_doFindPathToMercenary(const engine::Point& from,
                                                                  const engine::Point& to) override;
    int roleDelegate_mapPointType(int column, int row) override;

    // ---- the treasure dig (GameLayerDig.cpp): a tap on the game scene's dig
    // button digs at the leading actor's cell. A 2 s bar (the picking's ticks) runs
    // while "digTreasuer" is at the server; the dig ends once both the bar and the
    // reply are done, with the chest or an arrow pointing where the treasure lies.
    // Free digs go at once; a paid dig asks first and needs 2 gold.
    void doStartDigTreasuer();
    // The pay prompt's answer: index 1 pays, anything else declines.
    void onDigTreasuerAlert(ce::CEAlertPrompt* alert, int index);
    void doDigTreasuer(bool gold);
    void onUpdataDigTreasuerProgress(float dt);
    void onDigTreasuerResult(engine::Object* reply);
    void onDigTreasuerFault(engine::Object* reply);
    // Ends the dig when both halves are done; otherwise nothing.
    void doCompletedDigTreasuer();
    // Ends a dig without a result: sound, tick and bar stop, the guide hears -1.
    void doDigTreasuerErrorInfo();
    // A map change or the layer leaving the scene withdraws a running dig: its
    // request and its pay prompt call nobody afterwards.
    void doForgetDigTreasuer();
    // The leading actor's treasure map (none without one), and the free digs it
    // has left, never below 0.
    static ActorTreasureMapVO* treasureMap();
    static int freeDigsLeft(const ActorTreasureMapVO* map);
    bool getDigReplyArrived() const { return digReplyArrived_; }
    bool getDigProgressDone() const { return digProgressDone_; }
    // The price of a paid dig as the last result named it, shown in the pay prompt.
    int64_t getDigGoldFigure() const { return digGoldFigure_; }
    void setDigGoldFigure(int64_t gold) { digGoldFigure_ = gold; }

    // The layer claims every touch that no figure claimed.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    // A touch on the ground walks the leading actor there, unless it selected a
    // map item, a pick request is at the server, a battle or a dig is under way,
    // or the world map is open.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // Hidden while a battle view is open.
    static bool itemsVisible();
    // The map item sprite of that id and type in the list; none when not there.
    MapNpcSprite* findItem(int id, int itemType) const;
    MapRoleSprite* findPlayer(int actorId) const;
    // The raised position of an item sprite standing on a cell.
    engine::Point itemPosition(engine::Sprite* sprite, int column, int row) const;
    // The cell of a monster group's or article's location, on the map or not.
    void locationCell(const std::string& location, int& column, int& row) const;
    // Adds a map item sprite as the list and the depth rule want it.
    void placeItem(MapNpcSprite* sprite, int column, int row, int tag);
    // The key of the exit dictionary for a source cell, and the exit standing on
    // a cell (none when there is none).
    static std::string exitKey(int column, int row);
    MapLinkSprite* exitAt(int column, int row) const;
    // The number of a cell: column x rows + row + 1.
    int cellNumber(int column, int row) const { return column * gridRows_ + row + 1; }
    // Puts the exits that `area` overlaps back at their depth; true when it also
    // overlaps another role or an NPC (or, with `countFollowers`, a follower).
    bool overlapsFigure(const engine::Rect& area, const engine::Node* self, bool countFollowers);
    // Takes a node out of the list (all its entries).
    void forget(engine::Node* node);
    // Takes the other players and followers off the layer, as a reload and a
    // battle do.
    void removeCrowd();
    // Stops another player or a follower and lets its role go; true when the
    // node is one of them and must leave the layer. Our own role stays.
    static bool releaseCrowdMember(engine::Node* node);
    // Forgets the nodes and takes them off the layer.
    void removeNodes(const std::vector<engine::Node*>& nodes);
    void applyDescription(const MapDescriptionFile& file);
    void clearGrid();
    // The whole numbers of a "column,row" text; false unless it has two parts.
    static bool cellOfText(const std::string& text, int& column, int& row);
    // Whether a dialog line has pages to show.
    static bool hasDialogDetails(DialogLineVO* line);
    // Whether the selected item's figure still stands on the map.
    bool selectionStands() const;
    void clearSelection();
    // The main screen's progress bar, which gathering and the dig share: at
    // `ticks` of kPickTicks under the text of `captionKey`, and closed. Nothing
    // while the main screen is not up: a tick does not build it.
    static void showPickBar(int ticks, const char* captionKey);
    static void closePickBar();
    // A battle layer stands over the running scene.
    static bool battleLayerOpen();
    // The map leaves the battle's wait (the observer goes).
    void stopObservingBattleEnd();
    // Whether a cell that a reply or push names lies on the map; a log line names
    // `what` when it does not. Every figure is placed and ordered by its row only
    // after this: a cell from outside may be anything.
    bool serverCellInside(int column, int row, const char* what) const;
    // Whether a location or position text ("column,row", or the random position)
    // names a cell on the map; a log line names `what` when it does not.
    bool locationInside(const std::string& location, const char* what) const;
    // Whether an NPC stands on the map rather than inside a building.
    static bool standsOnMap(const MapNPCVO* place);
    // The monster groups of a push, by status.
    void applyPushedGroup(MapMonsterVO* group);
    // The article sprite of that article id; none when not there.
    MapNpcSprite* findArticle(int articleId) const;
    // Takes a map item sprite off the layer and out of the list; none does nothing.
    void removeItemSprite(MapNpcSprite* sprite);
    void removeExitSprite(MapLinkVO* link);

    int mapSPtx_ = 0;
    int mapSPty_ = 0;
    int showSMap_ = 0;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    bool isTreasuer_ = false;
    bool checkLink_ = false;
    bool isBattle_ = false;
    std::string mapRescName_;
    MapNpcSprite* zqcgNpc_ = nullptr;  // retained
    KeptRecord<ActorVO> selectRole_;
    KeptList mapNpcArray_;
    KeptList mapBossArray_;
    KeptList mapArticleArray_;
    KeptList mapMonsterArray_;
    KeptList mapSrcArray_;
    KeptList bulidList_;
    engine::Sprite* background_ = nullptr;  // retained
    KeptRecord<engine::Object> treasuerResult_;
    KeptRecord<MapLinkVO> currentMapLink_;
    KeptRecord<MapNPCVO> currentSelectNpc_;
    KeptRecord<MapMonsterVO> currentSelectMonster_;
    KeptRecord<MapArticleVO> currentSelectArticle_;
    engine::Dictionary* mapLinkDictionary_ = nullptr;  // retained
    AStarPath* asPath_ = nullptr;                      // retained
    AStarPath* asoPath_ = nullptr;                     // retained

    std::vector<int> cellValues_;  // column-major
    int gridColumns_ = 0;
    int gridRows_ = 0;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    engine::Point startCell_;
    engine::Point logicPosition_;
    std::vector<engine::Point> hotCells_;
    int currentCellNumber_ = 0;
    int linkCellNumber_ = 0;
    engine::Size visibleSize_;
    int minX_ = 0;
    int minY_ = 0;
    engine::Point aiTargetCell_;
    // The delayed step of ai_doFightMove and the cut scene's last part.
    void ai_doFightMoveStep(float dt);
    void walkForAutoPlay(const engine::Point& cell, bool keepLinkCell);
    void ZQCG_doMoveNpcOn();
    void ZQCG_doMoveBack();
    void ZQCG_doPostCall();
    int encounterSteps_ = 0;
    int pickTicks_ = 0;
    int pickState_ = 0;
    // The map article whose pick request is out, kept for its reply.
    int pickingArticleId_ = 0;
    int selectedActorId_ = 0;
    bool checkLinkOnArrival_ = false;
    bool checkItemOnArrival_ = false;
    bool itemTouchPending_ = false;
    bool mapRefused_ = false;
    // The refusal's message waits for the layer to be on the screen.
    bool failurePending_ = false;
    bool observing_ = false;
    bool observingBattleEnd_ = false;

    // The running dig's two halves and the last price (GameLayerDig.cpp).
    bool digReplyArrived_ = false;
    bool digProgressDone_ = false;
    int64_t digGoldFigure_ = 0;

    // Children, held by the layer as their parent.
    MapRoleSprite* leadingRole_ = nullptr;
    engine::Sprite* clickMarker_ = nullptr;
    engine::Sprite* directionArrow_ = nullptr;
};
