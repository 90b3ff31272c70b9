// The article and character actions of the character screen as the other screens
// call them, against the stand-in game server: a new role given the world's role
// actions kit (worn and packed items, a bank, a mercenary, titles, chests, a
// treasure map, rename cards). Each action's effect on the server's role and on
// the client's held leading actor, and the texts it shows; the actions whose slot
// or item is missing send nothing; replies act on the records they were sent for.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Title.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/menu/Menu.h"
#include "engine/control/EditBox.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/TrumpController.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/RIControl.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "game/view/control/TabbarHandler.h"
#include "game/util/GameUtil.h"
#include "game/view/control/MyTabbar.h"
#include "game/controller/MercenaryFeatureController.h"
#include "game/controller/RoleExtInfoController.h"
#include "game/controller/RolePackController.h"
#include "game/view/control/ItemLabel.h"
#include "Models/model/Profession.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "support/PngFiles.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;

namespace {

// Calls the client's controllers as a screen would and then compares the actor the client holds,
// the role on the server and the message on screen. A test calls an action, waits until no request
// is out, and looks the records up again by article id, because a reply may have replaced them.
// The rows of a table share one role, so later ones often build on what earlier ones left. The
// second fixture opens the character tab on top of the same setup and works it by touch.
const char* const kClientMac = "02:00:00:00:00:71";
// Articles of the world (gamedb.json) and of its role actions kit (roleactions.json).
constexpr int kIronSword = 1001;     // slot 1, returns 150
constexpr int kSteelSword = 1002;    // slot 1
constexpr int kTalismanI = 1201;     // slot 10 (11 to 14)
constexpr int kTalismanII = 1202;
constexpr int kIronOre = 501;        // returns 20; stacks of 5 and 3 in the kit
constexpr int kRedPotion = 2001;
constexpr int kBluePotion = 2002;
constexpr int kTreasureMap = 2010;
constexpr int kMysteryChest = 2020;  // costs 5 gold
constexpr int kSealedChest = 2021;   // costs 40 gold
constexpr int kRenameCard = 2030;
constexpr int kAldric = 101;

ViewManager* screens() { return ViewManager::getInstance(); }
RoleInfoController* roleInfo() { return screens()->getRoleInfoController(); }
// Looked up at each use, because the held actor can be replaced by a new object, as SetUp does.
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
// The number is a pack type: 1 is the backpack and 5 the bank, and the tests use 2 for the
// storehouse.
ActorPackVO* backpack() { return LeadingActorUtil::getActorPackByType(1); }
ActorPackVO* bank() { return LeadingActorUtil::getActorPackByType(5); }

// Goes through a pack's equipment and then its properties and returns the first record of the
// article that is a T, or null. A negative count takes a stack of any size; another count asks for
// exactly that many pieces, which tells the ore stacks of 5 and 3 apart. A pointer kept across a
// reply may be out of date.
template <class T>
T* ownedIn(ActorPackVO* pack, int articleId, int count = -1) {
    if (!pack) return nullptr;
    for (engine::Dictionary* items : {pack->getEquipments(), pack->getProperties()}) {
        if (!items) continue;
        for (const auto& entry : *items) {
            auto* item = dynamic_cast<T*>(entry.object);
            if (!item || item->getArticleId() != articleId) continue;
            auto* stack = dynamic_cast<ActorPropertyVO*>(entry.object);
            // Equipment is no ActorPropertyVO, so with a count given it does not match.
            if (count < 0 || (stack && stack->getCount() == count)) return item;
        }
    }
    return nullptr;
}
ActorEquipmentVO* packedEquipment(int articleId) { return ownedIn<ActorEquipmentVO>(backpack(), articleId); }
// The count picks a stack and doubles as a check: asking for 4 red potions gives null unless a
// stack of exactly 4 is there.
ActorPropertyVO* packedProperty(int articleId, int count = -1) {
    return ownedIn<ActorPropertyVO>(backpack(), articleId, count);
}
// Counts records and not pieces: the ore stacks of 5 and 3 count as 2, and the merged stack of 8
// as 1.
unsigned countOf(int articleId) {
    unsigned n = 0;
    ActorPackVO* pack = backpack();
    for (engine::Dictionary* items : {pack->getEquipments(), pack->getProperties()}) {
        for (const auto& entry : *items) {
            auto* item = dynamic_cast<ActorArticleVO*>(entry.object);
            if (item && item->getArticleId() == articleId) ++n;
        }
    }
    return n;
}
// Worn pieces are keyed by the slot number as text. Null stands alike for a missing figure, a
// figure without worn equipment and an empty slot.
ActorEquipmentVO* wornAt(FigureVO* figure, int slot) {
    engine::Dictionary* worn = figure ? figure->getMountedEquipments() : nullptr;
    return worn ? dynamic_cast<ActorEquipmentVO*>(worn->objectForKey(std::to_string(slot))) : nullptr;
}
// The first mercenary of the actor, or null when there is none.
ActorMercenaryVO* mercenary() {
    engine::Array* mercenaries = actor()->getMercenaries();
    return mercenaries && mercenaries->count() ? dynamic_cast<ActorMercenaryVO*>(mercenaries->objectAtIndex(0))
                                               : nullptr;
}
// Looks for the text as a part of what is on screen, so a message that lingers from an earlier
// action still matches; the loops step frames between their rows for that reason.
bool shows(const std::string& key) {
    return testing_support::shownMessage().find(LOC_TEXT(key)) != std::string::npos;
}

class RoleActionsRoadTest : public ClientRoadFixture {
protected:
    // The order matters: the role must exist before the server can change it, and the gold and the
    // kit must be given before the actor is fetched, because changes on the server do not touch
    // the actor the client holds.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        // The world's local game database: the definitions of the kit's articles.
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Mira");
        // 0 means that entering failed; serverRole finds the role by this id, so nothing below
        // could work without it.
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        // The amount the tests count from, such as the 95 left after a chest that costs 5.
        serverRole([](standin::Role& r) { r.gold = 100; });
        server->inspect([this](standin::State& state) { standin::giveRoleActionsKit(state, *state.role(role)); });
        // Asks for the whole actor again, since the one received on entering knows nothing of the
        // kit.
        auto* fresh = dynamic_cast<LeadingActorVO*>(exchangeGame([] { GameService::getInstance()->getLeadingActor(); }));
        ASSERT_NE(fresh, nullptr);
        GameData::getInstance()->updateLeadingActor(fresh);
        // The tests use the pack and the mercenary without asking whether they are there, so a
        // missing one stops the test here.
        ASSERT_NE(backpack(), nullptr);
        ASSERT_NE(mercenary(), nullptr);
    }
    // Alert, open views and scene are taken down before the base fixture ends its part, so that
    // they do not reach into the next test. The article database goes last and is still there
    // while they close.
    void TearDown() override {
        ce::removeAlert();
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
        articles_.reset();
    }

