/*
 * Checks how a mod folder on disk is classified as native, BepInEx or neither, and how its
 * manifest is read. The layout tests write a small folder under a temporary root, inspect it and
 * compare the resulting kind, plugin path and error. Refusals are also looked for in the captured
 * log, because a refused path gives a warning as well as an empty result. The last test turns to
 * the smaller manifest reader, which parses text without a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "game/mods/code/BepInExModDetector.h"
#include "game/mods/code/CodeModLayout.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace MirelightTechnology {
namespace {

// The lengths are passed explicitly because each marker has to keep its closing null: "BepInEx" is
// 7 letters plus the null, 8 bytes. Built from the plain literal, the string would stop before the
// null.
const std::string PluginBytes = std::string("MZ ") + std::string("BepInEx\0", 8) + std::string("BepInPlugin\0", 12);

class CodeModLayoutTest : public testing::Test {
protected:
    // Takes a path relative to the temporary root and fixes the other arguments, so results differ
    // only by the files a test wrote.
    CodeModLayout Inspect(const std::string& folder, bool bepinexInstalled = false) {
        return CodeModLayout::Inspect(temp.PathOf(folder), {}, 9, false, bepinexInstalled);
    }

    TemporaryFolder temp;
    LogCapture log;
};

TEST_F(CodeModLayoutTest, TheSelfTestPassesEveryCaseAndCleansUp) {
    std::string report;

    EXPECT_TRUE(CodeModLayout::RunSelfTest(report)) << report;

    // The closing line break makes the match exact, so adding a case to the self-test means
    // changing the 17 here too.
    EXPECT_TRUE(report.starts_with("CodeModLayout self-test passed=17 failed=0\n")) << report;
    EXPECT_TRUE(Strings::Contains(report, "OK  GameFolder Managed -> LegacyNative")) << report;
}

TEST_F(CodeModLayoutTest, ManifestsAreRefusedOrReadAsTheirKeysSay) {
    struct Case {
        std::string manifest;
        CodeModKind kind;
        std::string error;
    };
    // Errors are compared by containment, so the broken manifest only has to name its file and the
    // parser's own wording stays free.
    const Case cases[] = {
        {R"({"schemaVersion": 2, "entryType": "A.B"})", CodeModKind::None, "Unsupported schemaVersion 2."},
        {R"({"entryType": "A.B"})", CodeModKind::Native, ""},
        {R"({"bepinexPlugin": "p", "bepinexRoot": "r"})", CodeModKind::BepInEx, ""},
        {R"({"bepinexPlugin": "."})", CodeModKind::BepInEx, ""},
        {"{ broken", CodeModKind::None, "modinfo.json"},
    };
    for (const Case& test : cases) {
        temp.Write("mod/modinfo.json", test.manifest);
        const CodeModLayout layout = Inspect("mod");
        EXPECT_EQ(layout.kind, test.kind) << test.manifest;
        EXPECT_TRUE(Strings::Contains(layout.error, test.error)) << test.manifest << " gave " << layout.error;
    }
}

// Four ways out are tried: parent steps with a slash, parent steps with a backslash, an absolute
// path, and a link whose own name looks harmless. The backslash has to count as a separator on
// every platform for the second to be noticed.
TEST_F(CodeModLayoutTest, AManifestPathThatLeavesTheFolderIsRefusedWithALine) {
    temp.Write("outside/Evil.dll", "x");
    const std::string absolute = temp.PathOf("outside");
    const std::string manifests[] = {
        R"({"assemblies": ["../outside/Evil.dll"]})",
        R"({"bepinexRoot": "..\\outside"})",
        R"({"bepinexPlugin": ")" + absolute + R"("})",
        R"({"bepinexPlugin": "link"})",
    };
    // The link is created inside this folder, so the folder must exist before it.
    std::filesystem::create_directories(temp.PathOf("mod"));
    std::filesystem::create_directory_symlink(absolute, temp.PathOf("mod/link"));
    for (const std::string& manifest : manifests) {
        // Without clearing, the warning for an earlier manifest would satisfy the check for the
        // next.
        log.Clear();
        temp.Write("mod/modinfo.json", manifest);

        const CodeModLayout layout = Inspect("mod");

        EXPECT_EQ(layout.kind, CodeModKind::None) << manifest;
        EXPECT_TRUE(layout.assemblies.IsEmpty()) << manifest;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "leads outside the mod folder")) << manifest << log.ToString();
    }
}

// The plugin path is the deepest folder holding all the loose plugins: a/x.dll and b/y.dll share
// only the root, ".", while a/x.dll and a/c/y.dll share "a". A patchers folder and the loader's
// own library don't count, although their bytes are the same; "mypatchers" does, since the whole
// folder name must match.
TEST_F(CodeModLayoutTest, LoosePluginsShareTheirNearestCommonFolder) {
    temp.Write("one/a/x.dll", PluginBytes);
    temp.Write("one/b/y.dll", PluginBytes);
    temp.Write("two/a/x.dll", PluginBytes);
    temp.Write("two/a/c/y.dll", PluginBytes);
    temp.Write("three/patchers/p.dll", PluginBytes);
    temp.Write("three/BepInEx.Core.dll", PluginBytes);
    temp.Write("four/mypatchers/p.dll", PluginBytes);

    EXPECT_EQ(Inspect("one").bepinexPlugin, ".");
    EXPECT_EQ(Inspect("two").bepinexPlugin, "a");
    EXPECT_EQ(Inspect("three").kind, CodeModKind::None);
    EXPECT_EQ(Inspect("four").bepinexPlugin, "mypatchers");
}

TEST_F(CodeModLayoutTest, AssemblyNamesComeFromTheTextAfterTheComma) {
    EXPECT_EQ(CodeModLayout::AssemblyNameOf("HM2Demo.Hook, HM2Demo"), "HM2Demo");
    // Only the text between the first and second comma is the name, so version details drop away.
    EXPECT_EQ(CodeModLayout::AssemblyNameOf("A.B, Mod, Version=1.0"), "Mod");
    EXPECT_EQ(CodeModLayout::AssemblyNameOf("A.B"), "");
    EXPECT_TRUE(CodeModLayout::IsGameOrFrameworkAssembly("System.Core.dll"));
    // "Systematic" also begins with "System", so a bare prefix test would wrongly match it.
    EXPECT_FALSE(CodeModLayout::IsGameOrFrameworkAssembly("Systematic.dll"));
}

TEST_F(CodeModLayoutTest, TheSmallManifestReaderBoundsItsDepth) {
    struct Case {
        std::string json;
        bool read;
        int schemaVersion;
    };
    // A refused manifest still reports the version it read, 2 in the first row, while the others
    // keep the default of 1. A trailing comma is accepted. The 10000 nested brackets must be
    // refused rather than followed, both at the top level and inside a value.
    const Case cases[] = {
        {R"({"schemaVersion": 2})", false, 2},
        {R"({"id": "x"})", true, 1},
        {R"({"id":"x",})", true, 1},
        {R"({"assemblies": ["a", ["b"], {"c": 1}], "id": [1]})", true, 1},
        {std::string(10000, '[') + std::string(10000, ']'), false, 1},
        {R"({"id": )" + std::string(10000, '[') + std::string(10000, ']') + "}", false, 1},
    };
    for (const Case& test : cases) {
        BepInExModDetector::ManifestFields fields;
        EXPECT_EQ(BepInExModDetector::TryParseManifest(test.json, fields), test.read) << test.json.substr(0, 40);
        EXPECT_EQ(fields.schemaVersion, test.schemaVersion) << test.json.substr(0, 40);
    }
    BepInExModDetector::ManifestFields fields;
    BepInExModDetector::TryParseManifest(R"({"assemblies": ["a", ["b"], {"c": 1}], "id": [1]})", fields);
    // This field is a count of elements, whatever their type: a text, a list and an object make 3.
    // An id that is not text stays empty.
    EXPECT_EQ(fields.assemblies, 3);
    EXPECT_EQ(fields.id, "");

    temp.Write("deep/modinfo.json", R"({"id": )" + std::string(10000, '[') + std::string(10000, ']') + "}");
    // With no readable id, the local id falls back to the folder's name.
    EXPECT_EQ(BepInExModDetector::LocalModId(temp.PathOf("deep")), "local:deep");
    EXPECT_EQ(Inspect("deep").kind, CodeModKind::None);
}

}  // namespace
}  // namespace MirelightTechnology
