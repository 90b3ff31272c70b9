// The chat's channel table: bit codes, type words, names and colours, and the
// mini chat's short names, for every channel and for what is none of them.

#include <gtest/gtest.h>

#include <string>

#include "game/controller/ChatController.h"
#include "game/util/GameUtil.h"
#include "game/view/ChatNoticeData.h"

TEST(ChatChannelsTest, CodesWordsNamesAndColoursMatchAndAnythingElseFallsBack) {
    struct Case {
        int code;
        const char* type;
        const char* name;
        const char* shortName;
        engine::Rgb colour;
    };
    // The codes run through the powers of two from 1 to 64, and each row must agree in both
    // directions: 8 gives "clan" and "clan" gives 8.
    const Case cases[] = {
        {1, "world", "VC_CHAT_WORLD", "V_MINICHAT_001", {240, 220, 200}},
        {2, "map", "VC_CHAT_MAP", "V_MINICHAT_002", {170, 250, 250}},
        {4, "country", "VC_CHAT_COUNTRY", "V_MINICHAT_003", {255, 120, 0}},
        {8, "clan", "VC_CHAT_CLAN", "V_MINICHAT_004", {0, 190, 80}},
        {16, "group", "VC_CHAT_GROUP", "V_MINICHAT_005", {0, 180, 255}},
        {32, "private", "VC_CHAT_PRIVATE", "V_MINICHAT_006", {255, 100, 255}},
        {64, "system", "VC_CHAT_SYSTEM", "V_MINICHAT_007", {255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ChatController::getChannelType(c.code), c.type);
        EXPECT_EQ(ChatController::getChannelTag(c.type), c.code);
        // Without a localization file a key reads as itself.
        EXPECT_EQ(ChatController::getChannelNameByType(c.type), c.name);
        EXPECT_EQ(GameUtil::getChatChannelColor(c.type), c.colour);
        EXPECT_EQ(ChatNoticeData::create(c.code, c.type, "", "")->getChannelName(), c.shortName);
    }
    // None of these equals a single row's code: 0 has no bit set, 3 is world and map together (1 +
    // 2), 128 is the bit after system, and -1 has every bit set. Matching must be on the whole
    // code, since a bit test would accept 3 and -1.
    for (int code : {0, 3, 128, -1}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ChatController::getChannelType(code), "");
        EXPECT_EQ(ChatNoticeData::create(code, "", "", "")->getChannelName(), "V_MINICHAT_007");
    }
    // "World" differs from a real type word only in its capital, so the lookups must be
    // case-sensitive.
    for (const char* word : {"", "World", "guild"}) {
        SCOPED_TRACE(word);
        // The fallbacks do not mirror each other: code 3 gives an empty word, yet an empty word
        // gives kWorld, so a tag of kWorld does not prove the word was known.
        EXPECT_EQ(ChatController::getChannelTag(word), ChatController::kWorld);
        EXPECT_EQ(ChatController::getChannelNameByType(word), "");
        EXPECT_EQ(GameUtil::getChatChannelColor(word), engine::Rgb(204, 204, 204));
    }
}
