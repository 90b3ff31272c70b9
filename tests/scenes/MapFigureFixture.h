#pragma once
// Shared by the tests of the map figures: the sheets of the figures' fixed
// pictures, the shared animations (which the login scene registers in the game),
// a player's 45-frame walk animation, and a delegate that stands for the map
// layer and records what the figures tell it.

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Models/model/MapInfoVO.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameData.h"
#include "scenes/map/FDPixelSprite.h"
#include "scenes/map/MapLinkSprite.h"
#include "scenes/map/MapMercenarySprite.h"
#include "scenes/map/MapRoleSprite.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "support/EngineFixture.h"
#include "utils/ZQUtils.h"

namespace map_test {

// A player's picture; its animation's frames are "hero_0.png" to "hero_44.png".
constexpr const char* kHero = "Xrolehero.png";
// The grid of the test map: tiles of 64 x 32 on a map 960 pixels high.
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 32;
constexpr int kMapHeight = 960;

inline std::string text(const char* format, double a, double b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

inline std::string pointText(const engine::Point& p) { return text("(%g,%g)", p.x, p.y); }

// Stands for the map layer. Every report becomes one line of `calls`; the cell
// types and the battle answer are the test's.
class RecordingDelegate : public MapRoleSpriteDelegate,
                          public MapMercenarySpriteDelegate,
                          public FDPixelSpriteDelegate,
                          public MapLinkSpriteDelegate {
public:
    void roleDelegate_doSetRoleStartPoint(const engine::Point& logic, const engine::Point& cell) override {
        calls.push_back("step " + pointText(logic) + " cell " + pointText(cell));
    }
    void roleDelegate_doSetMapPosition(float x, float y) override { calls.push_back("pixel " + text("(%g,%g)", x, y)); }
    void roleDelegate_doMapReorderChild(MapRoleSprite*) override { calls.push_back("reorder role"); }
    void roleDelegate_doStopMoveCall() override { calls.push_back("arrived"); }
    void roleDelegate_doSelectOtherRole(int actorId, ActorVO* actor) override {
        calls.push_back("select " + std::to_string(actorId));
        selectedActors.push_back(actor);
    }
    int roleDelegate_isStartBattle() override {
        calls.push_back("battle?");
        return battleAtCall > 0 && --battleAtCall == 0 ? 1 : 0;
    }
    int roleDelegate_mapPointType(int column, int row) override {
        calls.push_back("type " + text("(%g,%g)", column, row));
        auto found = cellTypes.find({column, row});
        return found == cellTypes.end() ? 0 : found->second;
    }
    std::vector<engine::Point> roleDelegate_doFindPathToMercenary(const engine::Point&, const engine::Point&) override {
        calls.push_back("path to follower");
        return {};
    }
    void mercDelegate_doMapReorderChild(MapMercenarySprite*) override { calls.push_back("reorder follower"); }
    void onTouchMapNpc(engine::Object* data, int itemType) override {
        calls.push_back("item " + std::to_string(itemType));
        touchedItems.push_back(data);
    }
    void onTouchMapLink(MapLinkVO* link) override {
        calls.push_back("exit " + std::to_string(link ? link->getId() : -1));
    }

    // The calls that begin with `prefix`.
    std::vector<std::string> callsOf(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
        }
        return found;
    }
    size_t count(const std::string& prefix) const { return callsOf(prefix).size(); }

    std::vector<std::string> calls;
    std::vector<engine::Object*> touchedItems;
    std::vector<ActorVO*> selectedActors;
    std::map<std::pair<int, int>, int> cellTypes;
    // The battle check answers 1 at its n-th call (0: never).
    int battleAtCall = 0;
};

class MapFigureTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/scenes"; }

    void SetUp() override {
        EngineFixture::SetUp();
        ZQUtils::addSpriteFramesByPlist("figures");
        addAnimation("v2gf", repeated({"v2-480-0.png", "v2-480-1.png"}, 3), 0.1f);
        addAnimation("v3gf", repeated({"v3-480-0.png", "v3-480-1.png"}, 3), 0.1f);
        addAnimation("v4gf", repeated({"v4-480-0.png", "v4-480-1.png"}, 3), 0.1f);
        addAnimation("follow", repeated({"follow_0.png", "follow_1.png"}, 4), 0.1f);
        addAnimation("follow4", repeated({"follow4_0.png", "follow4_1.png"}, 4), 0.1f);
        for (const char* portal : {"cs", "fbcs", "jyfbcs", "jzcs"}) {
            const std::string name = portal;
            addAnimation(name, {name + "1.png", name + "2.png"}, 0.1f);
        }
        addHeroAnimation();
    }

    static std::vector<std::string> repeated(const std::vector<std::string>& frames, int times) {
        std::vector<std::string> all;
        for (int i = 0; i < times; ++i) all.insert(all.end(), frames.begin(), frames.end());
        return all;
    }

    static void addAnimation(const std::string& name, const std::vector<std::string>& frames, float delay) {
        engine::Animation* animation = engine::Animation::create();
        for (const std::string& frame : frames) {
            engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
            ASSERT_NE(found, nullptr) << frame;
            animation->addFrame(found);
        }
        animation->setDelayPerUnit(delay);
        engine::AnimationCache::getInstance()->addAnimation(animation, name);
    }

    // 45 frames "hero_<i>.png" in five groups of nine, the first of each standing,
    // and the picture the figure is made with.
    static void addHeroAnimation() {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        std::vector<std::string> names;
        for (int i = 0; i < 45; ++i) {
            names.push_back("hero_" + std::to_string(i) + ".png");
            frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 40, 70)),
                                   names.back());
        }
        frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 40, 70)), kHero);
        addAnimation(kHero, names, 0.06f);
    }

    // A figure of the test map on the running scene, reporting to `delegate_`.
    MapRoleSprite* addRole(int roleType, int roleId, int vipLevel = 0, const std::string& picture = kHero) {
        MapRoleSprite* role = MapRoleSprite::create();
        role->doCreateRole(picture, "Hero", roleType, roleId, vipLevel, false);
        role->setTitWidth(kTileWidth);
        role->setTitHeight(kTileHeight);
        role->setMapHeight(kMapHeight);
        role->setDelegate(&delegate_);
        runningScene()->addChild(role);
        return role;
    }

    MapMercenarySprite* addFollower(const std::string& resource, int grade = 0) {
        MapMercenarySprite* follower = MapMercenarySprite::create();
        follower->setTitWidth(kTileWidth);
        follower->setTitHeight(kTileHeight);
        follower->setMapHeight(kMapHeight);
        follower->setDelegate(&delegate_);
        follower->doCreateMercenary(resource, grade);
        runningScene()->addChild(follower);
        return follower;
    }

    RecordingDelegate delegate_;
};

}  // namespace map_test
