/*
 * Checks the services a program gets from its platform: the data folder, quitting, opening
 * addresses, the language and the stored preferences. The fixture gives each test a temporary home
 * and sets the product name, from which the data folder's path is built. Environment overrides and
 * a file observer that throws bring about the unusual cases.
 */
#include "engine/core/Environment.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"
#include "support/LogWatcher.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

class Bystander : public Object {};

class ApplicationTest : public testing::Test {
protected:
    // Members are built before this body runs, so the temporary home is already there when the
    // product is set.
    ApplicationTest() { Application::SetProduct({.company = "Maker", .name = "Game 2"}); }
    ~ApplicationTest() override { Application::ForgetQuit(); }

    TemporaryHome home;
    LogWatcher log;
};

TEST_F(ApplicationTest, DataFolderFollowsTheEnvironment) {
    EXPECT_EQ(Application::DataFolder(), home.PathOf("data/Maker/Game 2"));

    Environment::Override("HOME", home.Root());
    // A relative path is not accepted here, so the folder falls back to .local/share under HOME.
    Environment::Override("XDG_DATA_HOME", "not/absolute");
    EXPECT_EQ(Application::DataFolder(), home.PathOf(".local/share/Maker/Game 2"));
    EXPECT_TRUE(Folder::Exists(home.PathOf(".local/share/Maker/Game 2")));
}

TEST_F(ApplicationTest, OnlyAGuardThatSaysNoStopsTheQuit) {
    bool isSaving = true;
    const std::vector<Callback<bool()>> guards = {
        {Unowned, [&] { return !isSaving; }},
        {Unowned, []() -> bool { throw InvalidOperationException("broken guard"); }},
        {New<Bystander>(), [] { return false; }},
    };
    for (const auto& guard : guards) Application::AddQuitGuard(guard);
    // The first guard refers to a local variable, so the guards have to be taken off before the
    // test returns, even when it returns early.
    const ScopeGuard removeGuards([&] {
        for (const auto& guard : guards) Application::RemoveQuitGuard(guard);
    });
    // Nothing else holds the bystander, so it is freed here. Its guard would refuse every quit,
    // but no longer has a say once its owner is gone.
    FreeUnreferenced();
    log.ExpectError("broken guard");

    Application::Quit(3);
    EXPECT_FALSE(Application::IsQuitting());

    isSaving = false;
    // Now the first guard agrees, the second throws, which is logged and does not count as a
    // refusal, and the quit goes through with the new exit code.
    Application::Quit(4);
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Application::ExitCode(), 4);
}

TEST_F(ApplicationTest, OpensAddressesAndNothingElse) {
    EXPECT_TRUE(Application::OpenUrl("https://example.org"));
    EXPECT_FALSE(Application::OpenUrl("--help"));
    // The refused text must not replace the last address that was opened.
    EXPECT_EQ(Application::LastOpenedUrl(), "https://example.org");
}

TEST_F(ApplicationTest, LanguageComesFromTheLocale) {
    using enum SystemLanguage;
    // Of a list the first entry counts, and encoding and modifier are dropped. A language without
    // a value of its own still keeps its culture name.
    const std::tuple<const char*, const char*, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", "pt-BR", Portuguese},
        {"zh_TW", "zh-TW", ChineseTraditional},
        {"zh", "zh", Chinese},
        {"de:en", "de", German},
        {"be_BY@latin", "be-BY", Belarusian},
        {"C.UTF-8", "en-US", English},
        {"fi_FI", "fi-FI", Unknown},
    };
    for (const auto& [setting, culture, language] : cases) {
        Environment::Override("LANGUAGE", setting);
        EXPECT_EQ(Locale::CultureName(), culture);
        EXPECT_EQ(Locale::Language(), language) << setting;
    }
}

using PreferencesTest = ApplicationTest;

TEST_F(PreferencesTest, OnlyWhatWasSavedComesBack) {
    Preferences::SetString("settings", "{\"name\": \"Zoë\"}\n");
    Preferences::SetInt("runs", -7);
    Preferences::SetInt("dropped", 1);
    Preferences::Save();
    Preferences::DeleteKey("dropped");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);

    Preferences::Reload();

    EXPECT_EQ(Preferences::GetString("settings"), "{\"name\": \"Zoë\"}\n");
    EXPECT_EQ(Preferences::GetInt("runs"), -7);
    // A number is not turned into text: asking for the wrong type gives the fallback.
    EXPECT_EQ(Preferences::GetString("runs", "no text"), "no text");
    EXPECT_FALSE(Preferences::HasKey("dropped"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndCanBeRepeated) {
    Preferences::SetInt("runs", 1);
    Preferences::Save();
    const std::string store = Application::DataFolder() + "/preferences.json";
    const std::string before = File::ReadText(store);

    File::SetChangeObserver([](std::string_view change, const std::string&) {
        // Fails the save at the step that moves the new file into place, after the draft has been
        // written.
        if (change == "move") throw IOException("The device refused");
    });
    Preferences::SetInt("runs", 2);
    EXPECT_THROW(Preferences::Save(), IOException);
    File::SetChangeObserver({});
    EXPECT_EQ(File::ReadText(store), before);
    EXPECT_EQ(Folder::Files(Application::DataFolder()), std::vector<std::string>{store}) << "no draft is left";

    // Nothing was set again, so this works only if the failed save left its changes pending.
    Preferences::Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("runs"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    const std::string store = home.Write("data/Maker/Game 2/preferences.json", "{\"runs\": 3, \"sett");

    // The text breaks off after a complete entry, yet that 3 is not salvaged and the fallback is
    // returned.
    EXPECT_EQ(Preferences::GetInt("runs", 5), 5);
    EXPECT_EQ(File::ReadText(store + ".damaged"), "{\"runs\": 3, \"sett");
}

}  // namespace
}  // namespace engine
