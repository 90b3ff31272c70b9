// The material forge as a player meets it, against the stand-in game server: the
// role holds the Charm Bag Formula (two charm bags of 2 ash wood, 1 moon silver and
// 5 linen thread, for 500 money) and the materials; using the formula from its
// article detail opens the forge, which asks for the formula's lines.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/render/Renderer.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/MaterialForgeController.h"
#include "game/controller/RolePackController.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "Models/model/ActorArticleVO.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MyTabbar.h"
#include "platform/GameLocalize.h"
#include "session/GuideTestSupport.h"
#include "session/ZQAI.h"
#include "standin/GrowthRoadFixture.h"
#include "support/PngFiles.h"

using namespace growth_testing;

namespace {

const engine::Rgb kGreen(0, 255, 0);
const engine::Rgb kRed(255, 0, 0);

MaterialForgeController* forge() { return screens()->getMaterialForgeController(); }
MaterialForgeView* page() { return viewOf(forge()); }
GridTileItem* materialTile(unsigned i) { return static_cast<GridTileItem*>(page()->getMaterialGTIs()->objectAtIndex(i)); }
ItemLabel* countLabel(unsigned i) { return static_cast<ItemLabel*>(page()->getMaterialILs()->objectAtIndex(i)); }

class MaterialForgeRoadTest : public GrowthRoadFixture {
protected:
    const char* clientMac() const override { return "02:00:00:00:00:83"; }
    void TearDown() override {
        guide_testing::resetGuide();
        GrowthRoadFixture::TearDown();
    }

    // The role's ash wood and money at both ends.
    void setMeans(int ashWood, long long money) {
        serverRole([=](standin::Role& r) {
            r.money = money;
            for (const std::string& pack : r.packs.getMemberNames()) {
                Json::Value& properties = r.packs[pack]["properties"];
                for (const std::string& id : properties.getMemberNames()) {
                    if (properties[id]["articleId"].asInt() == kAshWood) properties[id]["count"] = ashWood;
                }
            }
        });
        reload();
    }
    // Uses the formula from its detail, as the inventory's detail does, and waits
    // for the formula's lines.
    void openForge() {
        // The formula's tile in the inventory's property pack, then its detail's use button.
        RolePackController* inventory = screens()->getRolePackController();
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor), viewOf(inventory));
        stepFrames(30);
        inventory->selectPackType(kPropertyPack);
        step();
        GridTileItem* tile = nullptr;
        GridTile* grid = inventory->getGridTile();
        for (int i = 0; grid && grid->getTile(i); ++i) {
            auto* held = dynamic_cast<ActorArticleVO*>(grid->getTile(i)->getData());
            if (held && held->getArticleId() == kFormula) tile = grid->getTile(i);
        }
        ASSERT_NE(tile, nullptr) << "the formula is on no tile";
        tapNode(tile);
        stepFrames(30);
        ArticleDetailController* detail = screens()->getArticleDetailController();
        ASSERT_TRUE(isOpen(detail));
        engine::Node* use = testing_support::findByTag(viewOf(detail), ActorArticleDetailDelegateImpl::kUse);
        ASSERT_NE(use, nullptr) << "no use button";
        tapNode(use);
        stepFrames(30);
        waitForReplies();
        ASSERT_TRUE(isOpen(forge()));
        ASSERT_NE(forge()->getFormulaInfo(), nullptr);
    }
};

