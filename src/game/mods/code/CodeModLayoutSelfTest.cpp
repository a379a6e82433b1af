/*
 * Checks the layout rules by building small mod folders on disk and inspecting them as the game
 * would. RunSelfTest makes a unique root, RunFixtures writes the cases below it, and SelfTest
 * counts the results and gathers the report lines. Some cases add a file to a folder used just
 * before and inspect it again, so the order of the fixtures matters.
 */
#include "engine/core/Guid.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/mods/code/CodeModLayout.h"

namespace MirelightTechnology {

namespace {

// Bytes that the plugin test takes for a module of the outside loader.
const std::string PluginBytes =
    std::string("MZ plugin ") + std::string("BepInEx\0", 8) + std::string("BepInPlugin\0", 12);

// Paths given to its methods are relative to root, which must be set before the first fixture is
// written.
struct SelfTest {
    std::string root;
    int passes = 0;
    int failures = 0;
    std::string lines;

    // Creates the parent folders first, so a fixture needs just one call. The default text "x"
    // makes a .dll that exists but holds no plugin marks.
    void Write(const std::string& relative, const std::string& text = "x") const {
        const std::string path = Path::Combine(root, relative);
        Folder::Create(Path::FolderOf(path));
        File::WriteText(path, text);
    }
    void MakeFolder(const std::string& relative) const { Folder::Create(Path::Combine(root, relative)); }

