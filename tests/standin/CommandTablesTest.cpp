// The game server's command tables: each feature lists its commands in a table of
// its own, and the first table naming a command answers it, so a name listed twice
// would leave one answer unreachable.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "server/GameCommand.h"

TEST(CommandTablesTest, EveryCommandIsListedOnce) {
    std::map<std::string, int> listed;
    for (const standin::CommandTable* table : standin::gameCommandTables()) {
        ASSERT_NE(table, nullptr);
        for (const standin::GameCommand& command : *table) {
            ASSERT_NE(command.answer, nullptr) << command.name;
            ++listed[command.name];
        }
    }
    for (const auto& [name, count] : listed) EXPECT_EQ(count, 1) << name << " is listed " << count << " times";
    EXPECT_EQ(listed.count("initialCall"), 0u) << "the initial call opens the session; it is answered apart";
}
