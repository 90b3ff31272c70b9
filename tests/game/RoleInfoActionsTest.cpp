// What each article and character action of the character screen sends: the
// command and its fields as they reach the game server, what a reply whose
// amounts pass 32 bits does to the purse, and what each refusal says while the
// packs and the purse stay as they were.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FlowTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Title.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEMessagePrompt.h"
#include "database/TestGameDatabase.h"
#include "engine/control/EditBox.h"
#include "engine/sprite/Sprite.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "support/ScreenMessages.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// The player 7 with the pack 80 (a sword 60 returning 2 500 000 000, five ore 61,
// a chest 62, a map 63) and the pack 81, wearing the talisman 50 in slot 11; its
// mercenary 301 wears the cap 70 in slot 2; the mercenaries 302 and 303 wear nothing.
const char* const kActor = R"({"id": 7, "level": {"level": 20}, "realm": {"id": 2}, "money": 10,
    "packs": {"80": {"id": 80, "type": 1, "pack": {"id": 1, "size": 24, "cost": 500},
                     "equipments": {"60": {"id": 60, "actorPackId": 80, "articleId": 1001}},
                     "properties": {"61": {"id": 61, "actorPackId": 80, "articleId": 501, "count": 5},
                                    "62": {"id": 62, "actorPackId": 80, "articleId": 2001, "count": 1},
                                    "63": {"id": 63, "actorPackId": 80, "articleId": 2001, "count": 2}}},
              "81": {"id": 81, "type": 2, "pack": {"id": 2, "size": 24, "cost": 900}}},
    "mountedEquipments": {"11": {"id": 50, "actorPackId": 80, "articleId": 1201}},
    "mercenaries": [{"id": 301, "mercenary": {"monster": {"grade": 5, "level": 20, "attackType": 1}},
                     "mountedEquipments": {"2": {"id": 70, "actorPackId": 80, "articleId": 1003}}},
                    {"id": 302, "hp": 15, "mp": 6, "mercenary": {"monster": {"grade": 3, "level": 9}}},
                    {"id": 303, "hp": 25, "mp": 9, "mercenary": {"monster": {"grade": 3, "level": 9}}}]})";

