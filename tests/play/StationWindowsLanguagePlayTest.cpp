#include <gtest/gtest.h>

#include <functional>

#include "engine/input/KeyCode.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsBootstrap.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UIEmbalmWindow.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/RightToLeftPack.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The English texts of the game that German says otherwise, keyed by the English text.
using EnglishOnlyTexts = OrderedMap<std::string, std::string>;

// Read while English is the language: every text with the id that shows it.
OrderedMap<std::string, std::string> EveryEnglishText() {
    OrderedMap<std::string, std::string> texts;
    const Ref<MireLoc> english = MireLoc::GetEnglishLang();
    for (int index = 0; index < english->TextEntryCount(); ++index) {
        const std::string& textId = english->GetTextIdAt(index);
        texts.Set(textId, MireLocBase::L(textId));
    }
    return texts;
}

// Read once the language has changed: the English texts that no id of the new language spells the same.
EnglishOnlyTexts TheTextsTheNewLanguageSaysOtherwise(const OrderedMap<std::string, std::string>& englishById) {
    OrderedSet<std::string> keptAsTheyAre;
    EnglishOnlyTexts changed;
    for (int index = 0; index < englishById.Count(); ++index) {
        const std::string& english = englishById.ValueAt(index);
        const std::string translated = MireLocBase::L(englishById.KeyAt(index));
        if (english.size() < 3 || translated == english) {
            keptAsTheyAre.Add(english);
        } else {
            changed.Set(english, englishById.KeyAt(index));
        }
    }
    for (int index = 0; index < keptAsTheyAre.Count(); ++index) changed.Remove(keptAsTheyAre.At(index));
    return changed;
}

// A station's window opened after the player has chosen another language in the settings shows its texts in that
// language, although the window was built and shown while the game was in English.
class StationWindowsLanguagePlayTest : public YardPlayTest {
protected:
    struct Station {
        const char* wgoId;
        std::function<Ref<SceneObject>()> open;
    };

    template <class W>
    std::function<Ref<SceneObject>()> Opener() {
        return [this] {
            const Ref<W> window = OpenWithTheKey<W>();
            return window ? window->GetSceneObject() : nullptr;
        };
    }

    List<Station> Stations() {
        return {{"autopsy_table_1", Opener<UIAutopsyWindow>()},
                {"embalming_table_1", Opener<UIEmbalmWindow>()},
                {"workbench", Opener<UICraftWindow>()}};
    }

    void LayABodyOn(std::string_view tableId) {
        const Ref<Wgo> table = GoUpTo(tableId);
        ASSERT_TRUE(table) << tableId;
        table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    }

    Ref<SceneObject> OpenAt(const Station& station) {
        if (!GoUpTo(station.wgoId)) return nullptr;
        const Ref<SceneObject> window = station.open();
        RunFor(0.3f);
        return window;
    }

    void CloseAll() {
        for (int tries = 0; tries < 4 && MireWindowsStackController::ActiveWindow(); ++tries) {
            PressKey(KeyCode::Escape);
            RunFor(0.4f);
        }
    }

    void TurnToGermanInTheSettings() {
        MireUI::GetWindow<UIGameSettingsWindow>()->Open(nullptr);
        RunFor(0.3f);
        Click("Language/Next");
        RunFor(0.3f);
        ASSERT_EQ(GameSettings::Instance()->language, "de");
        MireUI::GetWindow<UIGameSettingsWindow>()->Close();
        RunFor(0.3f);
    }

    static List<std::string> LabelsStillInEnglish(const Ref<SceneObject>& window, const EnglishOnlyTexts& english) {
        List<std::string> stale;
        for (const Ref<TextLabel>& label : window->GetComponentsInChildren<TextLabel>()) {
            const std::string* textId = english.Find(label->Text());
            if (textId) stale.Add(Format("{} [{}] ({})", label->GetSceneObject()->Name(), label->Text(), *textId));
        }
        return stale;
    }
};

