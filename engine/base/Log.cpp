/*
 * Formats log lines, echoes them to standard error and keeps them in memory, and records failed
 * assertions. Every line, whether from the Android-style calls, the engine log or an assertion,
 * ends in emit, which appends it to the sink. Assertions also have their own count and message
 * list. The two stores have separate mutexes and are cleared separately.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/base/StringFormat.h"

namespace engine {

namespace {

// Measured in bytes and applied only in engineLogV; lines from androidLog are kept whole.
constexpr size_t kMaxLogText = 16 * 1024;

// The sink is shared with worker threads (HTTP, long poll), so it is locked.
struct SinkState {
    std::mutex mutex;
    std::vector<LogLine> lines;
    bool echo = true;
};

// A function-local static is built on first use, so logging works even while other globals are
// still being constructed.
SinkState& sink() {
    static SinkState state;
    return state;
}

struct AssertData {
    std::mutex mutex;
    int count = 0;
    std::vector<std::string> messages;
};

AssertData& asserts() {
    static AssertData data;
    return data;
}

// Takes the text by value so that it can be moved into the stored line. A null tag becomes an
// empty one, since std::string cannot be built from null.
void emit(int level, const char* tag, std::string text) {
    LogLine line{level, tag ? tag : "", std::move(text)};
    SinkState& s = sink();
    // Held across both the echo and the append, so lines from different threads appear in the same
    // order on standard error and in the sink.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.echo) {
        std::string out = line.formatted();
        out.push_back('\n');
        std::fwrite(out.data(), 1, out.size(), stderr);
    }
    // Moved last, because the echo above still reads the line.
    s.lines.push_back(std::move(line));
}

// The engine's own lines: tag "engine", cut at the size limit.
void engineLogV(int level, const char* fmt, va_list args) {
    std::string text = formatStringV(fmt, args);
    if (text.size() > kMaxLogText) text.resize(kMaxLogText);
    emit(level, "engine", std::move(text));
}

}  // namespace

char levelLetter(int level) {
    switch (level) {
        case kLogVerbose: return 'V';
        case kLogDebug: return 'D';
        case kLogInfo: return 'I';
        case kLogWarn: return 'W';
        case kLogError: return 'E';
        case kLogFatal: return 'F';
        // An unknown level still prints, marked '?', so no line is lost.
        default: return '?';
    }
}

std::string LogLine::formatted() const {
    std::string out;
    // The extra 4 are the level letter, the slash, the colon and the space.
    out.reserve(tag.size() + text.size() + 4);
    out.push_back(levelLetter(level));
    out.push_back('/');
    out += tag;
    out += ": ";
    out += text;
    return out;
}

void androidLogV(int level, const char* tag, const char* fmt, va_list args) {
    emit(level, tag, formatStringV(fmt, args));
}

void androidLog(int level, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    androidLogV(level, tag, fmt, args);
    va_end(args);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    engineLogV(kLogInfo, fmt, args);
    va_end(args);
}

void warn(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    engineLogV(kLogWarn, fmt, args);
    va_end(args);
}

const std::vector<LogLine>& LogSink::lines() {
    return sink().lines;
}

void LogSink::clear() {
    SinkState& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

// Counts matching lines, not occurrences: a line with the needle twice adds 1. A null tag accepts
// any tag, and an empty needle matches every line.
size_t LogSink::count(const std::string& needle, const char* tag) {
    SinkState& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    size_t n = 0;
    for (const LogLine& line : s.lines) {
        if (tag && line.tag != tag) continue;
        if (line.text.find(needle) != std::string::npos) ++n;
    }
    return n;
}

bool LogSink::contains(const std::string& needle, const char* tag) {
    return count(needle, tag) > 0;
}

void LogSink::setEcho(bool echo) {
    SinkState& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

bool LogSink::echo() {
    return sink().echo;
}

int AssertState::count() {
    AssertData& a = asserts();
    std::lock_guard<std::mutex> lock(a.mutex);
    return a.count;
}

const std::vector<std::string>& AssertState::messages() {
    return asserts().messages;
}

// Clears only the assertion record; the "Assert failed" lines stay in the sink until
// LogSink::clear.
void AssertState::reset() {
    AssertData& a = asserts();
    std::lock_guard<std::mutex> lock(a.mutex);
    a.count = 0;
    a.messages.clear();
}

void AssertState::report(const char* file, const char* function, int line, const std::string& msg) {
    {
        // The inner block frees the assertion mutex before logging, so the two mutexes are never
        // held together here and cannot deadlock through lock order.
        AssertData& a = asserts();
        std::lock_guard<std::mutex> lock(a.mutex);
        ++a.count;
        a.messages.push_back(msg);
    }
    androidLog(kLogError, "engine", "Assert failed: %s (%s, function %s, line %d)", msg.c_str(), file,
               function, line);
}

}  // namespace engine
