// What stands on a built map: exits keyed by their cell, other players from the
// hub's list, NPCs outside buildings and the story NPC, monster groups and
// articles by location, the quest icons, the crowd around battles and dialogs,
// and the followers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapLayerFixture.h"
#include "Models/model/FightGroupVO.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "scenes/map/MapNpcSprite.h"

using engine::LogSink;
using engine::Point;
using map_testing::MapLayerFixture;
using map_testing::MapSpec;

namespace {

// Writes a small map, feeds it a map description and a player list as JSON, builds the layer and
// checks which figures stand on it, where and at what depth. The description and the players have
// to be set before the build, because the layer reads them then. Most figures are found by their
// class, type and id, players by their tag. A test that builds more than once removes the old
// layer from its parent first. The group, the tasks and the battle flag live in shared objects
// outside the layer, so they carry over from one build to the next.
class GameLayerContentsTest : public MapLayerFixture {
protected:
    void SetUp() override {
        // The base has to be set up before the map is written. Cell (0, 5) carries the same mark
        // as the two hot cells, but the random-position case accepts only (3, 4) and (5, 6).
        MapLayerFixture::SetUp();
        // 10 x 12 cells starting on (1, 2); hot cells (3, 4) and (5, 6).
        writeMap("town", MapSpec::ground(10, 12).cell(3, 4, 9).cell(5, 6, 9).cell(0, 5, 9));
    }

    MapNpcSprite* item(GameLayer* layer, int itemType, int id) {
        for (MapNpcSprite* sprite : listed<MapNpcSprite>(layer)) {
            // NPCs, monster groups and articles share one sprite class, and their ids come from
            // separate lists, so type and id are compared together. For an article the id is that
            // of the first thing inside it, 901 in these maps, or 0 when it holds nothing. No
            // match gives null.
            if (sprite->getItemType() == itemType && sprite->getMapItemID() == id) return sprite;
        }
        return nullptr;
    }
    static Point cellOf(MapNpcSprite* sprite) {
        // Reads the cell the sprite was given, not its place in pixels. Cell numbers this small
        // are exact as floats, so the points can be compared with ==.
        return Point(static_cast<float>(sprite->getMapPositionX()), static_cast<float>(sprite->getMapPositionY()));
    }
};

TEST_F(GameLayerContentsTest, AClosedMapHasNoExitsButItsOtherItems) {
    // Both rounds use the same description apart from the open flag, so a difference between them
    // comes from that flag alone: the exit is gone, and the NPC, the monsters and the article
    // stay.
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        setMapInfo(std::string(R"({"mapId":"town","open":)") + (open ? "true" : "false") +
                   R"(,"links":[{"id":1,"type":3,"sourceX":2,"sourceY":3}],)"
                   R"("npcs":[{"id":1,"position":"4,4","npc":{"id":11,"mapName":"Elder","resource":"elder"}}],)"
                   R"("monsters":[{"id":21,"name":"Wolves","image":"wolf","location":"6,6"}],)"
                   R"("articles":[{"id":31,"name":"Herb","image":"herb","location":"7,7","articles":[{"articleId":901}]}]})");
        GameLayer* layer = buildLayer();
        const std::vector<MapLinkSprite*> exits = listed<MapLinkSprite>(layer);
        ASSERT_EQ(exits.size(), open ? 1u : 0u);
        if (open) {
            EXPECT_EQ(exits[0]->getZOrder(), 1);
            EXPECT_EQ(exits[0]->getPosition(), layer->getPixelPoint(2, 3) + Point(0, 10));
            EXPECT_EQ(exits[0]->getFrameName(), "jyfbcs1.png");
        }
        MapNpcSprite* npc = item(layer, FDPixelSprite::kNpc, 11);
        MapNpcSprite* monsters = item(layer, FDPixelSprite::kMonster, 21);
        MapNpcSprite* article = item(layer, FDPixelSprite::kArticle, 901);
        ASSERT_NE(npc, nullptr);
        ASSERT_NE(monsters, nullptr);
        ASSERT_NE(article, nullptr);
        // Depth is the row plus 2, here 4 + 2 = 6, so figures on lower rows of the map are drawn
        // in front of those behind them.
        EXPECT_EQ(npc->getZOrder(), 6);
        // The sprite is placed by its centre, so it is lifted by half its height less 8 to put its
        // feet near the cell's point.
        EXPECT_EQ(npc->getPosition(),
                  layer->getPixelPoint(4, 4) + Point(0, npc->getContentSize().height / 2 - 8));
        // Monster groups are tagged with their negated id and players with their plain id, so
        // getChildByTag(21) cannot return this group in place of a player.
        EXPECT_EQ(monsters->getTag(), -21);
        // The sprite's item id is 901, the article inside, while the id of the group on the map,
        // 31, is kept separately.
        EXPECT_EQ(article->getMapArticleID(), 31);
        layer->removeFromParent();
    }
}

