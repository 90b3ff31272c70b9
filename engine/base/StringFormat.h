#pragma once
// printf into a std::string of any length: the one formatter behind the log,
// String::createWithFormat and the game's own formatted texts.

#include <cstdarg>
#include <string>

namespace engine {

std::string formatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatStringV(const char* fmt, va_list args);

}  // namespace engine
