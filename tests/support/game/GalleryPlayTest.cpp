/*
 * Looks at windows and places of the running game at several screen sizes and checks that labels
 * and key tips lie where a player can read them. A test hands its look to `ForEachSize`, which
 * resizes the game and passes on a suffix; the look then calls `LookAt` with a name ending in it.
 * `UseObject` opens a window by way of the world and `CloseAll` shuts what is open, so the two
 * bracket a look.
 */
#include "support/game/GalleryPlayTest.h"

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/LabelFaults.h"

namespace hollowmere {

void GalleryPlayTest::SetUp() {
    // Stored before the base set-up runs, so that anything started there already finds the
    // address.
    Preferences::SetString(BugReporter::TRACKER_ADDRESS_PREFERENCE, "http://127.0.0.1:9");
    Preferences::Save();
    YardPlayTest::SetUp();
}

void GalleryPlayTest::TearDown() {
    BugReportUploader::SetBaseUrl("");
    YardPlayTest::TearDown();
}

// Any value that is not empty turns the pictures on, even "0".
bool GalleryPlayTest::TakesPictures() { return !Application::EnvironmentVariable("HOLLOWMERE_WINDOW_GALLERY").empty(); }

void GalleryPlayTest::LookAt(const std::string& name) {
    RunFor(0.6f);
    // An expectation rather than an assertion, so a look with faulty labels still gets its
    // picture.
    EXPECT_EQ(FaultsOfShownLabels(), std::vector<LabelFault>{}) << name;
    if (TakesPictures()) Screenshot(name);
}

void GalleryPlayTest::ForEachSize(const std::function<void(const std::string&)>& look) {
    // The look runs once per size and must leave the game fit for the next run. The last size
    // stays applied afterwards.
    for (const auto& size : SIZES) {
        ApplyScreenSize(size[0], size[1]);
        const std::string suffix = Format("-{0}x{1}", size[0], size[1]);
        SCOPED_TRACE(suffix);
        look(suffix);
    }
}

bool GalleryPlayTest::PlaceKeeperSouthOf(const std::string& wgoId, float distance) {
    Ref<WgoData> data;
    Ref<GameSceneData> scene;
    // False covers only an unknown id: `PlacePlayer` throws when the object's world is not a
    // loaded scene. South is towards lower z, so a distance of 1.3 from an object at z 5 puts the
    // keeper at z 3.7.
    if (!MainGame::GetWorldData()->TryGetWgoData(wgoId, data, scene)) return false;
    PlacePlayer(data->WorldId(), data->Position() + Vector3(0, 0, -distance), "outdoor");
    return true;
}

bool GalleryPlayTest::UseObject(const std::string& wgoId) {
    if (!PlaceKeeperSouthOf(wgoId, 1.3f)) return false;
    RunFor(0.5f);
    // `ViewOf` picks the view nearest to the keeper, so he is placed beside the object first.
    const Ref<Wgo> view = ViewOf(wgoId);
    if (!view) return false;
    WalkUpTo(view);
    PressKey(KeyCode::E);
    RunFor(0.5f);
    // Whichever window is active counts, so call this with none open.
    return static_cast<bool>(MireWindowsStackController::ActiveWindow());
}

void GalleryPlayTest::CloseAll() {
    // Bounded, so a window that ignores Escape fails the expectation below instead of looping for
    // ever.
    for (int tries = 0; tries < 4 && MireWindowsStackController::ActiveWindow(); ++tries) {
        PressKey(KeyCode::Escape);
        RunFor(0.4f);
    }
    EXPECT_FALSE(MireWindowsStackController::ActiveWindow());
}

void GalleryPlayTest::ExpectTheFootInsideTheFrame(const Ref<MireWindowBase>& window) {
    const Ref<MireButtonTipsStr> foot = window->GetComponentsInChildren<MireButtonTipsStr>().Find(
        [](const Ref<MireButtonTipsStr>& tips) { return tips->GetSceneObject()->IsActiveInHierarchy(); });
    ASSERT_TRUE(foot);
    EXPECT_FALSE(foot->GetComponent<TextLabel>()->Text().empty()) << "the keys are named";
    const Rect frame = RectTransform::Of(window->GetTransform()->Find("Frame")->GetSceneObject())->WorldRect();
    const Rect tips = RectTransform::Of(foot->GetSceneObject())->WorldRect();
    // The overlap equals the tips only when they lie wholly inside: tips from x 90 to 110 in a
    // frame ending at 100 overlap in 90 to 100 and fail.
    EXPECT_EQ(frame.Intersection(tips), tips)
        << "the foot at " << tips.ToString() << ", the frame at " << frame.ToString();
}

void ExpectTheFootUnderTheFrame(const Ref<MireWidgetBase>& window, int screenHeight, const std::string& size) {
    const Ref<Transform> frame = window->GetTransform()->Find("Frame");
    const Ref<Transform> foot = window->GetTransform()->Find("Tips");
    ASSERT_TRUE(frame && foot) << size;
    ASSERT_TRUE(foot->GetSceneObject()->IsActiveInHierarchy()) << size << ": the foot names the keys";
    const Rect frameRect = RectTransform::Of(frame->GetSceneObject())->WorldRect();
    const Rect footRect = RectTransform::Of(foot->GetSceneObject())->WorldRect();
    // Touching passes: tips reaching up to y 40 may meet a frame that starts at 40. Only heights
    // are compared, not the sides.
    EXPECT_LE(footRect.YMax(), frameRect.YMin()) << size << ": the foot over the frame's bottom edge";
    EXPECT_GE(footRect.YMin(), 0) << size;
    EXPECT_LE(frameRect.YMax(), static_cast<float>(screenHeight)) << size;
}

}  // namespace hollowmere
