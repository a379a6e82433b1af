/*
 * Checks that a caption widget follows the record it shows, in place, text, plate and visibility,
 * and lets go of a record that was replaced. SetUp builds the widget from the template registered
 * for the record's type; Caption then draws a new record and raises its events by hand. Values
 * written to the record later are followed by a Step before the tests read the widget.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/cinematics/CinematicsTextWidget.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class CinematicsTextWidgetTest : public GamePlayTest {
protected:
    void SetUp() override {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(1);
        const Ref<MireWidgetBase> widgetTemplate =
            MireWidgetTemplateContainer::Instance()->GetTemplateFromDataType<CinematicsTextWidgetData>();
        widget = As<CinematicsTextWidget>(Instantiate(widgetTemplate, GUIElements::Instance()->GetTransform()));
        widget->Init();
    }

    Ref<CinematicsTextWidgetData> Caption(Vector2 position, Vector2 size) {
        const Ref<CinematicsTextWidgetData> record = New<CinematicsTextWidgetData>(position, size);
        // Draw comes before the events, because the widget has to hold the record to hear them.
        widget->Draw(record);
        record->OnTextChanged("The bell has not rung in thirty years.");
        record->OnVisibleChanged(true);
        Step();
        return record;
    }

    Ref<CinematicsTextWidget> widget;
};

TEST_F(CinematicsTextWidgetTest, ACaptionCoversTheScreenRectangleOfItsWorldText) {
    const Ref<CinematicsTextWidgetData> record = Caption({3, 4}, {2, 0.5f});
    // With this pivot the position is the top left corner. Position (3, 4) and size (2, 0.5) thus
    // cover x from 3 to 5 and y from 3.5 to 4, the two corners projected below.
    record->Pivot = {0, 1};
    Step();

    const Vector3 lowerLeft = CameraSystem::WorldToScreenPoint({3, 3.5f, 0});
    const Vector3 upperRight = CameraSystem::WorldToScreenPoint({5, 4, 0});
    // The projected corners are in screen pixels while the widget's size is in scaled interface
    // units, hence the division.
    const float scale = MireUI::ScaleFactor();
    const Vector2 size = As<RectTransform>(widget->GetTransform())->Size();
    EXPECT_FLOAT_EQ(size.x, (upperRight.x - lowerLeft.x) / scale);
    EXPECT_FLOAT_EQ(size.y, (upperRight.y - lowerLeft.y) / scale);
    EXPECT_EQ(widget->GetComponentInChildren<TextLabel>()->Text(), "The bell has not rung in thirty years.");
}

TEST_F(CinematicsTextWidgetTest, APlatedCaptionFadesItsPlateWithTheText) {
    const Ref<CinematicsTextWidgetData> record = Caption({0, 0.6f}, {6, 0.6f});
    // No event is raised for the plate itself; the colour event and the Step below are all the
    // widget gets to show it.
    record->ShowBackground = true;
    record->Color = Color(1, 1, 1, 0.8f);
    record->OnColorChanged(record->Color);
    Step();
    const Ref<SceneObject> plate = widget->GetTransform()->Find("Background")->GetSceneObject();
    EXPECT_TRUE(plate->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(plate->GetComponent<Image>()->GetColor().a, 0.8f);
    Screenshot("cinematic_caption_plated");
}

TEST_F(CinematicsTextWidgetTest, HidingOrReplacingTheRecordStopsItsEvents) {
    const Ref<CinematicsTextWidgetData> first = Caption({0, 0}, {4, 0.5f});
    first->OnVisibleChanged(false);
    EXPECT_FALSE(widget->GetSceneObject()->IsActiveSelf());
    // Switched on again by hand, so that a hide event still heard from the first record would turn
    // it off and be noticed.
    widget->GetSceneObject()->SetActive(true);

    widget->SetData(New<CinematicsTextWidgetData>(Vector2(), Vector2(1, 1)));
    first->OnTextChanged("stale");
    first->OnVisibleChanged(false);
    EXPECT_TRUE(widget->GetSceneObject()->IsActiveSelf());
    EXPECT_NE(widget->GetComponentInChildren<TextLabel>()->Text(), "stale");
}

}  // namespace
}  // namespace hollowmere
