#pragma once
// A player's figure on a map: the player's own role, the other players pushed
// onto the map, and the player's small figure on the world map (compact). It
// draws the body with its shadow, name, title, VIP halo, team flag and fight
// marker; walks a path of logic points at a constant on-screen pace measured on
// the millisecond clock, so a slow frame moves it farther rather than slower;
// faces its direction of travel in five picture groups; drags its follower
// behind it; and reports steps, new cells, the end of a walk and touches on
// other players to its map layer. Paths come from the map layer's path finder.
//
// The body plays the animation named by the picture: 45 frames in five groups of
// nine (moving up, up and to the side, sideways, down and to the side, down), the
// first of each group standing, the other eight walking. Side pictures face left
// and are mirrored for moves to the right; the texts above the body take the
// same mirror so that they read.
// GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/sprite/Sprite.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Animate;
}
class ActorVO;
class FigurePictures;
class MapMercenarySprite;
class MapPositionVO;
class MapRoleSprite;
class Title;

// What a map layer hears of its role sprites.
class MapRoleSpriteDelegate {
public:
    virtual ~MapRoleSpriteDelegate() = default;
    // Own role: after every advance of a walk, its logic point and cell.
    virtual void roleDelegate_doSetRoleStartPoint(const engine::Point& logic, const engine::Point& cell) = 0;
    // Own role: right after, its new pixel position.
    virtual void roleDelegate_doSetMapPosition(float x, float y) = 0;
    // Any role: it entered a new cell and is to be re-ordered in depth.
    virtual void roleDelegate_doMapReorderChild(MapRoleSprite* role) = 0;
    // Own role: its path is used up.
    virtual void roleDelegate_doStopMoveCall() = 0;
    // Another player: touched (its actor id) or released (-999).
    virtual void roleDelegate_doSelectOtherRole(int actorId, ActorVO* actor) = 0;
    // Own role, on entering a new cell: 1 stops the walk for a battle.
    virtual int roleDelegate_isStartBattle() = 0;
    // The type of a cell; 8 draws the figure half transparent.
    virtual int roleDelegate_mapPointType(int column, int row) = 0;
    // For the map layers' own use; the role sprite never asks it.
    virtual std::vector<engine::Point> roleDelegate_doFindPathToMercenary(const engine::Point& from,
                                                                          const engine::Point& to) = 0;
};

class MapRoleSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    enum { kOwnRole = 1, kOtherPlayer = 2 };
    // The actor id of a release in roleDelegate_doSelectOtherRole.
    static constexpr int kReleased = -999;
    // Logic units a second.
    static constexpr double kSpeed = 6.0;

    MapRoleSprite() = default;
    ~MapRoleSprite() override;

    static MapRoleSprite* create();
    bool init() override;
    // The player's own role, built from the session's leading actor: picture
    // "Xrole<original image>.png", name, id and VIP level; `compact` as in
    // doCreateRole.
    static MapRoleSprite* createLeadingRole(MapRoleSpriteDelegate* delegate, bool compact);

    // 1 the player's own role, 2 another player.
    virtual int getRoleType() const { return roleType_; }
    virtual void setRoleType(int type) { roleType_ = type; }
    virtual int getRoleId() const { return roleId_; }
    virtual void setRoleId(int id) { roleId_ = id; }
    virtual int getVipLevel() const { return vipLevel_; }
    virtual void setVipLevel(int level) { vipLevel_ = level; }
    // The map grid's tile size and the map's height, in pixels.
    virtual int getTitWidth() const { return titWidth_; }
    virtual void setTitWidth(int width) { titWidth_ = width; }
    virtual int getTitHeight() const { return titHeight_; }
    virtual void setTitHeight(int height) { titHeight_ = height; }
    virtual int getMapHeight() const { return mapHeight_; }
    virtual void setMapHeight(int height) { mapHeight_ = height; }
    // A removal mark for the map layer; false after creation.
    virtual bool getIsRemove() const { return isRemove_; }
    virtual void setIsRemove(bool remove) { isRemove_ = remove; }
    // The cell (column, row) the role stands on.
    virtual const engine::Point& getMyPosition() const { return myPosition_; }
    virtual void setMyPosition(const engine::Point& cell) { myPosition_ = cell; }
    // The body's picture, also the name of its animation.
    virtual const std::string& getImgName() const { return imgName_; }
    virtual void setImgName(const std::string& name) { imgName_ = name; }
    virtual const std::string& getRoleName() const { return roleName_; }
    virtual void setRoleName(const std::string& name) { roleName_ = name; }
    // The position record that brought another player onto the map; none for the
    // own role. Retained.
    virtual MapPositionVO* getActorData() const { return actorData_; }
    virtual void setActorData(MapPositionVO* data);
    // The VIP halo's animation in use. Retained.
    virtual engine::Animate* getAnimate() const { return animate_; }
    virtual void setAnimate(engine::Animate* animate);
    // The follower. Retained.
    virtual MapMercenarySprite* getMercenary() const { return mercenary_; }
    virtual void setMercenary(MapMercenarySprite* mercenary);

    // Other players only: a touch on the figure tints it and selects the player;
    // its release inside tells the release.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Builds the figure. A picture name that would leave the resource folders is
    // refused: the body then shows nothing.
    void doCreateRole(const std::string& imageName, const std::string& name, int roleType, int roleId,
                      int vipLevel, bool compact);
    // Places the role on a cell without moving the node (the map layer does).
    void setPlayerStatus(int column, int row);
    // Replaces the rest of the path (logic points, the target last) and starts
    // walking, or walks on from where the role is. An empty path ends a walk at
    // the next tick; a standing role ignores it.
    void setLogicPathVector(const std::vector<engine::Point>& path);
    // Ends the walk: the standing picture of the current group.
    void doStopRoleMove();
    // Group and mirror toward the next path point.
    void updatePlayerDir();
    // +1 or -1 (times 0.7 when compact), for the figure and its texts.
    void doSetObjectScaleX(float scale);
    // Shows the title (none hides it) and colours the name by country.
    void doSetRoleTitle(Title* title);
    void doSetTeamFlagPosition();
    // 0 hides the team flag, 1 shows it; other values change nothing.
    void doShowTeamInfo(int state);
    // Shows the bobbing fight marker, or hides it.
    void doSetFightState(bool on);
    void doCreateVipView();
    // Levels 6 to 8, 9 and 10, 11 and above show growing halos; below 6 none. The
    // halo plays once, rests 3 s, and plays again.
    void doShowVipAnimate(int level);
    void onRunVipAnimate(float dt = 0);
    void onVipActionFinishCallBack();
    // Hides the role and its follower for 16 seconds.
    void doSetStealthMode(int seconds);
    void dtsScheduleCall(float dt);
    void doChangeName(const std::string& text);
    // Stops the follower, every timer and the touch registration (before the map
    // layer removes the figure).
    void doDeleteRole();

    // One advance of a walk from logic (x, y) toward `target` with `budget`, the
    // on-screen travel in logic units of a column step. A budget that ends on the
    // target, or short of it, is used up where it ends; the target is passed (and
    // leaves the path) only by a larger one, which keeps the rest. A target where
    // the walk stands is passed at no cost.
    struct Advance {
        double x;
        double y;
        bool passed;
        double budgetLeft;
    };
    static Advance advanceToward(double x, double y, const engine::Point& target, double budget);

    // The walk tick, every frame while walking.
    void moveScheduleCall(float dt);
    // The walk frames, every 0.06 s while walking.
    void doPlayRoleCCAnimation(float dt);

    // The touch rectangle, relative to the anchor point.
    static engine::Rect touchArea() { return engine::Rect(-15, 0, 35, 60); }
    bool isContainTouchLocation(const engine::Touch* touch) const;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Not owned; the map layer sets it after create.
    MapRoleSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MapRoleSpriteDelegate* delegate) { delegate_ = delegate; }

    // ---- state for the map layer and tests
    bool isWalking() const { return walking_; }
    engine::Point getLogicPosition() const;
    // 0, 9, 18, 27 or 36.
    int getFrameGroup() const { return group_; }
    engine::Sprite* getBody() const { return body_; }
    engine::Sprite* getVipHalo() const { return vipHalo_; }
    engine::Sprite* getTeamFlag() const { return teamFlag_; }
    engine::Sprite* getFightMarker() const { return fightMarker_; }
    engine::Sprite* getNameHolder() const { return nameHolder_; }
    ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }
    // None until the role is built.
    ce::CELabelTTFStroke* getTitleLabel() const { return titleLabel_; }

private:
    bool isOwnRole() const { return roleType_ == kOwnRole; }
    // Frame `index` of the body's animation; a missing animation or frame leaves
    // the picture and is logged once.
    void showBodyFrame(int index);
    void enterCell(const engine::Point& cell);
    void colourName();
    void makeVipHalo(FigurePictures& pictures);
    float teamFlagHeight(float base) const;
    ActorVO* actor() const;

    int roleType_ = 0;
    int roleId_ = 0;
    int vipLevel_ = 0;
    int titWidth_ = 0;
    int titHeight_ = 0;
    int mapHeight_ = 0;
    bool isRemove_ = false;
    engine::Point myPosition_;
    std::string imgName_;
    std::string roleName_;
    MapPositionVO* actorData_ = nullptr;       // retained
    engine::Animate* animate_ = nullptr;       // retained
    MapMercenarySprite* mercenary_ = nullptr;  // retained

    // Walk state.
    double x_ = 0;
    double y_ = 0;
    engine::Point lastCell_;
    std::vector<engine::Point> path_;
    bool walking_ = false;
    int32_t lastTick_ = 0;
    double speed_ = kSpeed;
    int frameCounter_ = 1;
    int group_ = 0;
    int stealthTicks_ = 0;
    bool compact_ = false;
    // The body's picture name was refused: it shows nothing.
    bool bodyRefused_ = false;
    bool missingFrameLogged_ = false;
    MapRoleSpriteDelegate* delegate_ = nullptr;

    // Children, held by the node as their parent.
    engine::Sprite* vipHalo_ = nullptr;
    engine::Sprite* teamFlag_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    engine::Sprite* nameHolder_ = nullptr;
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
    engine::Sprite* fightMarker_ = nullptr;
    ce::CELabelTTFStroke* titleLabel_ = nullptr;
};
