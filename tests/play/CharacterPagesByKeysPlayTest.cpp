#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/UIQuestInfoWindow.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The character window's pages turned by X, with the keyboard alone.
class CharacterPagesByKeysPlayTest : public YardPlayTest {
protected:
    static Ref<CharacterWindow> Window() { return MireUI::GetWindow<CharacterWindow>(); }

    static Ref<GamepadNavigationItem> Lit() { return Window()->GetGamepadNavigationController()->FocusedItem(); }

    static bool IsLitAndShown() {
        const Ref<GamepadNavigationItem> lit = Lit();
        return lit && lit->GetSceneObject()->IsActiveInHierarchy();
    }

    static std::string LitName() { return Lit() ? Lit()->GetSceneObject()->Name() : "nothing"; }
};

// A cell of the pockets lit by the arrows is hidden when X turns the page; the next page takes the arrows and
// Return all the same, and so does the character's page when X comes round to it again.
TEST_F(CharacterPagesByKeysPlayTest, EveryPageThatXTurnsToTakesTheArrowsAfterAPocketWasLit) {
    PressKey(KeyCode::I);
    RunFor(0.5f);
    ASSERT_TRUE(Window()->IsShown());
    PressKey(KeyCode::DownArrow);
    ASSERT_TRUE(IsLitAndShown()) << "the first arrow lights a cell of the pockets";
    for (const char* page : {"char_page_techs", "char_page_quests", "char_page_main"}) {
        SCOPED_TRACE(page);
        PressKey(KeyCode::X);
        RunFor(0.4f);
        ASSERT_TRUE(FindShown(page));
        PressKey(KeyCode::DownArrow);
        RunFor(0.2f);
        EXPECT_TRUE(IsLitAndShown()) << "the arrow lights " << LitName() << " on the page shown";
        Screenshot(std::string("keys_page_turned_") + page);
    }
    PressKey(KeyCode::X);
    PressKey(KeyCode::X);
    RunFor(0.4f);
    ASSERT_TRUE(FindShown("char_page_quests"));
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::Return);
    RunFor(0.4f);
    EXPECT_TRUE(MireUI::GetWindow<UIQuestInfoWindow>()->IsShown()) << "Return opens the quest the arrow lit";
}

}  // namespace
}  // namespace hollowmere
