#pragma once
// Real image files for tests that load pictures by file name.

#include <string>

namespace testing_support {

// A PNG of that size in pixels (grey), written with libpng; false when it cannot
// be written.
bool writePng(const std::string& path, unsigned width, unsigned height);

}  // namespace testing_support