TEST_F(MaterialForgeRoadTest, TheForgeShowsTheProductAndEachMaterialWithItsCounts) {
    const struct {
        int ashWood;
        std::string count;
        engine::Rgb colour;
    } cases[] = {{2, "2/2", kGreen}, {1, "1/2", kRed}, {7, "7/2", kGreen}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        setMeans(c.ashWood, 1000);
        openForge();
        EXPECT_EQ(page()->getForgeArticleNameTL()->getString(), "Charm Bag");
        EXPECT_EQ(page()->getForgeArticleAmountTL()->getString(), "X 2");
        EXPECT_EQ(page()->getMoneyTL()->getLabel()->getString(), "500");
        const char* counts[] = {nullptr, "1/1", "50/5"};
        for (unsigned i = 0; i < MaterialForgeView::kMaterialTiles; ++i) {
            SCOPED_TRACE(i);
            if (i >= 3) {
                EXPECT_EQ(materialTile(i)->getData(), nullptr);
                EXPECT_EQ(countLabel(i)->getLabel()->getString(), "");
                continue;
            }
            EXPECT_NE(materialTile(i)->getData(), nullptr);
            EXPECT_EQ(countLabel(i)->getLabel()->getString(), i == 0 ? c.count : std::string(counts[i]));
        }
        EXPECT_EQ(countLabel(0)->getLabel()->getColor(), c.colour);
        EXPECT_EQ(countLabel(2)->getLabel()->getColor(), kGreen) << "the bank's thread does not count, 50 is enough";
        // A touched tile shows its article in the forge's own detail.
        tapNode(page()->getForgeArticle());
        ASSERT_NE(forge()->getDetailController()->getArticle(), nullptr);
        EXPECT_EQ(forge()->getDetailController()->getArticle()->getId(), kCharmBag);
        tapNode(materialTile(1));
        EXPECT_EQ(forge()->getDetailController()->getArticle()->getId(), kMoonSilver);
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(MaterialForgeRoadTest, ForgingIsCheckedForMaterialsThenMoney) {
    const struct {
        const char* what;
        int ashWood;
        long long money;
        const char* refusal;  // nullptr: forged
    } cases[] = {
        {"one ash wood short", 1, 500, "S_NOTENOUGH_MATERIAL"},
        {"one ash wood short and no money: materials first", 1, 0, "S_NOTENOUGH_MATERIAL"},
        {"money one short", 2, 499, "S_NOTENOUGH_MONEY"},
        {"materials exactly enough, money equal", 2, 500, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setMeans(c.ashWood, c.money);
        openForge();
        clearMessages();
        const unsigned hooks = ZQAI::getAI()->getPackArticleCalls();
        tapNode(page()->getForgeBtn());
        EXPECT_EQ(ZQAI::getAI()->getPackArticleCalls(), hooks + 1) << "the guide hears of every press";
        if (c.refusal) {
            EXPECT_FALSE(sent());
            EXPECT_TRUE(shows(LOC_TEXT(c.refusal)));
            EXPECT_TRUE(isOpen(forge()));
            TMView::getInstance()->dismiss();
            stepFrames(30);
            continue;
        }
        waitForReplies();
        EXPECT_TRUE(waitFor([] { return !isOpen(forge()); })) << "the page closes";
        EXPECT_EQ(actor()->getMoney(), 0);
        auto* bags = itemOf<ActorPropertyVO>(kPropertyPack, kCharmBag);
        ASSERT_NE(bags, nullptr);
        EXPECT_EQ(bags->getCount(), 2);
        EXPECT_EQ(itemOf(kPropertyPack, kAshWood), nullptr) << "the used-up stack left the pack";
        EXPECT_EQ(itemOf<ActorPropertyVO>(kPropertyPack, kLinenThread)->getCount(), 45);
        EXPECT_NE(itemOf(kPropertyPack, kFormula), nullptr) << "the formula stays";
    }
}

TEST_F(MaterialForgeRoadTest, AFullPackIsTheServersRefusalAndThePageStays) {
    setMeans(2, 500);
    serverRole([](standin::Role& r) {
        for (const std::string& pack : r.packs.getMemberNames()) {
            if (r.packs[pack]["type"].asInt() != kPropertyPack) continue;
            r.packs[pack]["pack"]["size"] = static_cast<int>(r.packs[pack]["properties"].size());
        }
    });
    openForge();
    tapNode(page()->getForgeBtn());
    waitForReplies();
    EXPECT_TRUE(shows(LOC_TEXT("S_NOSPACE_PACK")));
    EXPECT_TRUE(isOpen(forge()));
    EXPECT_EQ(actor()->getMoney(), 500);
    EXPECT_NE(itemOf(kPropertyPack, kAshWood), nullptr);
}

TEST_F(MaterialForgeRoadTest, ATransportFaultOfTheFormulaOrTheForgingShowsTheNetworkErrorAndTakesNothing) {
    setMeans(2, 500);
    expectEachTransportFault({
        {"the formula's lines", "formulaInfo", nullptr,
         [] {
             ArticleDetailController* detail = screens()->getArticleDetailController();
             detail->setActorArticle(itemOf(kPropertyPack, kFormula));
             detail->setDelegate(ActorArticleDetailDelegateImpl::getInstance());
             ActorArticleDetailDelegateImpl::getInstance()->articleDetailButtonItemTouched(
                 detail, ActorArticleDetailDelegateImpl::kUse);
         },
         [] { EXPECT_EQ(forge()->getFormulaInfo(), nullptr); }},
        {"the forging", "makeArticle", [this] { openForge(); }, [this] { tapNode(page()->getForgeBtn()); },
         [] {
             EXPECT_TRUE(isOpen(forge())) << "the page stays";
             EXPECT_EQ(actor()->getMoney(), 500);
             EXPECT_NE(itemOf(kPropertyPack, kAshWood), nullptr);
         }},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

// An accepted forge reply without the bags is a failure: nothing is paid, the page stays.
TEST_F(MaterialForgeRoadTest, AnAcceptedForgeWithoutItsBagsChangesNothing) {
    setMeans(2, 500);
    openForge();
    clearMessages();
    forge()->forgeMaterialResult(forge()->getFormulaInfo(), acceptedWithoutRecord());
    EXPECT_TRUE(shows(recordMissingText())) << testing_support::shownMessage();
    EXPECT_TRUE(isOpen(forge()));
    EXPECT_EQ(actor()->getMoney(), 500);
    EXPECT_NE(itemOf(kPropertyPack, kAshWood), nullptr);
    EXPECT_EQ(itemOf(kPropertyPack, kCharmBag), nullptr);
}

// With ZELK_SCREENSHOT_DIR set, the forge with its detail.
TEST_F(MaterialForgeRoadTest, PictureOfThePage) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    setMeans(1, 1000);
    openForge();
    tapNode(materialTile(0));
    stepFrames(10);
    testing_support::keepFrame("material-forge.png");
    // The formula's three materials show on their tiles; the tiles after them are empty.
    const std::vector<uint32_t> empty = drawnOver(materialTile(3));
    for (unsigned i = 0; i < 3; ++i) EXPECT_NE(drawnOver(materialTile(i)), empty) << "material " << i;
    EXPECT_EQ(drawnOver(materialTile(4)), empty);
}

}  // namespace
