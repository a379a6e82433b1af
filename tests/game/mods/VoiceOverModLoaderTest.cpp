/*
 * Checks how a voice-over pack is chosen for a language and what the voices speak when there is
 * none. The tests write mod folders with a mod.json into a temporary folder, call Refresh with a
 * language, and then read the active pack, the speech language and the log. Refresh takes its
 * folders from a search roots provider, or from the data folder when no provider is set. The
 * provider and the active pack are static, so the fixture sets the one and drops both.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/mods/VoiceOverModLoader.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

// Builds a manifest from a language and further fields, given as JSON text without a leading
// comma. Manifest("de", "\"enabled\": false") gives {"language": "de", "enabled": false}. The
// closing brace is added last so that the extra fields fall inside the object.
std::string Manifest(std::string_view language, std::string_view extra = {}) {
    std::string json = Format(R"({{"language": "{0}")", language);
    if (!extra.empty()) json += ", " + std::string(extra);
    return json + "}";
}

class VoiceOverModLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        VoiceOverModLoader::SetSearchRootsProvider([this] { return List<std::string>{mods.Root()}; });
    }
    void TearDown() override {
        // The provider holds a pointer to this fixture, so it must be gone before the fixture is.
        // It is removed before the refresh, which then no longer looks into the test's folder and
        // lets go of the active pack.
        VoiceOverModLoader::SetSearchRootsProvider({});
        VoiceOverModLoader::Refresh("");
    }

    void WritePack(std::string_view folder, std::string_view manifest) const {
        mods.Write(Format("{0}/mod.json", folder), manifest);
    }

    TemporaryHome home;
    TemporaryFolder mods;
    LogCapture log;
};

TEST_F(VoiceOverModLoaderTest, APackIsFoundByWhatItsManifestSaysWhateverItsFolderIsCalled) {
    // This pack speaks the wanted language too, but the tilde disables its folder.
    WritePack("VoiceOvers/~hidden", Manifest("de"));
    WritePack("VoiceOvers/deutsch", Manifest("DE", R"("name": "Stimmen")"));

    VoiceOverModLoader::Refresh("de");

    EXPECT_TRUE(VoiceOverModLoader::IsActive());
    // The id is the one given to Refresh, not the DE written in the manifest.
    EXPECT_EQ(VoiceOverModLoader::ActiveLanguage(), "de");
    EXPECT_EQ(VoiceOverModLoader::ActivePackDirectory(), mods.PathOf("VoiceOvers/deutsch"));
    EXPECT_EQ(VoiceOverSettings::LanguageId(), "de");
    EXPECT_TRUE(
        log.Contains("[VoiceOverMod] Active pack for 'de' at '" + mods.PathOf("VoiceOvers/deutsch") + "': Stimmen"))
        << log.ToString();
}

TEST_F(VoiceOverModLoaderTest, TheFolderNamedAfterTheLanguageComesBeforeTheOthers) {
    // This folder sorts before de, so taking the first match by name would pick the wrong one.
    WritePack("VoiceOvers/a_first", Manifest("de"));
    WritePack("VoiceOvers/de", Manifest("de"));

    VoiceOverModLoader::Refresh("de");

    EXPECT_EQ(VoiceOverModLoader::ActivePackDirectory(), mods.PathOf("VoiceOvers/de"));
    // A pack without a name ends the message with a full stop, where a named one has a colon and
    // its name.
    EXPECT_TRUE(log.Contains("at '" + mods.PathOf("VoiceOvers/de") + "'.")) << log.ToString();
}

TEST_F(VoiceOverModLoaderTest, FolderAndManifestNamesAreMatchedWhateverTheirCase) {
    mods.Write("voiceovers/Deutsch/MOD.JSON", Manifest("de"));

    VoiceOverModLoader::Refresh("de");

    EXPECT_EQ(VoiceOverModLoader::ActivePackDirectory(), mods.PathOf("voiceovers/Deutsch"));
}

TEST_F(VoiceOverModLoaderTest, WithoutAUsablePackTheVoicesSpeakEnglish) {
    struct Case {
        std::string manifest;
        std::string warning;
    };
    // In turn: no pack, a pack for another language, a disabled one, one with a schema version
    // that is too new, and one that is not JSON. The first three are ordinary states and stay
    // silent, while the last two are worth one warning each.
    for (const Case& c : List<Case>{
             {"", ""},
             {Manifest("fr"), ""},
             {Manifest("de", R"("enabled": false)"), ""},
             {Manifest("de", R"("schemaVersion": 2)"), "[VoiceOverMod] Unsupported schemaVersion 2 in '"},
             {"{ not json", "[VoiceOverMod] Failed to parse '"},
         }) {
        Folder::Delete(mods.PathOf("VoiceOvers"));
        if (!c.manifest.empty()) WritePack("VoiceOvers/de", c.manifest);
        // Set to de beforehand so that finding en afterwards proves the refresh changed it.
        VoiceOverSettings::SetLanguageId("de");
        log.Clear();

        VoiceOverModLoader::Refresh("de");

        EXPECT_FALSE(VoiceOverModLoader::IsActive()) << c.manifest;
        EXPECT_EQ(VoiceOverModLoader::ActivePackDirectory(), "");
        // The loader still reports the language that was asked for, although the voices fall back
        // to English.
        EXPECT_EQ(VoiceOverModLoader::ActiveLanguage(), "de");
        EXPECT_EQ(VoiceOverSettings::LanguageId(), "en");
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warning.empty() ? 0 : 1) << log.ToString();
        if (!c.warning.empty()) EXPECT_TRUE(log.Contains(c.warning)) << log.ToString();
    }
}

TEST_F(VoiceOverModLoaderTest, AnOlderSchemaIsReadAndARefreshToAnotherLanguageDropsThePack) {
    // Version 0 is accepted, while the test above shows version 2 refused.
    WritePack("VoiceOvers/de", Manifest("de", R"("schemaVersion": 0)"));
    VoiceOverModLoader::Refresh("de");
    ASSERT_TRUE(VoiceOverModLoader::IsActive());

    VoiceOverModLoader::Refresh("en");

    EXPECT_FALSE(VoiceOverModLoader::IsActive());
    EXPECT_EQ(VoiceOverModLoader::ActiveLanguage(), "en");
}

TEST_F(VoiceOverModLoaderTest, WithoutRootsTheDataFoldersModsAreSearched) {
    VoiceOverModLoader::SetSearchRootsProvider({});
    const std::string pack = Path::Combine(VoiceOverModLoader::RootPath(), "de");
    Folder::Create(pack);
    File::WriteText(Path::Combine(pack, "mod.json"), Manifest("de"));

    VoiceOverModLoader::Refresh("de");

    EXPECT_EQ(VoiceOverModLoader::GetSearchRoots(),
              List<std::string>{Path::Combine(Application::DataFolder(), "Mods")});
    // The default root has to lie in the temporary home, or this test would be writing into the
    // player's own data folder.
    EXPECT_TRUE(Path::IsInside(VoiceOverModLoader::RootPath(), home.Root()));
    EXPECT_EQ(VoiceOverModLoader::ActivePackDirectory(), pack);
}

TEST_F(VoiceOverModLoaderTest, ThePackListShowsEveryEnabledPackOnceInNameOrder) {
    WritePack("VoiceOvers/Zulu", Manifest("de", R"("name": "Stimmen")"));
    WritePack("VoiceOvers/alpha", Manifest("fr"));
    WritePack("VoiceOvers/nolanguage", Manifest(""));
    WritePack("VoiceOvers/off", Manifest("it", R"("enabled": false)"));
    WritePack("VoiceOvers/~draft", Manifest("es"));
    WritePack("VoiceOvers/My\\Pack", Manifest("de"));
    // Both roots are the same folder, once with a trailing slash, and its packs must still be
    // listed once.
    VoiceOverModLoader::SetSearchRootsProvider([this] { return List<std::string>{mods.Root(), mods.Root() + "/"}; });
    VoiceOverModLoader::Refresh("de");

    const List<VoiceOverModLoader::PackInfo> packs = VoiceOverModLoader::FindPacks();

    // Of the six folders, four drop out: one names no language, one is disabled in its manifest,
    // one by its tilde, and one has a backslash in its name.
    ASSERT_EQ(packs.Count(), 2);
    // Without a name in the manifest the folder's name is shown. The order ignores case, since by
    // character code the capital S or Z of the other pack would come first.
    EXPECT_EQ(packs[0].name, "alpha");
    EXPECT_EQ(packs[0].language, "fr");
    EXPECT_FALSE(packs[0].active);
    EXPECT_EQ(packs[1].name, "Stimmen");
    EXPECT_EQ(packs[1].directory, Path::Full(mods.PathOf("VoiceOvers/Zulu")));
    EXPECT_TRUE(packs[1].active);
    // The folder whose name holds a backslash is left out of the list, and the list says why.
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[VoiceOverMod] 'My\\\\Pack' is skipped: the name of a mod folder "
                             "may not hold a backslash."))
        << log.ToString();
}

TEST_F(VoiceOverModLoaderTest, AudioFormatsGoByTheExtensionInAnyCase) {
    using Type = VoiceOverModLoader::AudioType;
    for (const auto& [extension, type] : List<std::pair<std::string, Type>>{
             {".wav", Type::Wav}, {".OGG", Type::OggVorbis}, {".Mp3", Type::Mpeg}, {".flac", Type::Unknown}}) {
        EXPECT_EQ(VoiceOverModLoader::GetAudioType(extension), type) << extension;
    }
}

}  // namespace
}  // namespace hollowmere
