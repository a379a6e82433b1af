/*
 * Checks the text side of the mod files: stripping comments from JSON, escaping, parsing, writing
 * and reading CSV tables, and loading the built-in documents. The CSV tests follow the data from
 * single fields to rows, from rows to key and value pairs, and from there to files on disk and
 * back. Files are made in temporary folders, and the warning about a missing document is read from
 * a captured log.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "game/mods/ModsCsv.h"
#include "game/mods/ModsDocumentation.h"
#include "game/mods/ModsJsonComments.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

using Rows = List<ModsCsv::Row>;

TEST(ModsJsonComments, CommentsGoAndStringsKeepTheirMarkers) {
    struct Case {
        std::string_view json;
        std::string_view stripped;
    };
    // Markers inside a string are text, and an escaped quote does not end the string while an
    // escaped backslash before a quote does. A line comment takes the carriage return with it but
    // leaves the line feed, and a block comment that is never closed runs to the end of the input.
    const Case cases[] = {
        {R"({"url": "http://a//b"} // trailing)", R"({"url": "http://a//b"} )"},
        {"{\"a\": 1, // note\r\n\"b\": 2}", "{\"a\": 1, \n\"b\": 2}"},
        {R"({"a": /* inline */ 1})", R"({"a":  1})"},
        {R"({"quote": "say \"/*\" here"})", R"({"quote": "say \"/*\" here"})"},
        {R"({"slash": "ends \\"} // after)", R"({"slash": "ends \\"} )"},
        {"{\"a\": 1} /* never closed\n}", "{\"a\": 1} "},
        {"{} // to the end", "{} "},
        {"", ""},
    };
    for (const Case& test : cases) EXPECT_EQ(ModsJsonComments::Strip(test.json), test.stripped) << test.json;
}

TEST(ModsCsv, EscapingQuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(ModsCsv::Escape("plain"), "plain");
    EXPECT_EQ(ModsCsv::Escape(""), "");
    // A missing value is written as a pair of quotes, while an empty string is written as nothing
    // at all, so the two stay apart in the file.
    EXPECT_EQ(ModsCsv::Escape(std::nullopt), "\"\"");
    EXPECT_EQ(ModsCsv::Escape("a,b"), "\"a,b\"");
    EXPECT_EQ(ModsCsv::Escape("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(ModsCsv::Escape("two\nlines"), "\"two\nlines\"");
}

TEST(ModsCsv, ParsingFollowsQuotesAcrossLinesAndDropsBlankLines) {
    EXPECT_EQ(ModsCsv::Parse("key,value\r\na,\"one\r\ntwo\"\r\n\r\nb,2"),
              (Rows{{"key", "value"}, {"a", "one\r\ntwo"}, {"b", "2"}}));
    EXPECT_EQ(ModsCsv::Parse("only_a_key\nx,\"say \"\"hi\"\"\",extra\n"),
              (Rows{{"only_a_key"}, {"x", "say \"hi\"", "extra"}}));
    // Receives the numbers of the lines, counted from 1, on which a quote was opened and not
    // closed.
    List<int> unclosed;
    EXPECT_EQ(ModsCsv::Parse("k,v\na,\"never closed\r\nb,c\nd,\"x\"\"y", unclosed),
              (Rows{{"k", "v"}, {"a", "never closed"}, {"b", "c"}, {"d", "x\"y"}}))
        << "a quote never closed ends with its line";
    EXPECT_EQ(unclosed, (List<int>{2, 4}));
    EXPECT_EQ(ModsCsv::Parse("a,\"open\nb,\"two\"\nc,\"three\"\n", unclosed),
              (Rows{{"a", "open"}, {"b", "two"}, {"c", "three"}}))
        << "nor does it take the quotes of the lines after it";
    // The list held 2 and 4 before this call, so a parse replaces its contents and does not add to
    // them.
    EXPECT_EQ(unclosed, List<int>{1});
    EXPECT_EQ(ModsCsv::Parse("a,b,\n"), (Rows{{"a", "b", ""}}));
    EXPECT_EQ(ModsCsv::Parse(""), Rows{});
}

TEST(ModsCsv, TheReaderSkipsOnlyTheFirstHeaderAndALaterKeyWins) {
    const OrderedMap<std::string, std::string> values =
        ModsCsv::KeyValuesOf(ModsCsv::Parse("KEY,Value\na,1\nlonely\n,empty key\nkey,value\nb,2\na,3\n"));
    // The row without a value and the row with an empty key are dropped. The second key,value row
    // is data, since the header was already skipped, and a keeps its first place although its
    // value comes from the last row.
    ASSERT_EQ(values.Keys(), (List<std::string>{"a", "key", "b"}));
    EXPECT_EQ(values["a"], "3");
    EXPECT_EQ(values["key"], "value");
}

TEST(ModsCsv, AWrittenFileReadsBackWithItsMarkAndLineEnds) {
    TemporaryFolder folder;
    const std::string path = folder.PathOf("strings.csv");
    const List<ModsCsv::KeyValue> rows{{"ui_ok", "Gut"}, {"ui_quote", "\"a, b\"\nc"}, {"ui_empty", ""}};

    ModsCsv::WriteKeyValueFile(path, rows);

    // The raw bytes are compared so that the leading mark and the carriage returns are part of the
    // check.
    const std::vector<uint8_t> bytes = File::ReadBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text, std::string(ModsCsv::Utf8Bom) +
                        "key,value\r\nui_ok,Gut\r\nui_quote,\"\"\"a, b\"\"\nc\"\r\nui_empty,\r\n");
    const OrderedMap<std::string, std::string> values = ModsCsv::ReadKeyValueFile(path);
    ASSERT_EQ(values.Count(), 3);
    EXPECT_EQ(values["ui_quote"], "\"a, b\"\nc");
    EXPECT_EQ(values["ui_empty"], "");
    EXPECT_TRUE(ModsCsv::ReadKeyValueFile(folder.PathOf("missing.csv")).IsEmpty());
}

TEST(ModsCsv, AFileInUtf16WithItsMarkIsRead) {
    TemporaryFolder folder;
    const std::string path = folder.PathOf("strings.csv");
    const std::u16string text = u"key,value\r\nui_yes,Ja \u00e4\r\n";
    // The bytes FF FE mark little-endian UTF-16, so the loop below writes the low byte of each
    // unit first: U+00E4 becomes E4 00, and reads back as the UTF-8 bytes C3 A4.
    std::vector<uint8_t> bytes{0xFF, 0xFE};
    for (char16_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    File::WriteBytes(path, bytes);

    EXPECT_EQ(ModsCsv::ReadKeyValueFile(path)["ui_yes"], "Ja \xC3\xA4");
}

TEST(ModsDocumentation, BuiltInTextsLoadAndAMissingOneIsWarnedAbout) {
    LogCapture log;
    for (std::string_view id :
         {ModsDocumentation::GlobalReadmeResource, ModsDocumentation::LanguagesReadmeResource,
          ModsDocumentation::CodeReadmeResource, ModsDocumentation::ExampleLanguageJsonResource}) {
        EXPECT_FALSE(ModsDocumentation::Load(id).empty()) << id;
    }
    EXPECT_TRUE(log.Entries().IsEmpty()) << log.ToString();

    EXPECT_EQ(ModsDocumentation::Load("Mods/Nothing"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mods] Missing documentation resource 'Mods/Nothing'."));
}

}  // namespace
}  // namespace hollowmere
