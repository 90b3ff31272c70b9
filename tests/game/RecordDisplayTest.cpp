// How tiles and cells show records: corner labels, content and border frames, name
// colours and type names of items and gains, the smaller record kinds, the credit
// time, and the pictures and names of figures, whose picture names from the
// servers must stay inside their folders.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/AchievementVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorEventDashboard.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Skill.h"
#include "Models/model/TaskVO.h"
#include "Models/model/TradeItemVO.h"
#include "Models/model/VictimVO.h"
#include "database/GameDB.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/RecordAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "scenes/battle/RoleVO.h"
#include "support/Frames.h"

using engine::AssertState;
using engine::LogSink;
using engine::Rgb;
using engine::SpriteFrame;

namespace {

using item_test::ItemFixture;
namespace article = addition::article;

const Rgb kGreen{0, 255, 0};
const Rgb kWhite{255, 255, 255};

// Looks a frame up by its name in the shared cache. Tests compare the pointers, so equality means
// the very same frame and not merely an equal picture.
SpriteFrame* cached(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}
// Builds the name from a one-digit grade: border(3) is tile_fg_003.png.
SpriteFrame* border(int grade) { return cached("tile_fg_00" + std::to_string(grade) + ".png"); }

class RecordDisplayTest : public ItemFixture {
protected:
    // Uses EXPECT because the helper returns a value, and an ASSERT macro can only leave a void
    // function.
    static ActorArticleVO* owned(const std::string& json) {
        ActorArticleVO* item = ModelUtilTyped(json);
        EXPECT_NE(item, nullptr) << json;
        return item;
    }
    // The owned item of the JSON, typed by its definition as the bags read it.
    static ActorArticleVO* ModelUtilTyped(const std::string& json) {
        // The kind of an item is not in its JSON but follows from its definition. The text is read
        // as equipment first, and when no equipment definition is found it is read a second time
        // as a property, as for the stacks of article 501.
        auto* equipment = record<ActorEquipmentVO>(json);
        if (equipment->getEquipment()) return equipment;
        return record<ActorPropertyVO>(json);
    }
};

// Checks which label wins when several could apply, and that a market offer words the same item
// without its frozen state.
TEST_F(RecordDisplayTest, OwnedItemsShowFrozenTalismanLevelEnhancementStarsOrTheirStack) {
    struct Case {
        const char* name;
        std::string item;
        const char* label;
        const char* offerLabel;  // the same item in a market offer
    };
    // Frozen comes before both stars and stack size, but only for the owner: the frozen stack of 2
    // reads "Frozen" in the bag and "2" in an offer. A stack of 1 has no label, since only counts
    // above 1 are shown.
    const std::vector<Case> cases = {
        {"frozen and enhanced", R"({"articleId": 1004, "frozen": 1, "enhancementLevel": 2})", "Frozen", "*2"},
        {"enhanced", R"({"articleId": 1004, "enhancementLevel": 2})", "*2", "*2"},
        {"not enhanced", R"({"articleId": 1004})", "", ""},
        {"a talisman shows its level, not its stars", R"({"articleId": 1202, "enhancementLevel": 3})", "*2", "*2"},
        {"a stack of 1", R"({"articleId": 501, "count": 1})", "", ""},
        {"a stack of 2", R"({"articleId": 501, "count": 2})", "2", "2"},
        {"a frozen stack", R"({"articleId": 501, "count": 2, "frozen": 1})", "Frozen", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorArticleVO* item = owned(c.item);
        EXPECT_EQ(article::getLabel(item), c.label);
        // The offer holds the same item object, so a difference between the two labels comes from
        // the offer's own rule and not from the data.
        TradeItemVO* offer = JsonObject::createEmpty<TradeItemVO>();
        offer->setActorArticle(item);
        EXPECT_EQ(addition::tradeItem::getLabel(offer), c.offerLabel);
    }
    // The casts choose the overload for definitions or for owned items. A definition has no label,
    // though the owned article 1004 can have one, and null gives an empty text.
    EXPECT_EQ(article::getLabel(static_cast<ArticleVO*>(GameDB::getInstance()->getArticleById(1004))), "");
    EXPECT_EQ(article::getLabel(static_cast<ActorArticleVO*>(nullptr)), "");
    // The count is still 0, so none of the inputs above, null included, is treated as an error. It
    // has to be read before the next call, which raises it to 1.
    EXPECT_EQ(AssertState::count(), 0);

    // An enhancement level without its record is a programming error.
    EXPECT_EQ(article::getLabel(owned(R"({"articleId": 1004, "enhancementLevel": 9})")), "");
    EXPECT_EQ(AssertState::count(), 1);
}

TEST_F(RecordDisplayTest, NamesAreGreenForTalismansAndOtherwiseInTheColourOfTheirGrade) {
    const Rgb grade2 = GameUtil::getGradeColor(2);
    // If grade 2 were plain white, the comparisons below could not tell a graded name from an
    // uncoloured one.
    ASSERT_NE(grade2, kWhite);
    struct Case {
        const char* name;
        std::string item;
        Rgb colour;
    };
    // The grade of owned equipment comes from the record of its enhancement level: article 1004 at
    // level 3 has grade 2, and article 1001 without enhancement has grade 1.
    const std::vector<Case> cases = {
        {"a talisman", R"({"articleId": 1202, "enhancementLevel": 3})", kGreen},
        {"a property", R"({"articleId": 501, "count": 4})", kGreen},
        {"by the enhancement record's grade", R"({"articleId": 1004, "enhancementLevel": 3})", grade2},
        {"the unenhanced record's grade", R"({"articleId": 1001})", GameUtil::getGradeColor(1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(article::getColor(owned(c.item)), c.colour) << c.name;
    }
    // A bare definition is coloured by its own singularity. For article 1001 that is 2, while the
    // owned item above got the colour of 1, so the two sources can be told apart.
    EXPECT_EQ(article::getColor(GameDB::getInstance()->getArticleById(1201)), kGreen);
    EXPECT_EQ(article::getColor(GameDB::getInstance()->getArticleById(1001)), grade2) << "singularity 2";
    EXPECT_EQ(AssertState::count(), 0);

    // A missing record: asserted, and the definition's colour.
    EXPECT_EQ(article::getColor(owned(R"({"articleId": 1001, "enhancementLevel": 9})")), grade2);
    EXPECT_EQ(AssertState::count(), 1);
}

TEST_F(RecordDisplayTest, ItemPicturesAndBordersComeFromTheDefinition) {
    // The file has to exist before the first request for it. Article 1001 below gets no file and
    // shows the default picture instead.
    writePicture("icons.bundle/boots_01");
    ActorArticleVO* boots = owned(R"({"articleId": 1004})");
    SpriteFrame* picture = article::getContentSF(boots);
    // Checked first because the comparison with the cache would also hold if both sides were null.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture, cached("icons.bundle/boots_01")) << "kept for the next tile";
    EXPECT_EQ(article::getContentSF(owned(R"({"articleId": 1001})")), GameUtil::getDefaultArticleImage())
        << "a definition without its picture file";
    EXPECT_EQ(article::getBorderSF(boots), border(1));
    EXPECT_EQ(article::getBorderSF(owned(R"({"articleId": 1201})")), border(0)) << "the talisman border";

    // The short form is resolved through its id to the full definition, which supplies grade 3.
    ArticleBasicVO* basic = GameDB::getInstance()->getArticleBasicById(1002);
    EXPECT_EQ(article::getBorderSF(basic), border(3)) << "the full definition's grade";
    // Null gives no picture at all, unlike a missing file, which gives the default one.
    EXPECT_EQ(article::getContentSF(static_cast<ActorArticleVO*>(nullptr)), nullptr);
}

TEST_F(RecordDisplayTest, TypeNamesFollowTheSlotOrThePropertyType) {
    // The expected names are the text keys themselves, so wording plays no part. Articles 601, 602
    // and 2001 share one key, while 501, 603 and 604 each have their own.
    const std::vector<std::pair<int, std::string>> cases = {
        {1001, "U_WEAPON_MEL"},  // a weapon for professions 1 and 3: the first counts
        {1302, "U_WEAPON_MAG"},  {1003, "U_EQUIP_TK"},    {1303, "U_EQUIP_ST"},
        {1004, "U_EQUIP_XZ"},    {1301, "U_EQUIP_XL"},    {1201, "U_EQUIP_TRUMP"},
        {501, "U_PROPERTY_002"}, {603, "U_PROPERTY_001"}, {604, "U_PROPERTY_007"},
        {601, "U_ARTICLE+ADDITION_002"}, {602, "U_ARTICLE+ADDITION_002"}, {2001, "U_ARTICLE+ADDITION_002"},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(article::getBaseName(GameDB::getInstance()->getArticleById(id)), name) << id;
    }
    // Article 1001 lists professions 1 and 3 and yields the first. The value 0 stands for no
    // profession, whether the list is missing or the equipment is null.
    EXPECT_EQ(article::equipmentPro(GameDB::getInstance()->getEquipmentById(1001)), 1);
    EXPECT_EQ(article::equipmentPro(GameDB::getInstance()->getEquipmentById(1004)), 0) << "no list";
    EXPECT_EQ(article::equipmentPro(nullptr), 0);
    EXPECT_EQ(article::getBaseName(nullptr), "");
}

TEST_F(RecordDisplayTest, GainsNameTheirItemMercenaryOrTargetWithTheAmount) {
    struct Case {
        const char* name;
        const char* gain;
        std::string text;
    };
    // The text is the name, an x and the base value. The amount 5000000000 does not fit in 32 bits
    // and must come through whole. Where no name can be found the text is empty, so a lone "x5"
    // does not appear.
    const std::vector<Case> cases = {
        {"an item", R"({"targetType": 1, "targetId": 1001, "amount": {"baseValue": 50}})", "Iron Swordx50"},
        {"a mercenary", R"({"targetType": 6, "mercenary": {"name": "Wolf"}, "amount": {"baseValue": 3}})", "Wolfx3"},
        {"a target", R"({"targetType": 3, "targetId": 2, "amount": {"baseValue": 5000000000}})",
         GameUtil::getTargetNameByTargetId(2) + "x5000000000"},
        {"a target without a name", R"({"targetType": 3, "targetId": 999, "amount": {"baseValue": 5}})", ""},
        {"a mercenary without its short form", R"({"targetType": 6, "amount": {"baseValue": 1}})", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addition::acquisition::getNameAndAmountDesc(record<AcquisitionVO>(c.gain)), c.text) << c.name;
    }

    // Awards follow the rule for stacks: an amount of 1 has no label and 2 reads "2".
    EXPECT_EQ(addition::task::getLabel(record<TaskAwardVO>(R"({"targetType": 2, "amount": {"baseValue": 1}})")), "");
    auto* potions = record<TaskAwardVO>(R"({"targetType": 2, "targetId": 2001, "amount": {"baseValue": 2}})");
    EXPECT_EQ(addition::task::getLabel(potions), "2");
    EXPECT_EQ(addition::task::getBorderSF(potions), border(1));
    // A mercenary award takes its border from the mercenary's own grade. It names no picture here,
    // so the default one is shown.
    auto* wolf = record<TaskAwardVO>(R"({"targetType": 6, "mercenary": {"grade": 3}})");
    EXPECT_EQ(addition::task::getContentSF(wolf), GameUtil::getDefaultArticleImage());
    EXPECT_EQ(addition::task::getBorderSF(wolf), border(3));
    // Target type 4 has no picture, and null says so; the default picture is for kinds that should
    // have one.
    EXPECT_EQ(addition::task::getContentSF(record<TaskAwardVO>(R"({"targetType": 4})")), nullptr);
}

TEST_F(RecordDisplayTest, ACreditEventShowsItsClockBelowADayAndTheDaysBeforeIt) {
    // Milliseconds are cut off and not rounded: 86399999 is 86399 whole seconds, or 23:59:59.
    // 90061000 is 90061 seconds, which is one day of 86400 plus 3661, or 01:01:01. The LL suffix
    // makes the 400-day product 64 bits wide, as 34560000000 would overflow a 32-bit int.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {86399999, "23:59:59"}, {90061000, "1d 01:01:01"}, {999, "00:00:00"},
        {-5000, "00:00:00"},  // the timer went past the end
        {86400000LL * 400, "400d 00:00:00"},
    };
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(addition::event::getCreditEventRemainTime(milliseconds), text) << milliseconds;
    }
}

TEST_F(RecordDisplayTest, VictimsAchievementsAndSkillsShowTheirGrades) {
    auto* graded = record<Victim>(R"({"victimType": 3, "victimSingularity": 4, "victimImage": "ore_01"})");
    // The literal is split because a hex escape takes in all hex digits that follow it; written
    // together, the 4 would become part of the last escape.
    EXPECT_EQ(addition::victim::getLabel(graded), "\xE2\x98\x85" "4");
    // Type 3 puts its singularity 4 into the label and keeps border 0. Type 1 does the reverse: no
    // label, and the border of its singularity 2.
    EXPECT_EQ(addition::victim::getBorderSF(graded), border(0));
    auto* monster = record<Victim>(R"({"victimType": 1, "victimSingularity": 2})");
    EXPECT_EQ(addition::victim::getLabel(monster), "");
    EXPECT_EQ(addition::victim::getBorderSF(monster), border(2));
    EXPECT_EQ(addition::victim::getContentSF(monster), GameUtil::getDefaultArticleImage());
    // Type 7 gives null, while the type 1 victim without an image above gets the default picture.
    EXPECT_EQ(addition::victim::getContentSF(record<Victim>(R"({"victimType": 7})")), nullptr);

    // An achievement has no grade here; its border depends on the status alone, 5 for status 1 and
    // 1 for status 0.
    EXPECT_EQ(addition::achievement::getBorderSF(record<ActorAchievementVO>(R"({"status": 1})")), border(5));
    EXPECT_EQ(addition::achievement::getBorderSF(record<ActorAchievementVO>(R"({"status": 0})")), border(1));

    writePicture("icons.bundle/skill_fire.png");
    // The icon name already carries its extension and is used as it is, so the cached name is the
    // folder plus the icon.
    auto* skill = record<Skill>(R"({"icon": "skill_fire.png"})");
    SpriteFrame* icon = addition::skill::getContentSF(skill);
    EXPECT_EQ(icon, cached("icons.bundle/skill_fire.png"));
    EXPECT_EQ(addition::skill::getContentSF(record<Skill>(R"({"icon": "none.png"})")),
              GameUtil::getDefaultArticleImage());
    EXPECT_EQ(addition::skill::getBorderSF(skill), border(1));
}

TEST_F(RecordDisplayTest, FiguresShowTheirNamesWithStarsAndTheirLevelAndProfession) {
    // The grade becomes that many asterisks after the name, and the element code is turned into a
    // text key after the level.
    auto* monster = record<MonsterVO>(R"({"name": "Wolf", "grade": 3, "level": 12, "feCode": "FIR"})");
    EXPECT_EQ(addition::role::getStarName(monster), "Wolf***");
    EXPECT_EQ(addition::role::getName(monster), "Wolf***");
    EXPECT_EQ(addition::role::getLevelAndProDes(monster), "12Lv U_GAME_FE_FIRE");
    EXPECT_EQ(addition::role::getLabel(monster), "") << "only a mercenary shows its level";

    // A mercenary's name, grade and level sit two objects deep, in the monster inside the
    // mercenary, and have to be read through both.
    auto* mercenary = record<ActorMercenaryVO>(
        R"({"mercenary": {"monster": {"name": "Bear", "grade": 1, "level": 30, "feCode": "WAT"}}})");
    EXPECT_EQ(addition::role::getLabel(mercenary), "30");
    EXPECT_EQ(addition::role::getName(mercenary), "Bear*");

    LeadingActorVO* actor =
        holdActor(R"({"name": "Ann", "level": {"level": 20}, "profession": {"id": 2, "name": "Archer"}})");
    EXPECT_EQ(addition::role::getName(actor), "Ann");
    EXPECT_EQ(addition::role::getLevelAndProDes(actor), "20Lv Archer");
    // For another player the profession is only a number, which is mapped to a text key. The own
    // actor above has a whole profession record, whose name is shown directly.
    auto* other = record<ActorInfoVO>(R"({"name": "Bob", "level": {"level": 7}, "profession": 1})");
    EXPECT_EQ(addition::role::getLevelAndProDes(other), "7Lv U_GAME_PT_MEL");
    EXPECT_EQ(addition::role::getBorderImage(other), border(5));

    auto* mercenaryName = record<MercenaryBasicVO>(R"({"name": "Fox", "grade": 2})");
    // Even the short form has a grade, which gives both the two asterisks and the border.
    EXPECT_EQ(addition::role::getName(mercenaryName), "Fox**");
    EXPECT_EQ(addition::role::getBorderImage(mercenaryName), border(2));
    EXPECT_EQ(addition::role::getLevelAndProDes(nullptr), "");
}

TEST_F(RecordDisplayTest, PictureNamesFromTheServersStayInsideTheirFolders) {
    // Registered up front because this frame is what getFigure returns when a figure has no usable
    // picture.
    testing_support::addFrame("figures.bundle/unknown.png", 80, 120);
    // One image name serves two folders: "ann" gets the extension added and is looked up once for
    // the header and once for the figure.
    writePicture("avator.bundle/ann.png");
    writePicture("figures.bundle/ann.png");
    LeadingActorVO* ann = holdActor(R"({"originalImage": "ann"})");
    SpriteFrame* header = addition::role::getBigHeader(ann);
    SpriteFrame* figure = addition::role::getFigure(ann);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header, cached("avator.bundle/ann.png"));
    EXPECT_EQ(figure, cached("figures.bundle/ann.png"));

    // Names that climb out of their folder are refused and show what a missing
    // picture shows.
    writePicture("secret.png");
    // Emptied so that the message searched for below can only come from this actor.
    LogSink::clear();
    LeadingActorVO* climber = holdActor(R"({"originalImage": "../secret"})");
    // A refused name ends like a missing picture, and that differs by method: no header, the
    // unknown figure, the default tile image.
    EXPECT_EQ(addition::role::getBigHeader(climber), nullptr);
    EXPECT_EQ(addition::role::getFigure(climber), cached("figures.bundle/unknown.png"));
    EXPECT_EQ(addition::role::getImage(climber), GameUtil::getDefaultArticleImage());
    // Nothing may be cached under the climbing name either, or a later lookup by name would find
    // it.
    EXPECT_EQ(cached("avator.bundle/../secret.png"), nullptr);
    EXPECT_TRUE(LogSink::contains("refused the picture name \"../secret\""));

    auto* event = record<EventVO>(R"({"image": "../../secret.png"})");
    EXPECT_EQ(addition::event::getContentSF(event), GameUtil::getDefaultArticleImage());
    writePicture("eventIcons.bundle/dragon.png");
    auto* notice = record<EventNoticeVO>(R"({"icon": "dragon.png"})");
    SpriteFrame* dragon = addition::event::getIcon(notice);
    EXPECT_EQ(dragon, cached("eventIcons.bundle/dragon.png"));
    // An absolute path is refused like a climbing one, although a dragon picture has just been
    // loaded from the proper folder.
    auto* absolute = record<EventNoticeVO>(R"({"icon": "/tmp/dragon.png"})");
    EXPECT_EQ(addition::event::getIcon(absolute), GameUtil::getDefaultArticleImage());

    // In the raw string the two backslashes are a JSON escape, so the name read is ..\wolf. A
    // backslash therefore counts as a way out of the folder just as a slash does.
    auto* wolf = record<MonsterVO>(R"({"resource": "..\\wolf"})");
    EXPECT_EQ(addition::role::getFigure(wolf), cached("figures.bundle/unknown.png"));
}

TEST_F(RecordDisplayTest, BattleParticipantsArePlayersForRoleTypesOneAndThree) {
    for (int type : {1, 3}) {
        RoleVO* role = RoleVO::create(1001, nullptr);
        role->setRoleType(type);
        // Grade 2 is set on purpose: a player must still get border 5, so using the grade by
        // mistake would show as border 2.
        role->setGrade(2);
        EXPECT_EQ(addition::role::getBorderImage(role), border(5)) << type;
    }
    RoleVO* monster = RoleVO::create(2001, nullptr);
    // Type 2 is no player, so here the grade decides and gives border 3.
    monster->setRoleType(2);
    monster->setGrade(3);
    EXPECT_EQ(addition::role::getBorderImage(monster), border(3));
    EXPECT_EQ(addition::role::getImage(monster), GameUtil::getDefaultArticleImage());
}

}  // namespace
