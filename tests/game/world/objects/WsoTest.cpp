/*
 * Builds structure records by hand, spawns views for them without a template, and checks what the
 * view derives from its record: the preset id, visibility, the answer to a repair, and whether its
 * separable pieces still match. Record looks up a definition, AddStageWithModel gives the record
 * repair data, and SpawnWithoutTemplate announces the error that such a spawn logs. The last test
 * works on the pieces' data alone, without a view.
 */
#include "game/definitions/WSODef.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/world/data/WsoRepairablePartData.h"
#include "game/world/data/WsoSeparableChunksData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/Wso.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

// The ruin names a replacement config and the well does not, which the repair test relies on.
constexpr const char* ROWS = R"(
wsoDefs: [{id: ruin, replacementConfigId: ruin_parts}, {id: well}]
)";

// Both bounds are the same unit box around the position, so a shift can be checked on either of
// them.
Ref<BakedChunkableObjectComponentData> Baked(std::string path, Vector3 position) {
    const Ref<BakedChunkableObjectComponentData> piece = New<BakedChunkableObjectComponentData>();
    piece->pathToObject = std::move(path);
    piece->worldPos = position;
    piece->chunkBounds = BurstableChunkBoundsPair({position, {1, 1, 1}}, {position, {1, 1, 1}});
    return piece;
}

Ref<ConstructorPartChildData> Part(std::string path) {
    const Ref<ConstructorPartChildData> piece = New<ConstructorPartChildData>();
    piece->pathToObject = std::move(path);
    return piece;
}

class WsoTest : public BalanceTest {
protected:
    void SetUp() override { UseBalance(ROWS); }

    // The id must be one of the rows above. Each record gets a new unique id, so two records of
    // the same definition stay distinct.
    static Ref<WsoData> Record(std::string_view wsoId, Vector3 position = {}) {
        return New<WsoData>(GameBalance::Me()->GetData<WSODef>(wsoId), SGuid::NewGuid(), position);
    }

    // Adds a stage holding a single part, whose model is therefore the first one the preset lookup
    // meets.
    static void AddStageWithModel(const Ref<WsoData>& record, std::string modelId) {
        const Ref<WsoStageData> stage = New<WsoStageData>(0);
        stage->AddPartData(New<ConstructorPartStateData>(std::move(modelId), Vector3{}, 1.0f, std::string()));
        record->GetOrCreateRepairablePartData()->AddStage(stage);
    }

    Ref<Wso> SpawnWithoutTemplate(const Ref<WsoData>& record) {
        log.ExpectError("has no template");
        return Wso::Spawn(record, nullptr);
    }
};

TEST_F(WsoTest, ThePresetIsTheFirstModelsNameBeforeItsFirstDash) {
    // "chapel-wall-broken" is cut at the first dash, not the last. Without a dash, or with nothing
    // in front of it, there is no preset.
    const List<std::pair<std::string, std::string>> cases = {
        {"chapel-wall-broken", "chapel"}, {"chapel", ""}, {"-wall", ""}, {"", ""}};
    for (const auto& [modelId, presetId] : cases) {
        SCOPED_TRACE(modelId);
        const Ref<WsoData> record = Record("ruin");
        AddStageWithModel(record, modelId);
        const Ref<Wso> view = SpawnWithoutTemplate(record);
        EXPECT_EQ(view->GetPresetIdFromStages(), presetId);
    }
}

TEST_F(WsoTest, AStructureWithoutATemplateStillBindsAndStaysOffUntilItIsShown) {
    const Ref<WsoData> record = Record("well", {3, 0, 4});
    const Ref<Wso> view = SpawnWithoutTemplate(record);
    EXPECT_EQ(view->Data(), record);
    EXPECT_EQ(view->id, "well");
    EXPECT_EQ(view->GetTransform()->Position(), (Vector3{3, 0, 4}));
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf()) << "far from the camera";
    // Being shown takes both a visible chunk and a record that is not hidden: hiding the record
    // switches the object off although its chunk is still visible.
    view->UpdateChunkVisibility(true);
    EXPECT_TRUE(view->GetSceneObject()->IsActiveSelf());
    record->SetIsHidden(true);
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(WsoTest, RepairNeedsRepairDataAndAConfig) {
    const Ref<Wso> well = SpawnWithoutTemplate(Record("well"));
    well->RepairStage(0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Wso] Cannot repair - no WsoRepairablePartData component on well"));
    // Despite the variable's name this is another well. With a stage added it passes the check for
    // repair data and stops at the next one, the missing config. Both refusals are warnings and
    // throw nothing.
    const Ref<WsoData> ruin = Record("well");
    AddStageWithModel(ruin, "cottage-door");
    SpawnWithoutTemplate(ruin)->RepairStage(0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Wso] Cannot repair - no replacement config found for well"));
}

