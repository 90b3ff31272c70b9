#pragma once
// What the tests of the item rules, the record displays and the shared controls
// share: the screen frames and the tile pictures, the local game database of the
// fixture with the few definitions these rules need besides, the texts of the keys
// whose wording a test reads.

#include <filesystem>
#include <memory>
#include <string>

#include "ScreenTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/platform/Files.h"
#include "platform/GameLocalize.h"
#include "support/Frames.h"
#include "support/TestImages.h"

namespace item_test {

// Beside the fixture's pieces: an ornament, a mage's staff and a low ring for
// anybody; talisman food (type 13), the rarer materials (6, 7, 12) and the novice
// gift; an enhancement row for unenhanced pieces (level 0) and one of ten stars.
inline const char* const kExtraSql = R"(
insert into sys_article values
    (1301, 'Jade Pendant', 'An ornament.', 1, 1, 0, 1, 1, 1, 0, 100, 50, 1, 0, 2, 'pendant_01', '', 0, 0, ''),
    (1302, 'Oak Staff', 'For mages.', 1, 1, 0, 1, 1, 1, 0, 100, 50, 1, 0, 1, 'staff_01', '', 0, 0, ''),
    (1303, 'Copper Band', 'For anybody.', 1, 1, 0, 1, 1, 1, 0, 100, 50, 1, 0, 1, 'band_01', '', 0, 0, ''),
    (601, 'Spirit Stone', 'Feeds a talisman.', 2, 3, 0, 1, 1, 1, 0, 10, 5, 1, 0, 3, 'stone_01', '', 0, 0, ''),
    (602, 'Star Dust', 'Rare.', 2, 3, 0, 1, 1, 1, 0, 10, 5, 1, 0, 4, 'dust_01', '', 0, 0, ''),
    (603, 'Moon Dew', 'Rare.', 2, 3, 0, 1, 1, 1, 0, 10, 5, 1, 0, 4, 'dew_01', '', 0, 0, ''),
    (604, 'Novice Gift', 'Open me.', 2, 3, 0, 1, 1, 1, 0, 0, 0, 1, 0, 1, 'gift_01', 'newbiegift', 0, 0, ''),
    (605, 'Elixir', 'Needs level 30.', 2, 2, 1, 1, 1, 1, 0, 25, 10, 30, 0, 2, 'elixir_01', '', 0, 0, '');
insert into sys_equipment values
    (1301, 2, 1, 0, 0, 1, 6, '0', 0, 5),
    (1302, 1, 1, 5, 9, 0, 1, '3', 0, 0),
    (1303, 1, 1, 0, 0, 1, 4, NULL, 0, 2);
insert into sys_property values
    (601, 13, 0, 0, 0, ''),
    (602, 6, 0, 0, 0, ''),
    (603, 12, 0, 0, 0, ''),
    (604, 3, 0, 0, 0, ''),
    (605, 1, 0, 0, 0, '');
insert into sys_equipment_enhancement values
    (0, 1, 0, 0, 0, 0, 0, 501, 0, 0),
    (4, 3, 10, 50, 20, 14, 800, 501, 4, 30);
)";

// The texts a test reads; every other key shows as itself.
inline const char* const kTexts = R"({
    "CODE_001": "*",
    "U_ARTICLE+ADDITION_001": "Frozen",
    "S_DAY": "d ",
    "S_LEVEL": "Lv"
})";

class ItemFixture : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        writeFile("root/data/LANGUAGE_sc", kTexts);
        engine::Files::getInstance()->setResourceRoot(writablePath() + "root");
        ASSERT_TRUE(GameLocalize::getInstance()->init());
        database_ = std::make_unique<database_test::TestGameDatabase>(kExtraSql);
        for (const char* frame : {"tile_bg_001.png", "tile_selected_001.png", "tile_add.png", "tileitem_flash.png",
                                  "tile_unknown.png", "tile_fg_000.png", "tile_fg_001.png", "tile_fg_002.png",
                                  "tile_fg_003.png", "tile_fg_005.png"}) {
            testing_support::addFrame(frame, 36, 36);
        }
    }
    void TearDown() override {
        database_.reset();
        ScreenFixture::TearDown();
    }

    // A picture file of 20 x 20 points under the resource root; its name there.
    std::string writePicture(const std::string& name) const {
        const std::filesystem::path path = writablePath() + "root/" + name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(testing_support::writePng(path.string(), 40, 40)) << name;
        return name;
    }

private:
    std::unique_ptr<database_test::TestGameDatabase> database_;
};

}  // namespace item_test
