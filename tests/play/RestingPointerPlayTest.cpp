/*
 * Checks how a mouse pointer lying still and the navigation keys share one highlight, at the build
 * desk and in the keeper's pockets. Each test opens a window, rests the pointer on a control,
 * presses a key and then asks the window's navigation controller which item has the focus. The
 * pause after each move or key press lets the interface catch up before it is read. The last test
 * passes the light back and forth between pointer and keys within one window.
 */
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "support/game/BuildDeskPlayTest.h"

namespace hollowmere {
namespace {

// A control under a pointer lying still shows the hover's light. With nothing lit by the keys, the first key starts
// from that control as if the keys had lit it: an arrow moves on from it and Return takes it.
class RestingPointerPlayTest : public BuildDeskPlayTest {
protected:
    // The focused item alone does not prove that the keys' frame is showing, since the controller
    // may be switched off; a test that cares must ask IsEnabled as well.
    static Ref<GamepadNavigationItem> LitIn(const Ref<MireWindowBase>& window) {
        return window->GetGamepadNavigationController()->FocusedItem();
    }

    // In world units, for comparing two controls with each other; a smaller y is lower down. The
    // pointer is placed with CenterOnScreen instead.
    static Vector2 MiddleOf(const Ref<Component>& control) {
        return RectTransform::Of(control->GetSceneObject())->WorldRect().Center();
    }

    // Finds the first entry of the given mode. Entries without data or without a building behind
    // them are passed over, as there is no mode to read from them.
    static Ref<UIBuildingWidget> EntryIn(const Ref<UIBuildingWindow>& window, BuildingDef::BuildingMode mode) {
        return window->DisplayedBuildItems().Find([mode](const Ref<UIBuildingWidget>& entry) {
            return entry->Data() && entry->Data()->BuildData && entry->Data()->BuildData->buildingMode == mode;
        });
    }

