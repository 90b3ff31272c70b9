// The detail columns and the character panels drawn: an owned piece of equipment
// and a figure's skill slot side by side, the role bar with a mercenary and locked
// places, the attribute panel, the slot panel and the skill grids, on one frame
// with drawing on. A few pixels tell that each part lands where its layout puts it
// and above what it should cover. With ZELK_SCREENSHOT_DIR set, the frame is also
// written there as "panels.png", to be looked at.

#include <string>

#include <gtest/gtest.h>

#include "DetailTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorSkillVO.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/ArticleDetailNode.h"
#include "game/util/SkillDetailNode.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RIControl.h"
#include "game/view/control/RoleBar.h"
#include "PictureTestSupport.h"

using engine::Point;
using engine::Rgba;
using picture_test::at;
using picture_test::picture;
using testing_support::PngPixels;

namespace {

const Rgba kClear(0, 0, 0, 0);
const Rgba kPanel(40, 34, 30, 255);
const Rgba kTile(60, 60, 70, 255);
const Rgba kLock(150, 150, 160, 255);
const Rgba kMoney(255, 215, 0, 255);
const Rgba kStar(255, 240, 80, 255);
const Rgba kHP(200, 20, 20, 255);

class PanelsPictureTest : public picture_test::Drawing<detail_test::DetailFixture> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        frame("tile_bg_001.png", picture(36, 36, kTile, Rgba(110, 110, 120, 255), 2));
        frame("tile_bg_mercenary.png", picture(36, 36, kTile, Rgba(90, 120, 90, 255), 2));
        frame("tile_bg_zs.png", picture(36, 36, kTile, Rgba(110, 110, 120, 255), 2));
        for (const char* slot : {"tile_bg_tk.png", "tile_bg_fz.png", "tile_bg_st.png", "tile_bg_xz.png",
                                 "tile_bg_xl.png", "tile_bg_skill.png"}) {
            frame(slot, picture(36, 36, kTile, Rgba(110, 110, 120, 255), 2));
        }
        frame("tile_selected_001.png", picture(40, 40, kClear, Rgba(0, 230, 255, 255), 3));
        frame("tile_lock.png", picture(20, 24, kLock, Rgba(90, 90, 100, 255), 2));
        frame("tile_u.png", picture(12, 12, Rgba(0, 220, 0, 255), Rgba(0, 120, 0, 255), 1));
        for (int grade = 0; grade <= 5; ++grade) {
            frame("tile_fg_00" + std::to_string(grade) + ".png",
                  picture(36, 36, kClear, Rgba(200, 40 * grade, 255 - 40 * grade, 255), 2));
        }
        frame("tile_unknown.png", picture(28, 28, Rgba(120, 70, 40, 255), Rgba(80, 50, 30, 255), 2));
        frame("bg_rect_003.png", picture(196, 44, kPanel, Rgba(120, 100, 70, 255), 2));
        frame("item_bg_001.png", picture(20, 16, Rgba(20, 20, 20, 255), Rgba(20, 20, 20, 255), 0));
        frame("progress_bg_001.png", picture(40, 12, Rgba(30, 30, 30, 255), Rgba(80, 80, 80, 255), 1));
        frame("progress_fg_001.png", picture(40, 10, Rgba(255, 255, 255, 255), Rgba(255, 255, 255, 255), 0));
        frame("progress_hl_001.png", picture(40, 12, kClear, kClear, 0));
        frame("icon_money.png", picture(12, 12, kMoney, Rgba(180, 140, 0, 255), 2));
        frame("icon_star_001_marked.png", picture(10, 10, kStar, kStar, 0));
        frame("icon_star_002.png", picture(10, 10, kStar, kStar, 0));
        frame("icon_star_001.png", picture(10, 10, Rgba(90, 90, 90, 255), Rgba(90, 90, 90, 255), 0));
        frame("icon_star_001_none.png", picture(10, 10, Rgba(90, 90, 90, 255), Rgba(90, 90, 90, 255), 0));
        frame("blank.png", picture(4, 4, kClear, kClear, 0));
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
        // Captions as short as the game's own, which the panels leave 24 points for.
        useTexts(R"json({"S_LEVEL": "Lv", "C_RICONTROL_001": "HP", "C_RICONTROL_002": "MP", "C_RICONTROL_003": "Atk",
            "C_RICONTROL_004": "Def", "C_RICONTROL_005": "Crt", "C_RICONTROL_006": "Spd", "C_RICONTROL_007": "Hit",
            "C_RICONTROL_008": "Ddg", "C_RICONTROL_009": "Itd", "C_RICONTROL_010": "Mov",
            "V_ONFIGHTSKILL_002": "Basic", "V_ONFIGHTSKILL_003": "Active", "V_ONFIGHTSKILL_004": "Passive",
            "V_ONFIGHTSKILL_005": "Ultim.", "U_DETAIL_009": "Sells for", "U_DETAIL_026": "Base",
            "U_DETAIL_027": "Enhanced", "U_DETAIL_028": "Enchanted", "U_DETAIL_021": "Active",
            "U_DETAIL_032": "Level", "U_DETAIL_034": "Costs", "U_DETAIL_033": "", "U_DETAIL_035": "Cooldown",
            "U_DETAIL_036": " rounds", "U_DETAIL_037": "Next level", "U_DETAIL_031": "Needs level",
            "U_WEAPON_MEL": "Blade", "U_GAME_PT_MEL": "Melee", "U_GAME_FE_MATAL": "Metal"})json");
    }

    // A panel background under a column, 6 points around it.
    void backdrop(engine::Node* column) {
        const engine::Size size = column->getContentSize();
        engine::ColorLayer* back = engine::ColorLayer::create(kPanel, size.width + 12, size.height + 12);
        back->setPosition(column->getPosition() - Point(6, 6));
        runningScene()->addChild(back);
    }
};

