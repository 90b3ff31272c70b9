// The nearby screens as a player meets them on the game scene: the places page
// (the map's exits, NPCs and monsters; a touch walks there and closes the stack),
// the players page and the social screen's players table, which follow the map's
// position pushes from the stand-in server's long poll while they are shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapPushFixture.h"
#include "game/PictureTestSupport.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "common/extensions/BYGraySprite.h"
#include "game/controller/FightGroupController.h"
#include "game/controller/NearbyActorController.h"
#include "game/controller/NearbyController.h"
#include "game/controller/NearbyNPCController.h"
#include "game/util/ViewManager.h"
#include "game/view/NearbyActorViewItem.h"
#include "game/view/NearbyNPCViewItem.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/PlayerInfoCell.h"
#include "game/view/control/TMView.h"
#include "session/ZQAI.h"
#include "support/Frames.h"

using engine::Point;
using engine::Size;
using map_testing::MapPushFixture;

namespace {

constexpr const char* kMapTopic = "map.town";
// The order matters: pointColour and the exit table of the drawing test use the index into this
// list, where 0 is tt_point_001.png.
const char* const kPictures[] = {"tt_point_001.png", "tt_point_002.png", "tt_point_003.png", "tt_point_004.png"};

// Builds the actor part of a position. The name goes into the JSON as it is, so it must not
// contain quotes or backslashes.
std::string player(int id, const std::string& name, int level) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","level":)" + std::to_string(level) +
           R"(,"image":"hero","profession":{"id":1,"name":"Mage"}})";
}
// Action 1 is an enter, 2 a move and 3 a leave. The level is 10 plus the id, so a row tells which
// player it shows: id 20 reads as level 30, id 32 as level 42.
std::string position(int id, const std::string& name, int action = 1) {
    return R"({"actorId":)" + std::to_string(id) + R"(,"action":)" + std::to_string(action) +
           R"(,"x":3,"y":3,"actor":)" + player(id, name, 10 + id) + "}";
}
// Ids run on from firstId, so Ann and Bo become 20 and 21. Starting at 20 keeps them apart from id
// 1, the leading actor, whom the lists leave out. No names give an empty array.
std::string positions(const std::vector<std::string>& names, int firstId = 20) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        list += (i ? "," : "") + position(firstId + static_cast<int>(i), names[i]);
    }
    return "[" + list + "]";
}

