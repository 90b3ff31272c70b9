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
#include "game/view/control/GridTileItem.h"
#include "game/util/LeadingActorUtil.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorArticleVO.h"
#include "platform/GameLocalize.h"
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
    // The split dialog as the player opens it: the stack's tile in the inventory or
    // the bank, then the split button of its detail.
    void openSplit(ActorPropertyVO* stack) {
        ASSERT_NE(stack, nullptr);
        GridTileItem* tile = nullptr;
        for (GridTile* grid : {screens()->getRolePackController()->getGridTile(),
                               screens()->getWarehouseController()->getGridTile()}) {
            for (int i = 0; grid && grid->getTile(i); ++i) {
                auto* held = dynamic_cast<ActorArticleVO*>(grid->getTile(i)->getData());
                if (held && held->getId() == stack->getId()) tile = grid->getTile(i);
            }
        }
        ASSERT_NE(tile, nullptr) << "the stack is on no tile";
        tapNode(tile);
        stepFrames(30);
        ArticleDetailController* detail = screens()->getArticleDetailController();
        ASSERT_TRUE(isOpen(detail));
        engine::Node* button = testing_support::findByTag(viewOf(detail), ActorArticleDetailDelegateImpl::kSplit);
        if (LeadingActorUtil::getActorPackById(stack->getActorPackId())->getType() == kBankPack) {
            // Beside the warehouse a bank stack's detail only takes it out; the split
            // action is reached through the detail's delegate.
            ASSERT_EQ(button, nullptr);
            ASSERT_NE(testing_support::findByTag(viewOf(detail), ActorArticleDetailDelegateImpl::kWithdrawProperty),
                      nullptr);
            ActorArticleDetailDelegateImpl::getInstance()->articleDetailButtonItemTouched(
                detail, ActorArticleDetailDelegateImpl::kSplit);
        } else {
            ASSERT_NE(button, nullptr) << "no split button";
            tapNode(button);
        }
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

// An accepted split without the new stack is a failure: the stack keeps its count,
// the dialog stays open.
TEST_F(SplitArticleRoadTest, AnAcceptedSplitWithoutTheNewStackChangesNothing) {
    auto* stack = itemOf<ActorPropertyVO>(kPropertyPack, kLinenThread);
    ASSERT_NE(stack, nullptr);
    const int count = stack->getCount();
    openBank();
    openSplit(stack);
    clearMessages();
    split()->splitArticleResult(stack, acceptedWithoutRecord());
    EXPECT_TRUE(shows(recordMissingText())) << testing_support::shownMessage();
    EXPECT_EQ(stack->getCount(), count);
    EXPECT_EQ(otherStack(kPropertyPack, kLinenThread, stack), nullptr);
    EXPECT_TRUE(dialog()->isRunning());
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

// With ZELK_SCREENSHOT_DIR set, the dialog over the bank screen.
TEST_F(SplitArticleRoadTest, PictureOfTheDialog) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openBank();
    stepFrames(2);
    // A point of the bank page beside where the dialog opens.
    DialogView* bank = viewOf(screens()->getWarehouseController());
    const engine::Point corner = bank->convertToWorldSpace(engine::Point(10, 10));
    const engine::Rgba before = drawnAt(corner);
    openSplit(itemOf<ActorPropertyVO>(kPropertyPack, kLinenThread));
    testing_support::keepFrame("split-article.png");
    // The modal dialog dims the screens beneath it.
    const engine::Rgba after = drawnAt(corner);
    EXPECT_LE(after.r, before.r);
    EXPECT_LE(after.g, before.g);
    EXPECT_LE(after.b, before.b);
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b);
    EXPECT_NE(drawnOver(dialog()->getNumSpinner()->getMinusItem()), drawnOver(dialog()->getSureBtn()));
}

}  // namespace
