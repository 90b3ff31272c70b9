// The display lookups: names, colours, picture frames and labels of the codes the
// screens show, with known and unknown codes.

#include <climits>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "Models/JsonObject.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/text/TtfLabel.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "support/EngineFixture.h"

using engine::LogSink;
using engine::Rgb;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

namespace {

// Every key the lookups localize; the test file gives each the text "~" + key, so
// that a key shown as itself (not localized) cannot pass.
const char* const kKeys[] = {
    "U_GAME_PT_MEL",       "U_GAME_PT_REM",       "U_GAME_PT_MAG",       "U_GAME_PT_MED",
    "U_GAME_PT_MAC",       "U_GAME_NO_CHOOSE",    "U_GAME_GENERAL",      "U_GAME_NONE",
    "U_GAME_COUNTRY_ZHOU", "U_GAME_COUNTRY_SHANG", "U_GAME_COUNTRY_JIULI", "U_GAME_REALM_001",
    "U_GAME_REALM_002",    "U_GAME_REALM_010",    "U_GAME_REALM_011",    "U_GAME_PACKTYPE_001",
    "U_GAME_PACKTYPE_002", "U_GAME_PACKTYPE_003", "U_GAME_PACKTYPE_004", "U_GAME_PACKTYPE_005",
    "U_GAME_FE_MATAL",     "U_GAME_FE_WOOD",      "U_GAME_FE_WATER",     "U_GAME_FE_FIRE",
    "U_GAME_FE_EARTH",
};
// The language file holds the star itself, three UTF-8 bytes without the "~" mark, so getStars(3)
// has to give nine bytes. That is why its key has its own entry in SetUp and is not in kKeys.
const std::string kStar = "\xE2\x98\x85";  // ★, the text of "CODE_001"

// SetUp writes the language file through this and the tables build their expected values with it,
// so both sides agree: text("U_GAME_NONE") is "~U_GAME_NONE". It is never empty, which keeps a
// localized fallback distinct from the "" other lookups give.
std::string text(const std::string& key) {
    return "~" + key;
}

// Gives each test a resource root holding little more than a language file. Frames go into the
// shared frame cache through cache() and come back through cached(), so a test can compare the
// pointer a lookup returns with the one put in.
class GameUtilLookups : public testing_support::EngineFixture {
protected:
    bool startsScene() const override { return false; }

    // The order matters: the language file must be written and the resource root must point at it
    // before GameLocalize is initialised. A failed init() is fatal, and googletest then skips the
    // test body, so the cause shows here and not as a mismatch in row after row.
    void SetUp() override {
        EngineFixture::SetUp();
        // Starting with the star entry lets the loop put a comma before each key with no special
        // case for the first. Keys and texts go in unescaped, so a new key must not hold a quote
        // or a backslash.
        std::string file = "{ \"CODE_001\": \"" + kStar + "\"";
        for (const char* key : kKeys) file += ", \"" + std::string(key) + "\": \"" + text(key) + "\"";
        writeFile("root/data/LANGUAGE_sc", file + " }");
        // A picture file now exists for a lookup only if the test wrote it with writeImage(); the
        // rows marked "no picture" depend on that.
        engine::Files::getInstance()->setResourceRoot(writablePath() + "root");
        ASSERT_TRUE(GameLocalize::getInstance()->init());
    }