    void RestThePointerOn(const Ref<Component>& control) {
        MoveMouse(CenterOnScreen(control));
        RunFor(0.2f);
    }
};

TEST_F(RestingPointerPlayTest, TheFirstDownAtTheBuildDeskMovesOnFromTheEntryThePointerLights) {
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const List<Ref<UIBuildingWidget>> entries = window->DisplayedBuildItems();
    const Ref<UIBuildingWidget> sawhorse = EntryOf(window, "sawhorse_p");
    ASSERT_TRUE(sawhorse);
    // Taken by position in the displayed list, so the sawhorse must have an entry after it.
    const Ref<UIBuildingWidget> below = entries[entries.IndexOf(sawhorse) + 1];
    RestThePointerOn(sawhorse);
    ASSERT_TRUE(sawhorse->GetTransform()->Find("Hover")->GetSceneObject()->IsActiveSelf()) << "the hover lights it";

    PressKey(KeyCode::DownArrow);
    RunFor(0.3f);
    const Ref<GamepadNavigationItem> lit = LitIn(window);
    ASSERT_TRUE(lit);
    // Had the key started from the top of the list instead of from the hovered entry, another
    // entry would be lit here.
    EXPECT_EQ(lit->GetSceneObject(), below->GetSceneObject())
        << "lit: " << lit->GetSceneObject()->Path() << ", not the entry below the sawhorse";
    EXPECT_FALSE(sawhorse->GetTransform()->Find("Hover")->GetSceneObject()->IsActiveSelf())
        << "and the sawhorse gives its light up";
    Screenshot("desk_down_from_the_hovered_entry");
}

// The needed item of an entry explains itself under the pointer, and the entry around it shows the hover.
TEST_F(RestingPointerPlayTest, TheFirstDownAtTheBuildDeskMovesOnFromTheEntryWhoseNeededItemThePointerRestsOn) {
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const List<Ref<UIBuildingWidget>> entries = window->DisplayedBuildItems();
    ASSERT_GE(entries.Count(), 2);
    const Ref<UIBuildingWidget> first = entries[0];
    // The pointer goes on a cell nested in the entry, yet the hover and the starting point of the
    // arrow are expected to belong to the entry around it.
    const Ref<UIItemCell> needed = first->GetComponentInChildren<UIItemCell>();
    ASSERT_TRUE(needed) << "the first entry names the item it needs";
    RestThePointerOn(needed);
    ASSERT_TRUE(first->GetTransform()->Find("Hover")->GetSceneObject()->IsActiveSelf()) << "the hover lights it";

    PressKey(KeyCode::DownArrow);
    RunFor(0.3f);
    const Ref<GamepadNavigationItem> lit = LitIn(window);
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->GetSceneObject(), entries[1]->GetSceneObject())
        << "lit: " << lit->GetSceneObject()->Path() << ", not the entry below the one the pointer lights";
}

TEST_F(RestingPointerPlayTest, TheFirstReturnAtTheBuildDeskTakesTheEntryThePointerLights) {
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    // Nothing is lit by the keys before Return is pressed, so build mode can only come from the
    // entry under the pointer.
    RestThePointerOn(EntryIn(window, BuildingDef::BuildingMode::Move));

    PressKey(KeyCode::Return);
    RunFor(0.5f);
    EXPECT_TRUE(Controller()->IsBuildModeActive()) << "Return moves a building, as the lit Move says";
}

TEST_F(RestingPointerPlayTest, TheFirstDownInThePocketsGoesToTheRowBelowTheCellThePointerLights) {
    PressKey(KeyCode::I);
    RunFor(0.5f);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    ASSERT_TRUE(window->IsShown());
    // The second cell and not the first, so that a key starting from the window's first cell would
    // end in another column and fail the check on x.
    const Ref<UIItemCell> hovered = window->GetComponentsInChildren<UIItemCell>()[1];
    RestThePointerOn(hovered);

    PressKey(KeyCode::DownArrow);
    RunFor(0.3f);
    const Ref<GamepadNavigationItem> lit = LitIn(window);
    ASSERT_TRUE(lit);
    const Vector2 from = MiddleOf(hovered);
    const Vector2 to = MiddleOf(lit);
    // The same column within one unit, and lower down; how far down is left open.
    EXPECT_NEAR(to.x, from.x, 1) << lit->GetSceneObject()->Path();
    EXPECT_LT(to.y, from.y) << "the lit cell lies under the one the pointer lit";
    Screenshot("pockets_down_from_the_hovered_cell");
}

// Two marks never show at once: the pointer moved or clicked takes the light from the keys, and a key takes it back.
TEST_F(RestingPointerPlayTest, InThePocketsThePointerAndTheKeysTakeTheLightFromEachOther) {
    PressKey(KeyCode::I);
    RunFor(0.5f);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    ASSERT_TRUE(window->IsShown());
    const List<Ref<UIItemCell>> cells = window->GetComponentsInChildren<UIItemCell>();
    ASSERT_GE(cells.Count(), 3);
    // An ASSERT inside this lambda leaves only the lambda, so the test itself goes on to its next
    // step after such a failure.
    const auto keysLightAnotherCell = [&](const Ref<UIItemCell>& hovered) {
        PressKey(KeyCode::DownArrow);
        RunFor(0.3f);
        const Ref<GamepadNavigationItem> lit = LitIn(window);
        ASSERT_TRUE(lit) << "the key lights a cell";
        ASSERT_NE(lit->GetSceneObject(), hovered->GetSceneObject());
        EXPECT_FALSE(EventSystem::HoveredObject()) << "the cell under the resting pointer gives its light up";
    };
    // The object under the pointer may be a part of the cell, so the cell is looked up from it
    // through its parents. An item may keep the focus while navigation is switched off; it counts
    // as a second light only when both hold, and then lit is not null when the message reads its
    // path.
    const auto onlyThePointerLights = [&](const Ref<UIItemCell>& hovered, const char* how) {
        RunFor(0.3f);
        const Ref<SceneObject> under = EventSystem::HoveredObject();
        EXPECT_TRUE(under && under->GetComponentInParent<UIItemCell>() == hovered)
            << how << ": the pointer hovers " << (under ? under->Path() : std::string("nothing"));
        const Ref<GamepadNavigationItem> lit = LitIn(window);
        EXPECT_FALSE(lit && window->GetGamepadNavigationController()->IsEnabled())
            << how << ": the keys' frame stays on " << lit->GetSceneObject()->Path();
    };

    RestThePointerOn(cells[1]);
    keysLightAnotherCell(cells[1]);
    // A different cell from the first round, so the pointer really moves and the hover must come
    // from that move.
    RestThePointerOn(cells[2]);
    onlyThePointerLights(cells[2], "moved");

    // The keys take the light once more, so that the click below has something to take back.
    keysLightAnotherCell(cells[2]);
    PressKey(KeyCode::Mouse1);  // a click where the pointer lies, with no move
    onlyThePointerLights(cells[2], "clicked");
    Screenshot("pockets_pointer_takes_the_light_back");
}

}  // namespace
}  // namespace hollowmere
