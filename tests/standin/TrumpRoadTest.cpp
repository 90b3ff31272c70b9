// The talisman panel and the injection page as a player meets them, against the
// stand-in game server: the role wears the Fire Talisman (value 0) in slot 11, a
// Frost Talisman I with 30 of 100 energy in slot 12 and a Frost Talisman V in slot
// 13; its packs hold two wind charms and stacks of three frost and three wind
// shards. The panel opens beside the inventory, a slot's touch opens the detail,
// the detail's inject button the injection page; the materials are chosen in the
// multi select as a player taps them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "engine/render/Renderer.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/MultiSelectController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/TrumpController.h"
#include "game/controller/TrumpInjectController.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/EquipmentUtil.h"
#include "game/view/ArticleDetailView.h"
#include "game/view/MultiSelectView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/MyTabbar.h"
#include "platform/GameLocalize.h"
#include "standin/GrowthRoadFixture.h"
#include "support/PngFiles.h"

using namespace growth_testing;

namespace {

// Walks the client's talisman pages by taps and checks what the pages show, what the role wears
// and holds and, in some tests, what the server holds. openInjection() goes from the panel through
// a slot's detail to the injection page, and choose() from that page's grid through the multi
// select and back, so a choice needs the injection page open. The injection controller holds the
// chosen materials and their preview energy; an injection clears both on success and keeps them on
// failure.
constexpr int kFrostSlot = 12;

TrumpController* panel() { return screens()->getTrumpController(); }
TrumpInjectController* inject() { return screens()->getTrumpInjectController(); }
ArticleDetailController* detail() { return screens()->cachedArticleDetailController(); }

class TrumpRoadTest : public GrowthRoadFixture {
protected:
    const char* clientMac() const override { return "02:00:00:00:00:81"; }

    void openPanel() {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor),
                                        viewOf(screens()->actorTrumpController(actor())),
                                        viewOf(screens()->getRolePackController()));
        stepFrames(30);
    }
    // The slots are children of the control under their slot numbers. The cast gives null for a
    // number without a tile, so callers that read the data pass numbers of existing tiles, the
    // empty slot 14 included.
    GridTileItem* slot(int tag) {
        TrumpControl* slots = viewOf(panel())->getTrumpControl();
        return dynamic_cast<GridTileItem*>(slots->getChildByTag(tag));
    }
    // The panel, the detail of the talisman in `tag` and the injection page from it.
    void openInjection(int tag) {
        openPanel();
        tapNode(slot(tag));
        // An ASSERT returns from the function it stands in and can only be used where that returns
        // void, as this helper and choose() do.
        ASSERT_TRUE(isOpen(detail()));
        tapNode(testing_support::findByTag(viewOf(detail()), ActorArticleDetailDelegateImpl::kInject));
        stepFrames(30);
        ASSERT_TRUE(viewOf(inject())->isRunning());
    }
    // Chooses these articles in the multi select opened from the material grid.
    void choose(const std::vector<int>& articles) {
        tapNode(viewOf(inject())->getSpGridTiles()->getTile(0));
        stepFrames(30);
        MultiSelectController* select = screens()->cachedMultiSelectController();
        ASSERT_TRUE(isOpen(select));
        for (int article : articles) {
            // The row is looked up by article id, so the tests do not depend on the order of the
            // candidates. With two stacks of one article the later row would be taken.
            int row = -1;
            engine::Array* data = select->getData();
            for (unsigned i = 0; i < data->count(); ++i) {
                if (static_cast<ActorArticleVO*>(data->objectAtIndex(i))->getArticleId() == article) row = i;
            }
            ASSERT_GE(row, 0) << "no candidate " << article;
            tapNode(viewOf(select)->getSelTableView()->cellAtIndex(row));
        }
        // The taps mark rows within the select; this button confirms them and leads back to the
        // injection page.
        tapNode(viewOf(select)->getSureBtn());
        stepFrames(30);
    }
    ce::CEProgress* bar() { return viewOf(inject())->getStrProgress(); }
};

