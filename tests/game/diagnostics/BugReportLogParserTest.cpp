#include "engine/core/text/Unicode.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportLogParser.h"
#include "game/diagnostics/bugreport/BugReportText.h"
#include "game/localization/MireLoc.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

using BugReportLogParserTest = SceneTest;

struct Extracted {
    bool found = false;
    std::string line;
    std::string block;
};

Extracted Extract(std::string_view text) {
    Extracted result;
    result.found = BugReportLogParser::TryExtract(text, result.line, result.block);
    return result;
}

TEST_F(BugReportLogParserTest, TheFirstErrorBlockRunsThroughItsStackTrace) {
    struct Case {
        const char* name;
        const char* log;
        const char* line;
        const char* block;
    };
    const Case cases[] = {
        {"no exception", "Starting game\nloader: Clean\n", "", ""},
        {"a plain block", "ok\nInvalidOperationException: no well\n  at Yard.Draw\n  at Keeper.Work\nnext line\n",
         "InvalidOperationException: no well",
         "InvalidOperationException: no well\n  at Yard.Draw\n  at Keeper.Work\nnext line"},
        {"blanks inside the trace", "NullReferenceException: none\n  at A\n\n\n  at B\n\nafter\n",
         "NullReferenceException: none", "NullReferenceException: none\n  at A\n\n  at B"},
        {"a rethrow joins but never starts",
         "Rethrow as ArgumentException: wrapped\nIOException: disk\nRethrow as ArgumentException: wrapped\n  at C\n",
         "IOException: disk", "IOException: disk\nRethrow as ArgumentException: wrapped\n  at C"},
        {"a namespaced name at the end", "boom System.IO.FileNotFoundException\r\n  at D\r\n",
         "boom System.IO.FileNotFoundException", "boom System.IO.FileNotFoundException\n  at D"},
        {"an assertion", "Assertion failed: the bell\n(at Bell.cpp:12)\n", "Assertion failed: the bell",
         "Assertion failed: the bell\n(at Bell.cpp:12)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Extracted result = Extract(test.log);
        EXPECT_EQ(result.found, std::string(test.block) != "");
        EXPECT_EQ(result.line, test.line);
        EXPECT_EQ(result.block, test.block);
    }
}

// Logs hold whatever was written into them: broken UTF-8 and lines far longer than any pattern should walk.
TEST_F(BugReportLogParserTest, BrokenTextAndHugeLinesAreReadSafely) {
    std::string log = "noise \xFF\xFE\xC3 here\n";
    log += std::string(3'000'000, 'x') + "Exception: at the end of a huge line\n";
    log += "ArgumentException: bad \xC3(\n  at E\n";
    const Extracted result = Extract(log);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.line, "ArgumentException: bad \xEF\xBF\xBD(");
    EXPECT_TRUE(Unicode::IsValidUtf8(result.block));
}

TEST_F(BugReportLogParserTest, AFileIsReadFromTheGivenRange) {
    TemporaryFolder folder;
    const std::string early = "FormatException: early\n  at F\n";
    const std::string path = folder.Write("Game.log", "\xEF\xBB\xBF" + early + "IOException: later\n  at G\n");
    std::string line;
    std::string block;
    EXPECT_TRUE(BugReportLogParser::TryExtractFromFile(path, 0, -1, line, block));
    EXPECT_EQ(line, "FormatException: early");
    EXPECT_TRUE(BugReportLogParser::TryExtractFromFile(path, 5, -1, line, block)) << "the cut first line is skipped";
    EXPECT_EQ(line, "IOException: later");
    EXPECT_FALSE(BugReportLogParser::TryExtractFromFile(path, 0, 2, line, block));
    EXPECT_FALSE(BugReportLogParser::TryExtractFromFile(folder.PathOf("missing.log"), 0, -1, line, block));
}

TEST_F(BugReportLogParserTest, TheTextFunctionsCountCodePoints) {
    std::string astral;
    for (int i = 0; i < 250; ++i) astral += "\U0001F47B";
    const std::string limited = BugReportText::Limit(astral, 200);
    EXPECT_EQ(Unicode::Utf16Length(limited), 400);
    EXPECT_EQ(BugReportText::Limit("keep", -1), "keep");
    EXPECT_TRUE(BugReportText::IsLanguageCode("pt-BR"));
    EXPECT_FALSE(BugReportText::IsLanguageCode("pt_BR"));
    EXPECT_FALSE(BugReportText::IsLanguageCode(std::string(36, 'a')));
    EXPECT_EQ(BugReportText::TrimToNull("  \t "), "");
    EXPECT_EQ(BugReportText::TrimToNull(" The bell "), "The bell");
    EXPECT_EQ(BugReportText::Utf8Bytes("Ärger"), 6);
}

TEST_F(BugReportLogParserTest, EveryFallbackCategoryHasItsTextInEnglishAndGerman) {
    const List<BugReportCategory>& categories = BugReportCatalog::FallbackCategories();
    ASSERT_EQ(categories.Count(), 6);
    EXPECT_EQ(categories[1].id, "gameBreaking");
    for (const auto [language, bugLabel] : {std::pair{"en", "Bug"}, std::pair{"de", "Fehler"}}) {
        SCOPED_TRACE(language);
        MireLoc::LoadLanguageResource(language);
        EXPECT_EQ(BugReportLoc::CategoryLabel(nullptr), bugLabel);
        for (const BugReportCategory& category : categories) {
            EXPECT_NE(BugReportLoc::CategoryLabel(&category), "bug_report_cat_" + category.id) << category.id;
        }
        const BugReportCategory trackersOwn{"c0", "", "Save problem"};
        EXPECT_EQ(BugReportLoc::CategoryLabel(&trackersOwn), "Save problem") << "a kind only the tracker knows";
        const BugReportCategory unlabelled{"c1", "", ""};
        EXPECT_EQ(BugReportLoc::CategoryLabel(&unlabelled), "c1");
        for (const char* id : {BugReportLoc::FAILED, BugReportLoc::FAILED_RETRY, BugReportLoc::TITLE_REQUIRED}) {
            EXPECT_NE(BugReportLoc::L(id), id);
        }
    }
}

}  // namespace
}  // namespace hollowmere
