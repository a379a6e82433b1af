/*
 * Checks how the state of custom components moves between a world object's view and its record.
 * SaveToData asks the view's components for their state through OnSave and stores it as a type
 * name with JSON; RestoreComponents finds the component for each entry and hands the state to
 * OnLoad; ResetComponents calls OnUnload. A failure in one component or entry is logged and leaves
 * the others to go on.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/saves/IWgoCustomComponent.h"
#include "game/saves/WgoCustomComponentData.h"
#include "game/saves/WgoCustomComponentSerializer.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/LogCapture.h"

namespace hollowmere {

// The state that travels: its reflected field name is the key in the JSON, as the hand-written
// entries below rely on.
class WCCD_TestBanner : public Object {
public:
    int raisedTimes = 0;
};

// A component whose state lives in its world object's record.
class TestBanner : public Behaviour, public IWgoCustomComponent<WCCD_TestBanner> {
public:
    int raisedTimes = 0;
    // The two counters are not part of the saved state, so they tell what happened to this very
    // component.
    int loads = 0;
    int unloads = 0;
    bool failOnSave = false;

    Ref<WCCD_TestBanner> OnSave() override {
        if (failOnSave) throw std::runtime_error("torn cloth");
        const Ref<WCCD_TestBanner> data = New<WCCD_TestBanner>();
        data->raisedTimes = raisedTimes;
        return data;
    }
    void OnLoad(Ref<WCCD_TestBanner> data) override {
        raisedTimes = data->raisedTimes;
        ++loads;
    }
    void OnUnload() override { ++unloads; }
};

// Without fields its state is empty, and the save makes no entry for it.
class WCCD_TestLantern : public Object {};

// A component with nothing to keep.
class TestLantern : public Behaviour, public IWgoCustomComponent<WCCD_TestLantern> {
public:
    Ref<WCCD_TestLantern> OnSave() override { return New<WCCD_TestLantern>(); }
    void OnLoad(Ref<WCCD_TestLantern>) override {}
    void OnUnload() override {}
};

REFLECT(WCCD_TestBanner, Object) { FIELD(raisedTimes); }
REFLECT(WCCD_TestLantern, Object) {}
REFLECT(TestBanner, Behaviour) {}
REFLECT(TestLantern, Behaviour) {}

namespace {

using namespace WgoCustomComponentSerializer;

class WgoCustomComponents : public testing::Test {
protected:
    // The banner sits on a child of the view, so a save or restore that looked only at the view's
    // own scene object would miss it.
    Ref<TestBanner> AddBannerOnAChild(bool active = true) {
        const Ref<SceneObject> child = New<SceneObject>("Flag");
        child->GetTransform()->SetParent(wgo->GetTransform());
        child->SetActive(active);
        return child->AddComponent<TestBanner>();
    }

    Ref<Wgo> wgo = New<SceneObject>("View")->AddComponent<Wgo>();
    Ref<WgoData> record = New<WgoData>();
    // Declared after the view and the record, so it is constructed last and takes in only what
    // comes after their making.
    LogCapture log;
};

TEST_F(WgoCustomComponents, AStateTravelsThroughTheRecordToAFreshView) {
    const Ref<TestBanner> banner = AddBannerOnAChild();
    wgo->GetSceneObject()->AddComponent<TestLantern>();
    banner->raisedTimes = 3;
    SaveToData(wgo, record);
    ASSERT_EQ(record->customComponentsData.Count(), 1) << "the lantern's empty state leaves no record";
    EXPECT_EQ(record->customComponentsData.First().typeName, "TestBanner");

    const Ref<Wgo> freshView = New<SceneObject>("Fresh")->AddComponent<Wgo>();
    const Ref<TestBanner> freshBanner = freshView->GetSceneObject()->AddComponent<TestBanner>();
    RestoreComponents(freshView, record);
    // A second restore from the same record works too: the entry is still there, and the state is
    // set again rather than added, so the banner has 3 and not 6.
    RestoreComponents(freshView, record);
    EXPECT_EQ(freshBanner->raisedTimes, 3);
    EXPECT_EQ(freshBanner->loads, 2);
    EXPECT_EQ(log.ProblemCount(), 0) << log.ToString();
}

TEST_F(WgoCustomComponents, AnInactiveComponentIsRestoredAndResetButNotSaved) {
    const Ref<TestBanner> banner = AddBannerOnAChild(false);
    SaveToData(wgo, record);
    EXPECT_TRUE(record->customComponentsData.IsEmpty());

    // The entry is written by hand, because the save above left none for the inactive banner. The
    // 7 outlives ResetComponents, as this banner's OnUnload only counts.
    record->customComponentsData.Add({"TestBanner", R"({"raisedTimes": 7})"});
    RestoreComponents(wgo, record);
    ResetComponents(wgo);
    EXPECT_EQ(banner->raisedTimes, 7);
    EXPECT_EQ(banner->unloads, 1);
}

TEST_F(WgoCustomComponents, BrokenRecordsAreSkippedAndTheOthersStillArrive) {
    const Ref<TestBanner> banner = AddBannerOnAChild();
    // The good entry stands last, so it arrives only if the restore gets past the three before it:
    // an unknown type, a known type that this view lacks, and text that doesn't parse.
    record->customComponentsData = {{"NoSuchComponent", "{}"},
                                    {"TestLantern", "{}"},
                                    {"TestBanner", "not json"},
                                    {"TestBanner", R"({"raisedTimes": 2})"}};
    RestoreComponents(wgo, record);

    EXPECT_EQ(banner->raisedTimes, 2);
    EXPECT_FALSE(log.Contains("NoSuchComponent")) << "a type that is gone is dropped silently";
    EXPECT_TRUE(log.Contains("[WgoCustomComponentSerializer] Component not found: TestLantern, for wgo: "));
    EXPECT_TRUE(log.Contains("[WgoCustomComponentSerializer] Deserialize failed for TestBanner: "));
}

TEST_F(WgoCustomComponents, AFailedSaveIsLoggedAndLeavesTheOthers) {
    AddBannerOnAChild()->failOnSave = true;
    AddBannerOnAChild()->raisedTimes = 5;
    // A save replaces the record's list: this entry is gone afterwards, and the single one left is
    // the second banner's.
    record->customComponentsData.Add({"Stale", "{}"});
    SaveToData(wgo, record);

    ASSERT_EQ(record->customComponentsData.Count(), 1);
    EXPECT_THAT(record->customComponentsData.First().json, testing::HasSubstr("5"));
    EXPECT_TRUE(log.Contains("[WgoCustomComponentSerializer] SaveToData failed for TestBanner: torn cloth"));
}

TEST_F(WgoCustomComponents, AMissingOrDestroyedViewIsLeftAlone) {
    record->customComponentsData.Add({"TestBanner", "{}"});
    SaveToData(nullptr, record);
    RestoreComponents(nullptr, record);
    ResetComponents(nullptr);
    // The entry survives the save, so a null view is turned away before the list is emptied.
    EXPECT_EQ(record->customComponentsData.Count(), 1);
    EXPECT_EQ(log.ProblemCount(), 0);
}

}  // namespace
}  // namespace hollowmere
