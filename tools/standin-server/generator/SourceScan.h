#pragma once
// What the client's sources ask of the resources: the picture names (sprite
// frames and picture files) and the localization keys they use. The scan reads
// the string literals of the sources, so a resource set made from it grows with
// the code, with no list kept by hand.
//
// Names built with printf conversions ("icon_star_%03d.png", "U_GAMEDATA_%03d")
// come back as patterns; `expand` turns them into names over number ranges.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin_resources {

struct ScanResult {
    std::set<std::string> pictures;      // names ending in ".png" or ".jpg", patterns included
    std::set<std::string> keys;          // localization keys, patterns included
    std::map<std::string, int> formats;  // keys used as printf patterns -> the arguments they are given
    // The tab titles ("TABBAR_" keys) of each statement that names two or more, in
    // their order: a tab bar is built in one statement, from one list of titles.
    std::vector<std::vector<std::string>> tabBars;
};

// The string literals of one C++ source text, in order: comments skipped,
// escapes resolved, adjacent literals joined.
std::vector<std::string> stringLiterals(const std::string& source);

// Adds what `source` asks for to `result`.
void scanSource(const std::string& source, ScanResult& result);

// Scans every .cpp, .h and .inl file under `dir`.
ScanResult scanTree(const std::string& dir);

// Whether a literal is a localization key by the naming of the key families:
// upper-case words joined by "_", the first one a family such as "L", "BTN" or
// "TABBAR" ("L_LOGINTILE_018", "BTN_006", "S_NOTENOUGH_MONEY"). A word may join
// two with "+" ("U_ARTICLE+ADDITION_002" is one key).
bool isKeyName(const std::string& text);

// The names a pattern stands for: each integer conversion ("%d", "%02d", "%03d")
// runs over its numbers (the first for the first conversion, and so on; the last
// serve the rest). A name without conversions is itself; one with other
// conversions ("%s"), or with integer conversions and no numbers, stands for no
// name. At most `limit` names.
typedef std::pair<int, int> Range;  // first and last, both included
typedef std::vector<Range> Numbers;  // the numbers of one conversion: its ranges, in order
std::vector<std::string> expand(const std::string& pattern, const std::vector<Numbers>& numbers, size_t limit = 5000);

// The printf conversions of a text, "%%" not counted.
int conversionCount(const std::string& text);

}  // namespace standin_resources
