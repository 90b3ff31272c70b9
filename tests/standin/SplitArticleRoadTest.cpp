// The split dialog as a player meets it, against the stand-in game server: the bank
// screen stands open (the bank beside the inventory on its property tab), the
// detail of a stack's split button opens the dialog, whose spinner runs from 1 to
// one less than the stack. The role holds 50 linen thread and a moon silver in its
// property pack and 2 linen thread in the bank.

#include <gtest/gtest.h>

#include <string>

#include "ces/CEButton/CEButton.h"
#include "ces/CENumSpinner/CENumSpinner.h"
#include "engine/render/Renderer.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/SplitArticleController.h"
#include "game/controller/WarehouseController.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/view/control/GridTile.h"
#include "platform/GameLocalize.h"
#include "game/PictureTestSupport.h"
#include "standin/GrowthRoadFixture.h"
#include "support/PngFiles.h"

using namespace growth_testing;

namespace {

SplitArticleController* split() { return screens()->getSplitArticleController(); }
SplitArticleView* dialog() { return viewOf(split()); }

// The ids of the items a grid shows.
bool gridShows(GridTile* grid, int id) {
    for (ActorArticleVO* item : engine::each<ActorArticleVO>(grid ? grid->getData() : nullptr)) {
        if (item->getId() == id) return true;
    }
    return false;
}

class SplitArticleRoadTest : public GrowthRoadFixture {
protected:
    const char* clientMac() const override { return "02:00:00:00:00:84"; }

