#pragma once
// Start and tear-down of the whole engine layer. The host calls shutdown at exit;
// the test harness calls it between tests, so that every singleton (director,
// caches, files, settings, audio, HTTP client, clock, log sink) starts afresh.

namespace engine {

// Drops every singleton in dependency order: transfers first (they hold targets),
// then the director and its scene, then the caches, files and the rest. Settings are
// not flushed here: whoever wants them kept calls flush (the director's end does).
void shutdownEngine();

}  // namespace engine
