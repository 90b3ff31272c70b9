/*
 * Splits C++ source into a rough token list and picks picture names, text keys and the argument
 * counts of text calls out of it, gathering them in one ScanResult that grows from file to file.
 * Nothing is preprocessed, so code under a false #if counts like the rest. Patterns are stored as
 * they stand: expand turns one into names, and conversionCount gives the number to hold against
 * the argument count stored for a key.
 */
#include "generator/SourceScan.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace standin_resources {

namespace {

// Comments and white space give no token. kOther holds numbers and character literals, the latter
// reduced to a bare quote mark so that a bracket or comma inside one cannot disturb the counting
// of arguments.
struct Token {
    enum Kind { kIdentifier, kString, kPunctuation, kOther } kind;
    std::string text;
};

bool identifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text of a quoted literal starting at `i` (the opening quote), escapes
// resolved; `i` ends past the closing quote.
std::string quoted(const std::string& s, size_t& i) {
    const char quote = s[i++];
    std::string text;
    // An unescaped newline ends the literal too, so a stray quote spoils no more than the rest of
    // its line.
    while (i < s.size() && s[i] != quote && s[i] != '\n') {
        char c = s[i++];
        if (c == '\\' && i < s.size()) {
            const char e = s[i++];
            switch (e) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case 'r': c = '\r'; break;
                case '0': c = '\0'; break;
                default: c = e;
            }
        }
        text += c;
    }
    if (i < s.size()) ++i;
    return text;
}

// R"delim( ... )delim" with `i` on the opening quote.
std::string raw(const std::string& s, size_t& i) {
    const size_t open = s.find('(', i);
    if (open == std::string::npos) {
        i = s.size();
        return std::string();
    }
    // The closing sequence carries the delimiter: for R"x(a)x" it is )x", so a plain )" inside the
    // text does not end it.
    const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
    const size_t end = s.find(close, open);
    const std::string text = s.substr(open + 1, (end == std::string::npos ? s.size() : end) - open - 1);
    i = end == std::string::npos ? s.size() : end + close.size();
    return text;
}

std::vector<Token> tokens(const std::string& s) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            i = s.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
        } else if (c == '"') {
            std::string text = quoted(s, i);
            // Comments and white space leave no token between literals, so a string continued on
            // the next line is joined here as well.
            if (!out.empty() && out.back().kind == Token::kString) {
                out.back().text += text;  // adjacent literals are one
            } else {
                out.push_back({Token::kString, text});
            }
        } else if (c == '\'') {
            // In 1'000 the quote separates digits. Read as a character literal, it would swallow
            // the code up to the next quote or the end of the line.
            const bool digitSeparator = i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
                                        i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]));
            if (digitSeparator) {
                ++i;
            } else {
                quoted(s, i);
                out.push_back({Token::kOther, "'"});
            }
        } else if (identifierChar(c)) {
            size_t end = i;
            while (end < s.size() && identifierChar(s[end])) ++end;
            const std::string word = s.substr(i, end - i);
            if (end < s.size() && s[end] == '"' && (word == "R" || word == "u8R" || word == "LR")) {
                i = end;
                std::string text = raw(s, i);
                out.push_back({Token::kString, text});
            } else if (end < s.size() && s[end] == '"' && (word == "u8" || word == "L" || word == "u" || word == "U")) {
                // Only the prefix is dropped; the next round starts on the quote and reads the
                // literal, joining it to an earlier one if there is one.
                i = end;  // the prefix of an ordinary literal
            } else {
                out.push_back({std::isdigit(static_cast<unsigned char>(c)) ? Token::kOther : Token::kIdentifier, word});
                i = end;
            }
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            out.push_back({Token::kPunctuation, std::string(1, c)});
            ++i;
        }
    }
    return out;
}

bool endsWith(const std::string& text, const char* tail) {
    const size_t n = std::char_traits<char>::length(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

bool isPictureName(const std::string& text) {
    if (!(endsWith(text, ".png") || endsWith(text, ".jpg")) || text.size() < 5) return false;
    // A suffix put after a name built elsewhere ("_normal.png") is no name.
    if (text[0] == '_' || text[0] == '/' || text[0] == '.' || text.find("..") != std::string::npos) return false;
    // "%" is let through so that printf patterns pass, while a space or a colon shows that the
    // literal is a sentence or an address.
    for (char c : text) {
        if (!(identifierChar(c) || c == '.' || c == '/' || c == '-' || c == '%')) return false;
    }
    return true;
}

// The arguments after the first of a call whose "(" is at `open`: the commas at
// the call's own depth until its ")".
int argumentsAfterFirst(const std::vector<Token>& list, size_t open) {
    int depth = 0;
    int commas = 0;
    // The loop starts on the "(" itself, so the call's own arguments are at depth 1. For ("K", a,
    // f(b, c)) the result is 2: the comma between b and c is at depth 2.
    for (size_t i = open; i < list.size(); ++i) {
        if (list[i].kind != Token::kPunctuation) continue;
        const char c = list[i].text[0];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) return commas;
        }
        if (c == ',' && depth == 1) ++commas;
    }
    return commas;
}

}  // namespace

