#pragma once
// Diagnostics of the engine layer: the Android log stand-in, the engine log,
// and the assertion that reports and lets execution go on.

#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

// Android priorities, numerically as on the device.
enum LogLevel {
    kLogVerbose = 2,
    kLogDebug = 3,
    kLogInfo = 4,
    kLogWarn = 5,
    kLogError = 6,
    kLogFatal = 7,
};

// Writes "level/tag: text" to standard error and to the capture sink.
void androidLog(int level, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
void androidLogV(int level, const char* tag, const char* fmt, va_list args);

// The engine's own log: printf rules, cut at 16 KiB, info level, tag "engine".
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Misuse of the engine (a child added twice, an unknown name): warning level.
void warn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// One captured line, split the way the device's log viewer shows it.
struct LogLine {
    int level;
    std::string tag;
    std::string text;
    std::string formatted() const;  // "I/tag: text"
};

// Keeps every log line for tests. Always on; tests clear it between cases.
class LogSink {
public:
    static const std::vector<LogLine>& lines();
    static void clear();
    // True when some captured line's text contains `needle` (optionally with that tag).
    static bool contains(const std::string& needle, const char* tag = nullptr);
    static size_t count(const std::string& needle, const char* tag = nullptr);
    // Standard-error echo can be muted where a test floods the log on purpose.
    static void setEcho(bool echo);
    static bool echo();
};

char levelLetter(int level);

// Engine assertion: logs "Assert failed: <msg>" with source, function and line at
// error level, counts it, and continues. Active in every build.
class AssertState {
public:
    static int count();
    static const std::vector<std::string>& messages();
    static void reset();
    static void report(const char* file, const char* function, int line, const std::string& msg);
};

}  // namespace engine

#define ENGINE_ASSERT(cond, msg)                                                       \
    do {                                                                               \
        if (!(cond)) {                                                                 \
            ::engine::AssertState::report(__FILE__, __func__, __LINE__, std::string(msg)); \
        }                                                                              \
    } while (0)