    // A frame (of no texture) in the frame cache under `name`.
    static SpriteFrame* cache(const std::string& name) {
        // The tests compare frames by pointer, so what counts is one separate frame per name. Its
        // 36 by 36 size also tells it apart from a frame made from the 64 by 32 fixture picture.
        SpriteFrame* frame = SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 36, 36));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        return frame;
    }
    // Gives null for a name the cache does not hold, so a frame that a table expects to be found
    // must first go through cache().
    static SpriteFrame* cached(const std::string& name) {
        return SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

    // An image file under the resource root (a copy of a fixture picture).
    void writeImage(const std::string& name) const {
        // Binary mode keeps line-end translation from altering the PNG bytes, and the stream
        // iterators copy the whole file, zero bytes included. The name is relative to the resource
        // root, just as the lookups build it.
        std::ifstream in(std::string(TEST_FIXTURE_DIR) + "/common/images/tile.png", std::ios::binary);
        writeFile("root/" + name, std::string(std::istreambuf_iterator<char>(in), {}));
    }

    // Article type and class go together: 1 with EquipmentVO here, 2 with PropertyVO in
    // property(). With grade 4 the border must be tile_fg_004.png; a lookup that used the
    // singularity would ask for a frame the border test has not cached.
    static ArticleVO* equipment(int position, int grade) {
        EquipmentVO* article = JsonObject::createEmpty<EquipmentVO>();
        article->setArticleType(1);
        article->setPosition(position);
        article->setGrade(grade);
        article->setSingularity(9);  // an equipment's border follows its grade, not this
        return article;
    }
    // For a property the singularity picks the border, 5 giving tile_fg_005.png, except that type
    // 13 gives tile_fg_000.png with the same 5.
    static ArticleVO* property(int type, int singularity) {
        PropertyVO* article = JsonObject::createEmpty<PropertyVO>();
        article->setArticleType(2);
        article->setType(type);
        article->setSingularity(singularity);
        return article;
    }
    // Leaves the article type unset. A singularity of 5 must then have no effect: the expected
    // border is tile_fg_001.png, although tile_fg_005.png is cached and would be found.
    static ArticleVO* plain(int singularity) {
        ArticleVO* article = JsonObject::createEmpty<ArticleVO>();
        article->setSingularity(singularity);
        return article;
    }
};

