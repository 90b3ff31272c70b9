// High-grade evolution as a player meets it, against the stand-in game server: the
// evolve button of a recipe mercenary on My mercenaries opens the page on the
// right, which shows the world's recipe for Mist (a Thorn, an Ash, two slots of
// Tide Charms, five Sea Pearls; Ash's recipe takes two Thorns), fills
// the equipment slots from the equipment pack, counts the pearls, offers the stock
// in the select list and sends the choice. Each case gives the role its
// mercenaries, charms and pearls at the server and reloads the player.

#include <gtest/gtest.h>
#include <json/value.h>

#include <set>
#include <string>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/VictimVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EvolveHighGradeController.h"
#include "game/controller/EvolveSelectController.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/MyMercenaryController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MultiSelectView.h"
#include "game/view/MyMercenaryViewCell.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "standin/MercenaryScreensFixture.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"

using testing_support::worldCentre;

namespace {

// Handed to the fixture's constructor together with the name "Nerys"; nothing else in these tests
// reads it.
const char* const kClientMac = "02:00:00:00:00:53";
constexpr int kOwnMercenariesTab = 1002;
constexpr int kCharm = 9701;
constexpr int kPearl = 9711;
// hold() compares these two with each pack's "type" at the server. A pack of another type gets
// neither charms nor pearls.
constexpr int kEquipmentPack = 1;
constexpr int kPropertyPack = 2;
// The role's mercenaries: Mist evolves by the world's recipe; the stock holds one
// Thorn and one Ash unless a case says otherwise.
constexpr int kMist = 901;
// The expected texts spell these ids out ("#902", "[ 902, 904 ]"), so a changed number has to be
// changed there too. Tests that need a second Thorn use 903, and 905 stands for an Ash that
// evolves.
constexpr int kThorn = 902;
constexpr int kAsh = 904;

ViewManager* screens() { return ViewManager::getInstance(); }
EvolveHighGradeController* page() { return screens()->getEvolveHighGradeController(); }
// Read from GameData at each call, because hold() installs a new player object there and a pointer
// kept from before would be the old one.
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// Filled by brace lists in member order, so a new member belongs at the end: {kThorn, "thorn"}
// takes the defaults, while {kThorn, "thorn", 3, 10, 1002} has to repeat grade and upNeidan to
// reach articleId.
struct Mercenary {
    int id;
    const char* code;
    int grade = 3;
    // The records used as evolvers pass -1 here; those in the stock keep 10.
    int upNeidan = 10;
    int articleId = 0;  // the piece worn in slot 1, 0 for none
};

// Builds one mercenary in the JSON form shared by the server's state and the session. hold()
// passes status 1 for the party and 2 for the stock. The nested ids are offsets of the mercenary's
// own: 902 gets definition 1902, monster 2902 and worn piece 3902, so a mix-up of the levels shows
// as a wrong number.
Json::Value record(const Mercenary& m, int status) {
    Json::Value r;
    r["id"] = m.id;
    r["status"] = status;
    r["hp"] = 100;
    r["mp"] = 50;
    // A reference into r, as are monster and worn below: what is assigned through them lands in
    // the returned record.
    Json::Value& definition = r["mercenary"];
    definition["id"] = m.id + 1000;
    definition["upNeidan"] = m.upNeidan;
    definition["tag"] = "Guard";
    Json::Value& monster = definition["monster"];
    monster["id"] = m.id + 2000;
    // The id makes the names of two mercenaries of one code differ: "thorn-902" and "thorn-903".
    monster["name"] = std::string(m.code) + "-" + std::to_string(m.id);
    monster["code"] = m.code;
    monster["grade"] = m.grade;
    monster["level"] = 5;
    monster["race"]["id"] = 2;
    Json::Value& worn = r["mountedEquipments"];
    // Makes the member an empty object when nothing is worn; without this line it would stay null.
    worn = Json::Value(Json::objectValue);
    if (m.articleId) {
        // The key "1" is the slot, and articleId tells which article the piece is.
        worn["1"]["id"] = m.id + 3000;
        worn["1"]["articleId"] = m.articleId;
    }
    return r;
}

// The evolver of most cases. Its code "mist" is also what the failure cases look for afterwards to
// prove that nothing evolved.
const Mercenary kMistRecord{kMist, "mist", 4, -1};

class EvolveHighGradeRoadTest : public standin_testing::MercenaryScreensFixture {
protected:
    EvolveHighGradeRoadTest() : MercenaryScreensFixture(kClientMac, "Nerys") {}

public:
    // The party and stock at the server and the party in the session; `charms`
    // Tide Charms in the equipment pack and a stack of `pearls` Sea Pearls (none
    // for 0) in the property pack, the player reloaded from the server.
    void hold(const std::vector<Mercenary>& party, const std::vector<Mercenary>& stock, int charms, int pearls) {
        // The order matters: the server's state is written first, then the player is fetched from
        // it, then the party is put into the session from the same JSON. The stock is not put into
        // the session here; the page asks the server for it. The function returns void because the
        // ASSERT macros need that, and a failed one leaves this function, not the calling test.
        Json::Value taken(Json::arrayValue);
        Json::Value stocked(Json::arrayValue);
        for (const Mercenary& m : party) taken.append(record(m, 1));
        for (const Mercenary& m : stock) stocked.append(record(m, 2));
        server->inspect([&](standin::State& state) {
            standin::Role& r = *state.role(role);
            r.mercenaries = taken;
            r.stockedMercenaries = stocked;
            // getMemberNames() returns a list of its own, here and for the items below, so members
            // can be removed and added while the loop runs.
            for (const std::string& key : r.packs.getMemberNames()) {
                Json::Value& pack = r.packs[key];
                const int type = pack["type"].asInt();
                const char* kind = type == kEquipmentPack ? "equipments" : "properties";
                const int article = type == kEquipmentPack ? kCharm : kPearl;
                // Charms go to the equipment pack and pearls to the property pack; a pack of any
                // other type gets 0 and so no new item.
                const int count = type == kEquipmentPack ? charms : (type == kPropertyPack ? pearls : 0);
                Json::Value& items = pack[kind];
                // Clears what an earlier hold() left of this article, so that cases run in a loop
                // do not add up. Other articles in the pack stay.
                for (const std::string& id : items.getMemberNames()) {
                    if (items[id]["articleId"].asInt() == article) items.removeMember(id);
                }
                // Charms are single pieces, pearls one stack: charms = 3 adds three records
                // without a count, pearls = 7 adds one record with count 7, and pearls = 0 adds
                // none.
                for (int i = 0; i < (type == kEquipmentPack ? count : (count > 0 ? 1 : 0)); ++i) {
                    Json::Value item;
                    // The id comes from the server's state, so tests read charm and stack ids back
                    // from the page or the session instead of writing them as constants.
                    item["id"] = state.nextId();
                    item["actorId"] = role;
                    // The pack's key is its id written as text, and the item carries it as a
                    // number.
                    item["actorPackId"] = std::stoi(key);
                    item["articleId"] = article;
                    if (type == kPropertyPack) item["count"] = count;
                    items[item["id"].asString()] = item;
                }
            }
        });
        // A reply of another type, or none, makes the cast null, and the assertion below stops
        // before the session is touched.
        auto* fresh = dynamic_cast<LeadingActorVO*>(exchangeGame([] { GameService::getInstance()->getLeadingActor(); }));
        ASSERT_NE(fresh, nullptr);
        GameData::getInstance()->updateLeadingActor(fresh);
        actor()->setMercenaries(JsonObject::getJsonArrayWithJsonValues<ActorMercenaryVO>(taken));
    }
    // Tab 1002 of the mercenary screen, then the evolve button of the mercenary
    // of that id.
    void openFor(int mercenaryId) {
        openList();
        tapEvolveOf(mercenaryId);
    }
    void openList() {
        MyTabbar* tabbar = screens()->createTabbar(kTabbarMercenaryManage, kOwnMercenariesTab);
        ASSERT_NE(tabbar, nullptr);
        MyMercenaryController* list = screens()->getMyMercenaryController();
        // The list and the detail are shown side by side under the tab bar. Replies are awaited
        // afterwards because tapEvolveOf() searches the list's rows.
        TMView::getInstance()->showView(tabbar, viewOf(list), viewOf(screens()->getMercenaryDetailController()));
        waitForReplies();
    }
    void tapEvolveOf(int mercenaryId) {
        MyMercenaryController* list = screens()->getMyMercenaryController();
        engine::Array* rows = list->getMercenaries();
        // A missing list skips the loop and ends in the failure below, as an unknown id does.
        for (unsigned i = 0; rows && i < rows->count(); ++i) {
            if (static_cast<ActorMercenaryVO*>(rows->objectAtIndex(i))->getId() != mercenaryId) continue;
            ce::CETableView* table = list->getView()->getTableView();
            // The row is brought to the top and one frame run before its cell is fetched, so that
            // the tap meets a row in view.
            table->scrollCellToTop(i, false);
            step();
            auto* row = dynamic_cast<MyMercenaryViewCell*>(table->cellAtIndex(i));
            ASSERT_NE(row, nullptr);
            tapNode(row->getEvolutionBtn());
            waitForReplies();
            return;
        }
        FAIL() << "no row of mercenary " << mercenaryId;
    }
    GridTileItem* tile(GridTile* grid, int index) { return grid->getTile(index); }
    // Touches that tile and, when the select list opens, picks its first row.
    void chooseFor(GridTile* grid, int index, unsigned row = 0) {
        // Goes the player's whole way: tile, row, confirm button. A test that expects a refusal on
        // the way cannot use it, because it asserts that the list opened and holds something. That
        // check covers row 0; a caller naming a later row has to stock enough candidates of the
        // wanted code.
        tapNode(tile(grid, index));
        stepFrames(30);
        MultiSelectView* select = viewOf(screens()->getEvolveSelectController());
        ASSERT_TRUE(select->getParent()) << "the select list opened";
        ce::CESelTableView* table = select->getSelTableView();
        ASSERT_GT(page()->getSelectMerc()->count(), 0u);
        // Back to the top first, so that the low row numbers used here are in view whatever the
        // list showed before.
        table->scrollToTop(false);
        step();
        tapNode(table->cellAtIndex(row));
        tapNode(select->getSureBtn());
        stepFrames(30);
    }
    // What each tile of the grid holds: a slot's description, or "#id" of the
    // mercenary or piece that fills it.
    std::vector<std::string> slots(engine::Array* entries) const {
        // Tells open from filled by the entry's type. An entry of none of the three types adds
        // nothing, so comparing the whole vector also checks the number of slots. The "#" lets
        // callers recognise a filled slot by its first character.
        std::vector<std::string> shown;
        for (unsigned i = 0; i < entries->count(); ++i) {
            engine::Object* entry = entries->objectAtIndex(i);
            if (auto* open = dynamic_cast<Victim*>(entry)) shown.push_back(open->getVictimDesc());
            if (auto* m = dynamic_cast<ActorMercenaryVO*>(entry)) shown.push_back("#" + std::to_string(m->getId()));
            if (auto* e = dynamic_cast<ActorEquipmentVO*>(entry)) shown.push_back("#" + std::to_string(e->getId()));
        }
        return shown;
    }
    EvolveHighGradeView* view() const { return page()->getView(); }
    // The ids of the role's charms at the server.
    std::vector<int> charmsAtServer() {
        // Reads the server's state afresh on each call, independent of the session, so it shows
        // what a request really changed. A pack without equipments contributes nothing.
        std::vector<int> ids;
        server->inspect([&](standin::State& state) {
            standin::Role& r = *state.role(role);
            for (const std::string& key : r.packs.getMemberNames()) {
                for (const Json::Value& item : r.packs[key]["equipments"]) {
                    if (item["articleId"].asInt() == kCharm) ids.push_back(item["id"].asInt());
                }
            }
        });
        return ids;
    }
};

// ---- the recipe and its slots

TEST_F(EvolveHighGradeRoadTest, TheRecipeShowsItsTargetAndSlotsAndTheMaterialCount) {
    struct Case {
        int charms;
        int pearls;
        const char* count;
        engine::Rgb colour;
        size_t filledCharmSlots;
    };
    const engine::Rgb white{255, 255, 255};
    const Case cases[] = {
        {0, 0, "0/5", white, 0},              // nothing owned: the count keeps its colour
        {1, 3, "3/5", {255, 0, 0}, 1},        // short: red
        {2, 5, "5/5", {0, 255, 0}, 2},        // enough; two charms for two slots of one option
        {3, 9, "9/5", {0, 255, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Replaces party, stock and materials, so each case starts from its own numbers. Thorn and
        // Ash are both in stock to show that the mercenary slots stay open even when candidates
        // exist, whereas charm slots are filled by the page.
        hold({kMistRecord}, {{kThorn, "thorn"}, {kAsh, "ash"}}, c.charms, c.pearls);
        openFor(kMist);
        ASSERT_TRUE(view()->isRunning());
        EXPECT_EQ(view()->getEvolveToNameTL()->getString(), "Tide" + GameUtil::getStars(5));
        EXPECT_TRUE(view()->getEvolveToInf2()->isVisible());
        EXPECT_EQ(view()->getMaterialNameTL()->getString(), "Sea Pearl");
        EXPECT_EQ(view()->getMaterialAmountTL()->getString(), c.count);
        EXPECT_EQ(view()->getMaterialAmountTL()->getColor(), c.colour);
        EXPECT_EQ(slots(page()->getVtmMercs()), (std::vector<std::string>{"Swallow a Thorn", "Swallow an Ash"}));
        // A set, because a piece used for two slots would be counted once: with two charms owned,
        // the same id in both slots gives size 1 where 2 is expected.
        std::set<std::string> charms;
        for (const std::string& s : slots(page()->getVtmEqumt())) {
            if (s[0] == '#') charms.insert(s);
        }
        EXPECT_EQ(charms.size(), c.filledCharmSlots) << "each slot holds a piece of its own";
        if (c.filledCharmSlots > 0) {
            // The literal is split before the 3 because a hex escape takes every hex digit that
            // follows; joined, the 3 would become part of the last escape.
            EXPECT_EQ(tile(view()->getTreasureGT(), 0)->getLabel()->getString(), "\xE2\x98\x85" "3");
            EXPECT_FALSE(tile(view()->getTreasureGT(), 0)->isGray());
        }
        // Charms fill the slots from the first, so with none or one owned the tile at index 1 is
        // still open.
        if (c.filledCharmSlots < 2) {
            EXPECT_TRUE(tile(view()->getTreasureGT(), 1)->isGray()) << "an open slot shows greyed";
            EXPECT_EQ(tile(view()->getTreasureGT(), 1)->getLabel()->getString(), LOC_TEXT("VC_EVOLVEHIGHGRADE_011"));
        }
        // The page is closed and given frames to go, so that the next case opens it anew with the
        // newly held stock.
        TMView::getInstance()->dismiss();
        stepFrames(10);
    }
}

TEST_F(EvolveHighGradeRoadTest, TilesOpenTheArticleDetailOrNameTheSlot) {
    // One charm for two slots gives both kinds of tile at once: index 0 holds the owned piece,
    // index 1 is open.
    hold({kMistRecord}, {{kThorn, "thorn"}}, 1, 5);
    openFor(kMist);
    ArticleDetailController* detail = screens()->getArticleDetailController();
    // The owned charm: its own detail.
    tapNode(tile(view()->getTreasureGT(), 0));
    stepFrames(30);
    ASSERT_TRUE(detail->getView()->getParent());
    EXPECT_EQ(detail->getView()->getLayoutAlign(), DialogView::kAlignLeft);
    // An owned piece reaches the detail as the role's own article; the material further down
    // arrives as a catalogue article through getArticle().
    EXPECT_NE(detail->getActorArticle(), nullptr);
    // The open charm slot: its description only.
    tapNode(tile(view()->getTreasureGT(), 1));
    EXPECT_TRUE(messageShows("Offer a second Tide Charm"));
    // The material: its description and the catalogue article.
    tapNode(tile(view()->getMaterialGT(), 0));
    stepFrames(10);
    EXPECT_TRUE(messageShows("Sea Pearl"));
    ASSERT_NE(detail->getArticle(), nullptr);
    EXPECT_EQ(detail->getArticle()->getId(), kPearl);
}

TEST_F(EvolveHighGradeRoadTest, AMercenaryWithoutRecipeRefusesTouchesUntilOneArrives) {
    // Thorn is the evolver here and the world has no recipe for it. The page still opens, but
    // without a target.
    hold({{kThorn, "thorn", 4, -1}}, {{kAsh, "ash"}}, 0, 0);
    openFor(kThorn);
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_EVOLVEHIGHGRADE_001")));
    EXPECT_EQ(page()->getEvolutionConfig(), nullptr);
    EXPECT_FALSE(view()->getEvolveToInf2()->isVisible());
    // Drops the message of the opening, so that what is checked next was caused by the touch.
    clearMessages();
    tapNode(tile(view()->getSwallowGT(), 0));
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_EVOLVEHIGHGRADE_009")));
    EXPECT_FALSE(viewOf(screens()->getEvolveSelectController())->getParent());
}

// ---- choosing the swallowed mercenaries

TEST_F(EvolveHighGradeRoadTest, TwoSlotsOfOneCodeFillOnlyWhileTheFirstIsOpen) {
    constexpr int kAshEvolver = 905;
    // The stock's order decides the rows of the select list: row 0 is 902, row 1 is 903.
    hold({{kAshEvolver, "ash", 2, -1}}, {{kThorn, "thorn"}, {903, "thorn"}}, 0, 0);
    openFor(kAshEvolver);
    chooseFor(view()->getSwallowGT(), 0);
    EXPECT_EQ(slots(page()->getVtmMercs()), (std::vector<std::string>{"#902", "Swallow a second Thorn"}));
    // The second Thorn slot offers both Thorns; the one chosen goes to the first slot.
    chooseFor(view()->getSwallowGT(), 1, 1);
    // 902 was already in the first slot and is offered again, so picking 903 replaces it there.
    // The second slot stays open although it was the one touched.
    EXPECT_EQ(page()->getSelectMerc()->count(), 2u) << "each Thorn offered once";
    EXPECT_EQ(slots(page()->getVtmMercs()), (std::vector<std::string>{"#903", "Swallow a second Thorn"}));
    clearMessages();
    tapNode(view()->getEvolveBtn());
    EXPECT_TRUE(messageShows("Swallow a second Thorn")) << "the open slot names itself";
    // No request is waiting: the open slot stopped the evolution on the client.
    EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u);
}

TEST_F(EvolveHighGradeRoadTest, CandidatesLeaveOutTheEvolverAndEquippedOnesAreRefused) {
    // A Thorn wearing a grown piece (level 10) is offered but refused.
    hold({kMistRecord}, {{kAsh, "ash"}, {kThorn, "thorn", 3, 10, 1002}}, 2, 5);
    openFor(kMist);
    // Done by hand instead of through chooseFor(), since the tap on the row is meant to be
    // refused.
    tapNode(tile(view()->getSwallowGT(), 0));
    stepFrames(30);
    MultiSelectView* select = viewOf(screens()->getEvolveSelectController());
    ASSERT_TRUE(select->getParent());
    // The stock holds two, but the touched slot asks for a Thorn, so the Ash is not listed.
    ASSERT_EQ(page()->getSelectMerc()->count(), 1u);
    tapNode(select->getSelTableView()->cellAtIndex(0));
    EXPECT_NE(runningScene()->getChildByTag(ce::kAlertTag), nullptr) << "the equipment check speaks";
    // The alert has to go before the confirm button is tapped. Confirming then shows that the
    // refused row was not kept as selected.
    ce::removeAlert();
    tapNode(select->getSureBtn());
    stepFrames(30);
    EXPECT_EQ(slots(page()->getVtmMercs())[0], "Swallow a Thorn") << "nothing was chosen";
}

TEST_F(EvolveHighGradeRoadTest, TheSameMercenaryKeepsThePageAnotherOneRefetches) {
    hold({kMistRecord, {905, "ash", 2, -1}}, {{kThorn, "thorn"}, {kAsh, "ash"}}, 2, 5);
    openFor(kMist);
    chooseFor(view()->getSwallowGT(), 0);
    ASSERT_EQ(slots(page()->getVtmMercs())[0], "#902");
    // Hands over the mercenary the page already shows. The choice made above serves as the marker:
    // a refilled page would show "Swallow a Thorn" again.
    page()->setEvolveMercenary(LeadingActorUtil::getActorMercenaryById(kMist));
    stepFrames(10);
    EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u) << "nothing asked again";
    EXPECT_EQ(slots(page()->getVtmMercs())[0], "#902") << "the choice stays";
    page()->setEvolveMercenary(LeadingActorUtil::getActorMercenaryById(905));
    waitForReplies();
    // Mist's choice of 902 is gone as well: both slots are open under the new recipe.
    EXPECT_EQ(slots(page()->getVtmMercs()), (std::vector<std::string>{"Swallow a Thorn", "Swallow a second Thorn"}))
        << "Ash's own recipe";
    EXPECT_EQ(view()->getEvolveToNameTL()->getString(), "Ember" + GameUtil::getStars(1));
}

// ---- evolving

TEST_F(EvolveHighGradeRoadTest, TheChoiceIsSentAsOneRecord) {
    // Material is a format string for the stack's id: "[ %d ]" becomes a list of one id, while
    // "null" has no placeholder and the extra argument is ignored.
    struct Case {
        const char* what;
        int pearls;
        const char* material;  // the "2" member's ids as the record writes them
    };
    const Case cases[] = {{"pearls owned", 5, "[ %d ]"}, {"no pearls", 0, "null"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold({kMistRecord}, {{kThorn, "thorn"}, {903, "thorn"}, {kAsh, "ash"}}, 2, c.pearls);
        openFor(kMist);
        // Slot 0 takes the first Thorn (902) and slot 1 the Ash (904). The unused 903 in stock
        // shows that the record names the chosen ones, not all candidates.
        for (int slot = 0; slot < 2; ++slot) chooseFor(view()->getSwallowGT(), slot);
        // Builds the record without sending it. It does so even without pearls, so the check for
        // enough material lies elsewhere.
        MercenaryEvolutionVO* sent = page()->makeEvolution();
        ASSERT_NE(sent, nullptr);
        std::vector<int> charms;
        // Cuts off the "#". Both slots must be filled, as hold() arranges with two charms:
        // std::stoi throws on a slot's description.
        for (const std::string& s : slots(page()->getVtmEqumt())) charms.push_back(std::stoi(s.substr(1)));
        ASSERT_EQ(charms.size(), 2u);
        // Stays 0 when the role has no pearls; the "null" case does not print it.
        int stack = 0;
        if (ActorPackVO* pack = LeadingActorUtil::getActorPackByType(kPropertyPack)) {
            for (const auto& entry : *pack->getProperties()) {
                if (static_cast<ActorPropertyVO*>(entry.object)->getArticleId() == kPearl) {
                    stack = static_cast<ActorPropertyVO*>(entry.object)->getId();
                }
            }
        }
        char material[64];
        std::snprintf(material, sizeof material, c.material, stack);
        char expected[512];
        std::snprintf(expected, sizeof expected,
                      "{\n   \"evolverId\" : 901,\n   \"victims\" : {\n      \"1\" : {\n         \"victimIds\" : "
                      "[ 902, 904 ],\n         \"victimType\" : 1\n      },\n      \"2\" : {\n         "
                      "\"victimIds\" : %s,\n         \"victimType\" : 2\n      },\n      \"3\" : {\n         "
                      "\"victimIds\" : [ %d, %d ],\n         \"victimType\" : 3\n      }\n   }\n}\n",
                      material, charms[0], charms[1]);
        // Compared as text, so key order and indentation count too. The groups are numbered by
        // victimType: 1 the mercenaries, 2 the material, 3 the charms.
        EXPECT_EQ(sent->toJsonString(), expected);
        TMView::getInstance()->dismiss();
        stepFrames(10);
    }
}

TEST_F(EvolveHighGradeRoadTest, ShortMaterialStopsBeforeTheRequest) {
    // Three pearls where five are needed, with every slot filled, so the material is the one thing
    // left to object to.
    hold({kMistRecord}, {{kThorn, "thorn"}, {903, "thorn"}, {kAsh, "ash"}}, 2, 3);
    openFor(kMist);
    for (int slot = 0; slot < 2; ++slot) chooseFor(view()->getSwallowGT(), slot);
    clearMessages();
    tapNode(view()->getEvolveBtn());
    EXPECT_TRUE(messageShows(LOC_FORMAT("VC_EVOLVEHIGHGRADE_003", std::string("Sea Pearl"))));
    EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u);
}

TEST_F(EvolveHighGradeRoadTest, EachRefusalShowsItsOwnText) {
    struct Case {
        const char* what;
        int pearls;
        // A plain function pointer: the lambdas below cannot capture and reach the server's state
        // through their argument alone.
        void (*change)(standin::Role&);  // the server's state changed after the page filled
        const char* key;
    };
    // The role without pearls gets a different text (006) than the one with three of five in the
    // test above (003). In the second case index 0 of the stock is the Thorn 902, the one the
    // first slot has chosen.
    const Case cases[] = {
        {"material short", 0, [](standin::Role&) {}, "VC_EVOLVEHIGHGRADE_006"},
        {"a swallowed one went", 5,
         [](standin::Role& r) { r.stockedMercenaries.removeIndex(0, nullptr); }, "VC_EVOLVEHIGHGRADE_002"},
        {"the evolver went", 5, [](standin::Role& r) { r.mercenaries.clear(); }, "VC_EVOLVEHIGHGRADE_001"},
        {"a charm went", 5,
         [](standin::Role& r) {
             for (const std::string& key : r.packs.getMemberNames()) r.packs[key]["equipments"].clear();
         },
         "VC_EVOLVEHIGHGRADE_005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold({kMistRecord}, {{kThorn, "thorn"}, {903, "thorn"}, {kAsh, "ash"}}, 2, c.pearls);
        openFor(kMist);
        for (int slot = 0; slot < 2; ++slot) chooseFor(view()->getSwallowGT(), slot);
        // Must come after the choices: the session still holds the old state, so the page sends a
        // request that the server can no longer fulfil.
        server->inspect([&](standin::State& state) { c.change(*state.role(role)); });
        clearMessages();
        tapNode(view()->getEvolveBtn());
        waitForReplies();
        EXPECT_TRUE(messageShows(LOC_TEXT(c.key)));
        EXPECT_TRUE(view()->getParent()) << "the page stays";
        // The refused evolution has left the session's mercenary as it was.
        EXPECT_EQ(LeadingActorUtil::getActorMercenaryById(kMist)->getMonster()->getCode(), "mist");
        TMView::getInstance()->dismiss();
        stepFrames(10);
    }
}

TEST_F(EvolveHighGradeRoadTest, ATransportFaultOfEachRequestShowsTheAbortedConnectionAndKeepsTheMercenaries) {
    auto held = [this] {
        hold({kMistRecord}, {{kThorn, "thorn"}, {903, "thorn"}, {kAsh, "ash"}}, 2, 5);
    };
    // The list shown, then Mist's evolve button, whose page asks for its recipe and candidates.
    const std::function<void()> listed = [this, held] {
        held();
        openList();
    };
    // Taps without waiting for replies, unlike tapEvolveOf(), so that the fault can be observed
    // from the request on. Row 0 is Mist, the whole party here.
    const std::function<void()> evolveButton = [this] {
        ce::CETableView* table = screens()->getMyMercenaryController()->getView()->getTableView();
        auto* row = dynamic_cast<MyMercenaryViewCell*>(table->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        tapNode(row->getEvolutionBtn());
    };
    // Each entry gives a label, the request to fail, the preparation, the touch that sends the
    // request, what must hold afterwards and the key of the expected text. The last lambda closes
    // the page between entries.
    expectEachTransportFault({
        {"the recipe", "mercenaryEvolutionConfig",
         listed, evolveButton,
         [this] {
             EXPECT_EQ(page()->getEvolutionConfig(), nullptr) << "no recipe";
             tapNode(tile(view()->getSwallowGT(), 0));
             stepFrames(30);
             EXPECT_FALSE(viewOf(screens()->getEvolveSelectController())->getParent()) << "touches refused";
         },
         "S_ABORTED_CONNECTION"},
        {"the candidates on entry", "stockedMercenaries",
         listed, evolveButton,
         [this] {
             // The candidate list may be missing altogether when its request failed; that counts
             // as empty.
             EXPECT_EQ(page()->getSelectMerc() ? page()->getSelectMerc()->count() : 0u, 0u) << "no candidates";
             ASSERT_NE(page()->getEvolveMercenary(), nullptr);
             EXPECT_EQ(page()->getEvolveMercenary()->getId(), kMist) << "the page still shows the evolver";
         },
         "S_ABORTED_CONNECTION"},
        {"the evolution", "evolveHighGradeMercenary",
         [this, held] {
             // The choices belong to the preparation, so the touch that follows sends the
             // evolution with a full page.
             held();
             openFor(kMist);
             for (int slot = 0; slot < 2; ++slot) chooseFor(view()->getSwallowGT(), slot);
         },
         [this] { tapNode(view()->getEvolveBtn()); },
         [this] {
             EXPECT_TRUE(view()->getParent()) << "the page stays";
             EXPECT_EQ(LeadingActorUtil::getActorMercenaryById(kMist)->getMonster()->getCode(), "mist");
             const std::vector<std::string> chosen = slots(page()->getVtmMercs());
             ASSERT_FALSE(chosen.empty());
             EXPECT_EQ(chosen[0], "#902") << "the choice stays";
             // Counted at the server: neither of the two charms has been used up.
             EXPECT_EQ(charmsAtServer().size(), 2u);
         },
         "S_ABORTED_CONNECTION"},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(10);
    });
}

TEST_F(EvolveHighGradeRoadTest, OtherStatusesShowTheOperationFailureAndAnEmptySuccessFails) {
    hold({kMistRecord}, {{kThorn, "thorn"}, {kAsh, "ash"}}, 2, 5);
    openFor(kMist);
    // A refusal without a text of its own shows the status number on the first line and the
    // general failure text below it.
    const std::string refused = "8002\n" + LOC_TEXT("U_GAME_OPERATE_FAIL");
    struct Case {
        const char* what;
        // The handlers are called directly with a made-up reply, so the server takes no part and
        // each status can be tried on the same open page.
        void (EvolveHighGradeController::*handler)(engine::Object*);
        int status;  // -1: no envelope at all
        std::string text;
    };
    const Case cases[] = {
        {"a refused recipe", &EvolveHighGradeController::mercenaryEvolutionConfigResult, 8002, refused},
        {"a refused evolution", &EvolveHighGradeController::onEvolutionResult, 8002, refused},
        {"an evolution without its mercenary", &EvolveHighGradeController::onEvolutionResult, 0,
         LOC_TEXT("VC_EVOLVEHIGHGRADE_007")},
        {"no envelope", &EvolveHighGradeController::onEvolutionResult, -1, LOC_TEXT("VC_EVOLVEHIGHGRADE_007")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        // A negative status leaves the envelope null. With status 0 the envelope exists but
        // carries no mercenary; both end in the same text.
        GameServiceVO* envelope = nullptr;
        if (c.status >= 0) {
            envelope = JsonObject::createEmpty<GameServiceVO>();
            envelope->setStatus(c.status);
        }
        (page()->*c.handler)(envelope);
        stepFrames(2);
        EXPECT_TRUE(messageShows(c.text));
        EXPECT_TRUE(view()->getParent()) << "the page stays";
        EXPECT_EQ(LeadingActorUtil::getActorMercenaryById(kMist)->getMonster()->getCode(), "mist");
    }
}

TEST_F(EvolveHighGradeRoadTest, AnEvolutionFoldsTheReplyInAndCloses) {
    // More than the recipe takes, so that a remainder can be checked: 3 - 2 = 1 charm and 7 - 5 =
    // 2 pearls, with 903 as the Thorn left over.
    hold({kMistRecord}, {{kThorn, "thorn"}, {903, "thorn"}, {kAsh, "ash"}}, 3, 7);
    // Needed for the picture kept below, which is taken once both mercenaries are chosen.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openFor(kMist);
    for (int slot = 0; slot < 2; ++slot) chooseFor(view()->getSwallowGT(), slot);
    stepFrames(5);
    testing_support::keepFrame("evolve-high-grade.png");
    // Noted before the evolution, while the page still holds the charms it will send.
    const std::vector<std::string> charms = slots(page()->getVtmEqumt());
    tapNode(view()->getEvolveBtn());
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_EVOLVEHIGHGRADE_004")));
    EXPECT_FALSE(view()->getParent()) << "the page closed";
    // Found under the old id: the evolution changes the monster, here "mist" to "tide", and the
    // mercenary stays 901.
    ActorMercenaryVO* evolved = LeadingActorUtil::getActorMercenaryById(kMist);
    ASSERT_NE(evolved, nullptr);
    EXPECT_EQ(evolved->getMonster()->getCode(), "tide");
    // The pack: the two charms sent went, the third stays; 5 of the 7 pearls were used.
    ASSERT_EQ(charmsAtServer().size(), 1u);
    // The session's own counts, which must agree with the server after the reply has been folded
    // in.
    EXPECT_EQ(LeadingActorUtil::getEquipmentCountByEquipmentId(kCharm), 1);
    EXPECT_EQ(LeadingActorUtil::getPropertyCountByPropertyId(kPearl, kPropertyPack), 2);
    for (const std::string& sent : charms) EXPECT_NE("#" + std::to_string(charmsAtServer()[0]), sent);
    // My mercenaries reloaded without the swallowed ones; the detail shows the evolved one.
    std::vector<int> ids;
    engine::Array* rows = screens()->getMyMercenaryController()->getMercenaries();
    for (unsigned i = 0; i < rows->count(); ++i) ids.push_back(static_cast<ActorMercenaryVO*>(rows->objectAtIndex(i))->getId());
    // The list shows the party first and then the stock, hence 901 before 903. The swallowed 902
    // and 904 are absent.
    EXPECT_EQ(ids, (std::vector<int>{kMist, 903})) << "the Thorn not chosen stays";
    auto* shown = dynamic_cast<ActorMercenaryVO*>(screens()->getMercenaryDetailController()->getFigure());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getMonster()->getCode(), "tide");
}

}  // namespace
