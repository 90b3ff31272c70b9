#pragma once
// A named pipe planted where a reader expects a file: opening it for reading waits
// for a writer, so a reader that does not refuse it blocks for ever.

#include <functional>
#include <string>

namespace testing_support {

// Makes a named pipe at `path` (mode 0600); false when it cannot.
bool makeNamedPipe(const std::string& path);

// Runs `call` on a thread of its own and tells whether it returned within ten
// seconds while nobody wrote into the pipe at `path`. A call that blocks on the
// pipe is then let go (a writer opens the pipe and closes it), so the test ends.
bool returnsWithoutAWriter(const std::string& path, const std::function<void()>& call);

}  // namespace testing_support