TEST_F(WsoTest, PiecesFollowAMovedStructureAndMatchTheirRecordBySignature) {
    const Ref<WsoSeparableChunksData> pieces = New<WsoSeparableChunksData>();
    pieces->BeginBake({10, 0, 0});
    pieces->AddBaked(Baked("rocks/moss", {11, 0, 0}));
    pieces->AddBaked(Baked("", {12, 0, 0}));
    pieces->AddConstructorPart(Part("ruin/arch"), {10, 0, 1}, Quaternion::IDENTITY, Vector3::ONE);

    // The offset is added to the world position and to the centre of the bounds, 0 + 5 = 5 on z,
    // while the size stays one.
    const Ref<BakedChunkableObjectComponentData> moved =
        WsoSeparableChunksData::CloneBaked(pieces->BakedChunkableObjects().First(), {0, 0, 5});
    EXPECT_EQ(moved->worldPos, (Vector3{11, 0, 5}));
    EXPECT_EQ(moved->chunkBounds.withShadows.center, (Vector3{11, 0, 5}));
    EXPECT_EQ(moved->chunkBounds.withShadows.size, Vector3::ONE);

    const Ref<WsoData> record = Record("well", {10, 0, 5});
    // The pieces are on the record before the view is spawned, so the view can be compared with
    // them straight away. The record stands 5 further on z than the origin of the bake, and that
    // shift must not count as a difference.
    record->AddComponentData(pieces);
    const Ref<Wso> view = SpawnWithoutTemplate(record);
    EXPECT_TRUE(view->SeparableChunksMatchData(pieces));
    // A clone is a different object with the same content and still matches, so identity plays no
    // part.
    EXPECT_TRUE(view->SeparableChunksMatchData(pieces->Clone()));

    const Ref<WsoSeparableChunksData> fewer = pieces->Clone();
    // Baked again with the moss alone, the clone no longer agrees with what the view holds.
    fewer->BeginBake({10, 0, 0});
    fewer->AddBaked(Baked("rocks/moss", {11, 0, 0}));
    EXPECT_FALSE(view->SeparableChunksMatchData(fewer));

    record->SetIsHidden(true);
    EXPECT_TRUE(view->SeparableChunksMatchData(nullptr)) << "a hidden structure holds no pieces";
}

TEST_F(WsoTest, AConstructorPartIndexMustBeInEveryList) {
    const Ref<WsoSeparableChunksData> pieces = New<WsoSeparableChunksData>();
    pieces->AddConstructorPart(Part("ruin/arch"), {1, 2, 3}, Quaternion::IDENTITY, {2, 2, 2});
    Ref<ConstructorPartChildData> part;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    EXPECT_TRUE(pieces->TryGetConstructorPart(0, part, position, rotation, scale));
    EXPECT_EQ(position, (Vector3{1, 2, 3}));
    EXPECT_EQ(scale, (Vector3{2, 2, 2}));
    // The list has one entry, so 1 is just past its end. A failed call also resets the outputs:
    // the part becomes null and the scale returns from 2 to 1, so nothing of the earlier success
    // is left in them.
    EXPECT_FALSE(pieces->TryGetConstructorPart(1, part, position, rotation, scale));
    EXPECT_EQ(part, nullptr);
    EXPECT_EQ(scale, Vector3::ONE);
    EXPECT_FALSE(pieces->TryGetConstructorPart(-1, part, position, rotation, scale));
}

}  // namespace
}  // namespace hollowmere