TEST_F(StationWindowsLanguagePlayTest, AWindowBuiltInEnglishShowsTheLanguageChosenAfterwards) {
    LayABodyOn("autopsy_table_1");
    LayABodyOn("embalming_table_1");
    for (const Station& station : Stations()) {
        ASSERT_TRUE(OpenAt(station)) << station.wgoId << " opens in English";
        CloseAll();
    }
    const OrderedMap<std::string, std::string> englishById = EveryEnglishText();

    TurnToGermanInTheSettings();

    const EnglishOnlyTexts english = TheTextsTheNewLanguageSaysOtherwise(englishById);
    for (const Station& station : Stations()) {
        const Ref<SceneObject> window = OpenAt(station);
        ASSERT_TRUE(window) << station.wgoId << " opens in German";
        EXPECT_EQ(LabelsStillInEnglish(window, english), List<std::string>{}) << station.wgoId;
        Screenshot(Format("station-window-after-the-switch-{}", station.wgoId));
        CloseAll();
    }
}

// The old graveyard's grave window and the HUD, with the name of the zone the keeper stands in, read in German once
// the player has chosen it in the settings, although all of them were drawn in English first.
TEST_F(StationWindowsLanguagePlayTest, TheGraveWindowAndTheHudShowTheLanguageChosenAfterwards) {
    const Station grave{"grave_body", Opener<UIGraveWindow>()};
    ASSERT_TRUE(OpenAt(grave)) << "the grave opens in English";
    CloseAll();
    const Ref<SceneObject> zone = GUIElements::Instance()->GetWorldZoneWidget()->GetSceneObject();
    ASSERT_TRUE(zone->IsActiveInHierarchy()) << "the zone's name shows";
    const OrderedMap<std::string, std::string> englishById = EveryEnglishText();

    TurnToGermanInTheSettings();

    const EnglishOnlyTexts english = TheTextsTheNewLanguageSaysOtherwise(englishById);
    EXPECT_EQ(LabelsStillInEnglish(MireUI::Get<HUD>()->GetSceneObject(), english), List<std::string>{}) << "the HUD";
    EXPECT_EQ(LabelsStillInEnglish(zone, english), List<std::string>{}) << "the zone's name";
    const Ref<SceneObject> window = OpenAt(grave);
    ASSERT_TRUE(window) << "the grave opens in German";
    EXPECT_EQ(LabelsStillInEnglish(window, english), List<std::string>{}) << "the grave window";
    Screenshot("grave-window-after-the-switch");
}

// A window built and shown in a pack written right to left, and hidden when the player turns to German, reads left to
// right when it opens again: its labels and the key tips at its foot.
TEST_F(StationWindowsLanguagePlayTest, AWindowBuiltInAPackWrittenRightToLeftReadsLeftToRightAfterwards) {
    WriteRightToLeftPack();
    GameSettings::Instance()->language = RTL_PACK_ID;
    ModsBootstrap::ReloadMods(false);
    const Station workbench{"workbench", Opener<UICraftWindow>()};
    const Ref<SceneObject> window = OpenAt(workbench);
    ASSERT_TRUE(window);
    CloseAll();

    GameSettings::Instance()->language = "de";
    ModsBootstrap::ReloadMods(false);
    ASSERT_EQ(MireLoc::CurrentLang(), "de");

    ASSERT_EQ(OpenAt(workbench), window);
    for (const Ref<TextLabel>& label : window->GetComponentsInChildren<TextLabel>()) {
        EXPECT_FALSE(label->IsRightToLeft()) << label->GetSceneObject()->Path() << " [" << label->Text() << "]";
    }
    for (const Ref<MireButtonTipsStr>& foot : window->GetComponentsInChildren<MireButtonTipsStr>()) {
        const std::string tips = foot->GetComponent<TextLabel>()->Text();
        if (!tips.empty()) EXPECT_TRUE(tips.starts_with("[")) << "each key before its label: " << tips;
    }
    Screenshot("workbench-in-german-after-the-pack");
}

}  // namespace
}  // namespace hollowmere
