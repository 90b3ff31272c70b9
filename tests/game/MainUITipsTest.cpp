// The item tips on the main screen's display: a newly gained piece of equipment is
// offered only when the player could wear it and it beats what is worn at its place;
// anything else is always offered. Newer tips lie under the older ones, and a touch
// takes off the tip touched, none beside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "engine/base/Array.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUIView.h"
#include "game/view/control/UseableArticleTips.h"
#include "engine/scene/Scene.h"
#include "support/FrameSteps.h"

namespace {

// Beside the fixture's swords (1001: level 10, singularity 2; 1002: level 20,
// singularity 3, both for profession 1) two more of level 20 at the weapon's place,
// one as rare as the steel sword and one rarer.
const char* const kSwordsSql = R"(
insert into sys_article values
    (1401, 'Bronze Sword', 'As rare as steel.', 1, 1, 0, 1, 1, 1, 0, 100, 50, 20, 0, 3, 'sword_03', '', 0, 0, ''),
    (1402, 'Jade Sword', 'Rarer than steel.', 1, 1, 0, 1, 1, 1, 0, 100, 50, 20, 0, 4, 'sword_04', '', 0, 0, '');
insert into sys_equipment values
    (1401, 3, 20, 0, 0, 0, 1, '1', 0, 0),
    (1402, 3, 20, 0, 0, 0, 1, '1', 0, 0);
)";

class MainUITipsTest : public item_test::ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        swords_ = std::make_unique<database_test::TestGameDatabase>(std::string(item_test::kExtraSql) + kSwordsSql);
        main = ViewManager::getInstance()->getMainUIController();
        ASSERT_NE(main, nullptr);
        runningScene()->addChild(main->getView());
        testing_support::runWhileLoading();
    }
    void TearDown() override {
        swords_.reset();
        ItemFixture::TearDown();
    }

    // The player of profession 1, wearing `wornArticle` as his weapon (none for 0).
    static void wearing(int wornArticle) {
        std::string worn;
        if (wornArticle) {
            worn = R"(, "mountedEquipments": {"1": {"id": 7001, "articleId": )" + std::to_string(wornArticle) + "}}";
        }
        holdActor(R"({"id": 7, "profession": {"id": 1}, "level": {"level": 30})" + worn + "}");
    }
    static ActorArticleVO* piece(int articleId) {
        return record<ActorEquipmentVO>(R"({"id": 88, "articleId": )" + std::to_string(articleId) + "}");
    }
    static ActorArticleVO* potion(int id) {
        return record<ActorPropertyVO>(R"({"id": )" + std::to_string(id) + R"(, "articleId": 2005, "count": 1})");
    }
    std::vector<UseableArticleTips*> tips() const {
        std::vector<UseableArticleTips*> shown;
        for (UseableArticleTips* tip : engine::each<UseableArticleTips>(main->getUseableTips())) shown.push_back(tip);
        return shown;
    }

    MainUIController* main = nullptr;

private:
    std::unique_ptr<database_test::TestGameDatabase> swords_;
};

TEST_F(MainUITipsTest, EquipmentIsOfferedOnlyWhenThePlayerCanWearItAndItBeatsWhatHeWears) {
    struct Case {
        const char* name;
        int worn;     // the weapon worn, 0 for none
        int gained;   // the piece gained
        bool offered;
    };
    const Case cases[] = {
        {"nothing worn at its place", 0, 1001, true},
        {"a higher level than the worn piece", 1001, 1002, true},
        {"a lower level than the worn piece", 1002, 1001, false},
        {"the same level and as rare", 1002, 1401, false},
        {"the same level and rarer", 1002, 1402, true},
        {"another profession's cap", 0, 1003, false},
        {"boots for every profession", 1002, 1004, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wearing(c.worn);
        const size_t before = tips().size();
        ActorArticleVO* gained = piece(c.gained);
        main->addUseableTips(gained);
        EXPECT_EQ(tips().size(), before + (c.offered ? 1 : 0));
        if (c.offered && tips().size() > before) {
            EXPECT_EQ(tips().back()->getParent(), main->getView());
            EXPECT_EQ(tips().back()->getUserObject(), gained) << "the tip keeps the item it offers";
        }
    }
    wearing(1002);
    const size_t before = tips().size();
    main->addUseableTips(potion(61));
    EXPECT_EQ(tips().size(), before + 1) << "anything but equipment is always offered";
}

TEST_F(MainUITipsTest, NewerTipsLieUnderOlderOnesAndATouchTakesOffOnlyTheTipTouched) {
    wearing(0);
    for (int id : {61, 62, 63}) main->addUseableTips(potion(id));
    std::vector<UseableArticleTips*> shown = tips();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->getZOrder(), 99);
    EXPECT_EQ(shown[1]->getZOrder(), 98);
    EXPECT_EQ(shown[2]->getZOrder(), 97);

    UseableArticleTips* middle = shown[1];
    middle->retain();
    middle->onTouched();
    stepFrames(2);
    EXPECT_EQ(middle->getParent(), nullptr);
    middle->release();
    const std::vector<UseableArticleTips*> left = tips();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], shown[0]);
    EXPECT_EQ(left[1], shown[2]);
    EXPECT_EQ(left[0]->getParent(), main->getView()) << "the tips beside the touched one stay on the display";
    EXPECT_EQ(left[1]->getParent(), main->getView());
}

}  // namespace