TEST_F(PanelsPictureTest, DetailColumnsAndCharacterPanelsDrawWhereTheyAreLaidOut) {
    LeadingActorVO* actor = holdActor(R"({"id": 1, "name": "Ann", "money": 800, "mercenarySize": 2,
        "level": {"level": 12, "hp": 100, "mp": 80, "criticalHit": 12, "speed": 12},
        "hp": 70, "mp": 80, "addition": {},
        "mercenaries": [{"id": 11, "mercenary": {"monster": {"name": "Wolf", "level": 7, "grade": 3}}}]})");

    // The owned sword, enhanced to 3, with two enchantments.
    ArticleDetailNode* sword = ArticleDetailNode::createWithEquipmentData(
        record<ActorEquipmentVO>(R"({"id": 70, "articleId": 1001, "enhancementLevel": 3,
            "enchantAttributes": [{"grade": 2, "label": "Fire +5"}, {"grade": 4, "label": "Crit +2"}]})"),
        165);
    ASSERT_NE(sword, nullptr);
    sword->setPosition(Point(20, 620 - sword->getContentSize().height));
    backdrop(sword);
    runningScene()->addChild(sword);

    SkillDetailNode* skill = SkillDetailNode::createWithSkillData(
        record<ActorSkillVO>(R"({"id": 5,
            "skill": {"name": "Fire Ball", "level": 2, "type": 1, "consume": "12 MP", "aiCooldown": 3,
                      "description": "Throws a ball of fire that burns whatever it meets."},
            "nextSkill": {"name": "Fire Ball", "level": 3, "type": 1, "minActorLevel": 12, "studyCost": 900}})"),
        165);
    ASSERT_NE(skill, nullptr);
    skill->setPosition(Point(220, 620 - skill->getContentSize().height));
    backdrop(skill);
    runningScene()->addChild(skill);

    RoleBar* bar = RoleBar::create();
    bar->setPosition(Point(420, 560));
    runningScene()->addChild(bar);
    bar->setData(addition::role::teamRoles(actor));
    bar->setSelectedIndex(1, false);

    RIControl* info = RIControl::create();
    info->setPosition(Point(420, 400));
    runningScene()->addChild(info);
    info->refreshByFigure(actor);

    MountedControl* slots = MountedControl::create();
    slots->setPosition(Point(640, 440));
    runningScene()->addChild(slots);
    slots->refreshByFigure(actor->getMercenaries()->objectAtIndex(0) ? static_cast<FigureVO*>(
                                                                            actor->getMercenaries()->objectAtIndex(0))
                                                                      : nullptr);

    OnFightSkillsControl* skills = OnFightSkillsControl::createWithType(1);
    skills->setPosition(Point(540, 180));
    runningScene()->addChild(skills);

    const PngPixels pixels = shot("panels.png");
    // The role bar: its frame behind the heads, the lock of place 3 over its tile.
    EXPECT_EQ(at(pixels, Point(420 + 195, 560 + 1)), Rgba(120, 100, 70, 255));
    EXPECT_EQ(at(pixels, Point(420 + 4 + 38 * 3 + 18, 560 + 6 + 18)), kLock);
    // The selected mercenary head shows the selected frame outside its tile.
    EXPECT_EQ(at(pixels, Point(420 + 42 + 18, 560 + 6 + 36 + 1)), Rgba(0, 230, 255, 255));
    // A full hit-point bar in its colour from 24 points in.
    EXPECT_EQ(at(pixels, Point(420 + 24 + 20, 400 + 120 + 6)), kHP);
    // The sixth slot of a grade-3 mercenary is locked, top left of the slot panel.
    EXPECT_EQ(at(pixels, Point(640 + 18, 440 + 160 - 18)), kLock);
    // The money icons of the price lines sit on their lines, right of the texts.
    bool moneyInSword = false;
    for (int x = 20; x < 20 + 165 && !moneyInSword; ++x) {
        for (int y = static_cast<int>(sword->getPositionY()); y < sword->getPositionY() + 20 && !moneyInSword; ++y) {
            moneyInSword = at(pixels, Point(static_cast<float>(x), static_cast<float>(y))) == kMoney;
        }
    }
    EXPECT_TRUE(moneyInSword) << "the sale price's icon at the foot of the equipment column";
}

}  // namespace
