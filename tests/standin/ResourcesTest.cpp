// The resources of a run: what the scan of the client's sources finds, what the
// build makes of it as the engine and the client read it, and the resource
// server's packages, versions and zips.

#include <gtest/gtest.h>
#include <httplib.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ImageSize.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "generator/ResourceBuild.h"
#include "generator/SourceScan.h"
#include "platform/GameLocalize.h"
#include "server/Form.h"
#include "server/Packages.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"
#include "support/EngineFixture.h"
#include "support/PngFiles.h"

namespace fs = std::filesystem;
using standin_resources::Range;

namespace {

// ---- the scan

struct ScanCase {
    // Held as raw string literals, so quotes, comments and character constants reach the scanner
    // as they would stand in a source file.
    const char* source;
    std::vector<std::string> pictures;
    // Listed in byte order, the order in which the result hands them out, and not in the order of
    // the source: "CODE_001" stands before "C_RICONTROL_005" because O sorts before the
    // underscore, and "anything goes here" stands last because lower case follows upper case.
    std::vector<std::string> keys;
};

// Adjacent literals join, so "bg_" "rect.png" is bg_rect.png, while "_normal.png" added to a
// variable is part of a name and is dropped. The quote held as a character must not open a string,
// or the names after it would be swallowed. A key may hold a plus between two words, but not at an
// end and not doubled. What LOC_TEXT takes is a key whatever it looks like; other strings must
// have the shape of one.
const ScanCase kScanCases[] = {
    {R"(sprite("icon_gold.png"); label(LOC_TEXT("L_LOGINTILE_018"));)", {"icon_gold.png"}, {"L_LOGINTILE_018"}},
    {R"(// "ghost.png" "L_GHOST_001"
        /* "ghost2.png" */ x = "real.png";)",
     {"real.png"}, {}},
    {R"(name + "_normal.png"; "../up.png"; "has space.png"; "noext")", {}, {}},
    {R"(a = "bg_" "rect.png"; b = R"raw(raw/x.png)raw";)", {"bg_rect.png", "raw/x.png"}, {}},
    {R"(c = '"'; d = "icon_star_%03d.png"; k = "U_GAMEDATA_%03d"; n = "NFN_GAME_ENTERED";)",
     {"icon_star_%03d.png"}, {"U_GAMEDATA_%03d"}},
    {R"(LOC_TEXT("anything goes here"); "BTN_006"; "TABBAR_027"; "S_NOTENOUGH_MONEY"; "Btn_006")", {},
     {"BTN_006", "S_NOTENOUGH_MONEY", "TABBAR_027", "anything goes here"}},
    {R"(a = "U_ARTICLE+ADDITION_002"; b = "U_A+"; c = "U_+B"; d = "U_A++B";)", {}, {"U_ARTICLE+ADDITION_002"}},
    // The families beside the upper-case words; look-alike names of settings and events are no keys.
    {R"(t{"C_RICONTROL_005", "CODE_001", "GAMELAYER_BIN_007", "SELECTROLEITEM_BIN_001", "IOS_MM_002"};
        u{"CHANNEL_SOURCE", "GAME_ID", "EVENT_CLOSE", "C_", "GAMELAYER_007", "CODE"};)",
     {},
     {"CODE_001", "C_RICONTROL_005", "GAMELAYER_BIN_007", "IOS_MM_002", "SELECTROLEITEM_BIN_001"}},
};

class SourceScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SourceScanTest, FindsThePicturesAndKeysTheCodeNames) {
    // The scanner fills the result it is handed, so a fresh one per row keeps the finds of one row
    // out of the next.
    standin_resources::ScanResult result;
    standin_resources::scanSource(GetParam().source, result);
    EXPECT_EQ(GetParam().pictures, std::vector<std::string>(result.pictures.begin(), result.pictures.end()));
    EXPECT_EQ(GetParam().keys, std::vector<std::string>(result.keys.begin(), result.keys.end()));
}

// No name generator is given here, so the tests are numbered by the position of their row, from 0;
// a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Sources, SourceScanTest, ::testing::ValuesIn(kScanCases));