// The open helpers put a page on the shared view stack and return its controller; the reading
// helpers turn what that controller lists into plain strings, so a test compares whole lists,
// order included.
class NearbyScreensTest : public MapPushFixture {
protected:
    // The frames have to be in the cache before a page is opened, since its tiles are built from
    // them by name.
    void SetUp() override {
        MapPushFixture::SetUp();
        testing_support::addScreenFrames();
        testing_support::addFrame("item_bg_005_normal.png", 178, 42);
        testing_support::addFrame("item_bg_005_hl.png", 178, 42);
        testing_support::addFrame("tile_bg_001.png", 36, 36);
        for (const char* picture : kPictures) testing_support::addFrame(picture, 30, 30);
        // The formats are chosen to be easy to check: a map name and cell read as Town at 5,7 and
        // a count as 3 players. The file has to be written before init is called below, or these
        // texts would not be loaded.
        writeFile("data/LANGUAGE_sc", R"({"VC_NEARBYNPC_001": "%s at %.0f,%.0f", "V_NEARBYACTOR_001": "%d players",)"
                                      R"("S_LEVEL": "lv"})");
        GameLocalize::getInstance()->init();
    }
    // The view stack and the controllers are shared between tests. The stack is emptied first,
    // then the controllers are dropped, and only then does the base fixture take down what they
    // stood on.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        ViewManager::getInstance()->purgeControllers(false);
        MapPushFixture::TearDown();
    }

    static ViewManager* screens() { return ViewManager::getInstance(); }

    // Tab 1001 of the nearby bar is the places page, 1002 the players page. Two frames let the
    // page appear before a test reads or touches it.
    NearbyNPCController* openPlaces() {
        NearbyNPCController* places = screens()->getNearbyNPCController();
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarNearby, 1001), viewOf(places));
        stepFrames(2);
        return places;
    }
    NearbyActorController* openPlayers() {
        NearbyActorController* players = screens()->getNearbyActorController();
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarNearby, 1002), viewOf(players));
        stepFrames(2);
        return players;
    }
    // The social bar shows two views together, the fight group beside the table, so both are
    // handed to the stack.
    NearbyController* openTable() {
        NearbyController* table = screens()->getNearbyController();
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarSocial, 1001),
                                        viewOf(screens()->getFightGroupController()), viewOf(table));
        stepFrames(2);
        return table;
    }

    // "type name picture" of each listed place.
    static std::vector<std::string> places(NearbyNPCController* screen) {
        std::vector<std::string> shown;
        for (engine::Object* entry : *screen->getNearbyItem()) {
            auto* item = static_cast<NearbyNPCViewItem*>(entry);
            // Stays as it is when the tile's sprite shows none of the four exit pictures, as for
            // NPCs and monsters.
            std::string picture = "other";
            for (const char* name : kPictures) {
                engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
                BYGraySprite* content = item->getSpiritItem()->getContentSprite();
                // A sprite does not tell its picture's name, so the frame it displays is compared
                // with each of the four in the cache. A tile without content keeps the default.
                if (content && content->isFrameDisplayed(frame)) picture = name;
            }
            shown.push_back(std::to_string(item->getItemType()) + " " + item->getNpcNameTL()->getString() + " " +
                            picture);
        }
        return shown;
    }
    // "name level profession" of each listed player.
    static std::vector<std::string> players(NearbyActorController* screen) {
        std::vector<std::string> shown;
        for (engine::Object* entry : *screen->getActorItem()) {
            auto* item = static_cast<NearbyActorViewItem*>(entry);
            shown.push_back(item->getNameTL()->getString() + " " + item->getLevelTL()->getString() + " " +
                            item->getProfeTL()->getString());
        }
        return shown;
    }
    static std::vector<std::string> rows(NearbyController* screen) {
        std::vector<std::string> shown;
        ce::CETableView* table = viewOf(screen)->getTableView();
        for (unsigned i = 0; i < table->numberOfCells(); ++i) {
            // Asks the data source for every index instead of reading the cells on screen, so rows
            // scrolled out of view count too. A cell of another class is left out.
            auto* row = dynamic_cast<PlayerInfoCell*>(screen->tableCellAtIndex(table, i));
            if (row) shown.push_back(row->getNameTL()->getString() + " " + row->getLevelTL()->getString());
        }
        return shown;
    }
    // The scroll view's inner node, whose children are the tiles. Its child count shows whether
    // the tiles drawn agree with the controller's list.
    static engine::Node* grid(NearbyGridView* view) { return view->getScrollView()->getNode(); }

    bool optionMenuShows() const {
        return testing_support::findByClass<ce::CEOptionPrompt>(runningScene()) != nullptr;
    }
};

// ---- the places page