    // Runs the function on the server's own record, for reading or for changing it. The client's
    // actor is not touched, so a test that needs a value on both sides sets it on both.
    void serverRole(const std::function<void(standin::Role&)>& look) {
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }
    // Until the action's request was answered and its loading message went.
    void waitForReplies() {
        // The count covers several requests out at once. The loading message is waited for as
        // well, so that the next step starts without it.
        EXPECT_TRUE(waitFor([this] {
            return GameService::getInstance()->getParkedCount() == 0 && !runningScene()->getChildByTag(ce::kLoadingTag);
        }));
    }
    // What an action did at once: whether it sent a request (its loading message shows).
    static bool sent() { return GameService::getInstance()->getParkedCount() > 0; }
    // Presses the button through a touch at its centre, as a finger would. The index is the
    // button's tag in the alert's menu. A failed ASSERT leaves this helper and not the test that
    // called it.
    void tapAlertButton(int index) {
        auto* alert = testing_support::findByClass<ce::CEAlertPrompt>(runningScene());
        ASSERT_NE(alert, nullptr) << "no alert";
        engine::Menu* menu = testing_support::findByClass<engine::Menu>(alert);
        ASSERT_NE(menu, nullptr);
        engine::Node* button = menu->getChildByTag(index);
        ASSERT_NE(button, nullptr) << "no button " << index;
        tap(testing_support::worldCentre(button));
    }

    // 0 until SetUp has entered the game.
    int role = 0;
    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;
};

TEST_F(RoleActionsRoadTest, EquipmentGoesOnAndOffThePlayerAndTheMercenary) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    // The rows build on one another: the sword taken off the mercenary in the fourth leaves its
    // slot 1 empty for the fifth. Over the rows the packed iron swords number 3, then 4, then 3
    // again.
    const Case cases[] = {
        {"the steel sword on the player's slot 1, the iron one back into the pack",
         [] {
             // Asks for a text with the next mounting. The flag is back at false once it was used,
             // so the next row shows none.
             roleInfo()->setShowEquipmentMountedTips(true);
             roleInfo()->mountEquipment(packedEquipment(kSteelSword));
         },
         [this] {
             ASSERT_NE(wornAt(actor(), 1), nullptr);
             EXPECT_EQ(wornAt(actor(), 1)->getArticleId(), kSteelSword);
             // Two were packed before, and the worn one comes back when the steel sword takes its
             // place: 2 + 1.
             EXPECT_EQ(countOf(kIronSword), 3u) << "the bag's, the kit's and the one taken off";
             EXPECT_EQ(countOf(kSteelSword), 0u);
             EXPECT_TRUE(shows("VC_ROLEINFO_006"));
             EXPECT_FALSE(roleInfo()->getShowEquipmentMountedTips()) << "said once";
             serverRole([](standin::Role& r) { EXPECT_EQ(r.worn["1"]["articleId"].asInt(), kSteelSword); });
         }},
        {"the talisman off the player's slot 11",
         [] { roleInfo()->unmountEquipment(wornAt(actor(), 11)); },
         [this] {
             // The article belongs to slot 10, but a worn talisman sits under a number from 11 to
             // 14, so 11 is the key to look for on the client and on the server.
             EXPECT_EQ(wornAt(actor(), 11), nullptr);
             EXPECT_EQ(countOf(kTalismanI), 1u);
             EXPECT_FALSE(shows("VC_ROLEINFO_006")) << "only when asked for";
             serverRole([](standin::Role& r) { EXPECT_FALSE(r.worn.isMember("11")); });
         }},
        {"the second talisman on the mercenary's first free talisman slot",
         [] { roleInfo()->mountEquipment(packedEquipment(kTalismanII), mercenary()); },
         [] {
             ASSERT_NE(wornAt(mercenary(), 11), nullptr);
             EXPECT_EQ(wornAt(mercenary(), 11)->getArticleId(), kTalismanII);
             EXPECT_EQ(countOf(kTalismanII), 0u);
         }},
        {"the mercenary's sword off into the pack",
         [] { roleInfo()->unmountEquipment(wornAt(mercenary(), 1), mercenary()); },
         [] {
             EXPECT_EQ(wornAt(mercenary(), 1), nullptr);
             EXPECT_EQ(countOf(kIronSword), 4u);
         }},
        {"an iron sword on the mercenary's empty slot 1",
         [] { roleInfo()->mountEquipment(packedEquipment(kIronSword), mercenary()); },
         [] {
             ASSERT_NE(wornAt(mercenary(), 1), nullptr);
             EXPECT_EQ(countOf(kIronSword), 3u) << "nothing worn there came back";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // Asked before the waiting, because the count of parked requests is back at 0 once the
        // reply is in.
        EXPECT_TRUE(sent());
        waitForReplies();
        c.check();
        // Gives the shown text time to go, or the next row could mistake it for its own.
        stepFrames(120);
    }
}

// Nothing is waited for here: the client itself has to turn these calls down, so neither a request
// nor a loading message may exist right after one.
TEST_F(RoleActionsRoadTest, WithoutASlotOrNotWornNothingIsSent) {
    auto* worn = wornAt(actor(), 1);
    ASSERT_NE(worn, nullptr);
    // An owned record whose article is no equipment of the local database.
    static auto noSlot = [] {
        // The red potion's article id makes the search for a slot come up empty. The lambda is
        // static so that those of the table can call it without capturing it.
        Json::Value record;
        record["id"] = 1;
        record["articleId"] = kRedPotion;
        return ActorEquipmentVO::createWithJsonValue(record);
    };
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a piece of no slot", [] { roleInfo()->mountEquipment(noSlot()); }},
        {"a piece of no slot on the mercenary", [] { roleInfo()->mountEquipment(noSlot(), mercenary()); }},
        {"a packed sword is not worn by the player", [] { roleInfo()->unmountEquipment(packedEquipment(kIronSword)); }},
        {"the player's sword is not worn by the mercenary",
         [worn] { roleInfo()->unmountEquipment(worn, mercenary()); }},
        {"tidying the equipment pack", [] { roleInfo()->tidyupPack(backpack()->getId()); }},
        {"selling nothing", [] { roleInfo()->sellActorArticles(engine::Array::create()); }},
        {"banking nothing", [] { roleInfo()->bankActorArticles(backpack()->getId(), engine::Array::create()); }},
    };
    // The backpack is not tidied, while the same call for the bank does send a request, as the
    // test of the packs shows.
    for (const auto& c : cases) {
        c.act();
        EXPECT_FALSE(sent()) << c.what;
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << c.what;
    }
}

