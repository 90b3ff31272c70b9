// The resources of a run: what the scan of the client's sources finds, what the
// build makes of it as the engine and the client read it, and the resource
// server's packages, versions and zips.

#include <gtest/gtest.h>
#include <httplib.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ImageSize.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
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
    const char* source;
    std::vector<std::string> pictures;
    std::vector<std::string> keys;
};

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
};

class SourceScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SourceScanTest, FindsThePicturesAndKeysTheCodeNames) {
    standin_resources::ScanResult result;
    standin_resources::scanSource(GetParam().source, result);
    EXPECT_EQ(GetParam().pictures, std::vector<std::string>(result.pictures.begin(), result.pictures.end()));
    EXPECT_EQ(GetParam().keys, std::vector<std::string>(result.keys.begin(), result.keys.end()));
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceScanTest, ::testing::ValuesIn(kScanCases));

TEST(SourceScan, CountsTheValuesAFormatKeyIsFilledWith) {
    standin_resources::ScanResult result;
    standin_resources::scanSource(R"(LOC_FORMAT("S_DATE_YMD", y, f(m, 1), d[i, j]); LOC_FORMAT("U_NONE_001");)",
                                  result);
    EXPECT_EQ(3, result.formats["S_DATE_YMD"]);
    EXPECT_EQ(0, result.formats["U_NONE_001"]);
    EXPECT_EQ(2, standin_resources::conversionCount("%d%% of %s"));
}

TEST(SourceScan, ExpandsPatternsOverTheirRanges) {
    using standin_resources::expand;
    EXPECT_EQ((std::vector<std::string>{"a_08.png", "a_09.png", "a_10.png"}), expand("a_%02d.png", {{8, 10}}));
    EXPECT_EQ((std::vector<std::string>{"r1c1", "r1c2", "r2c1", "r2c2"}), expand("r%dc%d", {{1, 2}}));
    EXPECT_EQ((std::vector<std::string>{"r1c7", "r2c7"}), expand("r%dc%d", {{1, 2}, {7, 7}}));
    EXPECT_EQ((std::vector<std::string>{"plain.png"}), expand("plain.png", {}));
    EXPECT_EQ(std::vector<std::string>(), expand("%s.png", {{0, 3}}));
    EXPECT_EQ(3u, expand("x%d%d", {{0, 99}}, 3).size());
}

// ---- what the build made, read as the client reads it

class GeneratedResourcesTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return STANDIN_RESOURCE_ROOT; }
};

TEST_F(GeneratedResourcesTest, EveryPictureTheSourcesNameIsAFrameOfTheSheetAndAFile) {
    const standin_resources::ScanResult scan = standin_resources::scanTree(GAME_SOURCE_DIR);
    ASSERT_FALSE(scan.pictures.empty());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSheet("hd/ui.plist"));
    for (const std::string& pattern : scan.pictures) {
        for (const std::string& name : standin_resources::expand(pattern, {{1, 1}})) {
            engine::SpriteFrame* frame = frames->spriteFrameByName(name);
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
        EXPECT_TRUE(std::all_of(pixels.pixels.begin(), pixels.pixels.end(),
                                [&](const engine::Rgba& pixel) { return pixel == picture.colour; }));
    }
    // Other pictures are named, opaque boxes.
    testing_support::PngPixels named;
    ASSERT_TRUE(testing_support::readPngFile(std::string(STANDIN_RESOURCE_ROOT) + "/hd_common/bb1.png", named));
    EXPECT_EQ(960, named.width);
    EXPECT_FALSE(std::all_of(named.pixels.begin(), named.pixels.end(),
                             [&](const engine::Rgba& pixel) { return pixel == named.pixels.front(); }));
}

TEST_F(GeneratedResourcesTest, TheLocalizationHasATextForEveryKeyAndPatternsFitTheirCalls) {
    const standin_resources::ScanResult scan = standin_resources::scanTree(GAME_SOURCE_DIR);
    for (const std::string& pattern : scan.keys) {
        for (const std::string& key : standin_resources::expand(pattern, {{1, 1}})) {
            EXPECT_NE(key, LOC_TEXT(key)) << "no text for " << key;
        }
    }
    EXPECT_EQ("2026-1-5", LOC_FORMAT("S_DATE_YMD", 2026, 1, 5));
    EXPECT_EQ("Needs Slash at level 3", LOC_FORMAT("U_SKILL_003", std::string("Slash"), 3));
    // A key without a text of its own reads as its words.
    EXPECT_EQ("Gamedata 12", LOC_TEXT("U_GAMEDATA_012"));
}

