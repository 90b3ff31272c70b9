#include "platform/TextPattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/base/Log.h"

TextPattern::TextPattern(const std::string& pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF, &error, &offset,
                          nullptr);
    if (!code_) {
        PCRE2_UCHAR message[120];
        pcre2_get_error_message(error, message, sizeof message);
        engine::warn("TextPattern: \"%s\" does not compile at %zu: %s", pattern.c_str(), static_cast<size_t>(offset),
                     reinterpret_cast<const char*>(message));
        return;
    }
    match_ = pcre2_match_data_create_from_pattern(code_, nullptr);
}

TextPattern::~TextPattern() {
    if (match_) pcre2_match_data_free(match_);
    if (code_) pcre2_code_free(code_);
}

bool TextPattern::find(const std::string& text, size_t from, size_t& start, size_t& length) const {
    if (!code_ || !match_ || from > text.size()) return false;
    // Texts from servers need not be valid UTF-8: they are matched byte by byte
    // rather than refused.
    const int found = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from,
                                  PCRE2_NO_UTF_CHECK, match_, nullptr);
    if (found < 0) return false;
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match_);
    if (bounds[1] < bounds[0]) return false;  // a \K trick past the start
    start = bounds[0];
    length = bounds[1] - bounds[0];
    return true;
}

bool TextPattern::findGroup(const std::string& text, unsigned group, size_t& start, size_t& length) const {
    size_t matchStart = 0, matchLength = 0;
    if (!find(text, 0, matchStart, matchLength)) return false;
    if (group >= pcre2_get_ovector_count(match_)) return false;
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match_);
    if (bounds[2 * group] == PCRE2_UNSET || bounds[2 * group + 1] < bounds[2 * group]) return false;
    start = bounds[2 * group];
    length = bounds[2 * group + 1] - bounds[2 * group];
    return true;
}

std::string TextPattern::firstMatch(const std::string& text) const {
    size_t start = 0, length = 0;
    return find(text, 0, start, length) ? text.substr(start, length) : std::string();
}

std::string TextPattern::replaceAll(const std::string& text, const std::vector<Rule>& rules) {
    // Each rule's next match, searched again only once the pass has gone past its
    // start: a rule's first match from a later place is the one found before when
    // that one still lies ahead, and a rule without a match has none further on.
    struct Next {
        bool searched = false;
        bool found = false;
        size_t start = 0;
        size_t length = 0;
    };
    std::vector<Next> next(rules.size());
    std::string result;
    size_t at = 0;
    while (at <= text.size()) {
        const Rule* first = nullptr;
        size_t firstStart = 0, firstLength = 0;
        for (size_t i = 0; i < rules.size(); ++i) {
            Next& match = next[i];
            if (!match.searched || (match.found && match.start < at)) {
                match.searched = true;
                match.found = rules[i].pattern->find(text, at, match.start, match.length);
            }
            if (!match.found) continue;
            if (!first || match.start < firstStart) {
                first = &rules[i];
                firstStart = match.start;
                firstLength = match.length;
            }
        }
        if (!first) break;
        result.append(text, at, firstStart - at);
        result += first->replace(text.substr(firstStart, firstLength));
        // An empty match moves on by one byte so that the pass always ends.
        if (firstLength == 0) {
            if (firstStart < text.size()) result += text[firstStart];
            at = firstStart + 1;
        } else {
            at = firstStart + firstLength;
        }
    }
    if (at < text.size()) result.append(text, at, std::string::npos);
    return result;
}