std::vector<std::string> stringLiterals(const std::string& source) {
    std::vector<std::string> literals;
    for (const Token& token : tokens(source)) {
        if (token.kind == Token::kString) literals.push_back(token.text);
    }
    return literals;
}

bool isKeyName(const std::string& text) {
    // A family, then upper-case words or numbers; a number may be a printf
    // conversion when the key is built in code. The "+" inside a word belongs to
    // the key: cutting the key there would ask for a text no code reads.
    static const std::regex key(
        "^(V|VC|U|M|L|B|S|C|CODE|BTN|TABBAR|OPTION_BTN|SELECTIMAGE|GAMELAYER_BIN|SELECTROLEITEM_BIN|IOS_MM)"
        "(_([A-Z0-9]+(\\+[A-Z0-9]+)*|%0?[0-9]*d))+$");
    // The length is tested first, so the expression never runs over a long literal. "U_%03d_A"
    // matches; "L" alone does not, as a word must follow the family, nor does "L_%s", as only
    // integer conversions are allowed.
    return text.size() <= 64 && std::regex_match(text, key);
}

void scanSource(const std::string& source, ScanResult& result) {
    const std::vector<Token> list = tokens(source);
    std::vector<std::string> tabs;  // the tab titles of the statement read
    const auto endStatement = [&] {
        // A title that stands alone in its statement is no bar and is dropped.
        if (tabs.size() >= 2) result.tabBars.push_back(tabs);
        tabs.clear();
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const Token& token = list[i];
        if (token.kind == Token::kString) {
            if (isPictureName(token.text)) result.pictures.insert(token.text);
            if (isKeyName(token.text)) {
                result.keys.insert(token.text);
                if (token.text.compare(0, 7, "TABBAR_") == 0) tabs.push_back(token.text);
            }
            continue;
        }
        // Only a semicolon token ends a statement; one inside a string or a comment does not split
        // a list of tab titles.
        if (token.kind == Token::kPunctuation && token.text == ";") endStatement();
        const bool text = token.text == "LOC_TEXT";
        const bool format = token.text == "LOC_FORMAT";
        if (token.kind != Token::kIdentifier || !(text || format) || i + 2 >= list.size()) continue;
        // The key must be a literal right after the bracket; a call that passes a variable is
        // passed over.
        if (list[i + 1].text != "(" || list[i + 2].kind != Token::kString) continue;
        const std::string& key = list[i + 2].text;
        // A key given to one of these calls counts whatever its form, even outside the families
        // isKeyName knows. The loop meets the same literal again two tokens on, where it may also
        // join the tab titles; the set keeps it once.
        result.keys.insert(key);
        if (format) result.formats[key] = argumentsAfterFirst(list, i + 1);
    }
    endStatement();
}

ScanResult scanTree(const std::string& dir) {
    ScanResult result;
    // The order of the walk is unspecified. The sets and the map sort their entries, but tabBars
    // follows that order. A folder that cannot be opened makes the iterator throw.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h" && extension != ".inl") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        scanSource(content.str(), result);
    }
    return result;
}

int conversionCount(const std::string& text) {
    int count = 0;
    // The loop stops before the last character, so a lone "%" at the end is not counted: "100%"
    // gives 0, "%d%%" gives 1.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (text[i + 1] == '%') {
            ++i;
        } else {
            ++count;
        }
    }
    return count;
}

// Cuts the pattern at its conversions, then extends every name so far by each number and the piece
// after it. "a_%02d_%d.png" over {1, 2} gives the pieces "a_", "_" and ".png"; the first round
// makes "a_01_" and "a_02_", the second "a_01_1.png", "a_01_2.png", "a_02_1.png" and "a_02_2.png".
std::vector<std::string> expand(const std::string& pattern, const std::vector<Numbers>& numbers, size_t limit) {
    // The pieces between conversions, and the width of each integer conversion.
    std::vector<std::string> pieces(1);
    std::vector<int> widths;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            pieces.back() += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            pieces.back() += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        int width = 0;
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) width = width * 10 + (pattern[j++] - '0');
        if (j >= pattern.size() || pattern[j] != 'd' || numbers.empty()) return {};
        widths.push_back(width);
        pieces.emplace_back();
        i = j;
    }
    std::vector<std::string> names{pieces[0]};
    for (size_t k = 0; k < widths.size(); ++k) {
        // numbers cannot be empty here, or the size minus one would wrap: a pattern with a
        // conversion and no numbers has already returned.
        const Numbers& ranges = numbers[std::min(k, numbers.size() - 1)];
        std::vector<std::string> next;
        for (const std::string& head : names) {
            for (const Range& range : ranges) {
                // The limit holds in each round, not just at the end, so several conversions
                // cannot multiply without bound; names past it are left out silently.
                for (int n = range.first; n <= range.second && next.size() < limit; ++n) {
                    std::string number = std::to_string(n);
                    // Zeros only fill up to the width: at width 3, 7 becomes "007" and 1000 stays
                    // as it is.
                    if (static_cast<int>(number.size()) < widths[k]) number.insert(0, widths[k] - number.size(), '0');
                    next.push_back(head + number + pieces[k + 1]);
                }
            }
        }
        names.swap(next);
    }
    return names;
}

}  // namespace standin_resources