TEST_F(RoleActionsRoadTest, SalesAddTheReturnValuesToTheMoney) {
    struct Case {
        const char* what;
        std::function<void()> act;
        long long gain;
        const char* text;  // none: no text
    };
    // The gain is the return value times the pieces: 5 * 20 for the first stack, 150 for a sword,
    // and 3 * 20 + 150 = 210 for the batch. Together the rows sell both ore stacks and both packed
    // swords, which the counts at the end rely on.
    const Case cases[] = {
        {"5 at 20 give 100", [] { roleInfo()->sellActorArticle(packedProperty(kIronOre, 5)); }, 100, nullptr},
        {"a sword its return value once", [] { roleInfo()->sellActorArticle(packedEquipment(kIronSword)); }, 150,
         nullptr},
        {"a batch: the stack of 3 and a sword",
         [] {
             // Built inside the row, so the records are looked up after the sales before it and
             // not when the table is made.
             engine::Array* batch = engine::Array::create();
             batch->addObject(packedProperty(kIronOre, 3));
             batch->addObject(packedEquipment(kIronSword));
             roleInfo()->sellActorArticles(batch);
         },
         60 + 150, "VC_ROLEINFO_022"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew per row, since the earlier sales have raised it.
        const long long before = actor()->getMoney();
        c.act();
        waitForReplies();
        EXPECT_EQ(actor()->getMoney(), before + c.gain);
        EXPECT_EQ(shows("VC_ROLEINFO_022"), c.text != nullptr) << "the batch's text only";
        long long serverMoney = 0;
        // Read on the server too, so a gain that differs between the two sides shows.
        serverRole([&](standin::Role& r) { serverMoney = r.money; });
        EXPECT_EQ(serverMoney, actor()->getMoney()) << "both sides agree";
        stepFrames(120);
    }
    EXPECT_EQ(countOf(kIronOre), 0u);
    EXPECT_EQ(countOf(kIronSword), 0u) << "the bag's and the kit's sold";
}

// Pieces of a stack thrown away leave it on both sides, for nothing; the server
// refuses more than the stack holds, and the stack stays.
TEST_F(RoleActionsRoadTest, AbandonedPiecesLeaveTheStackOnBothSidesForNothing) {
    // Looks for the stack by its id in all packs of the server's role; one that is gone counts 0.
    const auto serverCount = [this](int id) {
        int count = 0;
        serverRole([&](standin::Role& r) {
            for (const std::string& pack : r.packs.getMemberNames()) {
                const Json::Value& stack = r.packs[pack]["properties"][std::to_string(id)];
                // Tells the pack that holds the stack from those where the id leads to null.
                if (stack.isObject()) count = stack["count"].asInt();
            }
        });
        return count;
    };
    ActorPropertyVO* stack = packedProperty(kIronOre, 5);
    ASSERT_NE(stack, nullptr);
    // The id is kept rather than the record, since a reply may put another object in its place and
    // the stack disappears in the last row.
    const int id = stack->getId();
    const long long money = actor()->getMoney();
    struct Case {
        const char* what;
        int amount;
        int left;          // on both sides; 0: the stack is gone
        bool refused;
    };
    // The rows use up one stack, so their order is part of the test: 6 of 5 is refused and leaves
    // 5, then 5 - 2 = 3, then 3 - 3 = 0.
    const Case cases[] = {
        {"more than the stack holds", 6, 5, true},
        {"2 of 5", 2, 3, false},
        {"all that is left", 3, 0, false},
    };
    const auto held = [id] {
        return dynamic_cast<ActorPropertyVO*>(backpack()->getProperties()->objectForKey(std::to_string(id)));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(held(), nullptr);
        roleInfo()->abandonProperty(held(), c.amount);
        // Even the request for too many pieces goes out; it is the server that turns it down.
        EXPECT_TRUE(sent());
        waitForReplies();
        EXPECT_EQ(serverCount(id), c.left);
        EXPECT_EQ(held() ? held()->getCount() : 0, c.left);
        EXPECT_EQ(shows("U_GAME_OPERATE_FAIL"), c.refused) << testing_support::shownMessage();
        // Taken away at once, so that the refusal of the first row is not found by the second.
        ce::removeMsg();
        stepFrames(120);
    }
    EXPECT_EQ(countOf(kIronOre), 1u) << "the other stack stays";
    EXPECT_EQ(actor()->getMoney(), money) << "nothing is paid for them";
    // Nothing to throw away sends nothing.
    roleInfo()->abandonProperty(nullptr, 1);
    roleInfo()->abandonProperty(packedProperty(kIronOre, 3), 0);
    EXPECT_FALSE(sent());
}

TEST_F(RoleActionsRoadTest, UsingARefillAndMergingChangeThePacksAndSayHowItWent) {
    serverRole([](standin::Role& r) { r.hp = 1; });
    // Lowered on the client as on the server, so that a value above 1 afterwards comes from the
    // potion.
    actor()->setHP(1);
    roleInfo()->useProperty(packedProperty(kRedPotion), 0);
    waitForReplies();
    EXPECT_GT(actor()->getHP(), 1);
    // The kit's stack of 5 is one piece shorter.
    EXPECT_NE(packedProperty(kRedPotion, 4), nullptr);
    EXPECT_NE(testing_support::shownMessage().find("Used Red Potion"), std::string::npos)
        << testing_support::shownMessage();
    stepFrames(120);

    // Ore cannot be used: 8020.
    roleInfo()->useProperty(packedProperty(kIronOre, 5), 0);
    waitForReplies();
    EXPECT_TRUE(shows("VC_ROLEINFO_009"));
    stepFrames(120);

    // Refills from the potions the pack holds; each figure low on points takes one.
    struct Refill {
        // Pieces of red and blue potion put into the pack before the refill. One of a kind is
        // used, so 1 red and 2 blue leave no red, 2 red and 1 blue leave no blue, and 1 of both
        // leaves neither, each with a text of its own; with none to begin with yet another text is
        // due.
        int hpPotions, mpPotions;
        const char* text;
    };
    // A flag says that no potion of its kind is left after the refill.
    for (const Refill& r : {Refill{4, 2, "VC_ROLEINFO_013"}, Refill{1, 2, "VC_ROLEINFO_015"},
                            Refill{2, 1, "VC_ROLEINFO_016"}, Refill{1, 1, "VC_ROLEINFO_014"},
                            Refill{0, 0, "VC_ROLEINFO_017"}}) {
        SCOPED_TRACE(r.text);
        const std::string packKey = std::to_string(backpack()->getId());
        // The points and the potions are set on the server alone; the client's pack is not edited.
        server->inspect([&](standin::State& state) {
            standin::Role& held = *state.role(role);
            held.hp = 1;
            held.mp = 1;
            Json::Value& properties = held.packs[packKey]["properties"];
            // getMemberNames returns a copy of the names, so members can be removed inside the
            // loop.
            for (const std::string& id : properties.getMemberNames()) {
                const int article = properties[id]["articleId"].asInt();
                if (article == kRedPotion || article == kBluePotion) properties.removeMember(id);
            }
            for (const auto& potion : {std::make_pair(kRedPotion, r.hpPotions), std::make_pair(kBluePotion, r.mpPotions)}) {
                if (potion.second == 0) continue;
                // Taken from the server's own counter, which keeps the stack from getting the id
                // of another record.
                const int id = state.nextId();
                Json::Value& stack = properties[std::to_string(id)];
                stack["id"] = id;
                stack["articleId"] = potion.first;
                stack["count"] = potion.second;
                stack["actorPackId"] = std::stoi(packKey);
            }
        });
        roleInfo()->refill();
        waitForReplies();
        EXPECT_TRUE(shows(r.text)) << testing_support::shownMessage();
        stepFrames(200);
    }

    // Two stacks of ore become one of 8.
    roleInfo()->mergeArticle(packedProperty(kIronOre, 5));
    waitForReplies();
    EXPECT_EQ(countOf(kIronOre), 1u);
    EXPECT_NE(packedProperty(kIronOre, 8), nullptr);
    stepFrames(120);
    // With no second stack left the same call has nothing to merge, and a text says so.
    roleInfo()->mergeArticle(packedProperty(kIronOre, 8));
    waitForReplies();
    EXPECT_TRUE(shows("VC_ROLEINFO_020"));
}

TEST_F(RoleActionsRoadTest, ChestsPayTheirCostAndAChestWithoutACostEntrySaysNothing) {
    roleInfo()->openMysteryChest(packedProperty(kMysteryChest));
    waitForReplies();
    // The 100 gold of SetUp less 5.
    EXPECT_EQ(actor()->getGold(), 95) << "the chest's cost in gold";
    EXPECT_NE(packedProperty(kMysteryChest, 1), nullptr);
    // The kit's own sword and the one from the chest.
    EXPECT_EQ(countOf(kSteelSword), 2u) << "what the chest held";
    stepFrames(120);

    // Too little gold for the sealed chest: its description in an alert.
    serverRole([](standin::Role& r) { r.gold = 10; });
    // 10 gold are held against a cost of 40, so the chest stays shut and the client shows its text
    // instead.
    roleInfo()->openMysteryChest(packedProperty(kSealedChest));
    waitForReplies();
    EXPECT_NE(testing_support::shownMessage().find("The seal gives way to 40 gold."), std::string::npos);
    // Removed, so that the empty message below is the result of the third call and not a leftover.
    ce::removeAlert();

    // The client's table lacks the chest: 8043 shows nothing.
    GameData::getInstance()->getInitialBean()->getChestOpenCost()->removeObjectForKey(std::to_string(kSealedChest));
    // The gold is still 10 and the chest is refused again; what differs is that the client's cost
    // table has no entry to take a text from.
    roleInfo()->openMysteryChest(packedProperty(kSealedChest));
    waitForReplies();
    EXPECT_EQ(testing_support::shownMessage(), "");
}

TEST_F(RoleActionsRoadTest, TheTreasureMapOpensOnTheLeadingActorAndClosesTheScreens) {
    // Makes sure that the map found below came with the reply.
    ASSERT_EQ(actor()->getActorTreasuerMap(), nullptr);
    roleInfo()->openTreasureMap(packedProperty(kTreasureMap));
    waitForReplies();
    ASSERT_NE(actor()->getActorTreasuerMap(), nullptr);
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
}

TEST_F(RoleActionsRoadTest, PacksUnlockTidyAndMoveToTheBank) {
    ActorPackVO* storehouse = LeadingActorUtil::getActorPackByType(2);
    ASSERT_NE(storehouse, nullptr);
    // 1000 asked, 100 held: the generic failure.
    roleInfo()->unlockActorPack(storehouse);
    waitForReplies();
    EXPECT_EQ(storehouse->getPack()->getSize(), 24);
    stepFrames(120);

    serverRole([](standin::Role& r) {
        r.token = 300;
        r.gold = 900;
    });
    // Set on the client too, because the amounts checked after the unlock are those the client
    // holds.
    actor()->setToken(300);
    actor()->setGold(900);
    roleInfo()->unlockActorPack(storehouse);
    waitForReplies();
    // One unlock adds 4 places to the 24. The pack is looked up again, because the reply may have
    // replaced the record held in storehouse.
    EXPECT_EQ(LeadingActorUtil::getActorPackByType(2)->getPack()->getSize(), 28);
    // The price of 1000 takes the 300 token whole and the other 700 from the gold: 900 - 700 =
    // 200.
    EXPECT_EQ(actor()->getToken(), 0);
    EXPECT_EQ(actor()->getGold(), 200) << "token first, then gold";
    EXPECT_TRUE(shows("VC_ROLEINFO_021"));
    stepFrames(120);

    roleInfo()->tidyupPack(bank()->getId());
    EXPECT_TRUE(sent()) << "the bank is tidied";
    waitForReplies();

    // Counted first, so that the check at the end does not depend on what the kit had put into the
    // bank.
    const unsigned banked = bank()->getEquipments()->count();
    engine::Array* moving = engine::Array::createWithObject(packedEquipment(kSteelSword));
    roleInfo()->bankActorArticles(backpack()->getId(), moving);
    waitForReplies();
    EXPECT_EQ(countOf(kSteelSword), 0u);
    EXPECT_EQ(bank()->getEquipments()->count(), banked + 1);
}

TEST_F(RoleActionsRoadTest, TitlesAndTheRename) {
    // The id goes on the record and on the title inside it. An id of 0 stands for wearing no
    // title, as the second switch shows.
    auto title = [](int id) {
        Json::Value record;
        record["id"] = id;
        record["title"]["id"] = id;
        record["title"]["name"] = "Wolf Bane";
        return ActorTitle::createWithJsonValue(record);
    };
    roleInfo()->switchTitle(title(2));
    waitForReplies();
    ASSERT_NE(actor()->getTitle(), nullptr);
    EXPECT_EQ(actor()->getTitle()->getId(), 2);
    roleInfo()->switchTitle(title(0));
    waitForReplies();
    EXPECT_EQ(actor()->getTitle(), nullptr);
    // A title the role does not hold: refused, and said so.
    roleInfo()->switchTitle(title(9));
    waitForReplies();
    EXPECT_TRUE(shows("U_GAME_OPERATE_FAIL")) << testing_support::shownMessage();
    EXPECT_EQ(actor()->getTitle(), nullptr);
    stepFrames(120);

    struct Name {
        const char* typed;
        // False where the client itself turns the name down and no request goes out.
        bool sends;
        const char* text;
    };
    // "Mira Two" is turned down before anything is sent and costs no card, so the second row still
    // finds the stack of cards and ends with the role renamed.
    for (const Name& n : {Name{"Mira Two", false, "VC_ROLEINFO_030"}, Name{"Nova", true, "S_OPERATE_SUC"}}) {
        SCOPED_TRACE(n.typed);
        // This opens an alert with an edit box; the rename itself waits for the tap on button 1.
        roleInfo()->changeActorName(packedProperty(kRenameCard));
        auto* alert = testing_support::findByClass<ce::CEAlertPrompt>(runningScene());
        ASSERT_NE(alert, nullptr);
        ASSERT_NE(alert->getEditBox(), nullptr);
        alert->getEditBox()->setText(n.typed);
        tapAlertButton(1);
        // The tap steps frames, in which a sent rename may be answered already.
        if (!n.sends) EXPECT_FALSE(sent());
        waitForReplies();
        EXPECT_TRUE(shows(n.text)) << testing_support::shownMessage();
        stepFrames(200);
    }
    EXPECT_EQ(actor()->getName(), "Nova");
    // The kit's 2 cards less the one spent on "Nova".
    EXPECT_NE(packedProperty(kRenameCard, 1), nullptr) << "one card used up";
    std::string serverName;
    serverRole([&](standin::Role& r) { serverName = r.name; });
    EXPECT_EQ(serverName, "Nova");
}

TEST_F(RoleActionsRoadTest, EachReplyActsOnTheRecordItWasSentFor) {
    // Two actions out before the first reply.
    const long long money = actor()->getMoney();
    // Both requests go out before the waiting starts, so a reply handled with the latest record
    // instead of its own would take away the wrong one.
    roleInfo()->sellActorArticle(packedProperty(kIronOre, 5));
    roleInfo()->useProperty(packedProperty(kRedPotion), 0);
    waitForReplies();
    EXPECT_EQ(actor()->getMoney(), money + 100);
    EXPECT_EQ(packedProperty(kIronOre, 5), nullptr);
    EXPECT_NE(packedProperty(kIronOre, 3), nullptr) << "the other stack stays";
    EXPECT_NE(packedProperty(kRedPotion, 4), nullptr);

    // A push replaces the pack with new records before the sale's reply: the record
    // of the same id goes from the new pack.
    ActorPropertyVO* stack = packedProperty(kIronOre, 3);
    const int id = stack->getId();
    roleInfo()->sellActorArticle(stack);
    Json::Value fresh;
    // The server may have carried out the sale by now and its pack may lack the stack, so the next
    // lines write the stack back in.
    serverRole([&](standin::Role& r) { fresh = r.packs[std::to_string(backpack()->getId())]; });
    fresh["properties"][std::to_string(id)]["articleId"] = kIronOre;
    fresh["properties"][std::to_string(id)]["id"] = id;
    fresh["properties"][std::to_string(id)]["count"] = 3;
    fresh["properties"][std::to_string(id)]["actorPackId"] = backpack()->getId();
    LeadingActorUtil::updateActorPack(ActorPackVO::createWithJsonValue(fresh));
    ASSERT_NE(packedProperty(kIronOre, 3), stack) << "a new record of the stack";
    waitForReplies();
    EXPECT_EQ(countOf(kIronOre), 0u);
    // 5 * 20 from the first part and 3 * 20 from this one.
    EXPECT_EQ(actor()->getMoney(), money + 160);
}

TEST_F(RoleActionsRoadTest, ATransportFaultOfEachActionShowsTheNetworkErrorAndChangesNothing) {
    const long long money = actor()->getMoney();
    const long long gold = actor()->getGold();
    // The packs and amounts of both sides as they were before.
    Json::Value packsBefore;
    serverRole([&](standin::Role& r) { packsBefore = r.packs; });
    const unsigned ore = countOf(kIronOre), swords = countOf(kSteelSword), potions = countOf(kRedPotion);
    // Holds the client's amounts and record counts against those taken above, and the server's
    // packs as a whole. It refers to the locals of this test and must not outlive them.
    auto unchanged = [&, this] {
        EXPECT_EQ(actor()->getMoney(), money);
        EXPECT_EQ(actor()->getGold(), gold);
        EXPECT_EQ(countOf(kIronOre), ore);
        EXPECT_EQ(countOf(kSteelSword), swords);
        EXPECT_EQ(countOf(kRedPotion), potions);
        serverRole([&](standin::Role& r) { EXPECT_EQ(r.packs, packsBefore) << "the server's packs"; });
    };
    // Title 2 is one the role holds, so the switch would succeed if its reply came through.
    auto title = [] {
        Json::Value record;
        record["id"] = 2;
        record["title"]["id"] = 2;
        return ActorTitle::createWithJsonValue(record);
    };
    // A row gives its label, the command concerned, a step to do beforehand or null, the act that
    // sends, and the check. Renaming needs the step, because opening the alert sends nothing and
    // the request goes out with the tap.
    expectEachTransportFault({
        {"wearing the steel sword", "mountEquipment", nullptr,
         [] { roleInfo()->mountEquipment(packedEquipment(kSteelSword)); },
         [unchanged] {
             unchanged();
             // The counts cover what is packed; what is worn needs a look of its own.
             EXPECT_EQ(wornAt(actor(), 1)->getArticleId(), kIronSword);
         }},
        {"selling a stack", "sellPropertyToShop", nullptr,
         [] { roleInfo()->sellActorArticle(packedProperty(kIronOre, 5)); }, unchanged},
        {"selling a batch", "sellArticleToShop", nullptr,
         [] { roleInfo()->sellActorArticles(engine::Array::createWithObject(packedProperty(kIronOre, 3))); },
         unchanged},
        {"drinking a potion", "consumeProperty", nullptr,
         [] { roleInfo()->useProperty(packedProperty(kRedPotion), 0); },
         [unchanged] {
             unchanged();
             EXPECT_NE(packedProperty(kRedPotion, 5), nullptr);
         }},
        {"the refill", "refill", nullptr, [] { roleInfo()->refill(); }, unchanged},
        {"merging the ore", "articleMerge", nullptr, [] { roleInfo()->mergeArticle(packedProperty(kIronOre, 5)); },
         [unchanged] {
             unchanged();
             // The count of ore records alone would not show pieces moved from one stack to the
             // other.
             EXPECT_NE(packedProperty(kIronOre, 5), nullptr);
             EXPECT_NE(packedProperty(kIronOre, 3), nullptr);
         }},
        {"opening a chest", "openMysteryChest", nullptr,
         [] { roleInfo()->openMysteryChest(packedProperty(kMysteryChest)); }, unchanged},
        {"opening the treasure map", "openTreasureMap", nullptr,
         [] { roleInfo()->openTreasureMap(packedProperty(kTreasureMap)); },
         [unchanged] {
             unchanged();
             EXPECT_EQ(actor()->getActorTreasuerMap(), nullptr);
         }},
        {"unlocking the storehouse", "upgradePack", nullptr,
         [] { roleInfo()->unlockActorPack(LeadingActorUtil::getActorPackByType(2)); },
         [unchanged] {
             unchanged();
             EXPECT_EQ(LeadingActorUtil::getActorPackByType(2)->getPack()->getSize(), 24);
         }},
        {"tidying the bank", "tidyupPack", nullptr, [] { roleInfo()->tidyupPack(bank()->getId()); }, unchanged},
        {"banking a sword", "bankArticles", nullptr,
         [] {
             roleInfo()->bankActorArticles(backpack()->getId(),
                                           engine::Array::createWithObject(packedEquipment(kSteelSword)));
         },
         unchanged},
        {"showing a title", "showTitle", nullptr, [title] { roleInfo()->switchTitle(title()); },
         [unchanged] {
             unchanged();
             EXPECT_EQ(actor()->getTitle(), nullptr);
         }},
        {"renaming", "changeActorName", [] { roleInfo()->changeActorName(packedProperty(kRenameCard)); },
         [this] {
             auto* alert = testing_support::findByClass<ce::CEAlertPrompt>(runningScene());
             ASSERT_NE(alert, nullptr);
             alert->getEditBox()->setText("Nova");
             tapAlertButton(1);
         },
         [unchanged] {
             unchanged();
             EXPECT_EQ(actor()->getName(), "Mira");
             EXPECT_NE(packedProperty(kRenameCard, 2), nullptr) << "no card used";
         }},
        {"another player's card", "actorInfo", nullptr, [] { roleInfo()->getActorInfoById(kAldric); },
         [] { EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr) << "no card opened"; }},
    }, [this] {
        // Clears the alert and the views that a row can leave open, which would otherwise lie over
        // the screen for another one.
        ce::removeAlert();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

TEST_F(RoleActionsRoadTest, AnotherPlayersCardOpensTheirTabs) {
    roleInfo()->getActorInfoById(kAldric);
    waitForReplies();
    ActorInfoVO* info = GameData::getInstance()->getActorInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getId(), kAldric);
    EXPECT_NE(TMView::getInstance()->topComplexView(), nullptr);
    // Compared by identity: the equipment page has to show the other player's record and not the
    // leading actor.
    EXPECT_EQ(screens()->getEquipmentController()->getActor(), info);
    EXPECT_EQ(screens()->getEquipmentController()->getViewState(), 2);
    // Their character tab shows their level's number (Aldric is at 12).
    GameUtil::setRoleBarIndex(0);
    // Called directly in place of a tap on the tab; 1003 is the character tab here as on the
    // player's own tab bar.
    otherActorTabbarHandler(1003);
    stepFrames(30);
    RoleInfoView* card = viewOf(roleInfo());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->getProLabel()->isVisible());
    // rfind from position 0 matches at the very start or not at all, so this asks whether the
    // label begins with the level.
    EXPECT_EQ(card->getProLabel()->getString().rfind("12" + LOC_TEXT("S_LEVEL") + " ", 0), 0u)
        << card->getProLabel()->getString();
    // Closed first, so that an empty top after the next call means that no card was opened.
    TMView::getInstance()->dismiss();

    // An id the server finds no role for gives a text in place of a card.
    roleInfo()->getActorInfoById(99999);
    waitForReplies();
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
    EXPECT_TRUE(shows("VC_OTHERROLEINFO_002")) << testing_support::shownMessage();
}

}  // namespace