// Shares one player among the tests below and offers short lookups into its records, a text
// snapshot of what it owns, and a reader for the result message. The lookups go through GameData
// each time, so they show the state after a reply and not a pointer kept from before it.
class RoleInfoActionsTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        testing_support::addFrame("input_bg_001.png", 120, 24);
        database_ = std::make_unique<database_test::TestGameDatabase>();
        openSession();
        // The chest 62 (of the potion's definition) costs 5 gold to open.
        GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(game_test::parsed(
            std::string(R"({"chestOpenCost": {"2001": {"chestId": 2001, "targetType": 4, "targetId": 2,)"
                        R"( "amount": 5, "description": "five gold for the lid"}}, "actor": )") +
            kActor + "}")));
    }
    void TearDown() override {
        // As in the set-up reversed, the base ends first and the database it may still use is
        // released after it.
        FlowFixture::TearDown();
        database_.reset();
    }

    static RoleInfoController* roleInfo() { return ViewManager::getInstance()->getRoleInfoController(); }
    static LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
    // Packs are keyed by their id as text, so 81 is found under "81". An unknown id gives null.
    static ActorPackVO* pack(int id) {
        return dynamic_cast<ActorPackVO*>(actor()->getPacks()->objectForKey(std::to_string(id)));
    }
    // Searches the equipments and then the properties of the pack 80 alone; worn pieces and the
    // pack 81 are not covered. The cast filters by kind, so an id of the other kind is passed
    // over. Null is also how the tests see that an article has left the bag.
    template <class T>
    static T* item(int id) {
        for (engine::Dictionary* items : {pack(80)->getEquipments(), pack(80)->getProperties()}) {
            if (auto* found = dynamic_cast<T*>(items->objectForKey(std::to_string(id)))) return found;
        }
        return nullptr;
    }
    // The key is the slot and not the piece's id: slot 11 of the player gives the talisman 50,
    // slot 2 of the first mercenary the cap 70.
    static ActorEquipmentVO* worn(FigureVO* figure, int slot) {
        return dynamic_cast<ActorEquipmentVO*>(figure->getMountedEquipments()->objectForKey(std::to_string(slot)));
    }
    // Index 0 is the mercenary 301, the first in kActor's list. The list must not be empty.
    static ActorMercenaryVO* mercenary() {
        return static_cast<ActorMercenaryVO*>(actor()->getMercenaries()->objectAtIndex(0));
    }

    // What an action may change of the player: the purse, the points, the name and
    // title, every pack's cells and items with their counts, and what the player and
    // the mercenary wear.
    static std::string holdings() {
        // Builds one string, so that a test can compare everything before and after an action with
        // a single check, and a failure prints both states in full.
        LeadingActorVO* a = actor();
        // A player without a title is written as title 0, which keeps the line the same shape
        // either way.
        std::string held = "money " + std::to_string(a->getMoney()) + " gold " + std::to_string(a->getGold()) +
                           " token " + std::to_string(a->getToken()) + " hp " + std::to_string(a->getHP()) +
                           " mp " + std::to_string(a->getMP()) + " name " + a->getName() + " title " +
                           std::to_string(a->getTitle() ? a->getTitle()->getId() : 0) + "\n";
        for (const auto& entry : *a->getPacks()) {
            auto* pack = static_cast<ActorPackVO*>(entry.object);
            // A pack without its definition record shows size -1, which no real size could be
            // mistaken for.
            held += "pack " + entry.key + " size " + std::to_string(pack->getPack() ? pack->getPack()->getSize() : -1);
            for (engine::Dictionary* items : {pack->getEquipments(), pack->getProperties()}) {
                // A pack may have no dictionary of one kind; kActor gives the pack 81 neither
                // equipments nor properties.
                if (!items) continue;
                for (const auto& item : *items) {
                    auto* article = static_cast<ActorArticleVO*>(item.object);
                    // Equipment is no stack, so the cast gives null and the piece is written with
                    // a count of 1. The five ore become " 61:501x5" and the sword " 60:1001x1".
                    auto* stack = dynamic_cast<ActorPropertyVO*>(article);
                    held += " " + item.key + ":" + std::to_string(article->getArticleId()) + "x" +
                            std::to_string(stack ? stack->getCount() : 1);
                }
            }
            held += "\n";
        }
        // Covers the player and the mercenary 301, the two that wear something. With kActor the
        // lines read "worn 11:50" and "worn 2:70", so a piece that moves between bag and body
        // changes the snapshot twice.
        for (FigureVO* figure : {static_cast<FigureVO*>(a), static_cast<FigureVO*>(mercenary())}) {
            held += "worn";
            for (const auto& piece : *figure->getMountedEquipments()) {
                held += " " + piece.key + ":" + std::to_string(static_cast<ActorArticleVO*>(piece.object)->getId());
            }
            held += "\n";
        }
        return held;
    }
    // The result message's text, the icon beside it and how long it still shows.
    struct Shown {
        std::string text;
        std::string icon;
        // Stays 0 when no message is found, as the two texts stay empty, so a missing message
        // fails the comparisons instead of crashing them.
        float seconds = 0;
    };
    // Reads the message from its node tree, since text and icon are children of the prompt. The
    // caller gets copies, which stay valid after the message is removed.
    Shown shown() const {
        Shown found;
        // The cast gives null both for no message and for a node of another type; either way the
        // empty result is returned.
        auto* message = dynamic_cast<ce::CEMessagePrompt*>(resultMessage());
        if (!message) return found;
        found.seconds = message->getRemaining();
        message->walk([&found](engine::Node* node) {
            auto* icon = dynamic_cast<engine::Sprite*>(node);
            // A search for "hud_" that may match at position 0 alone is a prefix test. It leaves
            // out sprites whose frame has another name, such as a background.
            if (icon && icon->getFrameName().rfind("hud_", 0) == 0) found.icon = icon->getFrameName();
            auto* label = dynamic_cast<ce::CELabelTTFStroke*>(node);
            // The first label with text wins; later labels do not overwrite it.
            if (label && found.text.empty()) found.text = label->getString();
        });
        return found;
    }

    std::unique_ptr<database_test::TestGameDatabase> database_;
};

