/*
 * Checks how points snap to the build grid and how a cell gets its state from the colliders around
 * it. Tests lay out trigger boxes on the zone, area and obstacle layers, call
 * Physics::SyncTransforms so that queries see them, and then ask BuildCellData about a single
 * point or BuildGridData for a whole grid. The last test holds the two against each other.
 */
#include "engine/physics/Collider.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildCellData.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildController.h"
#include "game/building/BuildGridData.h"
#include "game/building/BuildPointerObject.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/VisualConsts.h"
#include "game/world/data/zones/WorldZone.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

using AreaType = BuildingDef::BuildAreaChoosingType;
namespace Layers = MireConsts::Layers;

// Where the grid cells lie and how the cell rule reads the colliders over them.
class BuildGridTest : public BalanceTest {
protected:
    void SetUp() override { UseBalance("buildingDefs: [{id: hut_p}]"); }

    static Ref<SceneObject> Box(int layer, Vector3 center, Vector3 size) {
        const Ref<SceneObject> object = New<SceneObject>("Box");
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(center);
        const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return object;
    }

    static Ref<BuildArea> Area(std::string id, Vector3 center, Vector3 size) {
        const Ref<BuildArea> area = Box(Layers::BUILD_AREA, center, size)->AddComponent<BuildArea>();
        area->id = std::move(id);
        return area;
    }

    static void Zone() { Box(Layers::WORLD_ZONE, {}, {10, 2, 10})->AddComponent<WorldZone>(); }

    static Ref<BuildingDef> Building(AreaType type, std::string customArea = {}) {
        const Ref<BuildingDef> building = New<BuildingDef>();
        building->id = "hut_p";
        building->chooseCustomBuildAreaType = type;
        building->customBuildAreaId = std::move(customArea);
        return building;
    }

    // Names the same zone id that the grids below are formed with, so a lone probe and a grid cell
    // answer the same question.
    static int32_t StateAt(Vector3 point, const Ref<BuildingDef>& building, bool movable = false) {
        return BuildCellData::GetData(point, "yard", building, movable).State();
    }

    // The states are flags that build up: an available cell is also empty, and a busy one is both.
    // A plain 0 is none of them and marks a grid cell that was not classified.
    static constexpr int32_t EMPTY = static_cast<int32_t>(CellState::Empty);
    static constexpr int32_t AVAILABLE = EMPTY | static_cast<int32_t>(CellState::Available);
    static constexpr int32_t BUSY = AVAILABLE | static_cast<int32_t>(CellState::Busy);
};

TEST_F(BuildGridTest, WithoutABuildLayoutAPointerFindsNoPresetModules) {
    EXPECT_TRUE(BuildPointerObject::PreSetModuleBuildViews().IsEmpty());
}

TEST_F(BuildGridTest, GroundHitsSnapToWholePixelsOnZHalvesAwayFromZero) {
    // A pixel on z is 0.0125, so 0.00625 is exactly half of one and goes out to a full pixel on
    // either side of zero; 0.02 is 1.6 pixels and becomes 2.
    EXPECT_FLOAT_EQ(BuildController::SnapGroundHitZ(0.00625f), 0.0125f);
    EXPECT_FLOAT_EQ(BuildController::SnapGroundHitZ(-0.00625f), -0.0125f);
    EXPECT_FLOAT_EQ(BuildController::SnapGroundHitZ(0.02f), 0.025f);
}

TEST_F(BuildGridTest, GridPointsRoundHalvesToTheEvenCell) {
    // In cells of 0.32, 2.5 cells go down to 2, which is 0.64, and 3.5 go up to 4, which is 1.28;
    // rounding halves up would turn the first into 0.96.
    const struct {
        float x;
        Vector2Int step;
        float expected;
    } cases[] = {
        {0.32f * 2.5f, BuildConsts::BUILD_GRID_SIZE, 0.64f},
        {0.32f * 3.5f, BuildConsts::BUILD_GRID_SIZE, 1.28f},
        {0.70f, {32, 24}, 0.64f},
    };
    for (const auto& each : cases) {
        const Vector3 snapped = VisualConsts::GetRoundedPosXZ({each.x, 0, 0}, each.step);
        EXPECT_NEAR(snapped.x, each.expected, 1e-5f) << each.x;
    }
    EXPECT_NEAR(VisualConsts::GetRoundedPosXZ({0, 0, 0.8f}, Vector2Int(32, 24)).z, 0.6f, 1e-5f);
}

