/*
 * Takes the screens of a running game and then the main menu through every size in turn, once for
 * each language the suite is built with, and hands each to LookAt under a name of its own. SetUp
 * fixes the language before any screen opens, and the helpers close whatever they opened, so each
 * look begins from a bare screen. The menu comes last, since going there ends the game the other
 * windows need.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/ModsFeatures.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/CharPage.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/stations/UIPrayWindow.h"
#include "support/game/GalleryPlayTest.h"
#include "support/game/RightToLeftPack.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

// The windows a player meets first, at every size, in each of the game's two languages and in a pack written right to
// left in a font of its own: every label they show lies whole inside its box.
class ShownLabelsFitPlayTest : public GalleryPlayTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp, so that whatever it brings up already sees the mods
        // switched on.
        ModsFeatures::SetSwitches({.modsWindowEnabled = true, .localDataOnly = true});
        GalleryPlayTest::SetUp();
        // The pack has to be on disk and the language chosen before the mods are reloaded; the
        // assertion below stops the test if the game ended up in another language, whose labels
        // would otherwise be measured instead.
        WriteRightToLeftPack();
        GameSettings::Instance()->language = GetParam();
        ModsBootstrap::ReloadMods(false);
        RunFor(0.2f);
        ASSERT_EQ(MireLoc::CurrentLang(), GetParam());
    }

    void TearDown() override {
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({}));
        GalleryPlayTest::TearDown();
    }

    // For the language "de", the screen "pause" and a suffix "-x" this gives "fit-de-pause-x", so
    // no two looks share a name.
    std::string Named(const std::string& screen, const std::string& suffix) const {
        return Format("fit-{0}-{1}{2}", GetParam(), screen, suffix);
    }

    void LookAtTheKeepersWindows(const std::string& suffix) {
        struct Window {
            const char* name;
            KeyCode key;
        };
        for (const Window& window :
             {Window{"pockets", KeyCode::I}, Window{"techs", KeyCode::T}, Window{"pause", KeyCode::Escape}}) {
            PressKey(window.key);
            LookAt(Named(window.name, suffix));
            CloseAll();
        }
        // The pause window is opened a second time, because its button leads to the question asked
        // before leaving; CloseAll drops that question unanswered and the game goes on.
        PressKey(KeyCode::Escape);
        RunFor(0.4f);
        Click("Column/ToMenu");
        LookAt(Named("leave-for-the-menu", suffix));
        CloseAll();
    }

    void LookAtTheSettings(const std::string& suffix) {
        MireUI::GetWindow<UIGameSettingsWindow>()->Open(nullptr);
        LookAt(Named("settings", suffix));
        CloseAll();
        MireUI::GetWindow<UIGameBindingSettingsWindow>()->Open(nullptr);
        LookAt(Named("controls", suffix));
        CloseAll();
    }
};

TEST_P(ShownLabelsFitPlayTest, EveryLabelOfTheMenuTheSettingsAndTheKeepersWindowsLiesInsideItsBox) {
    Progression::Knowledge()->UnlockCharTab(CharPage::TechTree);
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    ForEachSize([&](const std::string& suffix) {
        LookAt(Named("yard", suffix));
        LookAtTheKeepersWindows(suffix);
        LookAtTheSettings(suffix);
    });
    ReturnToMenu();
    ForEachSize([&](const std::string& suffix) { LookAt(Named("menu", suffix)); });
}

// The sermon stand's window with its slot still empty, whose hint names the key that opens the slot.
TEST_P(ShownLabelsFitPlayTest, TheSermonStandsWindowWithItsEmptySlotLiesInsideItsBox) {
    MainGame::GetPlayerData()->SetRes("sermon_ready", 1);
    PlacePlayer("RuinedTemple", {-80.2f, 0, -78.6f}, "indoor");
    RunFor(0.5f);
    ForEachSize([&](const std::string& suffix) {
        WalkUpTo(ViewOf("prayer_stand"));
        PressKey(KeyCode::E);
        RunFor(0.4f);
        // A failed assertion leaves only this lambda, not the whole test.
        ASSERT_TRUE(MireUI::GetWindow<UIPrayWindow>()->IsShown());
        ASSERT_TRUE(FindShown("Sermon/Hint")) << "the empty slot says how to choose a sermon";
        LookAt(Named("sermon-stand", suffix));
        CloseAll();
    });
}

// The parameter itself becomes the end of the test's name, so a pack id may hold only letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Languages, ShownLabelsFitPlayTest, testing::Values("en", "de", RTL_PACK_ID),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace hollowmere