// Commas inside parentheses or brackets do not separate values: y, f(m, 1) and d[i, j] are 3
// values although the call holds five commas. A call with the key alone counts 0.
TEST(SourceScan, CountsTheValuesAFormatKeyIsFilledWith) {
    standin_resources::ScanResult result;
    standin_resources::scanSource(R"(LOC_FORMAT("S_DATE_YMD", y, f(m, 1), d[i, j]); LOC_FORMAT("U_NONE_001");)",
                                  result);
    EXPECT_EQ(3, result.formats["S_DATE_YMD"]);
    EXPECT_EQ(0, result.formats["U_NONE_001"]);
    // A doubled percent sign prints one and takes no value, so %d and %s are the 2 counted.
    EXPECT_EQ(2, standin_resources::conversionCount("%d%% of %s"));
}

// Tab titles are grouped by statement, and a group of one is no bar. The first statement gives
// three titles, the second has a single one and gives nothing, and the commented pair is skipped.
// In the last statement the ids and BTN_006 are passed over, which leaves TABBAR_019 and
// TABBAR_020 as a bar.
TEST(SourceScan, TheTabsOfABarAreTheTabTitlesOfOneStatement) {
    standin_resources::ScanResult result;
    standin_resources::scanSource(R"(
        bar = create(TabTitleList{LOC_TEXT("TABBAR_013"), LOC_TEXT("TABBAR_014"),
                                  LOC_TEXT("TABBAR_015")});
        one = create(TabTitleList{LOC_TEXT("TABBAR_018")});
        // "TABBAR_001", "TABBAR_002" in a comment
        return tabsOf({{1001, "TABBAR_019"}, {1002, "BTN_006"}, {1005, "TABBAR_020", 5}}))",
                                  result);
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"TABBAR_013", "TABBAR_014", "TABBAR_015"},
                                                     {"TABBAR_019", "TABBAR_020"}}),
              result.tabBars);
}

