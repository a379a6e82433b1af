#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/SystemFonts.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/ui/framework/localization/ArabicShaper.h"
#include "game/ui/framework/localization/MireLoc.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

constexpr char PACK_ID[] = "arabic";
constexpr char PACK_FONT[] = "PackSerif.ttf";

// A pack written right to left in a font file of its own: a serif face, so that it shows beside the game's sans.
void WriteRightToLeftPack() {
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), PACK_ID);
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, "Language.JSON"),
                    R"({"name": "العربية", "rtl": true, "font": "fonts/PackSerif.ttf" /* beside the manifest */})");
    File::WriteText(Path::Combine(folder, "strings.csv"),
                    "key,value\r\nui_new_game,لعبة جديدة\r\nui_continue,متابعة\r\nui_settings,الإعدادات\r\n"
                    "ui_credits,Credits (serif)\r\nui_exit_game,خروج\r\n");
    const FontSource serif = SystemFonts::Locate("DejaVu Serif", "Book");
    File::Copy(serif.path, Path::Combine(folder, PACK_FONT));
}

class LanguagePackPlayTest : public GamePlayTest {
protected:
    void SetUp() override { ModsFeatures::SetSwitches({.modsWindowEnabled = true, .localDataOnly = true}); }
    void TearDown() override {
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({}));
        GamePlayTest::TearDown();
    }

    static void ChooseLanguage(const std::string& language) {
        GameSettings::Instance()->language = language;
        ModsBootstrap::ReloadMods(false);
    }

    static Ref<TextLabel> MenuLabelShowing(std::string_view text) {
        for (const Ref<TextLabel>& label : Scenes::FindComponents<TextLabel>()) {
            if (label->Text() == text) return label;
        }
        return nullptr;
    }
};

TEST_F(LanguagePackPlayTest, ARightToLeftPackDrawsTheMenuInItsOwnFontAndAShippedLanguageRestoresIt) {
    BootToMenu();
    WriteRightToLeftPack();
    const Ref<TextLabel> exit = MenuLabelShowing(MireLoc::L("ui_exit_game"));
    ASSERT_TRUE(exit);
    const Alignment shippedAlignment = exit->GetAlignment();
    const Ref<Font> shippedFont = exit->GetFont();
    const Ref<TextLabel> makers = FindShown("Info/Corner/Developer")->GetComponent<TextLabel>();
    const Ref<Font> makersFont = makers->GetFont();

    ChooseLanguage(PACK_ID);
    Step(3);

    EXPECT_EQ(MireLoc::CurrentLang(), PACK_ID);
    EXPECT_TRUE(exit->IsRightToLeft());
    EXPECT_EQ(exit->GetFont()->Name(), "PackSerif");
    EXPECT_EQ(exit->GetAlignment(), Mirrored(shippedAlignment));
    EXPECT_FALSE(makers->IsRightToLeft()) << "the makers' names are never translated, so they read left to right";
    EXPECT_EQ(makers->GetFont(), makersFont);
    SetDrawing(Drawing::On);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        ApplyScreenSize(width, height);
        Step(2);
        Screenshot(Format("language-pack-rtl-{}x{}", width, height));
    }

    ChooseLanguage("en");
    Step(3);
    EXPECT_EQ(exit->Text(), "Quit");
    EXPECT_FALSE(exit->IsRightToLeft());
    EXPECT_EQ(exit->GetAlignment(), shippedAlignment);
    EXPECT_EQ(exit->GetFont(), shippedFont);
}

TEST_F(LanguagePackPlayTest, AChosenPackIsTheLanguageOfTheNextStart) {
    BootToMenu();
    WriteRightToLeftPack();
    ChooseLanguage(PACK_ID);
    Shutdown();

    BootToMenu();

    EXPECT_EQ(MireLoc::CurrentLang(), PACK_ID);
    EXPECT_TRUE(MenuLabelShowing(ArabicShaper::ShapeForRender("خروج")));
}

}  // namespace
}  // namespace hollowmere
