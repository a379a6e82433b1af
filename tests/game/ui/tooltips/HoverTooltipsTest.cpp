/*
 * Moves the mouse over squares placed on the screen and checks whether the shared tooltip is
 * shown, for which target and with which lines. Texts are attached either to an interface object
 * or to a collider. Hover runs two frames after each move so that the tooltip can react, and the
 * checks that it has gone after the pointer left or found no text wait two more.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/GameSettings.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "support/game/WindowParts.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class HoverTooltipsTest : public WindowTest {
protected:
    // A square of the interface, by its centre on the screen.
    static Ref<RectTransform> SquareAt(Vector2 centre, float side = 40) {
        const Ref<RectTransform> square = RectTransform::Create("Square", GUIElements::Instance()->Root());
        // The side is given in screen pixels and the size in interface units, with two pixels to a
        // unit: a side of 40 is set as 20 and reaches 20 pixels from the centre.
        square->SetSize({side / 2, side / 2});
        square->SetPosition({centre.x, centre.y, 0});
        return square;
    }

    static bool IsShown() { return UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy(); }

    void Hover(Vector2 point) {
        MoveMouse(point);
        Step(2);
    }
};

TEST_F(HoverTooltipsTest, AHoverTextShowsOnlyWhatExistsInTheLanguage) {
    const Ref<RectTransform> both = SquareAt({200, 200});
    UIMouseTooltip::Attach(both->GetSceneObject(), "hud_energy", {}, true, false, {}, {}, "energy");
    const Ref<RectTransform> headless = SquareAt({400, 200});
    // Only the header key lacks a text here, so the body has to show without it.
    UIMouseTooltip::Attach(headless->GetSceneObject(), "hud_energy", {}, true, false, {}, {}, "no_such_text");
    const Ref<RectTransform> missing = SquareAt({600, 200});
    // Here the body itself has no text, and no header is given either.
    UIMouseTooltip::Attach(missing->GetSceneObject(), "no_such_text", {}, true);

    Hover({200, 200});
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(ShownTooltipLines().Count(), 2) << "header and body";
    EXPECT_EQ(ShownTooltipLines()[0], Localized("energy"));

    // The mouse goes straight from one square to the next, so the tooltip has to change its target
    // without a pause over empty ground.
    Hover({400, 200});
    EXPECT_EQ(UITooltip::Instance()->Target(), headless) << "handed over to the neighbour";
    EXPECT_EQ(ShownTooltipLines().Count(), 1) << "a header without a text is left out";

    Hover({600, 200});
    Step(2);
    EXPECT_FALSE(IsShown()) << "no text, no tooltip";
}

TEST_F(HoverTooltipsTest, EdgesWidenTheHoverAreaAndTheTopEdgeRaisesTheTooltip) {
    const Ref<RectTransform> square = SquareAt({300, 300});
    const Ref<UIMouseTooltip> hover = UIMouseTooltip::Attach(square->GetSceneObject(), "hud_energy", {}, true, false,
                                                             UIMouseTooltipEdges::All(-3), {0, 10});
    // A negative padding widens the area, and All sets the same -3 on each of the four sides.
    EXPECT_EQ(square->GetSceneObject()->GetComponent<Image>()->RaycastPadding(), (Insets{-3, -3, -3, -3}));
    // The 3 units by which the top edge is widened are added to the given offset: 10 + 3 = 13.
    EXPECT_EQ(hover->GetResolvedAppearOffset(), Vector2(0, 13));
    // The square's edge lies at 320, and the mouse goes 4 pixels beyond it. That is 2 interface
    // units, within the 3 added by the padding.
    Hover({300 + 20 + 4, 300});
    EXPECT_TRUE(IsShown()) << "two pixels outside the square lie inside its widened area";
}

TEST_F(HoverTooltipsTest, TakingThePadOrChangingTheLanguageHidesAHoverText) {
    const Ref<RectTransform> square = SquareAt({300, 300});
    UIMouseTooltip::Attach(square->GetSceneObject(), "hud_energy", {}, true);
    Hover({300, 300});
    ASSERT_TRUE(IsShown());
    // The tooltip must be gone as soon as this call returns, with no frame in between.
    GameSettings::OnLanguageChanged();
    EXPECT_FALSE(IsShown());

    // The mouse leaves first, so that coming back counts as a new hover.
    Hover({500, 500});
    Hover({300, 300});
    ASSERT_TRUE(IsShown()) << "the mouse shows it again";
    ConnectPad();
    // The pad is taken into use by a button press, not just by being connected, before the tooltip
    // is expected to go.
    PressButton(PadButton::South);
    Step(2);
    EXPECT_FALSE(IsShown());
}

TEST_F(HoverTooltipsTest, AColliderShowsItsTextWhileThePointerIsOverIt) {
    const Ref<RectTransform> square = SquareAt({300, 300});
    const Ref<Collider2D> collider = square->GetSceneObject()->AddComponent<Collider2D>();
    collider->size = {40, 40};
    ASSERT_TRUE(UIMouseTooltipCollider::Attach(collider, "hud_energy"));
    // A null collider is accepted and gives a null result.
    EXPECT_FALSE(UIMouseTooltipCollider::Attach(nullptr, "hud_energy"));

    Hover({300, 300});
    EXPECT_TRUE(IsShown());
    // The target is the rectangle of the object that carries the collider.
    EXPECT_EQ(UITooltip::Instance()->Target(), square);
    Hover({500, 500});
    Step(2);
    EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace hollowmere