// Codes just outside a range are tried beside those inside it, because the fallback differs by
// lookup. Countries, pack types and currencies give an empty string, realms and element names the
// text of U_GAME_NONE, and the two public profession names their own words for code 0. Country 0
// is a known code, unlike 4 and -1.
TEST_F(GameUtilLookups, NamesOfKnownAndUnknownCodes) {
    struct Case {
        const char* call;
        std::string actual;
        std::string expected;
    };
    // Some mappings are not in numeric order: pack type 2 takes U_GAME_PACKTYPE_003 and type 3
    // takes U_GAME_PACKTYPE_002. Element codes must match whole and in case, so "met" and "METAL"
    // are unknown. The second image name gets its 2 before the last dot: "a.b.png" becomes
    // "a.b2.png" and ".png" becomes "2.png", while a name without a dot gives an empty string.
    const Case cases[] = {
        {"_getProfessionNameById(1)", GameUtil::_getProfessionNameById(1), text("U_GAME_PT_MEL")},
        {"_getProfessionNameById(2)", GameUtil::_getProfessionNameById(2), text("U_GAME_PT_REM")},
        {"_getProfessionNameById(3)", GameUtil::_getProfessionNameById(3), text("U_GAME_PT_MAG")},
        {"_getProfessionNameById(4)", GameUtil::_getProfessionNameById(4), text("U_GAME_PT_MED")},
        {"_getProfessionNameById(5)", GameUtil::_getProfessionNameById(5), text("U_GAME_PT_MAC")},
        {"_getProfessionNameById(0)", GameUtil::_getProfessionNameById(0), ""},
        {"_getProfessionNameById(6)", GameUtil::_getProfessionNameById(6), ""},
        {"getProfessionNameById(3)", GameUtil::getProfessionNameById(3), text("U_GAME_PT_MAG")},
        {"getProfessionNameById(0)", GameUtil::getProfessionNameById(0), text("U_GAME_NO_CHOOSE")},
        {"getProfessionNameById(-1)", GameUtil::getProfessionNameById(-1), text("U_GAME_NO_CHOOSE")},
        {"getEquipmentProfessionNameById(5)", GameUtil::getEquipmentProfessionNameById(5), text("U_GAME_PT_MAC")},
        {"getEquipmentProfessionNameById(0)", GameUtil::getEquipmentProfessionNameById(0), text("U_GAME_GENERAL")},
        {"getCountryNameById(0)", GameUtil::getCountryNameById(0), text("U_GAME_NONE")},
        {"getCountryNameById(1)", GameUtil::getCountryNameById(1), text("U_GAME_COUNTRY_ZHOU")},
        {"getCountryNameById(2)", GameUtil::getCountryNameById(2), text("U_GAME_COUNTRY_SHANG")},
        {"getCountryNameById(3)", GameUtil::getCountryNameById(3), text("U_GAME_COUNTRY_JIULI")},
        {"getCountryNameById(4)", GameUtil::getCountryNameById(4), ""},
        {"getCountryNameById(-1)", GameUtil::getCountryNameById(-1), ""},
        {"getRealmNameById(1)", GameUtil::getRealmNameById(1), text("U_GAME_REALM_001")},
        {"getRealmNameById(2)", GameUtil::getRealmNameById(2), text("U_GAME_REALM_002")},
        {"getRealmNameById(10)", GameUtil::getRealmNameById(10), text("U_GAME_REALM_010")},
        {"getRealmNameById(11)", GameUtil::getRealmNameById(11), text("U_GAME_REALM_011")},
        {"getRealmNameById(0)", GameUtil::getRealmNameById(0), text("U_GAME_NONE")},
        {"getRealmNameById(12)", GameUtil::getRealmNameById(12), text("U_GAME_NONE")},
        {"getPackNameByPackType(1)", GameUtil::getPackNameByPackType(1), text("U_GAME_PACKTYPE_001")},
        {"getPackNameByPackType(2)", GameUtil::getPackNameByPackType(2), text("U_GAME_PACKTYPE_003")},
        {"getPackNameByPackType(3)", GameUtil::getPackNameByPackType(3), text("U_GAME_PACKTYPE_002")},
        {"getPackNameByPackType(4)", GameUtil::getPackNameByPackType(4), text("U_GAME_PACKTYPE_004")},
        {"getPackNameByPackType(5)", GameUtil::getPackNameByPackType(5), text("U_GAME_PACKTYPE_005")},
        {"getPackNameByPackType(0)", GameUtil::getPackNameByPackType(0), ""},
        {"getPackNameByPackType(6)", GameUtil::getPackNameByPackType(6), ""},
        {"getFiveElementCode(1)", GameUtil::getFiveElementCode(1), "MET"},
        {"getFiveElementCode(2)", GameUtil::getFiveElementCode(2), "WOD"},
        {"getFiveElementCode(3)", GameUtil::getFiveElementCode(3), "FIR"},
        {"getFiveElementCode(4)", GameUtil::getFiveElementCode(4), "WAT"},
        {"getFiveElementCode(5)", GameUtil::getFiveElementCode(5), "EAR"},
        {"getFiveElementCode(0)", GameUtil::getFiveElementCode(0), ""},
        {"getFiveElementNameByCode(MET)", GameUtil::getFiveElementNameByCode("MET"), text("U_GAME_FE_MATAL")},
        {"getFiveElementNameByCode(WOD)", GameUtil::getFiveElementNameByCode("WOD"), text("U_GAME_FE_WOOD")},
        {"getFiveElementNameByCode(WAT)", GameUtil::getFiveElementNameByCode("WAT"), text("U_GAME_FE_WATER")},
        {"getFiveElementNameByCode(FIR)", GameUtil::getFiveElementNameByCode("FIR"), text("U_GAME_FE_FIRE")},
        {"getFiveElementNameByCode(EAR)", GameUtil::getFiveElementNameByCode("EAR"), text("U_GAME_FE_EARTH")},
        {"getFiveElementNameByCode(met)", GameUtil::getFiveElementNameByCode("met"), text("U_GAME_NONE")},
        {"getFiveElementNameByCode(METAL)", GameUtil::getFiveElementNameByCode("METAL"), text("U_GAME_NONE")},
        {"getFiveElementNameByCode()", GameUtil::getFiveElementNameByCode(""), text("U_GAME_NONE")},
        {"getStars(3)", GameUtil::getStars(3), kStar + kStar + kStar},
        {"getStars(1)", GameUtil::getStars(1), kStar},
        {"getStars(0)", GameUtil::getStars(0), ""},
        {"getStars(-2)", GameUtil::getStars(-2), ""},
        {"getCurrencyImageName(1)", GameUtil::getCurrencyImageName(1), "icon_money.png"},
        {"getCurrencyImageName(2)", GameUtil::getCurrencyImageName(2), "icon_gold.png"},
        {"getCurrencyImageName(3)", GameUtil::getCurrencyImageName(3), "icon_token.png"},
        {"getCurrencyImageName(4)", GameUtil::getCurrencyImageName(4), "icon_honour.png"},
        {"getCurrencyImageName(5)", GameUtil::getCurrencyImageName(5), "icon_brew.png"},
        {"getCurrencyImageName(6)", GameUtil::getCurrencyImageName(6), "icon_nectar.png"},
        {"getCurrencyImageName(0)", GameUtil::getCurrencyImageName(0), ""},
        {"getCurrencyImageName(7)", GameUtil::getCurrencyImageName(7), ""},
        {"image name 2 of icon_gold.png", GameUtil::currencyImageName1ToCurrencyImageName2("icon_gold.png"),
         "icon_gold2.png"},
        {"image name 2 of a.b.png", GameUtil::currencyImageName1ToCurrencyImageName2("a.b.png"), "a.b2.png"},
        {"image name 2 of .png", GameUtil::currencyImageName1ToCurrencyImageName2(".png"), "2.png"},
        {"image name 2 of icon.", GameUtil::currencyImageName1ToCurrencyImageName2("icon."), "icon2."},
        {"image name 2 of icon", GameUtil::currencyImageName1ToCurrencyImageName2("icon"), ""},
        {"image name 2 of nothing", GameUtil::currencyImageName1ToCurrencyImageName2(""), ""},
    };
    // The lookups already ran while the array was built; this loop only compares. EXPECT lets one
    // run report every row that differs.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.call;
}

