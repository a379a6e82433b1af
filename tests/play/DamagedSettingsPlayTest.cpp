/*
 * Starts the game on a damaged preferences file and checks that the player is told once, in a
 * dialog over the menu, and that the music volume is back at its default. Each parameter supplies
 * the file's contents and says which outcome to expect: the whole file set aside under a .damaged
 * name, or just the settings inside it refused.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// A preferences file as a crash, a full disk or another program may leave it.
struct DamagedPreferences {
    // Becomes part of the test's name and of the picture's file name, so it must be unique and
    // made of letters and digits.
    std::string name;
    // A function, not a string, so the fifty megabytes are built only when their test runs.
    std::string (*contents)();
    bool isSetAside;  // the whole file could not be read; otherwise only the settings in it

    friend void PrintTo(const DamagedPreferences& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedSettingsTest : public GamePlayTest, public testing::WithParamInterface<DamagedPreferences> {
protected:
    static std::string PreferencesPath() { return Path::Combine(Application::DataFolder(), "preferences.json"); }

    static Ref<UIDialogWindow> OpenDialog() {
        const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
        return MireWindowsStackController::IsWindowOpened(dialog) ? dialog : nullptr;
    }

    // Call it only while the dialog is open: OpenDialog gives null otherwise.
    static std::string DialogText() {
        const Ref<Transform> label = OpenDialog()->GetTransform()->Find("Frame/Content/Information");
        return label->GetComponent<TextLabel>()->Text();
    }
};

TEST_P(DamagedSettingsTest, AreToldOnceOverTheMenu) {
    Application::SetProduct(GameAppSettings().product);
    // The file needs its folder, and the reload needs the file; all of it must precede the boot.
    Folder::Create(Application::DataFolder());
    File::WriteText(PreferencesPath(), GetParam().contents());
    Preferences::Reload();
    if (!GetParam().isSetAside) log.ExpectError("Stored game settings can't be read");

    const double started = Time::RealtimeAsDouble();
    BootToMenu();
    RunUntil([] { return OpenDialog() != nullptr; }, 10);
    EXPECT_LT(Time::RealtimeAsDouble() - started, 30) << "the start does not read a file far beyond any real size";
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(DialogText(), MireLocBase::L("ui_settings_reset"));
    EXPECT_EQ(File::Exists(PreferencesPath() + ".damaged"), GetParam().isSetAside);
    // The limit is 41,943,040 bytes. Only the case with 52,428,800 bytes of padding exceeds it, so
    // only there must the warning appear.
    const bool isFarTooLarge =
        File::Exists(PreferencesPath() + ".damaged") && File::Size(PreferencesPath() + ".damaged") > (40 << 20);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "far more than the game ever writes; it is not read"), isFarTooLarge);
    // Two of the cases carry a volume of 5, which must not be picked up from the broken text.
    EXPECT_EQ(GameSettings::Instance()->musicVolume, GameSettings().musicVolume);
    SetDrawing(Drawing::On);
    Screenshot("settings_reset_" + GetParam().name);
    SetDrawing(Drawing::Skipped);

    PressKey(KeyCode::Escape);
    RunFor(1);
    EXPECT_FALSE(OpenDialog()) << "Escape takes the notice away";
    StartNewGame();
    ReturnToMenu();
    RunFor(1);
    EXPECT_FALSE(OpenDialog()) << "the player is told once";
}

// NoText gives its length, 16, because it contains zero bytes at which a plain C string would end.
// In SettingsCut the outer JSON is whole and just the text inside it breaks off.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettingsTest,
    testing::Values(
        DamagedPreferences{"Empty", [] { return std::string(); }, true},
        DamagedPreferences{"Cut", [] { return std::string(R"({"settings": "{\"musicVolume\": 5, )"); }, true},
        DamagedPreferences{"NoText", [] { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }, true},
        DamagedPreferences{"FiftyMegabytes",
                           [] { return R"({"settings": "{}", "padding": ")" + std::string(50 << 20, 'x') + "\"}"; },
                           true},
        DamagedPreferences{"SettingsCut", [] { return std::string(R"({"settings": "{\"musicVolume\": 5, \"keyb"})"); },
                           false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hollowmere