TEST_F(GameLayerContentsTest, TwoExitsOnOneCellBothStandAndTheDictionaryKeepsTheLater) {
    setMapInfo(R"({"mapId":"town","open":true,"links":[{"id":1,"sourceX":2,"sourceY":3},)"
               R"({"id":2,"type":4,"sourceX":2,"sourceY":3},{"id":3,"sourceX":5,"sourceY":1}]})");
    GameLayer* layer = buildLayer();
    EXPECT_EQ(listed<MapLinkSprite>(layer).size(), 3u);
    // The key is made of column and row, "2-3" for the first two links, so three sprites share two
    // entries. The second link overwrites the first in the dictionary, but both sprites stay on
    // the map.
    EXPECT_EQ(layer->getMapLinkDictionary()->count(), 2u);
    auto* kept = dynamic_cast<MapLinkSprite*>(layer->getMapLinkDictionary()->objectForKey("2-3"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getMapLinkData()->getId(), 2);
    EXPECT_EQ(kept->getFrameName(), "jz01.png");
    ASSERT_NE(layer->getMapLinkDictionary()->objectForKey("5-1"), nullptr);
}

TEST_F(GameLayerContentsTest, OtherPlayersStandOnTheirCellsAndOnesAtTheOriginOnTheMapsStart) {
    setMapInfo(R"({"mapId":"town","open":true,"links":[{"id":1,"type":3,"sourceX":2,"sourceY":3}],)"
               R"("npcs":[{"id":1,"position":"4,4","npc":{"id":11,"mapName":"Elder","resource":"elder"}}],)"
               R"("monsters":[{"id":21,"name":"Wolves","image":"wolf","location":"6,6"}],)"
               R"("articles":[{"id":31,"name":"Herb","image":"herb","location":"7,7","articles":[{"articleId":901}]}]})");
    // One entry for each way a player can come: the leading actor himself, one at the origin, who
    // is put on the start cell (1, 2), one with a follower, and one without figure data, who is
    // left out with a log line.
    setPlayers(R"([{"actorId":1,"x":3,"y":3,"actor":{"id":1,"name":"Nezha"}},)"
               R"({"actorId":7,"x":0,"y":0,"actor":{"id":7,"name":"Li","image":"hero","leader":true}},)"
               R"({"actorId":8,"x":6,"y":9,"actor":{"id":8,"name":"Wu","image":"hero",)"
               R"("showMercenary":{"id":3,"resource":"wolf","grade":4}}},)"
               R"({"actorId":9,"x":2,"y":2}])");
    LogSink::clear();
    GameLayer* layer = buildLayer();
    // The helper leaves out the leading actor, while findAllByClass finds him too. That is why the
    // count after the crowd is removed is 0 by the one and 1 by the other.
    const std::vector<MapRoleSprite*> players = listed<MapRoleSprite>(layer);
    ASSERT_EQ(players.size(), 2u) << "not the leading actor himself, not one without a figure";
    EXPECT_TRUE(LogSink::contains("player 9 comes without its figure"));

    auto* li = dynamic_cast<MapRoleSprite*>(layer->getChildByTag(7));
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(li->getMyPosition(), Point(1, 2));
    EXPECT_EQ(li->getPosition(), layer->getPixelPoint(1, 2));
    EXPECT_EQ(li->getRoleType(), MapRoleSprite::kOtherPlayer);
    EXPECT_TRUE(li->getTeamFlag()->isVisible());
    EXPECT_EQ(li->getMercenary(), nullptr);

    auto* wu = dynamic_cast<MapRoleSprite*>(layer->getChildByTag(8));
    ASSERT_NE(wu, nullptr);
    // Row 9 gives depth 11. The follower shares the player's position but has depth 10, so it is
    // drawn behind its player.
    EXPECT_EQ(wu->getZOrder(), 11);
    EXPECT_FALSE(wu->getTeamFlag()->isVisible()) << "only a group's leader carries the flag";
    ASSERT_NE(wu->getMercenary(), nullptr);
    EXPECT_EQ(wu->getMercenary()->doGetCutMercName(), "wolf");
    EXPECT_EQ(wu->getMercenary()->getZOrder(), 10);
    EXPECT_EQ(wu->getMercenary()->getPosition(), wu->getPosition());
    EXPECT_EQ(listed<MapMercenarySprite>(layer).size(), 1u);

    // A second build of the same list adds no second figure.
    layer->doCreatePlayerToMap();
    EXPECT_EQ(listed<MapRoleSprite>(layer).size(), 2u);

    // A battle takes the crowd away, and nothing else of the map, and its end
    // brings it back from the hub's list.
    const auto notCrowd = [layer] {
        std::vector<engine::Node*> kept;
        for (engine::Object* child : *layer->getChildren()) {
            auto* role = dynamic_cast<MapRoleSprite*>(child);
            if ((role && role->getRoleType() != MapRoleSprite::kOwnRole) || dynamic_cast<MapMercenarySprite*>(child)) {
                continue;
            }
            kept.push_back(static_cast<engine::Node*>(child));
        }
        return kept;
    };
    const std::vector<engine::Node*> others = notCrowd();
    ASSERT_GE(others.size(), 5u) << "the exit, the NPC, the monsters, the article and the leading actor";
    layer->doRemoveRoleBy512();
    // Compares the node pointers in order, so a figure that was removed and built again would fail
    // here even if it looked the same.
    EXPECT_EQ(notCrowd(), others);
    EXPECT_NE(item(layer, FDPixelSprite::kNpc, 11), nullptr);
    EXPECT_EQ(listed<MapRoleSprite>(layer).size(), 0u);
    EXPECT_EQ(listed<MapMercenarySprite>(layer).size(), 0u);
    EXPECT_EQ(testing_support::findAllByClass<MapRoleSprite>(layer).size(), 1u) << "the leading actor stays";
    layer->doAddRoleBy512();
    EXPECT_EQ(listed<MapRoleSprite>(layer).size(), 2u);
    EXPECT_EQ(listed<MapMercenarySprite>(layer).size(), 1u);

    // The follower is a child of the layer and not of its player, so it has to be taken away along
    // with him or it would be left standing alone.
    layer->doRemovePlayerByBulidList(8);
    EXPECT_EQ(layer->getChildByTag(8), nullptr);
    EXPECT_EQ(listed<MapMercenarySprite>(layer).size(), 0u);
}

// The cells a reply gives each figure, as numbers (players, exits) and as "x,y"
// texts (NPCs, monster groups, articles), checked against the 10 x 12 map before
// anything is placed or ordered by its row.
TEST_F(GameLayerContentsTest, FiguresOnCellsOffTheMapAreLeftOutOfTheBuild) {
    struct Case {
        const char* what;
        const char* x;
        const char* y;
        bool numbersOnMap;
        bool textsOnMap;
    };
    // The map has columns 0 to 9 and rows 0 to 11. The rows near 2147483647 matter because the
    // depth is the row plus 2: even 2147483646 + 2 no longer fits a 32-bit int. The text "1,1e308"
    // is read as cell (1, 1), since reading stops at the letter, so the text figures stand while
    // the number figures are skipped. No row uses (0, 0), which for a player means the start cell.
    const Case cases[] = {
        {"the last cell", "9", "11", true, true},
        {"the first column", "0", "1", true, true},
        {"one column past the map", "10", "1", false, false},
        {"one row past the map", "1", "12", false, false},
        {"a column below 0", "-1", "3", false, false},
        {"a row of 2147483646", "1", "2147483646", false, false},
        {"a row of 2147483647", "1", "2147483647", false, false},
        {"a row of 1e308 (a text reads its leading 1)", "1", "1e308", false, true},
        {"a column of 2^63", "9223372036854775808", "1", false, false},
        {"a column of -2^63 - 1", "-9223372036854775809", "1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string cell = std::string(c.x) + "," + c.y;
        // The same two values go in twice, bare as numbers for the exit and the player, and inside
        // quotes as one text for the NPC, the monsters and the article.
        setMapInfo(std::string(R"({"mapId":"town","open":true,"links":[{"id":1,"sourceX":)") + c.x +
                   R"(,"sourceY":)" + c.y + R"(}],"npcs":[{"id":1,"position":")" + cell +
                   R"(","npc":{"id":11,"resource":"elder"}}],"monsters":[{"id":21,"image":"wolf","location":")" +
                   cell + R"("}],"articles":[{"id":31,"image":"herb","location":")" + cell +
                   R"(","articles":[{"articleId":901}]}]})");
        setPlayers(std::string(R"([{"actorId":7,"x":)") + c.x + R"(,"y":)" + c.y +
                   R"(,"actor":{"id":7,"image":"hero","showMercenary":{"resource":"wolf","grade":4}}}])");
        LogSink::clear();
        GameLayer* layer = buildLayer();
        EXPECT_EQ(layer->getChildByTag(7) != nullptr, c.numbersOnMap) << "the player";
        EXPECT_EQ(listed<MapMercenarySprite>(layer).size(), c.numbersOnMap ? 1u : 0u) << "the player's follower";
        EXPECT_EQ(listed<MapLinkSprite>(layer).size(), c.numbersOnMap ? 1u : 0u) << "the exit";
        EXPECT_EQ(item(layer, FDPixelSprite::kNpc, 11) != nullptr, c.textsOnMap) << "the NPC";
        EXPECT_EQ(item(layer, FDPixelSprite::kMonster, 21) != nullptr, c.textsOnMap) << "the monster group";
        EXPECT_EQ(item(layer, FDPixelSprite::kArticle, 901) != nullptr, c.textsOnMap) << "the article";
        // A row that slipped through and overflowed would show up as a depth outside the range
        // from the background to the marker, so the children are checked whatever the case
        // expects.
        for (engine::Object* child : *layer->getChildren()) {
            auto* node = static_cast<engine::Node*>(child);
            EXPECT_LE(node->getZOrder(), GameLayer::kMarkerZ) << node->description();
            EXPECT_GE(node->getZOrder(), GameLayer::kBackgroundZ) << node->description();
        }
        // The exit and the player log one line each and the three text figures one each; a skipped
        // follower adds none. A cell off the map in both forms gives 5, the 1e308 row gives 2, and
        // a cell on the map gives 0.
        const size_t skipped = (c.numbersOnMap ? 0 : 2) + (c.textsOnMap ? 0 : 3);
        EXPECT_EQ(LogSink::count("lies off the map; skipped"), skipped);
        layer->removeFromParent();
    }
}