// An id in a table gives its entry, any other an empty string. The sizes are read before and after
// the unknown ids because a map's operator[] adds an empty entry for a missing key, and a lookup
// written that way would grow the shared session tables.
TEST_F(GameUtilLookups, RewardTargetsComeFromTheSessionTablesWhichUnknownIdsLeaveAlone) {
    // The session state reads its configuration when first made: from the game's
    // fixture folder, as its own tests expect.
    engine::Files::getInstance()->setResourceRoot(std::string(TEST_FIXTURE_DIR) + "/game");
    GameData* data = GameData::getInstance();
    const size_t names = data->getTargetIdNameMap().size();
    const size_t icons = data->getTargetIdIconMap().size();
    // With an empty table the loops below would pass without comparing anything, so the test stops
    // here instead.
    ASSERT_GT(names, 0u);
    ASSERT_GT(icons, 0u);
    for (const auto& [id, name] : data->getTargetIdNameMap()) EXPECT_EQ(GameUtil::getTargetNameByTargetId(id), name);
    for (const auto& [id, icon] : data->getTargetIdIconMap()) EXPECT_EQ(GameUtil::getTargetIconByTargetId(id), icon);
    for (int unknown : {0, -1, 1000}) {
        EXPECT_EQ(GameUtil::getTargetNameByTargetId(unknown), "") << unknown;
        EXPECT_EQ(GameUtil::getTargetIconByTargetId(unknown), "") << unknown;
    }
    EXPECT_EQ(data->getTargetIdNameMap().size(), names);
    EXPECT_EQ(data->getTargetIdIconMap().size(), icons);
}

