// The walk of the screens' and the map's fuzz targets against the stand-in world,
// in the test's own process: the world's guest comes into the town, a reply put
// in the world's place reaches the page's own handlers, every visit meets the
// replies of the first, and the targets' seed corpora hold a reply of every
// command a page sends (else they are written again: see fuzz/ScreenReplyFuzz.cpp
// and fuzz/MapReplyFuzz.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "screen_walk/ScreenWalk.h"

namespace {

using Exchanges = std::vector<ScreenWalk::Exchange>;

std::vector<std::string> commandsOf(const Exchanges& exchanges) {
    std::vector<std::string> commands;
    for (const ScreenWalk::Exchange& exchange : exchanges) commands.push_back(exchange.command);
    return commands;
}

class ScreenWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::setEcho(false);
        std::string why;
        ASSERT_TRUE(walk.enterTown(why)) << why;
    }
    void TearDown() override { engine::LogSink::setEcho(true); }

    ScreenWalk walk;
};

TEST_F(ScreenWalkTest, EveryCommandAPageSendsHasASeedOfTheWorldsReply) {
    std::vector<std::string> missing;
    size_t commands = 0;
    std::vector<std::string> pages = ScreenWalk::pages();
    pages.push_back(ScreenWalk::kTownPage);
    for (const std::string& page : pages) {
        Exchanges exchanges;
        std::string why;
        // The pages the world's guest cannot open say so in the gallery too.
        if (!walk.visit(page, "", "", &exchanges, why)) continue;
        for (const ScreenWalk::Exchange& exchange : exchanges) {
            if (exchange.command.empty()) continue;
            ++commands;
            const std::string seed = page + "." + exchange.command;
            const std::string corpus = page == ScreenWalk::kTownPage ? MAP_SEEDS_DIR : SCREEN_SEEDS_DIR;
            if (!std::filesystem::exists(corpus + "/" + seed)) missing.push_back(seed);
        }
    }
    EXPECT_GT(commands, 20u) << "the walk reached the pages";
    EXPECT_TRUE(missing.empty()) << "no seed for " << ::testing::PrintToString(missing)
                                 << ": write the corpus again with tools/screen-replies (see fuzz/ScreenReplyFuzz.cpp)";
}

TEST_F(ScreenWalkTest, AReplyInTheWorldsPlaceReachesThePagesHandlersAndTheWorldsRepliesStay) {
    std::string why;
    Exchanges first;
    ASSERT_TRUE(walk.visit("MailList", "", "", &first, why)) << why;
    ASSERT_EQ(commandsOf(first), std::vector<std::string>{"myEmailList"});
    EXPECT_NE(first[0].reply.find("\"resultData\""), std::string::npos) << first[0].reply;

    // An inbox reply without its page reaches the inbox's handler, which says so.
    const std::string broken = R"({"name":"myEmailList","status":0})";
    engine::LogSink::clear();
    Exchanges substituted;
    ASSERT_TRUE(walk.visit("MailList", "myEmailList", broken, &substituted, why)) << why;
    ASSERT_EQ(substituted.size(), 1u);
    EXPECT_EQ(substituted[0].reply, broken);
    EXPECT_TRUE(engine::LogSink::contains("MailListController: a reply without its page of mail"));

    // The next visit meets the world's first reply again.
    Exchanges again;
    ASSERT_TRUE(walk.visit("MailList", "", "", &again, why)) << why;
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].reply, first[0].reply);

    EXPECT_FALSE(walk.visit("NoSuchPage", "", "", nullptr, why));
    EXPECT_EQ(why, "no such page");
}

}  // namespace