TEST_F(GeneratedResourcesTest, AMapsBackgroundPiecesMakeUpItsDescribedSize) {
    // Read as an HD device reads them: two pixels a point.
    engine::Director::getInstance()->setContentScaleFactor(2);
    engine::Files::getInstance()->addSearchPath(std::string(STANDIN_PACKAGE_DIR) + "/map_chaoge");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSheet("chaoge_bg.plist"));
    for (const char* piece : {"chaoge_01.png", "chaoge_02.png", "chaoge_03.png", "chaoge_04.png"}) {
        engine::SpriteFrame* frame = frames->spriteFrameByName(piece);
        ASSERT_NE(nullptr, frame) << piece;
        // Two pieces side by side, each losing 10 points where they meet, start 10 points out.
        EXPECT_EQ(1952, 2 * static_cast<int>(frame->getOriginalSize().width) - 30);
        EXPECT_EQ(816, 2 * static_cast<int>(frame->getOriginalSize().height) - 30);
    }
}

// ---- the resource server

class PackageTree {
public:
    PackageTree() {
        char pattern[] = "/tmp/standin-packages-XXXXXX";
        dir_ = mkdtemp(pattern);
        put("game_sc/data/GameConfig.plist", "<plist/>");
        put("game_sc/GameConfig.plist", "<plist/>");
        put("map_x/x.plist", "cells");
    }
    ~PackageTree() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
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
    const fs::path path = fs::temp_directory_path() / ("standin-unzip-" + std::to_string(::getpid()) + ".zip");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << archive;
    std::vector<std::pair<std::string, std::string>> entries;
    unzFile zip = unzOpen64(path.string().c_str());
    for (int more = zip ? unzGoToFirstFile(zip) : UNZ_END_OF_LIST_OF_FILE; more == UNZ_OK; more = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string content(info.uncompressed_size, '\0');
        unzOpenCurrentFile(zip);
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
    ASSERT_TRUE(standin::parseJson(*packages.file("versions.html"), versions));
    EXPECT_EQ((std::vector<std::string>{"game_sc", "map_x"}), versions.getMemberNames());
    EXPECT_EQ(versions["game_sc"].asString(), *packages.file("game_sc.html"));
    EXPECT_EQ(*packages.file("game_sc.zip"), *packages.file("game_sc_hd.zip"));
    EXPECT_EQ(nullptr, packages.file("other.zip"));

    // Folders come before what they hold: the client's unpacker makes a folder only
    // from its own entry.
    const auto entries = unzipped(*packages.file("game_sc.zip"));
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ("GameConfig.plist", entries[0].first);
    EXPECT_EQ("data/", entries[1].first);
    EXPECT_EQ("data/GameConfig.plist", entries[2].first);
    EXPECT_EQ("<plist/>", entries[2].second);
}

TEST(ResourceServer, AVersionChangesWithTheContentOnly) {
    PackageTree tree;
    const std::string first = standin::Packages::load(tree.dir()).version("game_sc");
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
    ASSERT_TRUE(versions);
    Json::Value announced;
    ASSERT_TRUE(standin::parseJson(versions->body, announced));
    ASSERT_TRUE(announced.isMember("game_sc"));
    EXPECT_EQ(announced["game_sc"].asString(), client.Get("/res/game_sc.html")->body);
    const auto zip = client.Get("/res/game_sc_hd.zip");
    ASSERT_TRUE(zip);
    EXPECT_EQ(200, zip->status);
    bool config = false;
    for (const auto& entry : unzipped(zip->body)) config = config || entry.first == "data/GameConfig.plist";
    EXPECT_TRUE(config);
    EXPECT_EQ(404, client.Get("/res/game_sc.tar")->status);
}

}  // namespace