// ---- the character screen

namespace {

// Writes one line for each node of the tree from the fields it describes itself with, so a text
// can be looked for without knowing which node shows it.
std::string dumpOf(engine::Node* root) {
    std::string dump;
    root->walk([&dump](engine::Node* node) {
        engine::DumpFields fields;
        node->describe(fields);
        dump += fields.str() + "\n";
    });
    return dump;
}

class CharacterScreenRoadTest : public RoleActionsRoadTest {
protected:
    // The own character tab (1003) of the character tab bar, its page drawn.
    RoleInfoView* openCharacterTab() {
        // The chosen head is kept outside the screen, so one left over from earlier is set back to
        // the player before the page is built.
        GameUtil::setRoleBarIndex(0);
        // Opens the tab bar with the equipment page on the left and the pack on the right; the
        // handler called next changes to the character tab, as a tap on it would.
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor),
                                        viewOf(screens()->actorEquipmentController(actor(), 1)),
                                        viewOf(screens()->getRolePackController()));
        actorTabbarHandler(1003);
        stepFrames(30);
        return viewOf(roleInfo());
    }
    // Index 0 is the player and 1 the first mercenary.
    void tapHead(RoleInfoView* view, unsigned index) {
        auto* head = static_cast<engine::Node*>(view->getRoleBar()->getHeaderItems()->objectAtIndex(index));
        tap(testing_support::worldCentre(head));
        stepFrames(10);
    }
    // Null when no view is open. The tests compare the result by identity with the view of a
    // controller.
    static DialogView* rightPage() {
        ComplexView* page = TMView::getInstance()->topComplexView();
        return page ? page->currentRightView() : nullptr;
    }
};