TEST_F(GameLayerContentsTest, TheLeadingActorCarriesTheTeamFlagOnlyWhenItLeadsItsGroup) {
    setMapInfo(R"({"mapId":"town"})");
    struct Case {
        const char* name;
        const char* group;  // "" for none
        bool flag;
    };
    // The flag depends on the group's leader having the leading actor's id, 1. Being among the
    // members is not enough, and a group without a leader gives no flag.
    const Case cases[] = {
        {"no group", "", false},
        {"leading its group", R"({"id":3,"leader":{"id":1},"members":[{"id":2}]})", true},
        {"a member of another's group", R"({"id":3,"leader":{"id":2},"members":[{"id":1}]})", false},
        {"a group without a leader", R"({"id":3,"members":[{"id":1}]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the build, since the flag is read from the freshly built layer.
        GameData::getInstance()->setFightGroup(
            *c.group ? FightGroupVO::createWithJsonValue(game_test::parsed(c.group)) : nullptr);
        GameLayer* layer = buildLayer();
        EXPECT_EQ(layer->getLeadingRole()->getTeamFlag()->isVisible(), c.flag);
        layer->removeFromParent();
    }
    // The game data is shared by the whole process, so the group is taken out again to keep it
    // from reaching the next test.
    GameData::getInstance()->setFightGroup(nullptr);
}

TEST_F(GameLayerContentsTest, MonsterGroupsAndArticlesStandWhereTheirLocationSays) {
    struct Case {
        const char* name;
        const char* location;
        std::vector<Point> cells;  // any of these
        bool shown;
    };
    // Only the first two parts of a location are read, so "4,8,extra" is cell (4, 8). A text
    // without numbers gives (0, 0) and is still shown; only an empty location keeps the figure off
    // the map.
    const Case cases[] = {
        {"a cell", "3,7", {Point(3, 7)}, true},
        {"a cell with more parts", "4,8,extra", {Point(4, 8)}, true},
        {"a random hot cell", "random_position", {Point(3, 4), Point(5, 6)}, true},
        {"no cell in it", "somewhere", {Point(0, 0)}, true},
        {"no location: not shown", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMapInfo(std::string(R"({"mapId":"town","monsters":[{"id":21,"image":"wolf","location":")") + c.location +
                   R"("}],"articles":[{"id":31,"image":"herb","location":")" + c.location + R"("}]})");
        GameLayer* layer = buildLayer();
        // A group goes into one of two arrays: this one if it was placed, the other if it has no
        // location. The two counts therefore add up to 1 in each case.
        EXPECT_EQ(layer->getMapBossArray()->count(), c.shown ? 1u : 0u);
        EXPECT_EQ(layer->getMapMonsterArray()->count(), c.shown ? 0u : 1u);
        MapNpcSprite* group = item(layer, FDPixelSprite::kMonster, 21);
        ASSERT_EQ(group != nullptr, c.shown);
        if (group) {
            EXPECT_EQ(group->getTag(), -21);
            EXPECT_NE(std::find(c.cells.begin(), c.cells.end(), cellOf(group)), c.cells.end());
            EXPECT_EQ(group->getZOrder(), group->getMapPositionY() + 2);
            const auto* record = static_cast<MapMonsterVO*>(group->getMapNpcData());
            // The cell that was found is written back into the record. For a random location this
            // matters: sprite and record have to name the same cell, not two separate draws.
            EXPECT_EQ(Point(record->getPtX(), record->getPtY()), cellOf(group));
            // These articles hold nothing inside, so their sprite is found under id 0.
            const auto* article = static_cast<MapArticleVO*>(item(layer, FDPixelSprite::kArticle, 0)->getMapNpcData());
            EXPECT_NE(std::find(c.cells.begin(), c.cells.end(), Point(article->getPtX(), article->getPtY())),
                      c.cells.end());
        }
        layer->removeFromParent();
    }

    // A map without hot cells puts random items on its start cell.
    writeMap("town", MapSpec::ground(10, 12));
    setMapInfo(R"({"mapId":"town","monsters":[{"id":21,"location":"random_position"}]})");
    LogSink::clear();
    GameLayer* layer = buildLayer();
    ASSERT_NE(item(layer, FDPixelSprite::kMonster, 21), nullptr);
    EXPECT_EQ(cellOf(item(layer, FDPixelSprite::kMonster, 21)), Point(1, 2));
    EXPECT_TRUE(LogSink::contains("no hot cell for a random position"));
}

