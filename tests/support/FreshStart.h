#pragma once
// A fresh start for the next test in the same process: what ctest gives each test
// by running it alone. The game's services and its long poll end, the engine shuts
// down, and every game-wide object that outlives the engine (LastingSingleton and
// the process-wide caches) goes back to its first state.
//
// EngineFixture::TearDown runs it, and so does the test program after every test,
// whatever its fixture; a second run finds nothing left to do.

namespace testing_support {

void freshStart();

}  // namespace testing_support