// A pattern gets one Numbers per conversion, and a Numbers is a list of inclusive ranges. The last
// conversion runs fastest: r%dc%d over 1 to 2 gives r1c1, r1c2, r2c1, r2c2. A range that runs
// backwards, such as 9 to 8, adds nothing.
TEST(SourceScan, ExpandsPatternsOverTheirNumbers) {
    using standin_resources::expand;
    using Numbers = standin_resources::Numbers;
    const struct {
        const char* pattern;
        // There may be fewer entries than conversions as long as there is one, but a pattern with
        // a conversion and no numbers at all gives no names.
        std::vector<Numbers> numbers;
        // Empty where the pattern cannot be filled: %s does not take a number, and x%d has none to
        // take. A name without a conversion stands for itself.
        std::vector<std::string> names;
    } cases[] = {
        {"a_%02d.png", {Numbers{{8, 10}}}, {"a_08.png", "a_09.png", "a_10.png"}},
        // One conversion over several ranges: the numbers a caller passes need not be one run.
        {"U_%03d", {Numbers{{1, 2}, {5, 5}, {9, 8}}}, {"U_001", "U_002", "U_005"}},
        // The last numbers serve the conversions after them.
        {"r%dc%d", {Numbers{{1, 2}}}, {"r1c1", "r1c2", "r2c1", "r2c2"}},
        {"r%dc%d", {Numbers{{1, 2}}, Numbers{{7, 7}}}, {"r1c7", "r2c7"}},
        {"r%dc%d", {Numbers{{1, 1}}, Numbers{{2, 2}, {4, 4}}}, {"r1c2", "r1c4"}},
        {"plain.png", {}, {"plain.png"}},
        {"%s.png", {Numbers{{0, 3}}}, {}},
        {"x%d", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.names, expand(c.pattern, c.numbers)) << c.pattern;
    // The third argument caps the result: two conversions over 0 to 99 would make 10000 names, and
    // 3 come back.
    EXPECT_EQ(3u, expand("x%d%d", {Numbers{{0, 99}}}, 3).size());
}

// ---- the localization of a build

Json::Value jsonOf(const std::string& text) {
    Json::Value value;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_TRUE(standin::parseJson(text, value)) << text;
    return value;
}

struct LocalizationCase {
    // Printed for a failing row and turned into the name of its test, so two rows must still
    // differ once everything but letters and digits is dropped.
    const char* name;
    const char* source;
    const char* texts;  // texts.json
    std::vector<std::string> faults;  // each in the error; none: the table is made
    std::vector<std::string> notNamed;  // in no error
};

// Ranges under a pattern nest as conversion, range, bounds, so [[[1, 2], [4, 4]]] asks for 001,
// 002 and 004 of one conversion; with texts for 001 and 004 the error names 002 alone. The default
// entry has one level less, being a single list of ranges. A plus belongs to the key, so a text
// for U_ARTICLE does not serve U_ARTICLE+ADDITION_002. Tab texts are compared within one bar,
// where "Info" twice is a fault, and not across bars.
const LocalizationCase kLocalizationCases[] = {
    {"every key has its text", R"(LOC_TEXT("BTN_006"); k = "L_A_001";)",
     R"({"texts": {"BTN_006": "OK", "L_A_001": "A"}})", {}, {}},
    {"a key without a text is named", R"(LOC_TEXT("BTN_006"); k = "L_A_001"; j = "L_A_002";)",
     R"({"texts": {"L_A_001": "A"}})", {"no text for 2 keys the sources name: BTN_006, L_A_002"}, {"L_A_001"}},
    {"no text is made up from the key", R"(k = "U_GAMEDATA_012";)", R"({"texts": {"U_GAMEDATA_013": "x"}})",
     {"U_GAMEDATA_012"}, {}},
    {"a key holding + is one key", R"(k = "U_ARTICLE+ADDITION_002";)", R"({"texts": {"U_ARTICLE": "Item"}})",
     {"no text for 1 key the sources name: U_ARTICLE+ADDITION_002"}, {}},
    {"a key holding + finds its text", R"(k = "U_ARTICLE+ADDITION_002";)",
     R"({"texts": {"U_ARTICLE+ADDITION_002": "Item"}})", {}, {}},
    {"a pattern needs a text for each of its numbers", R"(LOC_TEXT(format("U_X_%03d", n));)",
     R"({"ranges": {"U_X_%03d": [[[1, 2], [4, 4]]]}, "texts": {"U_X_001": "a", "U_X_004": "d"}})",
     {"U_X_002 (of U_X_%03d)"}, {"U_X_003", "U_X_001", "U_X_004"}},
    {"a pattern's numbers may leave gaps", R"(LOC_TEXT(format("U_X_%03d", n));)",
     R"({"ranges": {"U_X_%03d": [[[1, 1], [4, 4]]]}, "texts": {"U_X_001": "a", "U_X_004": "d"}})", {}, {}},
    {"a pattern takes the default numbers", R"(LOC_TEXT(format("U_X_%03d", n));)",
     R"({"ranges": {"default": [[1, 1]]}, "texts": {"U_X_001": "a"}})", {}, {}},
    {"a pattern without any numbers", R"(LOC_TEXT(format("U_X_%03d", n));)", R"({"texts": {"U_X_001": "a"}})",
     {"the key pattern U_X_%03d has no numbers"}, {}},
    {"a printf text fits its caller, %% being no conversion", R"(LOC_FORMAT("S_A", 1, 2);)",
     R"({"texts": {"S_A": "%d of %d%%"}})", {}, {}},
    {"a printf text missing a conversion", R"(LOC_FORMAT("S_A", 1, 2);)", R"({"texts": {"S_A": "%d of"}})",
     {"S_A has 1 conversions, but the code fills it with 2 values"}, {}},
    {"two tabs of one bar with one text", R"(tabs{"TABBAR_001", "TABBAR_002", "TABBAR_003"};)",
     R"({"texts": {"TABBAR_001": "Info", "TABBAR_002": "Gear", "TABBAR_003": "Info"}})",
     {"the tabs TABBAR_001 and TABBAR_003 of one bar share the text \"Info\""}, {"TABBAR_002"}},
    {"tabs of two bars may share a text", R"(a{"TABBAR_001", "TABBAR_002"}; b{"TABBAR_003", "TABBAR_004"};)",
     R"({"texts": {"TABBAR_001": "Info", "TABBAR_002": "Gear", "TABBAR_003": "Info", "TABBAR_004": "Bag"}})", {},
     {}},
};

// googletest finds this by argument-dependent lookup and prints the row's name instead of the
// bytes of the struct, so it must stay in the namespace of LocalizationCase.
void PrintTo(const LocalizationCase& c, std::ostream* out) { *out << c.name; }

class LocalizationTest : public ::testing::TestWithParam<LocalizationCase> {};

// Runs a row through the scan, which collects keys, formats and tab bars from the source, and then
// through the table maker, which holds them against the texts and ranges. A row without faults
// must succeed, and one with faults must fail.
TEST_P(LocalizationTest, EveryKeyTheSourcesNameHasATextOfItsOwn) {
    const LocalizationCase& c = GetParam();
    standin_resources::ScanResult scan;
    standin_resources::scanSource(c.source, scan);
    const Json::Value texts = jsonOf(c.texts);
    Json::Value table;
    std::string error;
    const bool made = standin_resources::localizationTable(scan, texts, table, error);
    EXPECT_EQ(c.faults.empty(), made) << error;
    for (const std::string& fault : c.faults) EXPECT_NE(std::string::npos, error.find(fault)) << error;
    // Guards against a message that blames too much: a key whose text is present, or a number
    // outside the ranges, must not turn up in it.
    for (const std::string& innocent : c.notNamed) EXPECT_EQ(std::string::npos, error.find(innocent)) << error;
    // What is made is texts.json's texts, each as it stands.
    if (made) {
        // Compared as a whole, so a missing, added or altered text fails the row; "%d of %d%%"
        // must come through with its doubled percent sign.
        EXPECT_EQ(texts["texts"], table);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, LocalizationTest, ::testing::ValuesIn(kLocalizationCases),
                         [](const ::testing::TestParamInfo<LocalizationCase>& info) {
                             // googletest takes no spaces or punctuation in a test name, so "a key
                             // holding + is one key" becomes akeyholdingisonekey.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // The cast is needed because isalnum is undefined for a negative
                                 // char.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// A build over sources naming a key that texts.json lacks stops before it makes
// anything, and says which key.
TEST(ResourceBuild, FailsNamingAKeyWithoutAText) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("standin-build-" + std::to_string(::getpid()));
    fs::create_directories(dir / "src");
    fs::create_directories(dir / "package");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // build reads it. The key with the plus reaches LOC_TEXT through a constant and has to be
    // found by the shape of its literal.
    std::ofstream(dir / "src" / "Screen.cpp")
        << R"(const char* const kHint = "U_SCREEN+HINT_001"; label(LOC_TEXT("BTN_006")); hint(LOC_TEXT(kHint));)";
    const fs::path package = fs::path(STANDIN_WORLD_DIR) / ".." / "package";
    // The picture and data descriptions are the real ones, which leaves the texts as the part that
    // does not satisfy the sources.
    for (const char* file : {"pictures.json", "data.json"}) fs::copy_file(package / file, dir / "package" / file);
    // U_SCREEN has a text on purpose: a scan that cut the key at the plus would find it and let
    // the build go on.
    std::ofstream(dir / "package" / "texts.json") << R"({"texts": {"BTN_006": "OK", "U_SCREEN": "Hint"}})";

    standin_resources::BuildInputs inputs;
    inputs.sourceDir = (dir / "src").string();
    inputs.worldDir = STANDIN_WORLD_DIR;
    inputs.packageSourceDir = (dir / "package").string();
    inputs.resourceDir = (dir / "resources").string();
    // Not created here, so whatever lies under it after the call was made by the build.
    inputs.outDir = (dir / "out").string();
    std::vector<std::string> warnings;
    std::string error;
    EXPECT_FALSE(standin_resources::buildResources(inputs, warnings, error));
    // The whole message is compared, so it also shows that BTN_006, which has its text, is not
    // counted.
    EXPECT_EQ("texts.json has no text for 1 key the sources name: U_SCREEN+HINT_001", error);
    EXPECT_FALSE(fs::exists(dir / "out" / "root" / "data" / "LANGUAGE_sc"));
    fs::remove_all(dir);
}

// ---- what the build made, read as the client reads it

class GeneratedResourcesTest : public testing_support::EngineFixture {
protected:
    // Makes the engine read from the built resources, so a relative name such as hd/ui.plist is
    // found under that root.
    std::string resourceRoot() const override { return STANDIN_RESOURCE_ROOT; }
};

// Follows a name from the client's sources to both places where it must exist: as a frame of the
// sheet, and as an image of its own under hd_common with the same size in pixels.
TEST_F(GeneratedResourcesTest, EveryPictureTheSourcesNameIsAFrameOfTheSheetAndAFile) {
    const standin_resources::ScanResult scan = standin_resources::scanTree(GAME_SOURCE_DIR);
    // Without this, a scan that found nothing would let the loops below pass without checking a
    // picture.
    ASSERT_FALSE(scan.pictures.empty());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSheet("hd/ui.plist"));
    for (const std::string& pattern : scan.pictures) {
        // A pattern is tried with the number 1 alone, so icon_star_%03d.png would be looked up as
        // icon_star_001.png; a plain name comes back as it is.
        for (const std::string& name : standin_resources::expand(pattern, {{{1, 1}}})) {
            engine::SpriteFrame* frame = frames->spriteFrameByName(name);
            // Fatal, because the size checks below read through the pointer.
            ASSERT_NE(nullptr, frame) << name;
            engine::ImageSize size;
            ASSERT_TRUE(engine::readImageSize(std::string(STANDIN_RESOURCE_ROOT) + "/hd_common/" + name, size)) << name;
            EXPECT_EQ(frame->getOriginalSizeInPixels().width, size.width) << name;
            EXPECT_EQ(frame->getOriginalSizeInPixels().height, size.height) << name;
        }
    }
    // The sizes given for a picture hold; the repository's own frames keep theirs.
    EXPECT_EQ(32, frames->spriteFrameByName("icon_gold.png")->getOriginalSizeInPixels().width);
    EXPECT_EQ(40, frames->spriteFrameByName("tile_add.png")->getOriginalSizeInPixels().width);
}

TEST_F(GeneratedResourcesTest, WhatLiesOverOrBehindOtherPicturesIsAFlatBoxWithoutAName) {
    // A named box laid over the whole screen (the update overlay's mask) would
    // hide the scene under it; the mask and the clouds are flat and see-through.
    const struct {
        const char* name;
        engine::Rgba colour;
    } flat[] = {{"maska.png", engine::Rgba(0, 0, 0, 150)}, {"b1.png", engine::Rgba(255, 255, 255, 60)}};
    for (const auto& picture : flat) {
        SCOPED_TRACE(picture.name);
        testing_support::PngPixels pixels;
        ASSERT_TRUE(testing_support::readPngFile(std::string(STANDIN_RESOURCE_ROOT) + "/hd_common/" + picture.name, pixels));
        // Alpha is part of the comparison: the mask must be black at 150 and the clouds white at
        // 60, pixel by pixel.
        EXPECT_TRUE(std::all_of(pixels.pixels.begin(), pixels.pixels.end(),
                                [&](const engine::Rgba& pixel) { return pixel == picture.colour; }));
    }
    // Other pictures are named, opaque boxes.
    testing_support::PngPixels named;
    ASSERT_TRUE(testing_support::readPngFile(std::string(STANDIN_RESOURCE_ROOT) + "/hd_common/bb1.png", named));
    EXPECT_EQ(960, named.width);
    // Lettering shows as pixels unlike the first one; a box without its name would be one colour
    // throughout.
    EXPECT_FALSE(std::all_of(named.pixels.begin(), named.pixels.end(),
                             [&](const engine::Rgba& pixel) { return pixel == named.pixels.front(); }));
}

// The texts are read back through LOC_TEXT, as the client does it, while the numbers for the
// patterns come from the ranges in the texts.json they were built from.
TEST_F(GeneratedResourcesTest, TheLocalizationHasATextForEveryKeyAndPatternsFitTheirCalls) {
    const standin_resources::ScanResult scan = standin_resources::scanTree(GAME_SOURCE_DIR);
    std::ifstream in(fs::path(STANDIN_WORLD_DIR) / ".." / "package" / "texts.json");
    const Json::Value texts = jsonOf(std::string(std::istreambuf_iterator<char>(in), {}));
    for (const std::string& pattern : scan.keys) {
        // A pattern uses its own ranges or the default ones. An empty list means a pattern that
        // nothing fills, which would otherwise skip the loop below unnoticed.
        const auto keys = standin_resources::expand(pattern, standin_resources::numbersFor(texts["ranges"], pattern));
        EXPECT_FALSE(keys.empty()) << pattern;
        // A key that comes back unchanged is taken as one without a text, so a text that equals
        // its own key fails as well.
        for (const std::string& key : keys) EXPECT_NE(key, LOC_TEXT(key)) << "no text for " << key;
    }
    // The month and the day are filled in without leading zeros.
    EXPECT_EQ("2026-1-5", LOC_FORMAT("S_DATE_YMD", 2026, 1, 5));
    EXPECT_EQ("Needs Slash at level 3", LOC_FORMAT("U_SKILL_003", std::string("Slash"), 3));
}

TEST_F(GeneratedResourcesTest, AMapsBackgroundPiecesMakeUpItsDescribedSize) {
    // Read as an HD device reads them: two pixels a point.
    engine::Director::getInstance()->setContentScaleFactor(2);
    // Lets chaoge_bg.plist be found by its bare name inside the package.
    engine::Files::getInstance()->addSearchPath(std::string(STANDIN_PACKAGE_DIR) + "/map_chaoge");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSheet("chaoge_bg.plist"));
    for (const char* piece : {"chaoge_01.png", "chaoge_02.png", "chaoge_03.png", "chaoge_04.png"}) {
        engine::SpriteFrame* frame = frames->spriteFrameByName(piece);
        ASSERT_NE(nullptr, frame) << piece;
        // Two pieces side by side, each losing 10 points where they meet, start 10 points out.
        EXPECT_EQ(1952, 2 * static_cast<int>(frame->getOriginalSize().width) - 30);
        // The 30 is made of 10 points lost at the seam by each of two pieces and the 10 by which
        // they start outside: a piece 423 points high gives 2 * 423 - 30 = 816.
        EXPECT_EQ(816, 2 * static_cast<int>(frame->getOriginalSize().height) - 30);
    }
}

// ---- the resource server

class PackageTree {
public:
    // Lays out two packages as folders of one temporary directory. The file in data/ shares its
    // name with one beside that folder, so an archive that dropped the folder part would show.
    PackageTree() {
        // mkdtemp writes the unique suffix over the X characters, so the template has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/standin-packages-XXXXXX";
        dir_ = mkdtemp(pattern);
        put("game_sc/data/GameConfig.plist", "<plist/>");
        put("game_sc/GameConfig.plist", "<plist/>");
        put("map_x/x.plist", "cells");
    }
    ~PackageTree() {
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    // Creates the folders on the way and replaces a file that is already there. The stream is
    // closed on return, so a load that follows sees the new content.
    void put(const std::string& name, const std::string& content) {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << content;
    }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
};

// The names and contents of a zip archive's entries, in order.
std::vector<std::pair<std::string, std::string>> unzipped(const std::string& archive) {
    // unzOpen64 works on a path, so the bytes take a detour through a file named after this
    // process.
    const fs::path path = fs::temp_directory_path() / ("standin-unzip-" + std::to_string(::getpid()) + ".zip");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << archive;
    std::vector<std::pair<std::string, std::string>> entries;
    unzFile zip = unzOpen64(path.string().c_str());
    // Bytes that are no archive give a null handle; the loop then ends before its first step and
    // the list comes back empty. A code other than UNZ_OK ends it too, whether it means the last
    // entry or an error.
    for (int more = zip ? unzGoToFirstFile(zip) : UNZ_END_OF_LIST_OF_FILE; more == UNZ_OK; more = unzGoToNextFile(zip)) {
        // Names have to stay below this length: minizip adds the terminating zero only where there
        // is room for it.
        char name[512];
        unz_file_info64 info;
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string content(info.uncompressed_size, '\0');
        unzOpenCurrentFile(zip);
        // Folder entries such as data/ have no content, so there is nothing to read for them.
        if (!content.empty()) unzReadCurrentFile(zip, &content[0], static_cast<unsigned>(content.size()));
        unzCloseCurrentFile(zip);
        entries.emplace_back(name, content);
    }
    if (zip) unzClose(zip);
    fs::remove(path);
    return entries;
}

TEST(ResourceServer, AnnouncesEachPackagesVersionAndServesItsZip) {
    PackageTree tree;
    const standin::Packages packages = standin::Packages::load(tree.dir());
    Json::Value versions;
    // The pointer is null for a name that is not served, as for other.zip below.
    ASSERT_TRUE(standin::parseJson(*packages.file("versions.html"), versions));
    // Json::Value hands its member names out sorted, so the order in which the folders were loaded
    // does not matter.
    EXPECT_EQ((std::vector<std::string>{"game_sc", "map_x"}), versions.getMemberNames());
    // A version is announced twice, in the common list and on the package's own page, and the two
    // must agree.
    EXPECT_EQ(versions["game_sc"].asString(), *packages.file("game_sc.html"));
    EXPECT_EQ(*packages.file("game_sc.zip"), *packages.file("game_sc_hd.zip"));
    EXPECT_EQ(nullptr, packages.file("other.zip"));

    // Folders come before what they hold: the client's unpacker makes a folder only
    // from its own entry.
    const auto entries = unzipped(*packages.file("game_sc.zip"));
    // Two files and the one folder; fatal, since the entries are indexed below.
    ASSERT_EQ(3u, entries.size());
    // Paths are relative to the package, so game_sc/ itself does not appear.
    EXPECT_EQ("GameConfig.plist", entries[0].first);
    EXPECT_EQ("data/", entries[1].first);
    EXPECT_EQ("data/GameConfig.plist", entries[2].first);
    EXPECT_EQ("<plist/>", entries[2].second);
}

TEST(ResourceServer, AVersionChangesWithTheContentOnly) {
    PackageTree tree;
    const std::string first = standin::Packages::load(tree.dir()).version("game_sc");
    // A second load of the untouched tree must give the same version, so the version cannot depend
    // on the time of loading.
    EXPECT_EQ(first, standin::Packages::load(tree.dir()).version("game_sc"));
    tree.put("game_sc/data/tip.plist", "<plist/>");
    const standin::Packages changed = standin::Packages::load(tree.dir());
    EXPECT_NE(first, changed.version("game_sc"));
    EXPECT_EQ(standin::Packages::load(tree.dir()).version("map_x"), changed.version("map_x"));
}

TEST(ResourceServer, ServesTheBuildsPackagesOverHttp) {
    standin::ServerOptions options = standin_testing::testOptions();
    options.packagesDir = STANDIN_PACKAGE_DIR;
    standin::StandinServer server(options);
    httplib::Client client(server.url());
    const auto versions = client.Get("/res/versions.html");
    // The result is false when no reply came at all; a reply with an error status still counts as
    // true.
    ASSERT_TRUE(versions);
    Json::Value announced;
    ASSERT_TRUE(standin::parseJson(versions->body, announced));
    ASSERT_TRUE(announced.isMember("game_sc"));
    EXPECT_EQ(announced["game_sc"].asString(), client.Get("/res/game_sc.html")->body);
    const auto zip = client.Get("/res/game_sc_hd.zip");
    ASSERT_TRUE(zip);
    EXPECT_EQ(200, zip->status);
    bool config = false;
    // Once found, the flag stays true through the entries that follow.
    for (const auto& entry : unzipped(zip->body)) config = config || entry.first == "data/GameConfig.plist";
    EXPECT_TRUE(config);
    EXPECT_EQ(404, client.Get("/res/game_sc.tar")->status);
}

}  // namespace
