/*
 * Checks how GameLocalize loads its texts and how LOC_FORMAT guards printf patterns that come from
 * the data. Loading tests point the resource root or search paths at a file, call init() and read
 * texts through LOC_TEXT, where a key without a text shows as itself. The pattern tests call
 * fitsPattern directly with argument kinds, and in one table with the values for star widths too.
 * The last test joins both halves: a pattern from the table is filled if it fits its arguments,
 * and otherwise shown raw and logged.
 */
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "platform/GameLocalize.h"
#include "support/EngineFixture.h"

using engine::Files;
using engine::LogSink;
using localize_detail::ArgKind;

namespace {

// The localization table is the process's; every test loads it anew from its own
// resource root.
class Localization : public testing_support::EngineFixture {
protected:
    bool startsScene() const override { return false; }
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/platform"; }

    // Loads from a root of its own that holds `text` as the localization file.
    bool loadFile(const std::string& text) {
        // The file must be in place before init(), which reads it from the new root. A later call
        // in the same test overwrites the file and loads again.
        writeFile("root/data/LANGUAGE_sc", text);
        Files::getInstance()->setResourceRoot(writablePath() + "root");
        return GameLocalize::getInstance()->init();
    }
};

TEST_F(Localization, OnlyStringMembersGiveTheirTextEverythingElseTheKey) {
    // The lookup is exact: "u_text" does not find "U_TEXT". An empty text is still a text, so
    // "U_EMPTY" gives nothing rather than its key.
    ASSERT_TRUE(GameLocalize::getInstance()->init());
    EXPECT_TRUE(LogSink::contains("GameLocalize::init"));
    struct Row {
        const char* key;
        std::string text;
    } rows[] = {
        {"U_TEXT", "登录已取消"},   {"U_EMPTY", ""},          {"S_DATE_YMD", "%d年%d月%d日"},
        {"U_NUMBER", "U_NUMBER"},   {"U_REAL", "U_REAL"},     {"U_BOOL", "U_BOOL"},
        {"U_NULL", "U_NULL"},       {"U_ARRAY", "U_ARRAY"},   {"U_OBJECT", "U_OBJECT"},
        {"U_MISSING", "U_MISSING"}, {"", ""},                 {"u_text", "u_text"},
    };
    for (const Row& row : rows) EXPECT_EQ(LOC_TEXT(row.key), row.text) << row.key;
}

TEST_F(Localization, WithoutAFileEveryKeyShowsAsItself) {
    // The writable folder holds no localization file here. As the table outlives a test, texts
    // loaded by an earlier one must not show through after the failed load.
    Files::getInstance()->setResourceRoot(writablePath());
    LogSink::clear();
    EXPECT_FALSE(GameLocalize::getInstance()->init());
    EXPECT_FALSE(LogSink::contains("GameLocalize::init"));
    for (const char* key : {"U_TEXT", "S_DATE_YMD", ""}) EXPECT_EQ(LOC_TEXT(key), key);
}

TEST_F(Localization, AFileThatIsNoObjectShowsKeys) {
    struct Row {
        const char* what;
        const char* text;
    } rows[] = {
        {"broken", "{ \"U_TEXT\" : \"cut off"},
        {"an array", "[ \"U_TEXT\", \"text\" ]"},
        {"a string", "\"U_TEXT\""},
        {"empty", ""},
    };
    for (const Row& row : rows) {
        // A file that was found makes init() return true even if its contents cannot be used; only
        // a missing file gives false. The misfit shows in the lookup, which falls back to the key.
        EXPECT_TRUE(loadFile(row.text)) << row.what;
        EXPECT_EQ(LOC_TEXT("U_TEXT"), "U_TEXT") << row.what;
    }
}

TEST_F(Localization, TheFileIsFoundThroughTheSearchPaths) {
    writeFile("hd/data/LANGUAGE_sc", "{ \"U_TEXT\" : \"from hd\" }");
    Files::getInstance()->setSearchPaths({writablePath() + "hd"});
    ASSERT_TRUE(GameLocalize::getInstance()->init());
    // The resource root has a text of its own for this key, so this one proves that the search
    // path was asked first.
    EXPECT_EQ(LOC_TEXT("U_TEXT"), "from hd");
    EXPECT_EQ(LOC_TEXT("U_NUMBER"), "U_NUMBER");
}

TEST(ResourceNames, LocalizedNamesCarryTheLanguageSuffix) {
    EXPECT_EQ(LOC_RES("data/LANGUAGE", ""), "data/LANGUAGE_sc");
    EXPECT_EQ(LOC_RES("game", ""), "game_sc");
    // The suffix goes between the name and the extension, not after the whole name.
    EXPECT_EQ(LOC_RES("ui", ".plist"), "ui_sc.plist");
}

// ---- Checked formats --------------------------------------------------------------

TEST(CheckedFormat, PatternsFitOnlyArgumentsOfTheirCountAndKinds) {
    // Kinds follow C's variadic promotions: char and short arrive as int, so "%hhu" and "%c" take
    // Int, and float arrives as double, so "%f" and "%lf" both take Real.
    const ArgKind I = ArgKind::Int, L = ArgKind::Int64, R = ArgKind::Real, T = ArgKind::Text;
    struct Row {
        const char* pattern;
        std::vector<ArgKind> kinds;
        bool fits;
    } rows[] = {
        {"plain text", {}, true},
        {"100%% sure", {}, true},
        {"%d年%d月%d日", {I, I, I}, true},
        {"%d年%d月", {I, I, I}, false},            // an argument too many
        {"%d年%d月%d日", {I, I}, false},          // one too few
        {"%s: %lld (%.1f%%)", {T, L, R}, true},
        {"%s: %lld", {T, I}, false},               // an int read as 64 bits
        {"%d", {L}, false},                        // 64 bits read as an int
        {"%u %x %o %X %i %c", {I, I, I, I, I, I}, true},
        {"%ld %lu %llx %zu %jd", {L, L, L, L, L}, true},
        {"%hd %hhu", {I, I}, true},
        {"%f %lf %e %g %G %a", {R, R, R, R, R, R}, true},
        {"%d", {R}, false},
        {"%f", {I}, false},
        {"%s", {I}, false},
        {"%d", {T}, false},
        {"%-08.3f|%+5d|% d|%#x|%'d", {R, I, I, I, I}, true},
        {"[%*d] [%.*s] [%*.*f]", {I, I, I, T, I, I, R}, true},
        {"[%*d]", {I}, false},
        {"%d%n", {I, I}, false},                   // never writes through an argument
        {"%p", {L}, false},
        {"%2$s %1$s", {T, T}, false},              // positional
        {"%Lf", {R}, false},
        {"%lld%", {L}, false},                     // cut off
        {"%lls", {T}, false},
        {"%lc", {I}, false},
        {"%lllld", {L}, false},
        {"%hld", {L}, false},
        {"%y", {I}, false},
        // Length modifiers once each: glibc reads "%hhh" as an unknown conversion and
        // then the "%s" from the int.
        {"%hhhd %s", {I, T}, false},
        {"%hhd %hhhd", {I, I}, false},
        {"%llld", {L}, false},
        {"%lhd", {I}, false},
        {"%Ld", {L}, false},
        {"%hhs", {T}, false},
        {"%jf", {R}, false},
        {"%qd %Zd", {L, L}, false},                // not in the grammar
        {"%m %C %S", {}, false},
        {"%I5d", {I}, false},
        {"%--++  ##00''5d", {I}, true},           // repeated flags read the same
        {"%5-d", {I}, false},                      // a flag after the width
        {"%*1$d", {I, I}, false},
        {"%.*1$d", {I, I}, false},
        {"%5%", {}, false},
        // Widths and precisions are bounded.
        {"%#1989289213a", {R}, false},
        {"%255d|%.255f|%0255x|%255.255s", {I, R, I, T}, true},
        {"%256d", {I}, false},
        {"%.256f", {R}, false},
        {"%.00000000000005f", {R}, true},          // leading zeros do not count
        {"%00000000000256d", {I}, false},          // zeros are flags, 256 the width
        {"%.99999999999999999999d", {I}, false},
    };
    for (const Row& row : rows) {
        // No argument values are passed here, so a star is checked for its kind only; the bound of
        // 255 applies to widths and precisions written as digits.
        EXPECT_EQ(localize_detail::fitsPattern(row.pattern, row.kinds.data(), row.kinds.size()), row.fits)
            << row.pattern;
    }
    // printf stops at the first NUL; what follows it reads nothing.
    const std::string cut("%d\0%s", 5);
    const ArgKind one[] = {I};
    // Reading on past the NUL would find "%s" and ask for a second argument, so a fit with one
    // proves that the scan ends there.
    EXPECT_TRUE(localize_detail::fitsPattern(cut, one, 1));
    const std::string cutInConversion("%l\0d", 5);
    const ArgKind wide[] = {L};
    // Skipping the NUL would make "%ld", which fits the 64-bit argument. Ending at it leaves the
    // conversion unfinished, and that is refused.
    EXPECT_FALSE(localize_detail::fitsPattern(cutInConversion, wide, 1));
}

TEST(CheckedFormat, StarWidthsAndPrecisionsAreBoundedByTheirArguments) {
    const ArgKind I = ArgKind::Int, T = ArgKind::Text, R = ArgKind::Real;
    struct Row {
        const char* pattern;
        std::vector<ArgKind> kinds;
        // One entry for each argument. Those for texts and reals are 0 and only keep the positions
        // aligned.
        std::vector<int> values;
        bool fits;
    } rows[] = {
        {"[%*d]", {I, I}, {255, 1 << 30}, true},  // only the '*' argument is bounded
        {"[%*d]", {I, I}, {-255, 7}, true},       // left-aligned in 255
        {"[%*d]", {I, I}, {256, 7}, false},
        {"[%*d]", {I, I}, {-256, 7}, false},
        {"[%*d]", {I, I}, {INT_MIN, 7}, false},
        {"[%.*s]", {I, T}, {-1, 0}, true},        // no precision
        {"[%.*s]", {I, T}, {INT_MIN, 0}, true},
        {"[%*.*f]", {I, I, R}, {10, 256, 0}, false},
        {"[%d %*d]", {I, I, I}, {1 << 30, 3, 7}, true},
    };
    // A width counts by its size without the sign, so -255 fits and -256 does not; INT_MIN has no
    // positive counterpart in int, so plain negation would overflow. A negative precision means
    // none in C and is accepted whatever its size.
    for (const Row& row : rows) {
        EXPECT_EQ(localize_detail::fitsPattern(row.pattern, row.kinds.data(), row.kinds.size(), row.values.data()),
                  row.fits)
            << row.pattern << " " << row.values[0];
    }
}

// Takes the loading fixture under another suite name, because these formats need the table and the
// log.
class CheckedFormatText : public Localization {};

TEST_F(CheckedFormatText, FillsAFittingTextAndShowsAMisfitUnformatted) {
    ASSERT_TRUE(GameLocalize::getInstance()->init());
    EXPECT_EQ(LOC_FORMAT("S_DATE_YMD", 2026, 1, 5), "2026年1月5日");
    // 5000000000 is above 4294967296, so it comes out right only if all 64 bits are passed on. The
    // next line gives the same result from a literal, a long long and a float.
    EXPECT_EQ(LOC_FORMAT("U_AMOUNT", std::string("gold"), int64_t{5000000000}, 12.5), "gold: 5000000000 (12.5%)");
    EXPECT_EQ(LOC_FORMAT("U_AMOUNT", "gold", 5000000000LL, 12.5f), "gold: 5000000000 (12.5%)");
    EXPECT_EQ(LOC_FORMAT("U_WIDTH", 4, 7), "[   7]");
    EXPECT_FALSE(LogSink::contains("LOC_FORMAT"));

    // Each of the five misfits from here on returns its raw pattern and logs once, which the count
    // at the end adds up. They are a missing argument, an int for "%lld", a "%n", a positional
    // pattern and a star width of 1 << 30.
    EXPECT_EQ(LOC_FORMAT("S_DATE_YMD", 2026, 1), "%d年%d月%d日");
    EXPECT_TRUE(LogSink::contains("\"S_DATE_YMD\""));
    EXPECT_EQ(LOC_FORMAT("U_AMOUNT", "gold", 5, 12.5), "%s: %lld (%.1f%%)");
    EXPECT_EQ(LOC_FORMAT("U_WRITES", 1, 2), "%d%n");
    EXPECT_EQ(LOC_FORMAT("U_POSITIONAL", "a", "b"), "%2$s %1$s");
    EXPECT_EQ(LOC_FORMAT("U_WIDTH", 1u << 30, 7), "[%*d]");
    EXPECT_EQ(LogSink::count("LOC_FORMAT"), 5u);

    // A key without a text is its own pattern.
    EXPECT_EQ(LOC_FORMAT("U_MISSING"), "U_MISSING");
    const char* none = nullptr;
    // The key serves as the pattern here, and a null text fills in as an empty one.
    EXPECT_EQ(LOC_FORMAT("U_MISSING_%s", none), "U_MISSING_");
}

}  // namespace