TEST_F(NearbyScreensTest, ThePlacesListTheOpenMapsExitsTheNpcsOutsideAndTheMonstersShown) {
    // The link ids differ from the types on purpose, so a picture chosen by id would fail. Types 1
    // to 5 give pictures 002, 003, 004, 001 and 003; types 2 and 5 share one.
    const std::string links = R"("links":[{"id":1,"name":"Two","type":2},{"id":2,"name":"Three","type":3},)"
                              R"({"id":3,"name":"Four","type":4},{"id":4,"name":"Five","type":5},)"
                              R"({"id":5,"name":"One","type":1}])";
    // The first NPC stands at a map cell and is listed; the second has a building as its position
    // and is not.
    const std::string npcs = R"("npcs":[{"id":1,"position":"3,4","npc":{"id":201,"mapName":"Smith"}},)"
                             R"({"id":2,"position":"bld_inn,1","npc":{"id":202,"mapName":"Host"}}])";
    // A monster group needs both a location and the small map flag. Nowhere lacks the first and
    // Hidden the second, so only Wolves remains.
    const std::string monsters =
        R"("monsters":[{"id":1,"name":"Wolves","location":"5,6","displayOnSmallMap":true,"monsters":[{"id":9}]},)"
        R"({"id":2,"name":"Nowhere","location":"","displayOnSmallMap":true,"monsters":[{"id":9}]},)"
        R"({"id":3,"name":"Hidden","location":"6,6","displayOnSmallMap":false,"monsters":[{"id":9}]}])";
    struct Case {
        const char* what;
        std::string map;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"an empty map: closed, NPCs only in buildings, no monster shown",
         R"({"name":"Town","open":false,)" + links +
             R"(,"npcs":[{"id":2,"position":"bld_inn,1","npc":{"id":202,"mapName":"Host"}}],)"
             R"("monsters":[{"id":2,"name":"Nowhere","location":"","displayOnSmallMap":true}]})",
         {}},
        {"an open map: exits by type, the NPC outside, the monster shown",
         R"({"name":"Town","open":true,)" + links + "," + npcs + "," + monsters + "}",
         {"1 Two tt_point_003.png", "1 Three tt_point_004.png", "1 Four tt_point_001.png", "1 Five tt_point_003.png",
          "1 One tt_point_002.png", "2 Smith other", "3 Wolves other"}},
        {"a closed map lists no exit",
         R"({"name":"Town","open":false,)" + links + "," + npcs + "}",
         {"2 Smith other"}},
    };
    // One scene serves all rows: the map description is changed under it, and opening the page
    // again has to rebuild the list from the new description.
    startScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMapInfo(c.map);
        NearbyNPCController* screen = openPlaces();
        EXPECT_EQ(places(screen), c.shown);
        // Compares the tiles in the grid with the expected count, so tiles left over from the row
        // before would show even if the list itself were right.
        EXPECT_EQ(grid(viewOf(screen))->getChildrenCount(), c.shown.size());
        TMView::getInstance()->dismiss();
        // A frame after closing lets the page leave before the next row opens it again.
        stepFrames(1);
    }
}

