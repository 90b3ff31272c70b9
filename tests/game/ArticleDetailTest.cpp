// The article detail popup as a screen opens it beside its own page: the owned item
// with the delegate's buttons and the catalogue item without, the heights that the
// button row leaves, a button that closes the popup before its action runs, the
// clean-up after the popup has left, and a second opening while it is shown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/FigureVO.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/sprite/NineSlice.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/ArticleDetailDelegate.h"
#include "game/util/ViewManager.h"
#include "game/view/ArticleDetailView.h"
#include "game/view/DVButtonItem.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/TMView.h"

using engine::Size;

namespace {

// Offers `buttons` buttons, coded 10, 11 ...; notes each touched code and whether
// the popup was still on screen then.
class Owner : public ArticleDetailDelegate {
public:
    explicit Owner(int buttons) : buttons_(buttons) {}
    engine::Array* articleDetailButtonItemsData(ArticleDetailController*, ActorArticleVO*) override {
        engine::Array* items = engine::Array::create();
        for (int i = 0; i < buttons_; ++i) items->addObject(DVButtonItem::create("BTN_" + std::to_string(i), 10 + i));
        return items;
    }
    void articleDetailButtonItemTouched(ArticleDetailController* controller, int code) override {
        codes.push_back(code);
        popupShown.push_back(controller->getView()->getParent() != nullptr);
    }

    std::vector<int> codes;
    std::vector<bool> popupShown;

private:
    int buttons_;
};

class ArticleDetailTest : public item_test::ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        testing_support::addFrame("button_001_normal.png", 60, 24);
        testing_support::addFrame("button_001s_normal.png", 60, 24);
        detail = ViewManager::getInstance()->getArticleDetailController();
        ASSERT_NE(detail, nullptr);
        // The calling screen's page on the left.
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarActor), DialogViewM::create(),
                                    DialogViewM::create());
        stepFrames(40);
    }
    void TearDown() override {
        TMView::getInstance()->dismiss();
        ItemFixture::TearDown();
    }

    ActorArticleVO* owned(int articleId) {
        ActorArticleVO* item = record<ActorPropertyVO>(R"({"id": 5, "articleId": )" + std::to_string(articleId) +
                                                       R"(, "count": 3})");
        held_.push_back(item);
        item->retain();
        return item;
    }
    // Pushed on the right unless it is shown already, as every caller does.
    void open() {
        if (!detail->getView()->getParent()) TMView::getInstance()->pushView(detail->getView(), 3);
        stepFrames(40);
    }
    void closePopup() {
        TMView::getInstance()->popView(3, false);
        stepFrames(40);
    }
    Size popupFrameSize() const { return detail->getView()->getBgScale9Sprite()->getContentSize(); }
    Size scrollSize() const { return detail->getView()->getNodeScrollView()->getViewSize(); }
    engine::Node* shownNode() const { return detail->getView()->getNodeScrollView()->getNode(); }

    ArticleDetailController* detail = nullptr;

public:
    ~ArticleDetailTest() override {
        for (engine::Object* object : held_) object->release();
    }

private:
    std::vector<engine::Object*> held_;  // the items made, held to the end
};

TEST_F(ArticleDetailTest, TheButtonRowTakesItsHeightFromTheFrameAndTheScrollView) {
    const struct {
        int buttons;
        bool row;
        Size frame;
        Size scroll;
    } cases[] = {{0, false, Size(188, 226), Size(165, 222)}, {2, true, Size(188, 178), Size(165, 174)},
                 {6, true, Size(188, 178), Size(165, 174)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        Owner owner(c.buttons);
        detail->setDelegate(&owner);
        detail->setActorArticle(owned(601));
        open();
        EXPECT_EQ(detail->getView()->getButtons() != nullptr, c.row);
        EXPECT_EQ(popupFrameSize(), c.frame);
        EXPECT_EQ(scrollSize(), c.scroll);
        EXPECT_NE(shownNode(), nullptr);
        closePopup();
    }
}

TEST_F(ArticleDetailTest, SettingAnItemOffScreenDrawsWhenThePopupEnters) {
    Owner owner(2);
    detail->setDelegate(&owner);
    detail->setActorArticle(owned(601));
    EXPECT_EQ(detail->getView()->getButtons(), nullptr);
    open();
    EXPECT_NE(detail->getView()->getButtons(), nullptr);
    EXPECT_NE(shownNode(), nullptr);
}

TEST_F(ArticleDetailTest, ACatalogueItemAfterAnOwnedOneShowsNoButtonsAndTheOwnedOneIsForgotten) {
    Owner owner(3);
    detail->setDelegate(&owner);
    ActorArticleVO* item = owned(602);
    detail->setActorArticle(item);
    open();
    ASSERT_NE(detail->getView()->getButtons(), nullptr);
    closePopup();
    // Once off screen the popup lets go of what it showed; the figure stays.
    EXPECT_EQ(detail->getActorArticle(), nullptr);
    EXPECT_EQ(detail->getArticle(), nullptr);
    EXPECT_EQ(detail->getDelegate(), nullptr);
    EXPECT_EQ(detail->getView()->getButtons(), nullptr);

    detail->setArticle(item->getArticle());
    open();
    EXPECT_FALSE(detail->isShowingActorArticle());
    EXPECT_EQ(detail->getView()->getButtons(), nullptr);
    EXPECT_EQ(popupFrameSize(), Size(188, 226));
    EXPECT_NE(shownNode(), nullptr);
}

TEST_F(ArticleDetailTest, AButtonClosesThePopupBeforeItsActionRuns) {
    Owner owner(2);
    detail->setDelegate(&owner);
    detail->setActorArticle(owned(601));
    open();
    engine::Node* button = testing_support::findByTag(detail->getView()->getButtons(), 11);
    ASSERT_NE(button, nullptr);
    tap(testing_support::worldCentre(button));
    EXPECT_EQ(owner.codes, std::vector<int>{11});
    EXPECT_EQ(owner.popupShown, std::vector<bool>{false});
    EXPECT_EQ(detail->getView()->getParent(), nullptr);
}

TEST_F(ArticleDetailTest, ASecondOpeningWhileShownReplacesTheItemWithoutASecondPage) {
    Owner owner(1);
    detail->setDelegate(&owner);
    detail->setActorArticle(owned(601));
    open();
    engine::Node* first = shownNode();
    detail->setActorArticle(owned(603));
    open();
    EXPECT_NE(shownNode(), first);
    // One close takes the popup away: it was pushed once.
    closePopup();
    EXPECT_EQ(detail->getView()->getParent(), nullptr);
}

TEST_F(ArticleDetailTest, TheFigureIsHeldWhileThePopupHoldsIt) {
    FigureVO* wearer = record<FigureVO>(R"({"id": 3})");
    detail->setArticleMaster(wearer);
    // A reply that replaces the figure drops the caller's hold.
    engine::PoolManager::getInstance().current().drain();
    ASSERT_EQ(detail->getArticleMaster(), wearer);
    EXPECT_EQ(wearer->getReferenceCount(), 1u);
    detail->setArticleMaster(nullptr);
}

TEST_F(ArticleDetailTest, NoRecordEmptiesTheScrollView) {
    detail->setActorArticle(owned(601));
    open();
    ASSERT_NE(shownNode(), nullptr);
    detail->setActorArticle(nullptr);
    engine::Node* node = shownNode();
    EXPECT_TRUE(node == nullptr || node->getChildrenCount() == 0);
}

}  // namespace