    void openBank() {
        screens()->openWarehouseView();
        stepFrames(30);
        waitForReplies();
        screens()->getRolePackController()->selectPackType(kPropertyPack);
        step();
    }
    // The split dialog from the stack's detail, as the detail's button opens it.
    void openSplit(ActorPropertyVO* stack) {
        ASSERT_NE(stack, nullptr);
        ArticleDetailController* detail = screens()->getArticleDetailController();
        detail->setActorArticle(stack);
        ActorArticleDetailDelegateImpl::getInstance()->articleDetailButtonItemTouched(
            detail, ActorArticleDetailDelegateImpl::kSplit);
        stepFrames(30);
        ASSERT_TRUE(dialog()->isRunning());
    }
    // The new stack: the one of that article in that pack other than `source`.
    ActorPropertyVO* otherStack(int packType, int articleId, const ActorPropertyVO* source) {
        ActorPackVO* pack = LeadingActorUtil::getActorPackByType(packType);
        for (ActorArticleVO* item : engine::each<ActorArticleVO>(LeadingActorUtil::getPackArticles(pack))) {
            if (item->getArticleId() == articleId && item != source) return dynamic_cast<ActorPropertyVO*>(item);
        }
        return nullptr;
    }
};

TEST_F(SplitArticleRoadTest, TheSpinnerLeavesOneAndTheSplitMakesANewStackInTheSamePack) {
    const struct {
        const char* what;
        int packType;
        int article;
        int count;  // the stack's count, set at both ends
        int taken;
    } cases[] = {
        {"a stack of 2 in the pack", kPropertyPack, kMoonSilver, 2, 1},
        {"a stack of 50 in the pack", kPropertyPack, kLinenThread, 50, 20},
        {"a stack of 2 in the bank", kBankPack, kLinenThread, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* stack = itemOf<ActorPropertyVO>(c.packType, c.article);
        ASSERT_NE(stack, nullptr);
        const int id = stack->getId();
        serverRole([&](standin::Role& r) {
            for (const std::string& pack : r.packs.getMemberNames()) {
                Json::Value& properties = r.packs[pack]["properties"];
                if (properties.isMember(std::to_string(id))) properties[std::to_string(id)]["count"] = c.count;
            }
        });
        stack->setCount(c.count);
        openBank();
        openSplit(stack);
        ce::CENumSpinner* spinner = dialog()->getNumSpinner();
        EXPECT_EQ(spinner->getMinValue(), 1);
        EXPECT_EQ(spinner->getMaxValue(), c.count - 1);
        EXPECT_EQ(spinner->getCurValue(), 1);
        spinner->setSpinnerWithValue(1, c.count - 1, c.taken);
        tapNode(dialog()->getSureBtn());
        waitForReplies();
        EXPECT_FALSE(dialog()->isRunning()) << "the dialog goes";
        EXPECT_EQ(stack->getCount(), c.count - c.taken);
        ActorPropertyVO* made = otherStack(c.packType, c.article, stack);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getCount(), c.taken);
        EXPECT_EQ(serverItem(id)["count"].asInt(), c.count - c.taken);
        EXPECT_EQ(serverItem(made->getId())["count"].asInt(), c.taken);
        GridTile* shown = c.packType == kBankPack ? screens()->getWarehouseController()->getGridTile()
                                                  : screens()->getRolePackController()->getGridTile();
        EXPECT_TRUE(gridShows(shown, made->getId())) << "the screen holding the new stack is redrawn";
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(SplitArticleRoadTest, AFullPackLeavesBothStacksAndTheDialogOpen) {
    serverRole([](standin::Role& r) {
        for (const std::string& pack : r.packs.getMemberNames()) {
            if (r.packs[pack]["type"].asInt() != kPropertyPack) continue;
            r.packs[pack]["pack"]["size"] = static_cast<int>(r.packs[pack]["properties"].size());
        }
    });
    auto* stack = itemOf<ActorPropertyVO>(kPropertyPack, kLinenThread);
    openBank();
    openSplit(stack);
    tapNode(dialog()->getSureBtn());
    waitForReplies();
    EXPECT_TRUE(shows(LOC_TEXT("S_NOSPACE_PACK")));
    EXPECT_TRUE(dialog()->isRunning());
    EXPECT_EQ(stack->getCount(), 50);
    EXPECT_EQ(otherStack(kPropertyPack, kLinenThread, stack), nullptr);
    // Cancel closes it and lets the stack go.
    tapNode(dialog()->getCancelBtn());
    stepFrames(30);
    EXPECT_FALSE(dialog()->isRunning());
    EXPECT_EQ(split()->getActorArticle(), nullptr);
}

TEST_F(SplitArticleRoadTest, ALostSplitLeavesBothStacksAndTheDialogOpen) {
    auto* stack = itemOf<ActorPropertyVO>(kPropertyPack, kLinenThread);
    expectEachTransportFault({
        {"the split", "splitProperty",
         [this, stack] {
             openBank();
             openSplit(stack);
         },
         [this] { tapNode(dialog()->getSureBtn()); },
         [this, stack] {
             EXPECT_TRUE(dialog()->isRunning());
             EXPECT_EQ(stack->getCount(), 50);
             EXPECT_EQ(otherStack(kPropertyPack, kLinenThread, stack), nullptr);
             EXPECT_EQ(split()->getActorArticle(), stack) << "the stack stays chosen";
         }},
    }, nullptr);
}

// The dialog over the bank screen drawn (with ZELK_SCREENSHOT_DIR set, also written
// there): the spinner shows its first amount in white, the buttons stand apart.
TEST_F(SplitArticleRoadTest, PictureOfTheDialog) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openBank();
    openSplit(itemOf<ActorPropertyVO>(kPropertyPack, kLinenThread));
    const testing_support::PngPixels shot = picture_test::savedFrame(writablePath(), "split-article.png");
    EXPECT_EQ(dialog()->getNumSpinner()->getCurValue(), 1);
    EXPECT_TRUE(picture_test::drawnIn(shot, dialog()->getNumSpinner(), engine::Rgba(255, 255, 255, 255)));
    const engine::Rect ok = picture_test::worldBox(dialog()->getSureBtn());
    const engine::Rect cancel = picture_test::worldBox(dialog()->getCancelBtn());
    EXPECT_LT(cancel.getMaxX(), ok.getMinX()) << "cancel left of OK";
}

}  // namespace