TEST_F(NearbyScreensTest, TouchingAPlaceWalksThereStopsAutoPlayAndClosesTheStack) {
    setMapInfo(R"({"mapId":"town","baseMapId":"town","name":"Town","open":true,)"
               R"("links":[{"id":4,"name":"Gate","type":1,"sourceX":8,"sourceY":9}],)"
               R"("npcs":[{"id":1,"position":"6,8","npc":{"id":201,"mapName":"Smith"}}],)"
               R"("monsters":[{"id":3,"name":"Wolves","location":"7,3","displayOnSmallMap":true,)"
               R"("monsters":[{"id":9}]}]})");
    struct Case {
        const char* what;
        unsigned index;
    };
    // The index follows the page's order of exits, then NPCs, then monsters. With one of each on
    // this map they are 0, 1 and 2.
    const Case cases[] = {{"the exit", 0}, {"the NPC", 1}, {"the monster", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene each time: what waits at the end of the walk is not this page's.
        startScene();
        NearbyNPCController* screen = openPlaces();
        // Asserted before the index is used, so a missing entry ends the row instead of reading
        // past the list.
        ASSERT_EQ(screen->getNearbyItem()->count(), 3u);
        // Auto-play is started only so that the touch has something to stop. Its own target, 2,10,
        // is the cell of none of the three places.
        ZQAI::getAI()->ai_doStartByCode("position:2,10|chat");
        ASSERT_TRUE(ZQAI::getAI()->getIsAIStart());
        // Taps the centre of the tile in world coordinates, so the touch goes through the real
        // input path and not through a direct call of the handler.
        tap(testing_support::worldCentre(static_cast<engine::Node*>(screen->getNearbyItem()->objectAtIndex(c.index))));
        stepFrames(2);
        EXPECT_EQ(TMView::getInstance()->getStack()->count(), 0u) << "the stack closed";
        EXPECT_FALSE(ZQAI::getAI()->getIsAIStart()) << "auto-play stopped";
        EXPECT_TRUE(hero()->isWalking()) << "the leading actor walks there";
    }
}

TEST_F(NearbyScreensTest, TheHeaderShowsTheMapAndFollowsTheLeadingActorsCell) {
    setMapInfo(R"({"mapId":"town","baseMapId":"town","name":"Town","open":true})");
    startScene();
    NearbyNPCController* screen = openPlaces();
    // The start cell is read from the layer and not written down, so the expected text follows
    // whatever cell the map starts on.
    const Point start = layer()->getCurrentStartPoint();
    EXPECT_EQ(viewOf(screen)->getInfoTL()->getString(),
              "Town at " + std::to_string(static_cast<int>(start.x)) + "," + std::to_string(static_cast<int>(start.y)));
    TMView::getInstance()->dismiss();
    tapCell(4, 6);
    ASSERT_TRUE(walkEnds());
    // The same controller is shown again, so the pointer taken at the first opening stays good and
    // its header must now have been refreshed.
    openPlaces();
    const Point walked = layer()->getCurrentStartPoint();
    // Without a real change of cell the comparison below would pass even if the header had kept
    // its old text.
    ASSERT_NE(walked, start);
    EXPECT_EQ(viewOf(screen)->getInfoTL()->getString(), "Town at " + std::to_string(static_cast<int>(walked.x)) + "," +
                                                            std::to_string(static_cast<int>(walked.y)))
        << "the next entry after a walk";
    // Reports a step to the layer directly, with no walk. The second point is the new cell, and
    // the header has to follow at once because the page is on screen.
    layer()->roleDelegate_doSetRoleStartPoint(Point(), Point(5, 7));
    EXPECT_EQ(viewOf(screen)->getInfoTL()->getString(), "Town at 5,7") << "a step while shown";
    TMView::getInstance()->dismiss();
    // A hidden page does not follow steps, so the text still reads 5,7 although the actor has
    // moved on to 6,8. Opening the page again is what brings it up to date.
    layer()->roleDelegate_doSetRoleStartPoint(Point(), Point(6, 8));
    EXPECT_EQ(viewOf(screen)->getInfoTL()->getString(), "Town at 5,7") << "a step while hidden";
}

// ---- the players page and table

TEST_F(NearbyScreensTest, ThePlayersGridHasTwoColumnsRowsFromTheTopAndNoLeadingActor) {
    // Rows are 45 high above a bottom margin of 3, so the height is 3 plus 45 for each row: 48 for
    // one row, 93 for two. The origin is at the bottom, which is why the first row has the larger
    // y.
    struct Case {
        const char* what;
        std::string list;
        std::vector<Point> at;  // items 0.. by their position
        float height;
    };
    // With three players there are two rows: items 0 and 1 at y 48, item 2 below them at y 3. The
    // last case sends two positions but lists one, since id 1 is the leading actor.
    const Case cases[] = {
        {"one player", positions({"Ann"}), {Point(0, 3)}, 48},
        {"three players: 0 and 1, then 2 on the left", positions({"Ann", "Bo", "Cy"}),
         {Point(0, 48), Point(376, 48), Point(0, 3)}, 93},
        {"the leading actor is left out", "[" + position(1, "Me") + "," + position(20, "Ann") + "]", {Point(0, 3)}, 48},
    };
    startScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayers(c.list);
        NearbyActorController* screen = openPlayers();
        engine::Node* menu = grid(viewOf(screen));
        EXPECT_EQ(menu->getContentSize(), Size(376, c.height));
        ASSERT_EQ(screen->getActorItem()->count(), c.at.size());
        for (unsigned i = 0; i < c.at.size(); ++i) {
            auto* item = static_cast<engine::Node*>(screen->getActorItem()->objectAtIndex(i));
            EXPECT_EQ(item->getPosition(), c.at[i]) << "item " << i;
            // The left column hangs from its left edge at x 0, the right one from its right edge
            // at x 376, so the anchor's x is 0 for even and 1 for odd items.
            EXPECT_EQ(item->getAnchorPoint(), Point(static_cast<float>(i % 2), 0)) << "item " << i;
        }
        // Ann has id 20 in all three cases and hence level 30. In the last case this also shows
        // that it was the leading actor who was dropped.
        EXPECT_EQ(players(screen).front(), "Ann 30 lv Mage");
        // The header counts the players listed, not the positions received, so the last case reads
        // 1 players.
        EXPECT_EQ(viewOf(screen)->getProfeTL()->getString(), std::to_string(c.at.size()) + " players");
        TMView::getInstance()->dismiss();
        stepFrames(1);
    }
}