// With ZELK_SCREENSHOT_DIR set, the page is written there for the player and the mercenary.
TEST_F(CharacterScreenRoadTest, TheRoleBarChoosesTheLabelsTheStateAndTheRightPage) {
    // Turned on before the page opens, so that there is a picture for the frames kept below.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    RoleInfoView* view = openCharacterTab();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isRunning());
    // State 1 is the player's own character, and 3 a mercenary chosen from the role bar.
    EXPECT_EQ(roleInfo()->getViewState(), 1);
    EXPECT_EQ(view->getNameLabel()->getString(), "Mira");
    EXPECT_EQ(view->getExpBar()->getTitle(), "1" + LOC_TEXT("S_LEVEL") + " " + actor()->getProfession()->getName());
    EXPECT_TRUE(view->getExpBar()->isVisible());
    EXPECT_FALSE(view->getProLabel()->isVisible());
    EXPECT_EQ(rightPage(), viewOf(screens()->cachedRoleExtInfoController()));
    testing_support::keepFrame("character-own.png");

    // The mercenary: its star name, level and element, the feature dialog on the right.
    tapHead(view, 1);
    EXPECT_EQ(roleInfo()->getViewState(), 3);
    EXPECT_TRUE(view->getProLabel()->isVisible());
    // The two take turns: the experience bar carries the level and profession of the player, and
    // the plain label the level of a mercenary.
    EXPECT_FALSE(view->getExpBar()->isVisible());
    EXPECT_FALSE(view->getFitnessBar()->isVisible());
    EXPECT_EQ(view->getProLabel()->getString().rfind("8" + LOC_TEXT("S_LEVEL") + " ", 0), 0u)
        << view->getProLabel()->getString();
    EXPECT_EQ(screens()->getMercenaryFeatureController()->getActorMercenary(), mercenary());
    EXPECT_EQ(rightPage(), viewOf(screens()->getMercenaryFeatureController()));
    testing_support::keepFrame("character-mercenary.png");

    // Seen from a battle (state 4) a mercenary keeps 4; the player's own character is 1.
    roleInfo()->setViewState(4);
    EXPECT_FALSE(view->getRoleBar()->isVisible());
    // The bar is hidden at this point and cannot be tapped, so the head is chosen by code.
    view->getRoleBar()->setSelectedIndex(1, true);
    EXPECT_EQ(roleInfo()->getViewState(), 4);
    view->getRoleBar()->setSelectedIndex(0, true);
    // Choosing the player leaves state 4, and with it the bar comes back.
    EXPECT_EQ(roleInfo()->getViewState(), 1);
    EXPECT_TRUE(view->getRoleBar()->isVisible());
    EXPECT_EQ(GameUtil::getRoleBarIndex(), 0);
}