// Unknown grades and professions fall back to white, unknown channels to light grey. Grade 1 is
// white too, so only grades 2 to 5 stand apart from an unknown one. Channel names are matched with
// their case: "World" gets the grey, not the colour of "world".
TEST_F(GameUtilLookups, ColoursOfKnownAndUnknownCodes) {
    const Rgb white(255, 255, 255);
    const Rgb otherChannel(204, 204, 204);
    struct Case {
        const char* call;
        Rgb actual;
        Rgb expected;
    };
    const Case cases[] = {
        {"grade 0", GameUtil::getGradeColor(0), white},
        {"grade 1", GameUtil::getGradeColor(1), white},
        {"grade 2", GameUtil::getGradeColor(2), Rgb(0, 110, 255)},
        {"grade 3", GameUtil::getGradeColor(3), Rgb(255, 0, 255)},
        {"grade 4", GameUtil::getGradeColor(4), Rgb(255, 97, 0)},
        {"grade 5", GameUtil::getGradeColor(5), Rgb(255, 210, 0)},
        {"grade 6", GameUtil::getGradeColor(6), white},
        {"profession 0", GameUtil::getProfessionColor(0), white},
        {"profession 1", GameUtil::getProfessionColor(1), Rgb(255, 215, 0)},
        {"profession 2", GameUtil::getProfessionColor(2), Rgb(0, 201, 87)},
        {"profession 3", GameUtil::getProfessionColor(3), Rgb(255, 102, 102)},
        {"profession 4", GameUtil::getProfessionColor(4), Rgb(0, 200, 255)},
        {"profession 5", GameUtil::getProfessionColor(5), Rgb(255, 100, 255)},
        {"profession 6", GameUtil::getProfessionColor(6), white},
        {"world", GameUtil::getChatChannelColor("world"), Rgb(240, 220, 200)},
        {"map", GameUtil::getChatChannelColor("map"), Rgb(170, 250, 250)},
        {"country", GameUtil::getChatChannelColor("country"), Rgb(255, 120, 0)},
        {"clan", GameUtil::getChatChannelColor("clan"), Rgb(0, 190, 80)},
        {"group", GameUtil::getChatChannelColor("group"), Rgb(0, 180, 255)},
        {"private", GameUtil::getChatChannelColor("private"), Rgb(255, 100, 255)},
        {"system", GameUtil::getChatChannelColor("system"), Rgb(255, 255, 0)},
        {"World", GameUtil::getChatChannelColor("World"), otherChannel},
        {"no channel", GameUtil::getChatChannelColor(""), otherChannel},
    };
    for (const Case& c : cases) {
        // The casts make each colour channel print as a number; a byte-sized one would otherwise
        // go to the stream as a character.
        EXPECT_EQ(c.actual, c.expected) << c.call << ": " << int(c.actual.r) << "," << int(c.actual.g) << ","
                                        << int(c.actual.b);
    }
}