TEST_F(NearbyScreensTest, PositionPushesChangeTheShownListsOnly) {
    setPlayers(positions({"Ann"}));
    startScene();
    follow();
    NearbyActorController* grid = openPlayers();
    // The steps build on each other: the page stays open, and each push acts on the list the step
    // before left. Changing their order changes what they prove.
    struct Step {
        const char* what;
        std::string push;
        std::vector<std::string> shown;
    };
    const Step steps[] = {
        {"an enter adds", position(30, "Bo"), {"Ann", "Bo"}},
        {"a second enter adds nothing", position(30, "Bo"), {"Ann", "Bo"}},
        {"a move changes nothing", position(30, "Bo", 2), {"Ann", "Bo"}},
        {"a leave of one not listed changes nothing", position(31, "Cy", 3), {"Ann", "Bo"}},
        {"the leading actor is never listed", position(1, "Me"), {"Ann", "Bo"}},
        {"a leave removes", position(20, "Ann", 3), {"Bo"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        push(kMapTopic, step.push);
        std::vector<std::string> names;
        // Keeps the text up to the first blank, so only the name is compared. This works as long
        // as the names used here are single words.
        for (const std::string& shown : players(grid)) names.push_back(shown.substr(0, shown.find(' ')));
        EXPECT_EQ(names, step.shown);
        // Written with this because the local variable grid hides the helper of the same name.
        EXPECT_EQ(this->grid(viewOf(grid))->getChildrenCount(), step.shown.size());
    }
    // The table on the social screen follows the same way.
    TMView::getInstance()->dismiss();
    // Opened only now, the table is built from the players the hub holds after the pushes above,
    // which leaves Bo alone, id 30 at level 40.
    NearbyController* table = openTable();
    EXPECT_EQ(rows(table), std::vector<std::string>{"Bo 40 lv"});
    push(kMapTopic, position(32, "Di"));
    // The same enter sent twice must give one row, as in the grid.
    push(kMapTopic, position(32, "Di"));
    EXPECT_EQ(rows(table), (std::vector<std::string>{"Bo 40 lv", "Di 42 lv"}));
    // A leave for a player who was never listed must not remove anyone else.
    push(kMapTopic, position(33, "Ed", 3));
    EXPECT_EQ(rows(table).size(), 2u);
    push(kMapTopic, position(30, "Bo", 3));
    EXPECT_EQ(rows(table), std::vector<std::string>{"Di 42 lv"});
    // Hidden, neither list changes; the next entry rebuilds from the hub.
    TMView::getInstance()->dismiss();
    // Both screens are off the stack when Fa enters. The table keeps its one row, Di, and the grid
    // keeps Bo, who has even left the map by now.
    push(kMapTopic, position(34, "Fa"));
    EXPECT_EQ(table->getActorItem()->count(), 1u);
    EXPECT_EQ(grid->getActorItem()->count(), 1u);
    openTable();
    EXPECT_EQ(rows(table), (std::vector<std::string>{"Di 42 lv", "Fa 44 lv"}));
}

TEST_F(NearbyScreensTest, APushBuildsNoHiddenScreen) {
    startScene();
    follow();
    push(kMapTopic, position(30, "Bo"));
    // The cached getters are asked because they only report what already exists. Null after a push
    // means that the push was handled without creating either screen.
    EXPECT_EQ(screens()->cachedNearbyActorController(), nullptr);
    EXPECT_EQ(screens()->cachedNearbyController(), nullptr);
}

// The offset is kept relative to the top of the list, not as an absolute number, since the content
// grows upwards when a row is added.
TEST_F(NearbyScreensTest, ThePlayersGridKeepsItsScrollOffsetWhenAPushLaysItOutAgain) {
    // Twelve players, ids 20 to 31, fill six rows, enough to scroll. The two pushes use ids 40 and
    // 41 so that both are new.
    setPlayers(positions({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
    startScene();
    follow();
    NearbyActorController* screen = openPlayers();
    ce::CENodeScrollView* scroll = viewOf(screen)->getScrollView();
    // The smallest offset shows the top of the list, so adding 50 scrolls down a little more than
    // one row.
    const float top = scroll->minContainerOffset().y;
    scroll->setContentOffset(Point(0, top + 50));
    push(kMapTopic, position(40, "M"));
    push(kMapTopic, position(41, "N"));
    // Fourteen players make seven rows: 3 plus 7 times 45 is 318, the same as six rows of 45 above
    // a last one of 48.
    EXPECT_EQ(scroll->getNode()->getContentSize().height, 6 * 45 + 48);
    // Compared with the minimum after the growth. An offset left unchanged would now lie 95 from
    // the top instead of 50, and the list would jump by a row.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, scroll->minContainerOffset().y + 50) << "the same line on top";
}

TEST_F(NearbyScreensTest, TouchingAPlayerOpensTheRoleOptionMenu) {
    setPlayers(positions({"Ann", "Bo"}));
    startScene();
    NearbyActorController* grid = openPlayers();
    tap(testing_support::worldCentre(static_cast<engine::Node*>(grid->getActorItem()->objectAtIndex(1))));
    stepFrames(1);
    EXPECT_TRUE(optionMenuShows()) << "from the grid";
    TMView::getInstance()->dismiss();
    // Closing the page does not count on the option menu going with it. A menu left over from the
    // grid would make the second check pass without any touch on the table.
    if (auto* menu = testing_support::findByClass<ce::CEOptionPrompt>(runningScene())) menu->removeFromParent();
    NearbyController* table = openTable();
    ce::CETableView* rowsOf = viewOf(table)->getTableView();
    tap(testing_support::worldCentre(rowsOf->cellAtIndex(0)));
    stepFrames(1);
    EXPECT_TRUE(optionMenuShows()) << "from the table";
}

// ---- the pages drawn

using engine::Rgba;
using picture_test::picture;

// Runs the same fixture with real drawing and puts plain coloured pictures in place of the frames,
// so that a pixel of the shot tells which picture was drawn.
class NearbyPictureTest : public picture_test::Drawing<NearbyScreensTest> {
protected:
    // The base set-up comes first because it registers frames under some of the same names; the
    // pictures given here have to be the ones in place when the pages open.
    void SetUp() override {
        Drawing::SetUp();
        frame("bg_rect_001_9scale.png", picture(30, 30, Rgba(40, 34, 30, 255), Rgba(120, 100, 70, 255), 2));
        frame("item_bg_005_normal.png", picture(178, 42, Rgba(60, 52, 44, 255), Rgba(100, 90, 70, 255), 1));
        // Fill and border share one colour, so the sampled pixel does not depend on hitting the
        // inside of the picture exactly.
        for (int i = 0; i < 4; ++i) frame(kPictures[i], picture(30, 30, pointColour(i), pointColour(i), 1));
    }
    // Thirty frames let the page settle before the shot is taken. The pixels are returned for
    // checks, and a caller may ignore them.
    testing_support::PngPixels keep(const std::string& name) {
        stepFrames(30);
        return shot(name + ".png");
    }
    // The colour each link picture is drawn in.
    static Rgba pointColour(int i) {
        // In the order of kPictures, with four clearly different colours, so a wrong picture
        // cannot pass for the right one.
        const Rgba points[] = {Rgba(200, 60, 60, 255), Rgba(60, 200, 60, 255), Rgba(60, 60, 200, 255),
                               Rgba(200, 200, 60, 255)};
        return points[i];
    }
};

TEST_F(NearbyPictureTest, TheNearbyPagesDraw) {
    setMapInfo(R"({"mapId":"town","baseMapId":"town","name":"Town","open":true,)"
               R"("links":[{"id":1,"name":"East gate","type":2},{"id":2,"name":"Cave","type":3},)"
               R"({"id":3,"name":"Harbour","type":4},{"id":4,"name":"Old road","type":1}],)"
               R"("npcs":[{"id":1,"position":"3,4","npc":{"id":201,"mapName":"Smith"}}],)"
               R"("monsters":[{"id":1,"name":"Wolves","location":"5,6","displayOnSmallMap":true,)"
               R"("monsters":[{"id":9}]}]})");
    setPlayers(positions({"Ann", "Bo", "Cy"}));
    startScene();
    NearbyNPCController* placesPage = openPlaces();
    const testing_support::PngPixels placesShot = keep("nearby_places");
    // Each exit's picture by its link type, drawn where its tile stands: the east
    // gate (2), the cave (3), the harbour (4), the old road (1).
    const int pictureOfExit[] = {2, 3, 0, 1};
    // Counts the exits met so far and picks the expected picture. The numbers above are indexes
    // from 0, so the cave of type 3 expects index 3, tt_point_004.png, and the harbour of type 4
    // index 0.
    unsigned exit = 0;
    for (engine::Object* entry : *placesPage->getNearbyItem()) {
        auto* item = static_cast<NearbyNPCViewItem*>(entry);
        // Only exits have type 1 here. The NPC and the monster group carry none of the four
        // pictures and must not use up an entry of the table.
        if (item->getItemType() != 1) continue;
        SCOPED_TRACE(item->getNpcNameTL()->getString());
        // Keeps the index inside the four expected entries if the page should list more exits than
        // the map has.
        ASSERT_LT(exit, 4u);
        const Rgba colour = pointColour(pictureOfExit[exit++]);
        // The sprite's centre is taken in world coordinates and looked up in the shot by design
        // position, so the check also fails if the tile is drawn somewhere else.
        EXPECT_EQ(picture_test::atDesign(placesShot,
                                         testing_support::worldCentre(item->getSpiritItem()->getContentSprite())),
                  colour);
    }
    // Without this count a page that lists no exit would pass, since the loop would have compared
    // nothing.
    EXPECT_EQ(exit, 4u);
    TMView::getInstance()->dismiss();
    NearbyActorController* playersPage = openPlayers();
    keep("nearby_players");
    // Three boxes are needed for the comparison below to mean anything; with none or one there is
    // no pair to compare.
    ASSERT_EQ(playersPage->getActorItem()->count(), 3u);
    // The players' items stand apart: no two overlap.
    std::vector<engine::Rect> boxes;
    for (engine::Object* entry : *playersPage->getActorItem()) {
        boxes.push_back(picture_test::worldBox(static_cast<NearbyActorViewItem*>(entry)));
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a box with itself: for three players 0
        // and 1, 0 and 2, 1 and 2.
        for (size_t k = i + 1; k < boxes.size(); ++k) {
            // Two boxes are apart when one ends before the other begins on either axis. Edges that
            // just touch count as apart, so tiles may be packed without a gap.
            const bool apart = boxes[i].getMaxX() <= boxes[k].getMinX() || boxes[k].getMaxX() <= boxes[i].getMinX() ||
                               boxes[i].getMaxY() <= boxes[k].getMinY() || boxes[k].getMaxY() <= boxes[i].getMinY();
            EXPECT_TRUE(apart) << i << " and " << k;
        }
    }
    TMView::getInstance()->dismiss();
    openTable();
    // The table is only drawn and kept as a picture; its contents are checked in
    // PositionPushesChangeTheShownListsOnly.
    keep("nearby_table");
}

}  // namespace
