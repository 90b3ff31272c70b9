#pragma once
// A compiled regular expression (PCRE2, with lookbehind and lookahead) and a
// replacement of tags in one pass: the text is read once from left to right, each
// match is replaced, and what a replacement puts in is never searched again.
// A pattern that does not compile matches nothing (its fault is logged once).

#include <functional>
#include <string>
#include <vector>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

class TextPattern {
public:
    explicit TextPattern(const std::string& pattern);
    ~TextPattern();
    TextPattern(const TextPattern&) = delete;
    TextPattern& operator=(const TextPattern&) = delete;

    bool valid() const { return code_ != nullptr; }
    // The first match in `text` at or after byte `from`: its start and length.
    bool find(const std::string& text, size_t from, size_t& start, size_t& length) const;
    // Where capture group `group` of the first match in `text` lies; false when
    // nothing matches or the group captured nothing.
    bool findGroup(const std::string& text, unsigned group, size_t& start, size_t& length) const;
    // The first match in the whole of `text`; empty when there is none.
    std::string firstMatch(const std::string& text) const;

    // One tag kind: the pattern and what a match becomes.
    struct Rule {
        const TextPattern* pattern;
        std::function<std::string(const std::string& match)> replace;
    };
    // Replaces every match of any rule in one left-to-right pass; where two rules
    // match at the same place the earlier rule wins.
    static std::string replaceAll(const std::string& text, const std::vector<Rule>& rules);

private:
    pcre2_real_code_8* code_ = nullptr;
    pcre2_real_match_data_8* match_ = nullptr;
};