TEST_F(GameLayerContentsTest, NpcsInBuildingsAreNotDrawnAndTheStoryNpcWaitsOnItsCell) {
    const std::string npcs =
        R"("npcs":[{"id":1,"position":"4,4","flip":1,"npc":{"id":11,"mapName":"Elder","resource":"elder"}},)"
        R"({"id":2,"position":"bld_smith,1","npc":{"id":12}},)"
        R"({"id":3,"position":"6,8","npc":{"id":3,"mapName":"Guide"}}])";
    setMapInfo(R"({"mapId":"town",)" + npcs + "}");
    MainUIController* main = ViewManager::getInstance()->getMainUIController();

    GameLayer* layer = buildLayer();
    // A position that starts with a building id instead of a column belongs to the building's
    // panel, so the map draws no sprite for it.
    EXPECT_EQ(item(layer, FDPixelSprite::kNpc, 12), nullptr);
    MapNpcSprite* elder = item(layer, FDPixelSprite::kNpc, 11);
    ASSERT_NE(elder, nullptr);
    // A flip of 1 mirrors the figure by a negative horizontal scale.
    EXPECT_EQ(elder->getScaleX(), -1.0f);
    EXPECT_EQ(elder->getStandbyName(), "elder");
    MapNpcSprite* guide = item(layer, FDPixelSprite::kNpc, 3);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(layer->getZQCG_NPC(), guide);
    // While its story runs, the NPC with id 3 is drawn at (13, 1) and not at its own (6, 8).
    // Column 13 lies past this map's 10 columns, so the place is not held to the grid. Its depth
    // still comes from its own row, 8 + 2 = 10.
    EXPECT_EQ(guide->getPosition(), layer->getPixelPoint(13, 1) + Point(0, guide->getContentSize().height / 2 - 8));
    EXPECT_EQ(guide->getZOrder(), 10) << "the depth of its own row";
    layer->removeFromParent();

    // Once its story is over it stands on its own cell.
    const std::string tasks[] = {R"({"status":3,"task":{"id":100004}})", R"({"status":1,"task":{"id":100004}})"};
    for (const std::string& task : tasks) {
        main->setMyTask(ActorTaskVO::createWithJsonValue(game_test::parsed(task)));
        layer = buildLayer();
        guide = item(layer, FDPixelSprite::kNpc, 3);
        const bool over = task.find("\"status\":3") != std::string::npos;
        EXPECT_EQ(layer->getZQCG_NPC() == nullptr, over) << task;
        layer->removeFromParent();
    }
    main->setMyTask(nullptr);
    // The taken task is cleared first, so this offered task 100005 is the sole reason for the
    // story to count as over. The controller outlives the layer, so both tasks are reset when
    // done.
    main->setTask(NPCTaskVO::createWithJsonValue(game_test::parsed(R"({"task":{"id":100005}})")));
    EXPECT_EQ(buildLayer()->getZQCG_NPC(), nullptr);
    main->setTask(nullptr);
}

