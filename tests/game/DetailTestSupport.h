#pragma once
// What the tests of the detail nodes, the panels and the shared displays share: the
// item fixture with the texts these read (the patterns among them with the
// conversions their callers fill), the frames of the stars, the money icon and the
// bars, and a node read back as the lines a player sees.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ItemTestSupport.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/RTLabel.h"

namespace detail_test {

inline const char* const kTexts = R"json({
    "CODE_001": "*",
    "S_LEVEL": "Lv",
    "U_GAME_PT_MEL": "Melee",
    "U_GAME_PT_REM": "Ranged",
    "U_GAME_FE_MATAL": "Metal",
    "U_GAME_FE_WOOD": "Wood",
    "C_RICONTROL_001": "HP:",
    "C_RICONTROL_003": "Attack:",
    "C_RICONTROL_004": "Defence:",
    "U_DETAIL_005": "Level %d",
    "U_DETAIL_009": "Sells for",
    "C_ROLE_BAR_001": "Opens at %s",
    "U_GAME_REALM_005": "Golden Core",
    "U_GAME_007": "Attack %d - %d (%d)",
    "U_GAME_008": "Defense %d, relief %.1f%%",
    "U_GAME_009": "Itd %d%% + %d",
    "U_GAME_010": "For %s of %s"
})json";

class DetailFixture : public item_test::ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        useTexts(kTexts);
        for (const char* frame : {"icon_star_001_marked.png", "icon_star_001_none.png", "icon_star_001.png",
                                  "icon_star_002.png", "icon_star_003.png"}) {
            testing_support::addFrame(frame, 10, 10);
        }
        testing_support::addFrame("icon_money.png", 14, 14);
    }

    // Replaces the texts of the keys for the rest of the test.
    void useTexts(const std::string& json) {
        writeFile("root/data/LANGUAGE_sc", json);
        ASSERT_TRUE(GameLocalize::getInstance()->init());
    }
};

// A colour as the markup writes it, without the "0x".
inline std::string hex(const engine::Rgb& colour) {
    return engine::formatString("%02x%02x%02x", colour.r, colour.g, colour.b);
}

// The lines of a node as the player reads them, top to bottom: on each line its
// texts left to right as "text@rrggbb", a picture of a rich-text line as
// "[frame]" and a star row as "stars n/m", joined by "|". Parts whose bottom edges
// stand within a point of each other are on one line.
inline std::vector<std::string> linesOf(engine::Node* root) {
    struct Part {
        float x;
        float y;
        std::string text;
    };
    std::vector<Part> parts;
    root->walk([&parts](engine::Node* node) {
        const engine::Point at = node->convertToWorldSpace(engine::Point());
        if (auto* label = dynamic_cast<ce::CELabelTTFStroke*>(node)) {
            if (!label->getString().empty())
                parts.push_back({at.x, at.y, label->getString() + "@" + hex(label->getColor())});
        } else if (auto* stars = dynamic_cast<ce::CEStarLevel*>(node)) {
            parts.push_back(
                {at.x, at.y, engine::formatString("stars %u/%u", stars->getCurAmount(), stars->getCount())});
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node);
                   sprite && dynamic_cast<RTLabel*>(node->getParent())) {
            parts.push_back({at.x, at.y, "[" + sprite->getFrameName() + "]"});
        }
    });
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.y > b.y; });
    std::vector<std::vector<Part>> rows;
    for (const Part& part : parts) {
        if (rows.empty() || std::fabs(rows.back().front().y - part.y) > 1) rows.emplace_back();
        rows.back().push_back(part);
    }
    std::vector<std::string> lines;
    for (std::vector<Part>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Part& a, const Part& b) { return a.x < b.x; });
        std::string line;
        for (const Part& part : row) line += (line.empty() ? "" : "|") + part.text;
        lines.push_back(line);
    }
    return lines;
}

using Lines = std::vector<std::string>;

}  // namespace detail_test