TEST_F(TrumpRoadTest, ThePanelShowsTheWornTalismansAndATouchedSlotItsDetail) {
    // The last column says whether the detail offers the inject button. The talisman of value 0
    // has it too, as its refusal comes only on the injection page; the Frost Talisman V has none.
    const struct {
        int slot;
        int article;  // 0: empty
        bool inject;
    } cases[] = {{11, kFireI, true}, {12, kFrostI, true}, {13, kFrostV, false}, {14, 0, false}};
    openPanel();
    EXPECT_EQ(viewOf(panel())->getTrumpControl()->getTitleLabel()->getString(), actor()->getName());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        auto* shown = dynamic_cast<ActorEquipmentVO*>(slot(c.slot)->getData());
        if (c.article == 0) {
            EXPECT_EQ(shown, nullptr);
            continue;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getArticleId(), c.article);
        tapNode(slot(c.slot));
        ASSERT_TRUE(isOpen(detail()));
        // Compared as pointers: the detail must show the role's own object and not a copy.
        EXPECT_EQ(detail()->getActorArticle(), wornAt(actor(), c.slot));
        EXPECT_EQ(testing_support::findByTag(viewOf(detail()), ActorArticleDetailDelegateImpl::kInject) != nullptr,
                  c.inject);
    }
    // An empty slot opens nothing new: the detail keeps the last talisman.
    tapNode(slot(14));
    // The loop goes on without a tap for slot 14, so the last detail it opened was that of slot
    // 13.
    EXPECT_EQ(detail()->getActorArticle(), wornAt(actor(), 13));
}