// Runs each action against the same fixed refusal and compares the request the server received
// with the row. Putting on and taking off share a command and differ in the piece and the
// position: the talisman 50 leaves with position 11. A single property is sold as its whole stack,
// so the five ore send quantity 5.
TEST_F(RoleInfoActionsTest, EachActionSendsItsCommandWithItsFields) {
    // Refused, so that no reply changes the records the next case sends.
    server_.reply(flow_test::kGamePath, StandInReply::ok(gameReply(8002)));
    using Fields = std::vector<std::pair<const char*, const char*>>;
    const struct {
        // The records are looked up when the row runs and not when the table is built, so a row
        // uses what the packs hold at that moment.
        std::function<void()> act;
        const char* command;
        // Values are compared as text. A list arrives as serialized JSON, which is why those rows
        // contain the spaces and the closing line break.
        Fields fields;
    } cases[] = {
        {[] { roleInfo()->mountEquipment(item<ActorEquipmentVO>(60)); }, "mountEquipment",
         {{"actorEquipmentId", "60"}, {"position", "1"}}},
        {[] { roleInfo()->unmountEquipment(worn(actor(), 11)); }, "mountEquipment",
         {{"actorEquipmentId", "50"}, {"position", "11"}}},
        {[] { roleInfo()->mountEquipment(item<ActorEquipmentVO>(60), mercenary()); }, "mountMercenaryEquipment",
         {{"actorMercenaryId", "301"}, {"actorEquipmentId", "60"}, {"position", "1"}}},
        {[] { roleInfo()->unmountEquipment(worn(mercenary(), 2), mercenary()); }, "mountMercenaryEquipment",
         {{"actorMercenaryId", "301"}, {"actorEquipmentId", "70"}, {"position", "2"}}},
        {[] { roleInfo()->extractEquipment(item<ActorEquipmentVO>(60)); }, "extractEquipment",
         {{"aeid", "60"}}},
        {[] { roleInfo()->sellActorArticle(item<ActorEquipmentVO>(60)); }, "sellEquipmentToShop",
         {{"actorEquipmentIds", "[ 60 ]\n"}}},
        {[] { roleInfo()->sellActorArticle(item<ActorPropertyVO>(61)); }, "sellPropertyToShop",
         {{"actorPropertyId", "61"}, {"quantity", "5"}}},
        {[] {
             // One piece of each kind goes into the batch, and the expected "[ 61, 60 ]" keeps the
             // order in which they were added.
             engine::Array* batch = engine::Array::create();
             batch->addObject(item<ActorPropertyVO>(61));
             batch->addObject(item<ActorEquipmentVO>(60));
             roleInfo()->sellActorArticles(batch);
         },
         "sellArticleToShop", {{"actorArticleIds", "[ 61, 60 ]\n"}}},
        {[] { roleInfo()->useProperty(item<ActorPropertyVO>(63), 301); }, "consumeProperty",
         {{"actorPropertyId", "63"}, {"targetId", "301"}}},
        {[] { roleInfo()->refill(); }, "refill", {}},
        {[] { roleInfo()->openMysteryChest(item<ActorPropertyVO>(62)); }, "openMysteryChest", {{"apid", "62"}}},
        {[] { roleInfo()->openTreasureMap(item<ActorPropertyVO>(63)); }, "openTreasureMap", {{"apid", "63"}}},
        {[] { roleInfo()->mergeArticle(item<ActorPropertyVO>(61)); }, "articleMerge", {{"articleId", "501"}}},
        {[] { roleInfo()->tidyupPack(81); }, "tidyupPack", {{"actorPackId", "81"}}},
        {[] { roleInfo()->unlockActorPack(pack(81)); }, "upgradePack", {{"apkid", "81"}}},
        {[] { roleInfo()->bankActorArticles(80, engine::Array::createWithObject(item<ActorEquipmentVO>(60))); },
         "bankArticles", {{"fromPackId", "80"}, {"articleIds", "[ 60 ]\n"}}},
        {[] {
             // The player of kActor has no title, so the row makes a record with the id 5 for the
             // action to send.
             roleInfo()->switchTitle(ActorTitle::createWithJsonValue(game_test::parsed(R"({"id": 5})")));
         },
         "showTitle", {{"atid", "5"}}},
        {[] { roleInfo()->getActorInfoById(12); }, "actorInfo", {{"actorId", "12"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Some commands appear in two rows, mountEquipment for one, so the wait counts from what
        // has already arrived instead of from zero.
        const size_t before = gameRequests(c.command).size();
        c.act();
        ASSERT_TRUE(untilGameRequests(c.command, before + 1));
        // The last request is the one this row caused; earlier ones with the same command come
        // before it.
        const testing_support::ReceivedRequest sent = gameRequests(c.command).back();
        // Fields the row does not list are not checked. The refill row lists none, so there it is
        // the arrival of the command that counts.
        for (const auto& field : c.fields) EXPECT_EQ(sent.field(field.first), field.second) << field.first;
        // Clears this row's refusal message before the next action shows its own.
        ce::removeMsg();
    }
}

// The sword returns 2 500 000 000, more than the 2 147 483 647 a signed 32-bit number can hold, so
// a narrow step anywhere between price and purse would give a wrong sum here.
TEST_F(RoleInfoActionsTest, SalePricesKeepTheir64Bits) {
    // Both replies carry just "true" and no amount, so the money checked below is what the client
    // worked out itself.
    replyGame("sellEquipmentToShop", StandInReply::ok(gameReply(0, "true")));
    replyGame("sellArticleToShop", StandInReply::ok(gameReply(0, "true")));
    roleInfo()->sellActorArticle(item<ActorEquipmentVO>(60));
    ASSERT_TRUE(untilGameRequests("sellEquipmentToShop", 1));
    // Starting from 10, the purse must read 2 500 000 010. The LL suffix keeps the expected sum in
    // 64 bits too.
    EXPECT_EQ(actor()->getMoney(), 10 + 2500000000LL);
    EXPECT_EQ(item<ActorEquipmentVO>(60), nullptr);

    // The batch: the ore's 5 at 20 beside a second sword.
    pack(80)->updateActorArticle(ActorEquipmentVO::createWithJsonValue(
        game_test::parsed(R"({"id": 64, "actorPackId": 80, "articleId": 1001})")));
    // The first sale removed the sword 60, so the batch takes the new sword 64 beside the ore.
    engine::Array* batch = engine::Array::create();
    batch->addObject(item<ActorPropertyVO>(61));
    batch->addObject(item<ActorEquipmentVO>(64));
    roleInfo()->sellActorArticles(batch);
    // The caller's array is emptied as soon as the action returns, before the test waits for the
    // request. The sale must still know both articles when the reply comes.
    batch->removeAllObjects();
    ASSERT_TRUE(untilGameRequests("sellArticleToShop", 1));
    // 10 and twice 2 500 000 000 and 5 ore at 20 make 5 000 000 110, which is also beyond the 4
    // 294 967 295 of an unsigned 32-bit number.
    EXPECT_EQ(actor()->getMoney(), 10 + 2 * 2500000000LL + 100) << "the sale kept its own list";
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_ROLEINFO_022")));
}

}  // namespace

namespace {

// A refusal's text: the failure text of its status, the operation's generic failure
// ("<status>" over "U_GAME_OPERATE_FAIL") where the action names none, or what the
// chest's cost entry says in an alert. None of them changes the packs or the purse.
TEST_F(RoleInfoActionsTest, EachRefusalSaysItsOwnTextAndChangesNothing) {
    constexpr const char* kFail = "hud_fail.png";
    // A null key marks the rows whose text is made from the status; the loop tests for it before
    // it looks a text up.
    constexpr const char* kGeneric = nullptr;
    // Recognised by its address and not by its letters, so a row has to use this constant and not
    // write "alert" itself.
    constexpr const char* kAlert = "alert";
    // Renaming takes two steps: the action opens an alert with an edit box, and the request
    // follows once a name is entered and button 1 is tapped. It captures the fixture because the
    // alert helpers are its members.
    auto rename = [this] {
        roleInfo()->changeActorName(item<ActorPropertyVO>(61));
        // Inside a lambda an assertion returns from the lambda and not from the test. The loop
        // then goes on and stops at its own wait for the request, which never came.
        ASSERT_NE(alert(), nullptr);
        ASSERT_NE(alert()->getEditBox(), nullptr);
        alert()->getEditBox()->setText("Nova");
        tapAlertButton(1);
    };
    auto title = [] { roleInfo()->switchTitle(ActorTitle::createWithJsonValue(game_test::parsed(R"({"id": 5})"))); };
    // The rows show that a status has no fixed text: 8016 is a full pack for putting on,
    // VC_ROLEINFO_023 for banking, VC_ROLEINFO_018 for the refill, and the generic failure for
    // selling and using. A status therefore has to be read together with its command.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* command;
        int status;
        const char* key;   // kGeneric: the generic failure; with kAlert the alert's text
        const char* icon;  // kAlert: an alert instead of the result message
        // How long the message has left, from 1 to 3 seconds; the alert row gives 0, which is not
        // compared.
        float seconds;
    } cases[] = {
        {"putting on, the bag full", [] { roleInfo()->mountEquipment(item<ActorEquipmentVO>(60)); },
         "mountEquipment", 8016, "S_NOSPACE_PACK", kFail, 1.0f},
        {"taking off, the bag full", [] { roleInfo()->unmountEquipment(worn(actor(), 11)); }, "mountEquipment", 8016,
         "S_NOSPACE_PACK", kFail, 1.0f},
        {"putting on, refused", [] { roleInfo()->mountEquipment(item<ActorEquipmentVO>(60)); }, "mountEquipment",
         8002, kGeneric, kFail, 1.0f},
        {"the mercenary's piece, the bag full",
         [] { roleInfo()->unmountEquipment(worn(mercenary(), 2), mercenary()); }, "mountMercenaryEquipment", 8016,
         "S_NOSPACE_PACK", kFail, 1.0f},
        {"extracting, the bag full", [] { roleInfo()->extractEquipment(item<ActorEquipmentVO>(60)); },
         "extractEquipment", 8016, "S_NOSPACE_PACK", kFail, 1.0f},
        {"extracting, refused", [] { roleInfo()->extractEquipment(item<ActorEquipmentVO>(60)); },
         "extractEquipment", 8002, kGeneric, kFail, 1.0f},
        {"merging, one stack", [] { roleInfo()->mergeArticle(item<ActorPropertyVO>(61)); }, "articleMerge", 8067,
         "VC_ROLEINFO_020", kFail, 1.0f},
        {"merging, the bag full", [] { roleInfo()->mergeArticle(item<ActorPropertyVO>(61)); }, "articleMerge", 8016,
         "S_NOSPACE_PACK", kFail, 1.0f},
        {"using, 8020", [] { roleInfo()->useProperty(item<ActorPropertyVO>(63), 0); }, "consumeProperty", 8020,
         "VC_ROLEINFO_009", kFail, 1.0f},
        {"using, 8021", [] { roleInfo()->useProperty(item<ActorPropertyVO>(63), 0); }, "consumeProperty", 8021,
         "VC_ROLEINFO_010", kFail, 1.0f},
        {"using, 8022", [] { roleInfo()->useProperty(item<ActorPropertyVO>(63), 301); }, "consumeProperty", 8022,
         "VC_ROLEINFO_011", kFail, 1.0f},
        {"using, 8031", [] { roleInfo()->useProperty(item<ActorPropertyVO>(63), 0); }, "consumeProperty", 8031,
         "VC_ROLEINFO_012", kFail, 1.0f},
        {"using, refused", [] { roleInfo()->useProperty(item<ActorPropertyVO>(63), 0); }, "consumeProperty", 8016,
         kGeneric, kFail, 1.0f},
        {"the refill, no potions", [] { roleInfo()->refill(); }, "refill", 8026, "VC_ROLEINFO_017", kFail, 3.0f},
        {"the refill, any other refusal", [] { roleInfo()->refill(); }, "refill", 8016, "VC_ROLEINFO_018", kFail,
         1.0f},
        {"the treasure map, one open", [] { roleInfo()->openTreasureMap(item<ActorPropertyVO>(63)); },
         "openTreasureMap", 8057, "VC_ROLEINFO_019", kFail, 1.0f},
        {"the treasure map, not here", [] { roleInfo()->openTreasureMap(item<ActorPropertyVO>(63)); },
         "openTreasureMap", 8018, "VC_ROLEINFO_024", kFail, 1.5f},
        {"the chest, the bag full", [] { roleInfo()->openMysteryChest(item<ActorPropertyVO>(62)); },
         "openMysteryChest", 8016, "S_NOSPACE_PACK", kFail, 1.0f},
        {"the chest, too little gold", [] { roleInfo()->openMysteryChest(item<ActorPropertyVO>(62)); },
         "openMysteryChest", 8043, "five gold for the lid", kAlert, 0},
        {"banking, no room", [] { roleInfo()->bankActorArticles(80, engine::Array::createWithObject(item<ActorEquipmentVO>(60))); },
         "bankArticles", 8016, "VC_ROLEINFO_023", kFail, 1.0f},
        {"banking, refused", [] { roleInfo()->bankActorArticles(80, engine::Array::createWithObject(item<ActorEquipmentVO>(60))); },
         "bankArticles", 8002, kGeneric, kFail, 1.0f},
        {"selling, the generic failure also for 8016", [] { roleInfo()->sellActorArticle(item<ActorPropertyVO>(61)); },
         "sellPropertyToShop", 8016, kGeneric, kFail, 1.0f},
        {"unlocking, too little", [] { roleInfo()->unlockActorPack(pack(81)); }, "upgradePack", 8043, kGeneric,
         kFail, 1.0f},
        {"tidying, refused", [] { roleInfo()->tidyupPack(81); }, "tidyupPack", 8002, kGeneric, kFail, 1.0f},
        {"renaming, the name taken", rename, "changeActorName", 1062, "VC_ROLEINFO_027", kFail, 1.5f},
        {"renaming, 8065", rename, "changeActorName", 8065, "U_GAME_OPERATE_FAIL", kFail, 1.5f},
        {"renaming, the name refused", rename, "changeActorName", 8000, "VC_ROLEINFO_028", kFail, 1.5f},
        {"renaming, not now", rename, "changeActorName", 8070, "VC_ROLEINFO_029", kFail, 1.5f},
        {"renaming, refused", rename, "changeActorName", 8002, kGeneric, kFail, 1.0f},
        {"another player's card, not found", [] { roleInfo()->getActorInfoById(12); }, "actorInfo", 8032,
         "VC_OTHERROLEINFO_002", kFail, 1.0f},
        {"another player's card, refused", [] { roleInfo()->getActorInfoById(12); }, "actorInfo", 8002, kGeneric,
         kFail, 1.0f},
        {"the title, refused", title, "showTitle", 8002, kGeneric, kFail, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each row, since several rows use one command with different statuses.
        replyGame(c.command, StandInReply::ok(gameReply(c.status)));
        // Taken inside the loop, just before the action, so a change is blamed on the row that
        // made it.
        const std::string before = holdings();
        const size_t sent = gameRequests(c.command).size();
        c.act();
        ASSERT_TRUE(untilGameRequests(c.command, sent + 1));
        // A loading node left in the scene would mean that the refusal path did not finish the
        // wait the request began.
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "the wait ends";
        // With a null key and status 8002 the text is "8002", a line break and the general
        // failure. The row for 8065 names U_GAME_OPERATE_FAIL as its key instead, so it expects
        // that text without the number above it.
        const std::string text = c.key ? LOC_TEXT(c.key) : std::to_string(c.status) + "\n" + LOC_TEXT("U_GAME_OPERATE_FAIL");
        if (c.icon == kAlert) {
            // The key is compared as it stands, because this text is no localization key: it is
            // the description that the set-up gave to the chest's cost entry.
            EXPECT_TRUE(alertShows(c.key)) << testing_support::shownMessage();
        } else {
            const Shown message = shown();
            EXPECT_EQ(message.text, text);
            EXPECT_EQ(message.icon, c.icon);
            // The tolerance leaves room for the little time the message may already have counted
            // down, yet still tells 1 second from 1.5.
            EXPECT_NEAR(message.seconds, c.seconds, 0.05f);
        }
        EXPECT_EQ(holdings(), before);
        // Both kinds of notice are removed whichever was expected, so that a leftover cannot be
        // read as the next row's answer.
        ce::removeAlert();
        runningScene()->removeChildByTag(ce::kResultMsgTag);
    }
}

}  // namespace

namespace {

// The refill's reply sets the player's points and those of each mercenary it lists
// with both entries; a mercenary it leaves out, or lists with one entry, keeps its own.
TEST_F(RoleInfoActionsTest, TheRefillWritesThePointsOfThePlayerAndOfEachMercenaryItLists) {
    // The points arrive as text in pairs, hit points first. The mercenary 301 has a full pair, 303
    // a single entry and 302 none, so one reply covers the three outcomes.
    replyGame("refill", StandInReply::ok(gameReply(0, R"({"pack": {"id": 80, "type": 1, "pack": {"id": 1, "size": 24},
        "properties": {"63": {"id": 63, "actorPackId": 80, "articleId": 2001, "count": 1}}},
        "actorHpMp": ["150", "70"], "mercenaryHpMp": {"301": ["200", "40"], "303": ["99"]},
        "hpEmpty": false, "mpEmpty": false})")));
    // Low values that occur nowhere in the reply, so that points left unwritten cannot pass for
    // written ones.
    actor()->setHP(1);
    actor()->setMP(2);
    mercenary()->setHP(3);
    mercenary()->setMP(4);
    roleInfo()->refill();
    ASSERT_TRUE(untilGameRequests("refill", 1));
    EXPECT_EQ(actor()->getHP(), 150);
    EXPECT_EQ(actor()->getMP(), 70);
    const struct {
        // The position in kActor's list: 0 is 301, 1 is 302 and 2 is 303. The last two expect the
        // 15 and 6, and the 25 and 9, that kActor gave them; the lone "99" must not be stored as
        // hit points.
        unsigned index;
        int hp, mp;
    } mercenaries[] = {{0, 200, 40}, {1, 15, 6}, {2, 25, 9}};
    for (const auto& m : mercenaries) {
        auto* figure = static_cast<ActorMercenaryVO*>(actor()->getMercenaries()->objectAtIndex(m.index));
        EXPECT_EQ(figure->getHP(), m.hp) << figure->getId();
        EXPECT_EQ(figure->getMP(), m.mp) << figure->getId();
    }
    EXPECT_EQ(item<ActorPropertyVO>(61), nullptr) << "the reply's pack replaced the bag";
    // Guards the next line, which reads through the pointer.
    ASSERT_NE(item<ActorPropertyVO>(63), nullptr);
    // The stack 63 began with 2, so a count of 1 comes from the reply's pack.
    EXPECT_EQ(item<ActorPropertyVO>(63)->getCount(), 1);
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_ROLEINFO_013")));
}

}  // namespace

namespace {

// An accepted reply without the record the action goes on with is a failure: it
// says so, and nothing of the half-done step is stored.
TEST_F(RoleInfoActionsTest, AnAcceptedReplyWithoutItsRecordFailsAndChangesNothing) {
    // Each command stands in one row, which lets the loop wait for the first request without
    // counting earlier ones. Selling, the title and renaming are not in the table.
    const struct {
        const char* command;
        std::function<void()> act;
        // The refill has its own failure text; the other rows share the general one.
        const char* key;
    } cases[] = {
        {"mountEquipment", [] { roleInfo()->mountEquipment(item<ActorEquipmentVO>(60)); }, "U_GAME_OPERATE_FAIL"},
        {"mountMercenaryEquipment", [] { roleInfo()->mountEquipment(item<ActorEquipmentVO>(60), mercenary()); },
         "U_GAME_OPERATE_FAIL"},
        {"extractEquipment", [] { roleInfo()->extractEquipment(item<ActorEquipmentVO>(60)); }, "U_GAME_OPERATE_FAIL"},
        {"consumeProperty", [] { roleInfo()->useProperty(item<ActorPropertyVO>(63), 0); }, "U_GAME_OPERATE_FAIL"},
        {"refill", [] { roleInfo()->refill(); }, "VC_ROLEINFO_018"},
        {"openMysteryChest", [] { roleInfo()->openMysteryChest(item<ActorPropertyVO>(62)); }, "U_GAME_OPERATE_FAIL"},
        {"openTreasureMap", [] { roleInfo()->openTreasureMap(item<ActorPropertyVO>(63)); }, "U_GAME_OPERATE_FAIL"},
        {"articleMerge", [] { roleInfo()->mergeArticle(item<ActorPropertyVO>(61)); }, "U_GAME_OPERATE_FAIL"},
        {"tidyupPack", [] { roleInfo()->tidyupPack(81); }, "U_GAME_OPERATE_FAIL"},
        {"upgradePack", [] { roleInfo()->unlockActorPack(pack(81)); }, "U_GAME_OPERATE_FAIL"},
        {"bankArticles",
         [] { roleInfo()->bankActorArticles(80, engine::Array::createWithObject(item<ActorEquipmentVO>(60))); },
         "U_GAME_OPERATE_FAIL"},
        {"actorInfo", [] { roleInfo()->getActorInfoById(12); }, "U_GAME_OPERATE_FAIL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Status 0 with no payload: the client sees success and then finds nothing to go on with.
        replyGame(c.command, StandInReply::ok(gameReply(0)));
        // The snapshot comes before the action, so a piece taken out of the bag or a cost paid
        // ahead of the missing record would show as a difference.
        const std::string before = holdings();
        c.act();
        ASSERT_TRUE(untilGameRequests(c.command, 1));
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "the wait ends";
        const Shown message = shown();
        // Here the general failure stands alone. There is no status line above it, as a refusal
        // would have, since the status was 0.
        EXPECT_EQ(message.text, LOC_TEXT(c.key));
        EXPECT_EQ(message.icon, "hud_fail.png");
        EXPECT_EQ(holdings(), before);
        // Another player's card is kept in GameData and not among the holdings, so it needs its
        // own check. It is made after every row, although the actorInfo row is the one that asks
        // for a card.
        EXPECT_EQ(GameData::getInstance()->getActorInfo(), nullptr);
        // The next row must find its own message and not this one.
        runningScene()->removeChildByTag(ce::kResultMsgTag);
    }
}

}  // namespace