// The fallbacks come in two kinds: icons and sign-in pictures give the unknown tile, while borders
// by grade, stars, actors and currencies give null, which their callers must be ready for.
TEST_F(GameUtilLookups, FramesFromTheCacheWithTheirFallbacks) {
    // The two names containing ".." are in the cache, so a lookup that merely joined its argument
    // to the folder would find them. Getting the fallback instead shows that the name was refused
    // and not just missing. tile_fg_003.png, icon_star_004.png and icon_money.png are left out for
    // the rows that expect null.
    for (const char* name :
         {"blank.png", "tile_fg_000.png", "tile_fg_001.png", "tile_fg_004.png", "tile_fg_005.png", "tile_unknown.png",
          "figures.bundle/unknown.png", "icons.bundle/sword.png", "icons.bundle/monsters/wolf.png",
          "icons.bundle/../sword.png", "icons.bundle/monsters/../wolf.png", "icon_star_003.png", "icon_gold.png",
          "checkin.bundle/checkin_target_7.png"}) {
        cache(name);
    }
    SpriteFrame* const none = nullptr;
    SpriteFrame* const unknownTile = cached("tile_unknown.png");
    MonsterVO* monster = JsonObject::createEmpty<MonsterVO>();
    monster->setGrade(4);
    // Must come before the table, whose initialisers run the lookups and so write the log; the
    // checks at the end then see only messages from these calls.
    LogSink::clear();
    struct Case {
        const char* call;
        SpriteFrame* actual;
        SpriteFrame* expected;
    };
    // The rows show how codes become names. Star 3 and grade 4 are padded to three digits, and
    // "wolf" gets both its folder and ".png", while getIconSF wants the extension in its argument.
    // The first argument of getSignInSF matters as well: (3, 7) finds checkin_target_7.png, but
    // (2, 7) gives the unknown tile although that frame is cached.
    const Case cases[] = {
        {"getBlankSP", GameUtil::getBlankSP(), cached("blank.png")},
        {"getDefaultBorderSP", GameUtil::getDefaultBorderSP(), cached("tile_fg_001.png")},
        {"getBorderSFByGrade(4)", GameUtil::getBorderSFByGrade(4), cached("tile_fg_004.png")},
        {"getBorderSFByGrade(3), not cached", GameUtil::getBorderSFByGrade(3), none},
        {"getDefaultArticleImage", GameUtil::getDefaultArticleImage(), unknownTile},
        {"getDefaultFigureImage", GameUtil::getDefaultFigureImage(), cached("figures.bundle/unknown.png")},
        {"getIconSF(sword.png)", GameUtil::getIconSF("sword.png"), cached("icons.bundle/sword.png")},
        {"getArticleSF(sword.png)", GameUtil::getArticleSF("sword.png"), cached("icons.bundle/sword.png")},
        {"getMonsterSF(sword.png)", GameUtil::getMonsterSF("sword.png"), cached("icons.bundle/sword.png")},
        {"getNPCSF(sword.png)", GameUtil::getNPCSF("sword.png"), cached("icons.bundle/sword.png")},
        {"getEffectStateSF(sword.png)", GameUtil::getEffectStateSF("sword.png"), cached("icons.bundle/sword.png")},
        {"getIconSF(missing.png)", GameUtil::getIconSF("missing.png"), unknownTile},
        {"getIconSF()", GameUtil::getIconSF(""), unknownTile},
        {"getIconSF(../sword.png), refused", GameUtil::getIconSF("../sword.png"), unknownTile},
        {"getEquipmentEnhancementStarSF(3)", GameUtil::getEquipmentEnhancementStarSF(3), cached("icon_star_003.png")},
        {"getEquipmentEnhancementStarSF(4)", GameUtil::getEquipmentEnhancementStarSF(4), none},
        {"getMonsterBorderSF(grade 4)", GameUtil::getMonsterBorderSF(monster), cached("tile_fg_004.png")},
        {"getMonsterBorderSF(none)", GameUtil::getMonsterBorderSF(nullptr), cached("tile_fg_001.png")},
        {"getActorSF(wolf)", GameUtil::getActorSF("wolf"), cached("icons.bundle/monsters/wolf.png")},
        {"getActorSF(bear)", GameUtil::getActorSF("bear"), none},
        {"getActorSF(../wolf), refused", GameUtil::getActorSF("../wolf"), none},
        {"getActorBorderSF", GameUtil::getActorBorderSF(), cached("tile_fg_005.png")},
        {"getCurrencySF(2)", GameUtil::getCurrencySF(2), cached("icon_gold.png")},
        {"getCurrencySF(1), no picture", GameUtil::getCurrencySF(1), none},
        {"getCurrencySF(7)", GameUtil::getCurrencySF(7), none},
        {"getSignInSF(3, 7)", GameUtil::getSignInSF(3, 7), cached("checkin.bundle/checkin_target_7.png")},
        {"getSignInSF(3, 8), no picture", GameUtil::getSignInSF(3, 8), unknownTile},
        {"getSignInSF(2, 7)", GameUtil::getSignInSF(2, 7), unknownTile},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.call;
    // The quotes are part of the searched text, so the message has to show the name as it was
    // passed, without the folder in front.
    EXPECT_TRUE(LogSink::contains("\"../sword.png\""));
    EXPECT_TRUE(LogSink::contains("\"../wolf\""));
}

// Equipment in position 10 and properties of type 13 are exceptions that get tile_fg_000.png. The
// row after each one changes only the position or the type, and the frame then follows the grade
// (4) or the singularity (5). A null article is accepted and gets the default border.
TEST_F(GameUtilLookups, ArticleBordersByKindGrade) {
    for (const char* name : {"tile_fg_000.png", "tile_fg_001.png", "tile_fg_004.png", "tile_fg_005.png"}) cache(name);
    struct Case {
        const char* what;
        ArticleVO* article;
        const char* frame;
    };
    const Case cases[] = {
        {"a talisman", equipment(10, 4), "tile_fg_000.png"},
        {"other equipment", equipment(6, 4), "tile_fg_004.png"},
        {"a property of type 13", property(13, 5), "tile_fg_000.png"},
        {"another property", property(12, 5), "tile_fg_005.png"},
        {"a plain article", plain(5), "tile_fg_001.png"},
        {"no article", nullptr, "tile_fg_001.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtil::getArticleBorderSF(c.article), cached(c.frame)) << c.what;
}

// Here the pictures exist as files but not as cached frames, so the lookups must make the frames.
// Icons and actors also add theirs to the cache under the full path; currencies and sign-in
// pictures leave the cache unchanged.
TEST_F(GameUtilLookups, PicturesMadeFromFilesJoinTheCacheOnlyWhereSaid) {
    cache("tile_unknown.png");
    for (const char* name : {"icons.bundle/shield.png", "icons.bundle/monsters/bear.png", "icon_money.png",
                             "checkin.bundle/checkin_target_8.png"}) {
        writeImage(name);
    }
    struct Case {
        const char* call;
        SpriteFrame* frame;
        const char* name;
        bool kept;
    };
    const Case cases[] = {
        {"getIconSF", GameUtil::getIconSF("shield.png"), "icons.bundle/shield.png", true},
        {"getActorSF", GameUtil::getActorSF("bear"), "icons.bundle/monsters/bear.png", true},
        {"getCurrencySF", GameUtil::getCurrencySF(1), "icon_money.png", false},
        {"getSignInSF", GameUtil::getSignInSF(3, 8), "checkin.bundle/checkin_target_8.png", false},
    };
    for (const Case& c : cases) {
        // Fatal, unlike the checks after it, because getRect() below would be called on a null
        // frame.
        ASSERT_NE(c.frame, nullptr) << c.call;
        EXPECT_NE(c.frame, cached("tile_unknown.png")) << c.call;
        EXPECT_EQ(c.frame->getRect(), engine::Rect(0, 0, 64, 32)) << c.call;
        // A kept frame must come back as the same object, not an equal copy; for the others the
        // cache must still not know the name.
        EXPECT_EQ(cached(c.name), c.kept ? c.frame : nullptr) << c.call;
    }
}

// A currency without a frame gives no sprite at all, whether the code is known (1) or not (7), so
// a caller must check for null before using the result.
TEST_F(GameUtilLookups, CurrencySpritesShowTheCurrencyFrame) {
    SpriteFrame* gold = cache("icon_gold.png");
    engine::Sprite* sprite = GameUtil::getCurrencySP(2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFrameDisplayed(gold));
    EXPECT_EQ(GameUtil::getCurrencySP(1), nullptr);  // no picture of money
    EXPECT_EQ(GameUtil::getCurrencySP(7), nullptr);
}

TEST_F(GameUtilLookups, LabelsCarryTextFontSizeAndColour) {
    const Rgb colour(221, 190, 6);
    // The plain and the bold label must report the same font name, so boldness may not show up as
    // a changed name. The three channel values differ, so swapped channels would be noticed.
    for (ce::CELabelTTFStroke* label : {GameUtil::createStrokeLabel("Hello", 12, colour, "Arial"),
                                        GameUtil::createBoldStrokeLabel("Hello", 12, colour, "Arial")}) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Hello");
        EXPECT_EQ(label->getFontName(), "Arial");
        EXPECT_EQ(label->getFontSize(), 12);
        EXPECT_EQ(label->getColor(), colour);
    }
    for (engine::TtfLabel* label : {GameUtil::createLabelTTF("World", 10, "ArialRoundedMTBold"),
                                    GameUtil::createBoldLabelTTF("World", 10, "ArialRoundedMTBold")}) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "World");
        EXPECT_EQ(label->getFontName(), "ArialRoundedMTBold");
        EXPECT_EQ(label->getFontSize(), 10);
    }
}

}  // namespace
