#pragma once
// Start and tear-down of the whole engine layer. The host calls shutdown at exit;
// the test harness calls it between tests, so that every singleton (director,
// caches, files, settings, audio, HTTP client, clock, log sink) starts afresh.

#include <functional>

namespace engine {

// Drops every singleton in dependency order: first the shutdown hooks, then
// transfers (they hold targets), then the director and its scene, then the caches,
// files and the rest. Settings are not flushed here: whoever wants them kept calls
// flush (the director's end does).
void shutdownEngine();

// Work that must happen at the next shutdown while the whole engine still stands:
// the layers above it release the nodes and objects they keep for the process
// (screen caches, singletons that are nodes). Hooks run newest first, each once,
// and are then forgotten; a hook may add another, which runs in the same shutdown.
// GL thread only.
void addShutdownHook(std::function<void()> hook);

}  // namespace engine
