#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/settings/UIGameBindingElement.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "support/TemporaryListener.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class KeyBindingsTest : public GamePlayTest {
protected:
    void SetUp() override {
        BootToMenu();
        RunFor(1);
        Window()->Open(nullptr);
        Step();
        countUpdates.emplace(UIGameBindingSettingsWindow::OnBtnUpdated, [this] { ++updates; });
    }

    static Ref<UIGameBindingSettingsWindow> Window() { return MireUI::GetWindow<UIGameBindingSettingsWindow>(); }
    static KeyCode KeyOf(GameKey key) {
        return MireInput::GetGameBindings()
            ->keyBindings.Find([&](const auto& binding) { return binding->gameKey == key; })
            ->keyCode;
    }
    // Presses the row's button, then the key.
    void Rebind(GameKey action, KeyCode key) {
        Window()->RowOf(action)->ChangeBinding();
        PressKey(key);
    }

    static std::string TextsOfRow(GameKey action) {
        std::string texts;
        for (const Ref<TextLabel>& label : Window()->RowOf(action)->GetComponentsInChildren<TextLabel>()) {
            texts += label->Text() + "|";
        }
        return texts;
    }
    static void ChangeLanguage(std::string language) {
        GameSettings::Instance()->language = std::move(language);
        GameSettings::Instance()->ApplyLanguageSettings(false);
    }

    int updates = 0;
    std::optional<TemporaryListener<>> countUpdates;
};

// E is the interaction key's: the window asks first, and Yes takes it from that action and from the skip key that
// follows it.
TEST_F(KeyBindingsTest, AKeyTakenFromAnotherActionLeavesThatOneWithout) {
    Rebind(GameKey::Action, KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(MireUI::GetWindow<UIDialogWindow>()->IsShown()) << "the key is not taken without a word";
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_EQ(KeyOf(GameKey::Action), KeyCode::E);
    EXPECT_EQ(KeyOf(GameKey::Interaction), KeyCode::None);
    EXPECT_EQ(KeyOf(GameKey::SpeechSkip2), KeyCode::None) << "it follows the interaction key";
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Window()->IsLocked());
}

TEST_F(KeyBindingsTest, RebindingTheInteractionKeyTakesTheSecondSkipKeyAlong) {
    Rebind(GameKey::Interaction, KeyCode::G);
    EXPECT_EQ(KeyOf(GameKey::Interaction), KeyCode::G);
    EXPECT_EQ(KeyOf(GameKey::SpeechSkip2), KeyCode::G);
}

// Escape is forbidden too, but it gives the capture up: the controls by keys show that.
TEST_F(KeyBindingsTest, ForbiddenKeysKeepTheCaptureOpenAndOkWaitsForIt) {
    Window()->RowOf(GameKey::Map)->ChangeBinding();
    PressKey(KeyCode::F5);
    PressKey(KeyCode::Print);
    EXPECT_TRUE(Window()->RowOf(GameKey::Map)->IsChanging());
    Window()->Close();
    EXPECT_TRUE(Window()->IsShown()) << "locked while a key is captured";

    PressKey(KeyCode::CapsLock);
    EXPECT_EQ(KeyOf(GameKey::Map), KeyCode::CapsLock);
    Window()->Close();
    EXPECT_FALSE(Window()->IsShown());
}

TEST_F(KeyBindingsTest, ResetRestoresTheDefaultsAtOnce) {
    Rebind(GameKey::Map, KeyCode::K);
    EXPECT_EQ(KeyOf(GameKey::Map), KeyCode::K);

    Window()->OnReset();
    EXPECT_EQ(KeyOf(GameKey::Map), KeyCode::M);
    EXPECT_EQ(updates, 2);
}

// With no pad in hand the pad's column still shows the pad's buttons, not the keyboard's keys a second time.
TEST_F(KeyBindingsTest, TheGamepadRowsShowThePadsButtonsWhileTheKeyboardIsInUse) {
    int padRows = 0;
    for (const Ref<UIGameBindingElement>& row : Scenes::FindComponents<UIGameBindingElement>()) {
        if (row->GetKeyBinding() || !row->GetSceneObject()->IsActiveInHierarchy()) continue;
        ++padRows;
        std::string texts;
        for (const Ref<TextLabel>& label : row->GetComponentsInChildren<TextLabel>()) texts += label->Text() + "|";
        EXPECT_NE(texts.find("<sprite name="), std::string::npos) << texts;
        EXPECT_EQ(texts.find('['), std::string::npos) << texts;
    }
    EXPECT_GT(padRows, 5);
}

// Keys are named as the keyboards of the game's language print them, and the tips follow a change of language at once.
TEST_F(KeyBindingsTest, KeysAreNamedInTheGamesLanguage) {
    ChangeLanguage("en");  // whatever language the tests run in, this one goes from English to German
    Window()->Close();
    Window()->Open(nullptr);
    Step();
    EXPECT_NE(TextsOfRow(GameKey::Attack).find("|Space|"), std::string::npos) << TextsOfRow(GameKey::Attack);
    EXPECT_EQ(ControllerIconLibrary::GetIconId(GameKey::AttackFocus, {}, false), "[Left Shift]");

    ChangeLanguage("de");
    EXPECT_EQ(ControllerIconLibrary::GetIconId(GameKey::AttackFocus, {}, false), "[Umschalt links]");
    EXPECT_EQ(ControllerIconLibrary::GetIconId(GameKey::Interaction, {}, false), "[E]") << "letters keep their name";
    Window()->Close();
    Window()->Open(nullptr);
    Step();
    EXPECT_NE(TextsOfRow(GameKey::Attack).find("|Leertaste|"), std::string::npos) << TextsOfRow(GameKey::Attack);

    // An action whose key was taken by another has no key, and says so in the game's language too.
    const Ref<KeyBinding> map = MireInput::GetGameBindings()->keyBindings.Find(
        [](const Ref<KeyBinding>& binding) { return binding->gameKey == GameKey::Map; });
    ASSERT_TRUE(map);
    const KeyCode mapKey = std::exchange(map->keyCode, KeyCode::None);
    Window()->RowOf(GameKey::Map)->UpdateKeyLabel();
    const std::string unbound = TextsOfRow(GameKey::Map);
    map->keyCode = mapKey;
    EXPECT_NE(unbound.find("|Keine|"), std::string::npos) << unbound;
    EXPECT_EQ(unbound.find("None"), std::string::npos) << unbound;

    ChangeLanguage("en");
    EXPECT_EQ(ControllerIconLibrary::GetIconId(GameKey::AttackFocus, {}, false), "[Left Shift]");
}

TEST_F(KeyBindingsTest, ForbiddenAndFreeKeys) {
    for (const KeyCode key :
         {KeyCode::Pause, KeyCode::Escape, KeyCode::F1, KeyCode::F12, KeyCode::Mouse0, KeyCode::Menu}) {
        EXPECT_TRUE(UIGameBindingElement::IsForbiddenKey(key)) << static_cast<int>(key);
    }
    for (const KeyCode key : {KeyCode::CapsLock, KeyCode::LeftShift, KeyCode::AltGr, KeyCode::Mouse1, KeyCode::F13}) {
        EXPECT_FALSE(UIGameBindingElement::IsForbiddenKey(key)) << static_cast<int>(key);
    }
}

}  // namespace
}  // namespace hollowmere