TEST_F(GameLayerContentsTest, TheQuestIconShowsForTheFirstOfferedTaskBeforeATakenOne) {
    struct Case {
        const char* statuses;
        bool shown;
    };
    // Each case starts from a shown icon.
    const Case cases[] = {{"[1,2]", true}, {"[2,1]", true}, {"[1,0]", false}, {"[0]", true}, {"[3]", false}};
    // Turns each digit into a task of its own, so "[1,2]" becomes two tasks with status 1 and 2.
    // Statuses must have one digit: "12" would be read as two tasks. The result is a separate
    // description, not the one the layer was built from.
    auto mapWith = [](const std::string& statuses) {
        std::string tasks;
        for (char status : statuses) {
            if (status >= '0' && status <= '9') {
                tasks += std::string(tasks.empty() ? "" : ",") + R"({"status":)" + status + "}";
            }
        }
        return MapInfoVO::createWithJsonValue(game_test::parsed(
            R"({"mapId":"town","npcs":[{"id":1,"position":"4,4","npc":{"id":11,"acceptableTasks":[)" + tasks +
            "]}}]}"));
    };
    setMapInfo(R"({"mapId":"town","npcs":[{"id":1,"position":"4,4","npc":{"id":11}}]})");
    GameLayer* layer = buildLayer();
    MapNpcSprite* npc = item(layer, FDPixelSprite::kNpc, 11);
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(npc->getStatusSprite(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statuses);
        // Brings the icon back before each case and makes sure of it, so a hidden icon afterwards
        // is the work of the case itself and not left over from the one before.
        layer->doSetNpcStatusSprite(mapWith("[2]"));
        ASSERT_TRUE(npc->getStatusSprite()->isVisible());
        layer->doSetNpcStatusSprite(mapWith(c.statuses));
        EXPECT_EQ(npc->getStatusSprite()->isVisible(), c.shown);
    }
}