TEST_F(TrumpRoadTest, ThePreviewAddsWhatTheChosenMaterialsGive) {
    // The gain is worked out from the whole stack: 3 x 40 = 120, and for another sfx 120 / 5 = 24.
    // A charm of 7 gives 7 / 5 = 1.4, so 1, and one of 8 gives 1.6, so 2. The four together give 1
    // + 2 + 120 + 24 = 147.
    const struct {
        const char* what;
        std::vector<int> chosen;
        long long added;
    } cases[] = {
        {"a stack of 3 at 40 of the talisman's sfx", {kFrostShard}, 120},
        {"a stack of 3 at 40 of another sfx: a fifth", {kWindShard}, 24},
        {"a charm of return value 7, other sfx: 1.4 rounds down", {kWindCharm}, 1},
        {"a charm of return value 8, other sfx: 1.6 rounds up", {kGaleCharm}, 2},
        {"all four", {kWindCharm, kGaleCharm, kFrostShard, kWindShard}, 147},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openInjection(kFrostSlot);
        TrumpInjectView* page = viewOf(inject());
        EXPECT_EQ(page->getStarLevel()->getCurAmount(), 1u);
        EXPECT_EQ(page->getTextScrollView()->getText(), "Frost spreads from it to the foe.");
        // Checked in each round, this also shows that the previews of the rounds before added
        // nothing to the talisman itself.
        EXPECT_EQ(bar()->getTitle(), "30/100");
        choose(c.chosen);
        EXPECT_EQ(inject()->getPreEnergy(), c.added);
        // The preview value is the sum and is not held at 100: three frost shards give 30 + 120 =
        // 150, beside a bar still at 30.
        EXPECT_FLOAT_EQ(bar()->getCurPreProgressValue(), static_cast<float>(30 + c.added));
        EXPECT_FLOAT_EQ(bar()->getCurProgressValue(), 30.0f);
        ASSERT_NE(inject()->getMaterials(), nullptr);
        // Counts stacks and not pieces: the three frost shards are one entry.
        EXPECT_EQ(inject()->getMaterials()->count(), c.chosen.size());
        EXPECT_NE(page->getSpGridTiles()->getTile(0)->getData(), nullptr) << "the grid shows the materials";
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(TrumpRoadTest, AnInjectionReplacesTheTalismanAndTakesTheMaterials) {
    openInjection(kFrostSlot);
    choose({kFrostShard});
    // The id is taken before the injection, since the client's item is gone afterwards and the
    // server has yet to be asked about it.
    const int shards = itemOf(kFoodPack, kFrostShard)->getId();
    tapNode(viewOf(inject())->getSureBtn());
    waitForReplies();
    // 30 + 120 passes the 100 of level 1: level 2 with 50 of 300.
    ActorEquipmentVO* worn = wornAt(actor(), kFrostSlot);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getArticleId(), kFrostII);
    EXPECT_EQ(worn->getEnergy(), 50);
    // The page has to follow the role to the new object, or a further injection would work on the
    // replaced talisman.
    EXPECT_EQ(inject()->getActorTrump(), worn);
    EXPECT_TRUE(shows(LOC_TEXT("VC_TRUMPINJECT_003")));
    EXPECT_EQ(itemOf(kFoodPack, kFrostShard), nullptr) << "the shards left the pack";
    EXPECT_TRUE(serverItem(shards).isNull());
    // The spent choice has to go with the shards, or the page would still count items that no
    // longer exist.
    EXPECT_EQ(inject()->getMaterials(), nullptr);
    EXPECT_EQ(inject()->getPreEnergy(), 0);
    EXPECT_EQ(bar()->getTitle(), "50/300");
    EXPECT_EQ(static_cast<ActorEquipmentVO*>(slot(kFrostSlot)->getData())->getArticleId(), kFrostII)
        << "the panel beneath shows the new talisman";
}

// An accepted reply without the talisman is a failure: the materials stay chosen
// and in the pack, the talisman as it was.
TEST_F(TrumpRoadTest, AnAcceptedInjectionWithoutItsTalismanChangesNothing) {
    openInjection(kFrostSlot);
    choose({kFrostShard});
    // Kept as a pointer, so that the checks below also catch a replacement by an equal talisman.
    ActorEquipmentVO* before = inject()->getActorTrump();
    ASSERT_NE(inject()->getMaterials(), nullptr);
    clearMessages();
    // The reply is handed straight to the handler, with no request sent, together with the
    // materials that an injection would have used.
    inject()->injectResult(inject()->getMaterials(), acceptedWithoutRecord());
    EXPECT_TRUE(shows(recordMissingText())) << testing_support::shownMessage();
    EXPECT_EQ(inject()->getActorTrump(), before);
    EXPECT_EQ(wornAt(actor(), kFrostSlot), before);
    ASSERT_NE(inject()->getMaterials(), nullptr);
    EXPECT_EQ(inject()->getMaterials()->count(), 1u) << "the choice stays";
    EXPECT_NE(itemOf(kFoodPack, kFrostShard), nullptr) << "nothing was used up";
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
}

TEST_F(TrumpRoadTest, NothingIsSentWithoutMaterialsOrForATalismanOfNoValue) {
    // Both rows end in the same message for different reasons: the first lacks a material, the
    // second has one but a talisman of value 0.
    const struct {
        const char* what;
        int slot;
        std::vector<int> chosen;
        std::string title;  // the bar's: the energy numbers, or the talisman of no value
    } cases[] = {
        {"no material chosen", kFrostSlot, {}, "30/100"},
        {"a talisman whose value is 0", 11, {kFrostShard}, LOC_TEXT("VC_TRUMPINJECT_001")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openInjection(c.slot);
        EXPECT_EQ(bar()->getTitle(), c.title);
        if (!c.chosen.empty()) choose(c.chosen);
        // Cleared after the choosing, so that only what the confirm button causes is judged.
        clearMessages();
        tapNode(viewOf(inject())->getSureBtn());
        EXPECT_FALSE(sent());
        EXPECT_TRUE(shows(LOC_TEXT("VC_TRUMPINJECT_002")));
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(TrumpRoadTest, WithoutTalismansOrFoodInThePacksTheGridOpensNothing) {
    engine::Array* injectable = EquipmentUtil::getInjectableArticle(wornAt(actor(), kFrostSlot));
    // The list must hold something at first, or the removal below would prove nothing.
    ASSERT_GE(injectable->count(), 4u);
    for (ActorArticleVO* item : engine::each<ActorArticleVO>(injectable)) LeadingActorUtil::removeActorArticle(item);
    openInjection(kFrostSlot);
    tapNode(viewOf(inject())->getSpGridTiles()->getTile(3));
    EXPECT_TRUE(shows(LOC_TEXT("VC_TRUMPINJECT_004")));
    EXPECT_FALSE(isOpen(screens()->cachedMultiSelectController()));
}

TEST_F(TrumpRoadTest, ARefusedInjectionKeepsTheChosenMaterials) {
    openInjection(kFrostSlot);
    choose({kWindShard});
    // The server no longer holds the shards: it refuses.
    const int shards = itemOf(kFoodPack, kWindShard)->getId();
    serverRole([&](standin::Role& r) {
        // The pack with the shards is not looked up: the id is removed from all of them, and
        // jsoncpp ignores a member that is not there.
        for (const std::string& pack : r.packs.getMemberNames()) r.packs[pack]["properties"].removeMember(std::to_string(shards));
    });
    tapNode(viewOf(inject())->getSureBtn());
    waitForReplies();
    EXPECT_FALSE(shows(LOC_TEXT("VC_TRUMPINJECT_003")));
    ASSERT_NE(inject()->getMaterials(), nullptr);
    EXPECT_EQ(inject()->getMaterials()->count(), 1u);
    // 3 x 40 / 5 = 24 for shards of another sfx: the preview survives the refusal along with the
    // choice.
    EXPECT_EQ(inject()->getPreEnergy(), 24);
    EXPECT_NE(itemOf(kFoodPack, kWindShard), nullptr);
    EXPECT_EQ(wornAt(actor(), kFrostSlot)->getArticleId(), kFrostI);
}

TEST_F(TrumpRoadTest, ALostInjectionKeepsTheTalismanAndTheChosenMaterials) {
    // The row gives, in order, a name, the command, the steps up to the choice, the tap that sends
    // it and the checks that must hold afterwards. The steps are closures, so they run when the
    // helper calls them and not when the row is built.
    expectEachTransportFault({
        {"the injection", "injectTalisman",
         [this] {
             openInjection(kFrostSlot);
             choose({kWindShard});
         },
         [this] { tapNode(viewOf(inject())->getSureBtn()); },
         [this] {
             ASSERT_NE(inject()->getMaterials(), nullptr);
             EXPECT_EQ(inject()->getMaterials()->count(), 1u);
             EXPECT_EQ(inject()->getPreEnergy(), 24);
             EXPECT_NE(itemOf(kFoodPack, kWindShard), nullptr);
             EXPECT_EQ(wornAt(actor(), kFrostSlot)->getArticleId(), kFrostI);
             // Had the server used the shards and only the answer been lost, the client's checks
             // above could still pass; this one asks the server.
             EXPECT_FALSE(serverItem(itemOf(kFoodPack, kWindShard)->getId()).isNull()) << "at the server too";
         }},
    }, nullptr);
}

// With ZELK_SCREENSHOT_DIR set, the panel with the inventory and the injection page.
TEST_F(TrumpRoadTest, PicturesOfThePages) {
    // Comes before the first frame is kept, as the checks below compare what was drawn.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openPanel();
    testing_support::keepFrame("trump-panel.png");
    // The worn talismans show in their slots; slot 14 is empty.
    for (int worn : {11, 12, 13}) EXPECT_NE(drawnOver(slot(worn)), drawnOver(slot(14))) << "slot " << worn;
    TMView::getInstance()->dismiss();
    stepFrames(30);
    openInjection(kFrostSlot);
    choose({kFrostShard, kWindCharm});
    testing_support::keepFrame("trump-inject.png");
    // The two chosen materials fill the first tiles; the rest stay empty alike.
    GridTile* materials = viewOf(inject())->getSpGridTiles();
    // The third tile is the measure of an empty one. The fourth has to match it, which shows that
    // the pictures differ by content and not by position.
    const std::vector<uint32_t> empty = drawnOver(materials->getTile(2));
    EXPECT_NE(drawnOver(materials->getTile(0)), empty);
    EXPECT_NE(drawnOver(materials->getTile(1)), empty);
    EXPECT_EQ(drawnOver(materials->getTile(3)), empty);
}

}  // namespace