TEST_F(BuildGridTest, TheCellRuleReadsZonesAreasAndOccupants) {
    Zone();
    Area("", {-2, 0, 0}, {2, 1, 2});
    Area("slot", {2, 0, 0}, {2, 1, 2});
    // Covers the same ground as slot, so a probe there meets both areas. Strict is not content
    // with one match and gives a busy cell with no obstacle near, while Soft accepts it.
    Area("other", {2, 0, 0}, {2, 1, 2});
    Box(Layers::OBSTACLES, {-2, 0, 0}, {0.5f, 1, 0.5f});
    Physics::SyncTransforms();

    EXPECT_EQ(StateAt({20, 0, 20}, Building(AreaType::None)), EMPTY) << "no collider at all";
    EXPECT_EQ(StateAt({0, 0, -3}, Building(AreaType::None)), EMPTY) << "in the zone but on no area";
    EXPECT_EQ(StateAt({0, 0, -3}, Building(AreaType::FullCoverSoft, "slot")), EMPTY);
    // This point is in a corner of the left area, clear of the obstacle, which spans only -2.25 to
    // -1.75 on x.
    EXPECT_EQ(StateAt({-2.7f, 0, 0.7f}, Building(AreaType::None)), AVAILABLE);
    EXPECT_EQ(StateAt({-2, 0, 0}, Building(AreaType::None)), BUSY | static_cast<int32_t>(CellState::UnremovableWgo));
    EXPECT_EQ(StateAt({2, 0, 0}, Building(AreaType::Strict, "slot")), BUSY) << "one of two areas has another id";
    EXPECT_EQ(StateAt({2, 0, 0}, Building(AreaType::Soft, "slot")), AVAILABLE);
    EXPECT_EQ(StateAt({-2.7f, 0, 0.7f}, Building(AreaType::Soft, "slot")), EMPTY);
}

TEST_F(BuildGridTest, TheGridCoversTheZoneRectangleOnlyAndSelectionsAreHalfOpen) {
    Zone();
    Area("", {}, {10, 1, 10});
    Physics::SyncTransforms();
    const Ref<BuildGridData> grid = New<SceneObject>("Grid")->AddComponent<BuildGridData>();
    // The rectangle is 10 by 10 cells of 0.32 by 0.3. Cell 100 starts at the origin and has its
    // centre at (0.16, 0.15), so the indices inside run from 95 to 104 on both axes.
    grid->FormGridData({}, "yard", Rect(-1.6f, -1.5f, 3.2f, 3), Building(AreaType::None), false, false);

    const auto& cells = grid->GridData();
    ASSERT_EQ(cells.width, BuildGridData::GRID_SIDE);
    EXPECT_EQ(cells.At(100, 100).State(), AVAILABLE);
    EXPECT_EQ(cells.At(95, 95).State(), AVAILABLE);
    EXPECT_EQ(cells.At(94, 100).State(), 0) << "left of the zone rectangle";
    EXPECT_EQ(cells.At(105, 100).State(), 0) << "right of the zone rectangle";
    EXPECT_NEAR(cells.At(100, 100).Coords().x, 0.16f, 1e-5f);
    EXPECT_NEAR(cells.At(100, 100).Coords().z, 0.15f, 1e-5f);

    grid->FormSelectionGridData(Rect(0, 0, 0.16f, 0.3f));
    EXPECT_EQ(grid->SelectionGridData().At(100, 100).state, 0) << "a centre on the upper x edge is left out";
    grid->FormSelectionGridData(Rect(0, 0, 0.17f, 0.3f));
    EXPECT_EQ(grid->SelectionGridData().At(100, 100).state, 1);
}

TEST_F(BuildGridTest, TheFormedGridClassifiesEachCellAsItsOwnProbeDoes) {
    Zone();
    Area("", {-2, 0, 0}, {2, 1, 2});
    Area("slot", {2, 0, 0}, {2, 1, 2});
    // Covers only a part of slot, so some cells meet one area and others two, which the choosing
    // types judge differently.
    Area("other", {2, 0.5f, 0.4f}, {1, 1, 1});
    Box(Layers::OBSTACLES, {-2, 0, 0}, {0.5f, 1, 0.5f});
    Box(Layers::OBSTACLES, {1.7f, 0, -0.6f}, {0.4f, 1, 0.3f});
    Physics::SyncTransforms();
    const Ref<BuildGridData> grid = New<SceneObject>("Grid")->AddComponent<BuildGridData>();
    const Rect zone(-3.2f, -1.5f, 6.4f, 3);

    for (const AreaType type : {AreaType::None, AreaType::Strict, AreaType::Soft, AreaType::FullCoverSoft}) {
        const Ref<BuildingDef> building = Building(type, "slot");
        grid->FormGridData({}, "yard", zone, building, false, false);
        const auto expectEachCellAsAlone = [&](const char* pass) {
            int classified = 0;
            for (const BuildCellData& cell : grid->GridData().cells) {
                if (cell.State() == 0) continue;
                ++classified;
                EXPECT_EQ(cell.State(), StateAt(cell.Coords(), building))
                    << pass << " " << static_cast<int>(type) << " at " << cell.Coords().ToString();
            }
            // The rectangle holds 6.4 / 0.32 = 20 by 3 / 0.3 = 10 cells. Since cells at 0 are
            // skipped above, this count keeps a grid that classified too few of them from passing.
            EXPECT_EQ(classified, 20 * 10) << pass;
        };
        expectEachCellAsAlone("formed");
        grid->UpdateData();
        expectEachCellAsAlone("updated");
    }
}

}  // namespace
}  // namespace hollowmere