    // Hands the layout back even on a failure, so that further fields can be checked after the
    // kind. The workshop id is used as given and isLocal is false, so local ids are not covered
    // here.
    CodeModLayout Expect(const std::string& name, const std::string& folder, const std::string& title,
                         uint64_t workshopId, bool bepinexInstalled, CodeModKind expected) {
        CodeModLayout layout =
            CodeModLayout::Inspect(Path::Combine(root, folder), title, workshopId, false, bepinexInstalled);
        if (layout.kind == expected) {
            ++passes;
            lines += Format("OK  {} -> {}\n", name, layout.kind);
        } else {
            ++failures;
            lines += Format("FAIL {} expected {} got {}", name, expected, layout.kind);
            if (!layout.error.empty()) lines += Format(" ({})", layout.error);
            lines += "\n";
        }
        return layout;
    }
    // A pass is counted but writes no line, unlike in Expect.
    void Check(bool passed, const std::string& failureLine) {
        if (passed) {
            ++passes;
        } else {
            ++failures;
            lines += failureLine + "\n";
        }
    }
};

void RunFixtures(SelfTest& test) {
    test.Write("native/Assemblies/Demo.dll");
    test.Write("native/modinfo.json", R"({"schemaVersion": 1, "id": "demo", "entryType": "Demo.Mod"})");
    test.Expect("native manifest", "native", "Demo", 1, false, CodeModKind::Native);

    test.Write("copy/CopyToGameFolder/BepInEx/plugins/X/X.dll");
    test.Expect("CopyToGameFolder BepInEx", "copy", "X", 2, true, CodeModKind::BepInEx);

    // Both modules count as assemblies, but the preprocessor names "HM2Demo" alone, so exactly one
    // becomes an entry module. HM2Demo.Core must not match by its beginning.
    test.Write("legacy/GameFolder/Hollowmere2_Data/Managed/HM2Demo.dll");
    test.Write("legacy/GameFolder/Hollowmere2_Data/Managed/HM2Demo.Core.dll");
    test.Write("legacy/GameFolder/Languages/hm2demo/language.json",
               R"({"name": "HM2 Demo", "preprocessors": ["HM2Demo.Hook, HM2Demo"]})");
    const CodeModLayout legacy =
        test.Expect("GameFolder Managed", "legacy", "Legacy", 3, false, CodeModKind::LegacyNative);
    test.Check(legacy.assemblies.Count() == 2, Format("FAIL legacy assemblies count {}", legacy.assemblies.Count()));
    const bool oneEntry =
        legacy.entryAssemblies.Count() == 1 && Path::FileName(legacy.entryAssemblies[0]) == "HM2Demo.dll";
    test.Check(oneEntry, "FAIL legacy entry assemblies " + Strings::Join(", ", legacy.entryAssemblies));

    test.Write("dual/BepInEx/plugins/Y/Y.dll");
    test.Write("dual/Hollowmere2_Data/Managed/Y.dll");
    // The same folder twice with just the installed flag changed, which shows that the flag
    // decides between the two kinds.
    test.Expect("dual with BepInEx", "dual", "Dual", 4, true, CodeModKind::BepInEx);
    test.Expect("dual without BepInEx", "dual", "Dual", 4, false, CodeModKind::LegacyNative);

    test.Write("voice/mod.json", R"({"language": "en"})");
    test.Expect("voice-over only", "voice", "VO", 5, false, CodeModKind::None);

    // The first look must find nothing, since Helper.dll holds only "x". Adding a module with the
    // plugin marks then turns the same folder into a plugin mod.
    test.Write("loose/Helper.dll");
    test.Expect("bare DLL without BepInEx", "loose", "Loose", 7, true, CodeModKind::None);
    // The marks keep their closing zero bytes: the lengths 8 and 12 in PluginBytes are 7 + 1 for
    // "BepInEx" and 11 + 1 for "BepInPlugin".
    test.Write("loose/Respec.dll", PluginBytes);
    const CodeModLayout loose = test.Expect("bare BepInEx plugin DLL", "loose", "Loose", 7, true, CodeModKind::BepInEx);
    test.Check(loose.bepinexPlugin == ".", "FAIL loose bepinexPlugin " + loose.bepinexPlugin);

    // An item that bundles the loader itself must be known by its real plugin. The empty root
    // shows that the kind came from the loose plugin search and not from the Installer folder.
    test.Write("collection/HM2Collection/UnofficialPatch/UnofficialPatch.dll", PluginBytes);
    test.Write("collection/Installer/BepInEx/winhttp.dll");
    test.MakeFolder("collection/Installer/BepInEx/BepInEx/core");
    const CodeModLayout collection =
        test.Expect("installer item with bundled BepInEx", "collection", "Collection", 8, true, CodeModKind::BepInEx);
    const bool pluginFound =
        collection.bepinexPlugin == "HM2Collection/UnofficialPatch" && collection.bepinexRootRelative.empty();
    test.Check(pluginFound, "FAIL installer item plugin " + collection.bepinexPlugin);

    // A plugins folder without a module is not enough; the next step adds Z.dll and expects the
    // kind to change.
    test.MakeFolder("vanillaplus/installer/files/BepInEx/plugins/Z");
    test.Expect("two-level BepInEx without plugin DLLs", "vanillaplus", "VP", 6, true, CodeModKind::None);
    test.Write("vanillaplus/installer/files/BepInEx/plugins/Z/Z.dll");
    const CodeModLayout nested =
        test.Expect("two-level BepInEx without manifest", "vanillaplus", "VP", 6, true, CodeModKind::BepInEx);
    test.Check(Strings::EqualsIgnoreCase(nested.bepinexRootRelative, "installer/files/BepInEx"),
               "FAIL nested bepinexRoot " + nested.bepinexRootRelative);
    // With the manifest in place the kind now comes from "bepinexRoot", before any search of the
    // folders.
    test.Write("vanillaplus/modinfo.json",
               R"({"schemaVersion": 1, "id": "vp", "bepinexRoot": "installer/files/BepInEx"})");
    test.Expect("bepinexRoot", "vanillaplus", "VP", 6, true, CodeModKind::BepInEx);
}

}  // namespace

bool CodeModLayout::RunSelfTest(std::string& report) {
    SelfTest test;
    // The fresh Guid keeps two runs from meeting in one folder.
    test.root = Path::Combine(Application::TemporaryFolder(), "hm2-codemod-layout-" + Guid::NewGuid().ToString("N"));
    try {
        RunFixtures(test);
    } catch (const std::exception& failure) {
        // An exception ends the remaining fixtures but counts as a failure, so a run that was cut
        // short cannot report success.
        ++test.failures;
        test.lines += Format("FAIL exception {}\n", failure.what());
    }
    // Deleted in a try of its own, so that a failed cleanup changes neither the counts nor the
    // result.
    try {
        Folder::Delete(test.root);
    } catch (const std::exception&) {
        // A folder left in the temporary folder does no harm.
    }
    report = Format("CodeModLayout self-test passed={} failed={}\n{}", test.passes, test.failures, test.lines);
    return test.failures == 0;
}

}  // namespace MirelightTechnology
