// The natives come on the Java side's own threads, while the GL thread may make
// and destroy directors (a surface that goes and comes, a restart of the game
// loop). Bounded to some hundred cycles; the sanitizer pass runs it too.

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/GameLoopQueue.h"
#include "platform/NativeEntry.h"
#include "support/EngineFixture.h"

namespace {

struct Counts {
    std::atomic<long> posted{0};
    std::atomic<long> ran{0};
    std::atomic<long> unrun{0};
};

// Goes with the work that holds it: counts whether that work ran, or went unrun.
class Ticket {
public:
    explicit Ticket(Counts& counts) : counts_(counts) {}
    ~Ticket() {
        if (!ran_) ++counts_.unrun;
    }
    void run() {
        ran_ = true;
        ++counts_.ran;
    }

private:
    Counts& counts_;
    bool ran_ = false;
};

class NativeThreads : public testing_support::EngineFixture {
protected:
    bool startsScene() const override { return false; }
};

TEST_F(NativeThreads, NativesAndPostedWorkRaceDirectorsMadeAndDestroyed) {
    constexpr int kJavaThreads = 3;
    constexpr int kCallsPerThread = 1500;
    Counts counts;
    std::atomic<int> javaThreadsDone{0};
    // The calls start once the first director stands, so that on a loaded machine
    // they cannot all come and go before the GL thread's loop has begun.
    std::atomic<bool> loopStarted{false};
    std::vector<std::thread> java;
    for (int t = 0; t < kJavaThreads; ++t) {
        java.emplace_back([&] {
            while (!loopStarted) std::this_thread::yield();
            for (int i = 0; i < kCallsPerThread; ++i) {
                native_entry::loginCancel();
                auto ticket = std::make_shared<Ticket>(counts);
                ++counts.posted;
                engine::GameLoopQueue::get().post([ticket] { ticket->run(); });
                if (i % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            ++javaThreadsDone;
        });
    }

    // The GL thread: directors made, stepped and destroyed while the calls come,
    // for as long as they come (a loaded machine may hold the callers back for a
    // long while; a cycle count alone could end the loop before they began). The
    // deadline only keeps a broken queue from hanging the test.
    int cycles = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((javaThreadsDone < kJavaThreads || cycles == 0) && std::chrono::steady_clock::now() < deadline) {
        engine::Director* director = engine::Director::getInstance();
        loopStarted = true;
        director->mainLoop(testing_support::kFrame);
        director->mainLoop(testing_support::kFrame);
        engine::Director::destroyInstance();
        ++cycles;
    }
    for (std::thread& thread : java) thread.join();
    engine::Director::getInstance()->mainLoop(testing_support::kFrame);
    engine::Director::destroyInstance();

    ASSERT_EQ(javaThreadsDone, kJavaThreads) << "the callers did not finish within the deadline";
    // Every piece of work ran once or went unrun, on a queue that outlived them all.
    EXPECT_EQ(counts.posted, kJavaThreads * kCallsPerThread);
    EXPECT_EQ(counts.ran + counts.unrun, counts.posted);
    EXPECT_GT(counts.ran, 0) << counts.unrun << " unrun in " << cycles << " cycles";
    EXPECT_GT(cycles, 0);
}

TEST_F(NativeThreads, AClosedQueueRefusesWorkAndTheNextDirectorRunsOnlyWhatCameAfterIt) {
    Counts counts;
    auto post = [&] {
        auto ticket = std::make_shared<Ticket>(counts);
        ++counts.posted;
        return engine::GameLoopQueue::get().post([ticket] { ticket->run(); });
    };
    engine::Director::getInstance();
    EXPECT_TRUE(post());
    engine::Director::destroyInstance();  // what it did not run goes with it
    EXPECT_EQ(counts.unrun, 1);
    EXPECT_FALSE(post());                 // no loop: refused at once
    EXPECT_EQ(counts.unrun, 2);

    engine::Director* director = engine::Director::getInstance();
    EXPECT_TRUE(post());
    director->mainLoop(testing_support::kFrame);
    EXPECT_EQ(counts.ran, 1);
    director->mainLoop(testing_support::kFrame);
    EXPECT_EQ(counts.ran, 1);
}

}  // namespace
