#pragma once
// Shared by the screen benchmarks: what a change to a shown screen (a push taken
// in, a reply, a button's work) costs the frame it lands in, undrawn and drawn into
// the director's 960 x 640 frame, both in every iteration:
//
//   budget_ratio        the change with drawing off: the game's own work, over the
//                       16.7 ms a frame has;
//   drawn_budget_ratio  the change with drawing on (every picture it changes made
//                       anew) and the drawn frame after it, less a drawn frame of
//                       the same screen without a change taken just before: what
//                       the change adds to the frame the player sees;
//   frame_drawn_ratio   that frame without a change, drawn: what the screen costs
//                       to draw at all.
//
// Each drawn pair follows an untimed drawn frame, so that whatever an earlier step
// left to draw is drawn before the frame without a change is timed.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace bench_support {

class DrawnChanges {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kFrameBudgetSeconds = 1.0 / 60;
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Draws one frame first: the pictures already shown are made before timing.
    DrawnChanges() { drawnFrame(); }
    ~DrawnChanges() { engine::Renderer::getInstance()->setDrawingEnabled(false); }
    DrawnChanges(const DrawnChanges&) = delete;
    DrawnChanges& operator=(const DrawnChanges&) = delete;

    // `change` timed with drawing off; then an untimed frame, still undrawn. The
    // change's seconds.
    template <class Change>
    double undrawn(Change&& change) {
        engine::Renderer::getInstance()->setDrawingEnabled(false);
        const double seconds = timed(change);
        undrawnSeconds_ += seconds;
        frame();
        return seconds;
    }

    // An untimed drawn frame, a timed drawn frame without a change, then `change`
    // and the drawn frame after it, timed together.
    template <class Change>
    void drawn(Change&& change) {
        drawnFrame();
        const double idle = timed([] { frame(); });
        const double changed = timed([&change] {
            change();
            frame();
        });
        idleSeconds_ += idle;
        drawnSeconds_ += changed - idle;
        ++drawnPairs_;
    }

    // An untimed frame, drawn.
    static void drawnFrame() {
        engine::Renderer::getInstance()->setDrawingEnabled(true);
        frame();
    }

    // The three ratios, averaged over `undrawnCount` undrawn changes (the state's
    // iterations unless given) and the drawn pairs.
    void report(benchmark::State& state, double undrawnCount = 0) const {
        if (undrawnCount <= 0) undrawnCount = static_cast<double>(state.iterations());
        const double pairs = drawnPairs_ ? static_cast<double>(drawnPairs_) : 1;
        state.counters["budget_ratio"] = undrawnCount > 0 ? undrawnSeconds_ / undrawnCount / kFrameBudgetSeconds : 0;
        state.counters["drawn_budget_ratio"] = drawnSeconds_ / pairs / kFrameBudgetSeconds;
        state.counters["frame_drawn_ratio"] = idleSeconds_ / pairs / kFrameBudgetSeconds;
    }

private:
    static void frame() {
        engine::PoolScope pool;
        engine::Director::getInstance()->mainLoop(kFrameSeconds);
    }

    template <class Work>
    static double timed(Work&& work) {
        const Clock::time_point start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    double undrawnSeconds_ = 0;
    double drawnSeconds_ = 0;
    double idleSeconds_ = 0;
    long drawnPairs_ = 0;
};

}  // namespace bench_support
