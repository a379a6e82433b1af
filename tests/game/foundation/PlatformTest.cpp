/*
 * Checks the layer between the game and its platform: achievements, preferences, text input, build
 * settings, child processes and the environment report in the log. The PlatformServices fixture
 * installs a fake store, so that what the platform sends can be read from its lists and counters.
 * Unlocks reach the store at once, but progress is stored by the platform's step in a later frame,
 * so those tests step frames before they count.
 */
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Process.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/scene/SceneLoop.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/foundation/platform/MireApplicationSettings.h"
#include "game/foundation/platform/StoreClient.h"
#include "game/foundation/platform/UserEnvironment.h"
#include "support/SceneTest.h"
#include "support/game/GamePlayTest.h"
#include "support/game/InstalledStore.h"
#include "support/game/StandIn.h"

namespace hollowmere {
namespace {

// Keeps all it is given in memory, and a stat written through SetStat reads back through GetStat.
// Stores are only counted, which shows when the platform asks for one.
struct FakeStore : StoreClient {
    bool IsUp() const override { return isUp; }
    void SetAchievement(const std::string& id) override { achievements.Add(id); }
    std::optional<int> GetStat(const std::string& id) const override { return stats.GetOrDefault(id); }
    bool SetStat(const std::string& id, int value) override {
        stats.Set(id, value);
        return true;
    }
    void StoreStats() override { ++timesStored; }
    bool ShowTextInput(const std::string&, int) override { return true; }
    std::string EnteredText() const override { return "Mabel"; }

    bool isUp = true;
    List<std::string> achievements;
    OrderedMap<std::string, int> stats;
    int timesStored = 0;
};

class PlatformServices : public SceneTest {
protected:
    // Members are built in this order and destroyed in reverse: the temporary home comes first,
    // and the platform is fetched only once the fake store is installed.
    TemporaryHome home;
    Ref<FakeStore> store = New<FakeStore>();
    InstalledStore installed{store};
    Ref<IMirePlatform> platform = MireAPI::GetPlatform();
};

TEST_F(PlatformServices, WithoutAStoreOnlyPreferencesAreKept) {
    store->isUp = false;
    platform->UnlockAchievement("first_harvest");
    EXPECT_TRUE(store->achievements.IsEmpty());
    EXPECT_EQ(platform->GetPlatformName(), "PC");
    EXPECT_FALSE(platform->IsGuest());

    MireAPI::PlayerPrefs()->SetString("language", "de");
    MireAPI::PlayerPrefs()->Save();
    // Drops the values held in memory, so the language read next can only come from what Save
    // wrote.
    Preferences::Reload();
    EXPECT_EQ(MireAPI::PlayerPrefs()->GetString("language"), "de");
}

TEST_F(PlatformServices, AnUnlockIsStoredAtOnceAndNewProgressInTheNextFrame) {
    platform->UnlockAchievement("first_harvest");
    // Only the unlock has been stored at this point, so the count is 1; the progress waits for the
    // next frame, which makes it 2.
    platform->SetAchievementProgress("harvests", 5, 10);
    EXPECT_EQ(store->timesStored, 1);
    StepFrames();
    EXPECT_EQ(store->timesStored, 2);

    // Neither the same progress nor a lower one counts as new, so the next frame stores nothing.
    platform->SetAchievementProgress("harvests", 5, 10);
    platform->SetAchievementProgress("harvests", 0, 10);
    StepFrames();
    EXPECT_EQ(store->timesStored, 2);
}

// The platform's step in each frame comes from an object that outlives scenes but not the run.
TEST_F(PlatformServices, ProgressIsStillStoredOnceTheObjectsOfAnEarlierRunAreGone) {
    // Destroys the object that steps the platform each frame. The platform is then asked for
    // again, and the progress is only stored if a new object does the stepping.
    SceneLoop::Shutdown();
    FreeUnreferenced();
    MireAPI::GetPlatform()->SetAchievementProgress("harvests", 5, 10);
    StepFrames();
    EXPECT_EQ(store->timesStored, 1);
}

TEST_F(PlatformServices, TheKeyboardGivesItsTextOnlyWhenSubmitted) {
    List<std::string> entered;
    platform->Init();
    platform->ShowKeyboard({Unowned, [&](std::string text) { entered.Add(text); }}, 12, "Name");
    // A submitted text is fetched from the store. A dismissal still calls back, but without the
    // text that had been typed.
    store->OnTextInputDismissed(true);
    store->OnTextInputDismissed(false);
    EXPECT_EQ(entered, (List<std::string>{"Mabel", ""}));
}

TEST_F(PlatformServices, SettingsFollowTheBuildType) {
    EXPECT_EQ(MireApplicationSettings::GetCurrentSetting()->buildType, MireBuildType::Release);

    const auto settings = New<MireApplicationSettings>();
    // A build type may be given by number or by name.
    ReadInto(
        ParseYaml("settingsList: [{buildType: 0, exclusiveDefines: [A]}, {buildType: Demo, exclusiveDefines: [C]}]"),
        *settings);
    const StandIn<MireApplicationSettings> standIn{settings};
    // Nothing has been chosen as current yet, so there is no setting to return, although the list
    // has two.
    EXPECT_FALSE(MireApplicationSettings::GetCurrentSetting());
    settings->current = Enumeration::GetByStaticFieldName<MireBuildType>("Release");
    // The entry with build type 0 is the one for Release, now current, so its A is left out and
    // only Demo's C remains.
    EXPECT_EQ(MireApplicationSettings::GetExclusiveDefinesExceptCurrent(), List<std::string>{"C"});
    EXPECT_EQ(Enumeration::GetNameOfStaticField<MireBuildType>(1), "Demo");
    EXPECT_THROW(Read<MireBuildType>(ParseYaml("Beta")), DocumentException);
}

TEST(Process, KeepsOutputAndErrorsApart) {
    // The exit code 3 is reported in the result and does not throw; only a program that cannot be
    // started does.
    const ProcessResult result = Process::Run("sh", {"-c", "printf out; printf err >&2; exit 3"});
    EXPECT_EQ(Format("{} {} {}", result.output, result.errors, result.exitCode), "out err 3");
    EXPECT_THROW(Process::Run("no-such-program", {}), IOException);
}

using EnvironmentReport = GamePlayTest;

TEST_F(EnvironmentReport, IsLoggedOnceAtTheStartWithAllItsLines) {
    BootGame();
    const auto reports =
        log.Entries().FindAll([](const LogEntry& entry) { return entry.text.starts_with("[UserEnvironment]"); });
    // Stops the test here if there is no report, since the first one is read below.
    ASSERT_EQ(reports.Count(), 1);

    // The label is what stands before the first colon; the heading has none and is kept whole.
    const auto labelOf = [](const std::string& line) { return Strings::Split(line, ':').First(); };
    EXPECT_EQ(Strings::Join(",", Strings::SplitLines(reports[0].text).Map(labelOf)),
              "[UserEnvironment],App,Runtime,Locale,OS,Device,CPU,RAM,GPU,GPU driver,GPU features,Screen,Displays,HDR,"
              "Audio,Quality");
    EXPECT_TRUE(Strings::Contains(reports[0].text, "GPU: " + DeviceInfo::Graphics().name));
    // Units step by 1024: 15872 / 1024 = 15.5, and below 1536 / 1024 = 1.5.
    EXPECT_EQ(UserEnvironment::FormatMegabytes(15872), "15872 MB (15.5 GB)");
    EXPECT_EQ(UserEnvironment::FormatBytes(1536), "1.5 KB");
}

}  // namespace
}  // namespace hollowmere