TEST_F(CharacterScreenRoadTest, HoldingAFingerOnABarOrAValueShowsItsTooltipAtOnce) {
    // Values of the level row that tell the attack, defence and itd lines apart.
    ActorLevel* level = actor()->getLevel();
    ASSERT_NE(level, nullptr);
    // Set before the page opens, so that it is built from these values. The average of 12 and 21
    // is 16.5, which the attack tooltip shows as 16.
    level->setMinMagic(12);
    level->setMaxMagic(21);
    level->setMagicDefense(30);
    level->setItd(7);
    RoleInfoView* view = openCharacterTab();
    ASSERT_NE(view, nullptr);
    RIControl* panel = view->getRIControl();
    const struct {
        const char* what;
        engine::Node* node;
        std::string text;  // the start of the tooltip's text
    } cases[] = {
        {"experience", view->getExpBar(), LOC_TEXT("U_GAME_003")},
        {"fitness", view->getFitnessBar(), LOC_TEXT("U_GAME_004")},
        {"hit points", panel->getHPBar(), LOC_TEXT("U_GAME_005")},
        {"magic points", panel->getMPBar(), LOC_TEXT("U_GAME_006")},
        {"attack", panel->getAttackVL(), "Attack 12 - 21, on average 16"},
        {"defense", panel->getDefenseVL(), "Defense 30, damage relief 3.0%"},
        {"itd", panel->getItdVL(), "Itd 0%, and 7 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Point point = testing_support::worldCentre(c.node);
        // The tooltip is looked for right after this call, with no frames stepped in between by
        // the test, so one that waited for a long press would be missed.
        touchDown(point);
        engine::Node* tooltip = runningScene()->getChildByTag(ce::kToolTipTag);
        ASSERT_NE(tooltip, nullptr) << "shown on touch-down";
        if (!c.text.empty()) EXPECT_NE(dumpOf(tooltip).find(c.text), std::string::npos) << dumpOf(tooltip);
        touchUp(point);
        // This also makes sure that the next row does not find the tooltip of this one.
        EXPECT_EQ(runningScene()->getChildByTag(ce::kToolTipTag), nullptr) << "gone when the finger lifts";
    }
    // Beside every bar and value: no tooltip, and the touch is the view's.
    touchDown(testing_support::worldCentre(view->getNameLabel()));
    EXPECT_EQ(runningScene()->getChildByTag(ce::kToolTipTag), nullptr);
    touchUp(testing_support::worldCentre(view->getNameLabel()));
}

}  // namespace