TEST_F(GameLayerContentsTest, TheFollowerFollowsTheShownMercenary) {
    setMapInfo(R"({"mapId":"town"})");
    struct Case {
        const char* name;
        int shown;  // the follower before: 0 none, else its mercenary
        int oldId, newId;
        const char* after;  // "" for none
    };
    // The actor owns mercenaries 5 and 7. Id 0 stands for none, and 9 is not in his list, so no
    // follower appears for it.
    const Case cases[] = {
        {"same mercenary", 5, 5, 5, "wolf"},
        {"one added", 0, 0, 5, "wolf"},
        {"one removed", 5, 5, 0, ""},
        {"another one", 5, 5, 7, "bear"},
        {"one not owned", 0, 0, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLeadingActor(std::string(R"(,"showMercenary":)") + std::to_string(c.shown) + R"(,"mercenaries":[)"
                        R"({"id":5,"mercenary":{"monster":{"resource":"wolf","grade":4}}},)"
                        R"({"id":7,"mercenary":{"monster":{"resource":"bear","grade":5}}}])");
        GameLayer* layer = buildLayer();
        MapRoleSprite* leader = layer->getLeadingRole();
        ASSERT_EQ(leader->getMercenary() != nullptr, c.shown != 0);
        // Kept for the comparison after the change. It is compared and not dereferenced, because
        // the follower may be gone by then.
        MapMercenarySprite* before = leader->getMercenary();
        layer->doFollowPlayer(c.oldId, c.newId);
        MapMercenarySprite* follower = leader->getMercenary();
        EXPECT_EQ(follower ? follower->doGetCutMercName() : std::string(), c.after);
        // Going from 5 to 7 has to turn the wolf into a bear on the same sprite. Where there was
        // no follower before or there is none after, there is nothing to compare.
        if (before && follower) { EXPECT_EQ(before, follower) << "the same follower changes its picture"; }
        EXPECT_EQ(listed<MapMercenarySprite>(layer).size(), follower ? 1u : 0u);
        layer->removeFromParent();
    }
}

TEST_F(GameLayerContentsTest, ADialogHidesThePlayersAndABattleEveryFigure) {
    setMapInfo(R"({"mapId":"town","npcs":[{"id":1,"position":"4,4","npc":{"id":11}}]})");
    setPlayers(R"([{"actorId":7,"x":3,"y":3,"actor":{"id":7,"image":"hero",)"
               R"("showMercenary":{"resource":"wolf"}}}])");
    GameLayer* layer = buildLayer();
    auto* other = dynamic_cast<MapRoleSprite*>(layer->getChildByTag(7));
    ASSERT_NE(other, nullptr);
    MapNpcSprite* npc = item(layer, FDPixelSprite::kNpc, 11);

    // The dialog's switch reaches other players and their followers; the NPC and the leading actor
    // stay in view.
    layer->doChangeRoleVisible(false);
    EXPECT_FALSE(other->isVisible());
    EXPECT_FALSE(other->getMercenary()->isVisible());
    EXPECT_TRUE(npc->isVisible());
    EXPECT_TRUE(layer->getLeadingRole()->isVisible());
    layer->doChangeRoleVisible(true);
    EXPECT_TRUE(other->getMercenary()->isVisible());

    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    // The battle's switch hides the NPC and the leading actor as well and also reports to the main
    // interface. The mask picks out the battle's own bit, as hide reasons are kept as bits that
    // can be set together; at the end none may be left.
    layer->doChangeNodeVisible(false);
    EXPECT_FALSE(npc->isVisible());
    EXPECT_FALSE(layer->getLeadingRole()->isVisible());
    EXPECT_EQ(main->getHideReasons() & 2u, 2u);
    layer->doChangeNodeVisible(true);
    EXPECT_TRUE(npc->isVisible());
    EXPECT_EQ(main->getHideReasons(), 0u);

    // Built while a battle view is open, everything stands hidden.
    ZQAI::getAI()->setIsBattleView_Open(true);
    layer->removeFromParent();
    layer = buildLayer();
    EXPECT_FALSE(item(layer, FDPixelSprite::kNpc, 11)->isVisible());
    EXPECT_FALSE(dynamic_cast<MapRoleSprite*>(layer->getChildByTag(7))->getMercenary()->isVisible());

    // Takes the id together with the item type, since ids of different kinds may be equal. It was
    // the map's sole NPC, so no item sprite is left afterwards.
    layer->doRemoveSpriteByBulidList(11, FDPixelSprite::kNpc);
    EXPECT_EQ(item(layer, FDPixelSprite::kNpc, 11), nullptr);
    EXPECT_EQ(testing_support::findAllByClass<MapNpcSprite>(layer).size(), 0u);
}

}  // namespace
