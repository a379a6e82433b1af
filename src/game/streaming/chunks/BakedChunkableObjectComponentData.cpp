/*
 * Lends a pooled view to a decoration record while its chunk is shown and hands it back when the
 * chunk is hidden. Two inputs decide this, the chunk's visibility and the enabled state of a
 * parent GD point, and both end in RefreshViewVisibility, which compares the wanted state with the
 * view held. The subscription to the point begins with the first lookup while shown and ends when
 * the record is hidden or the game goes to the main menu. The box used for chunking is settled
 * separately, on the first request for it.
 */
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/streaming/chunks/BakedChunkableObjectComponent.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"
#include "game/streaming/pools/BakedChunkableObjectPool.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(BakedChunkableObjectComponentData, Object) {
    FIELD(pathToObject);
    FIELD(worldPos);
    FIELD(lossyScale);
    FIELD(rotation);
    FIELD(chunkBounds);
    FIELD(gndLocalPos);
    FIELD(parentGdPointId);
}

BurstableBounds BakedChunkableObjectComponentData::GetChunkableData() {
    if (!isMeasured) MeasureFromTemplate();
    return chunkBounds.GetBounds();
}

// The template stands at the origin; the view will stand at the record's place and scale.
void BakedChunkableObjectComponentData::MeasureFromTemplate() {
    // Set before the early returns, so a record with no path or a template that fails to load is
    // not tried again at each request.
    isMeasured = true;
    const bool hasBox =
        chunkBounds.withShadows.size != Vector3::ZERO || chunkBounds.withoutShadows.size != Vector3::ZERO;
    if (hasBox || pathToObject.empty()) return;
    const Ref<SceneObject> viewTemplate = Assets::Load<SceneObject>(pathToObject);
    if (!viewTemplate) return;
    const ChunkBoundsPair measured = ChunkSizeCalculator::CalculateChunkBounds(viewTemplate);
    const Vector3 origin = viewTemplate->GetTransform()->Position();
    const auto place = [&](const Bounds& box) {
        // The offset from the template's origin is scaled before the record's place is added. On
        // one axis, centre 3, origin 1, scale 2 and place 10 give 10 + (3 - 1) * 2 = 14, and a
        // size of 4 becomes 8.
        return BurstableBounds{worldPos + Vector3::Scale(box.center - origin, lossyScale),
                               Vector3::Scale(box.Size(), lossyScale)};
    };
    chunkBounds = {place(measured.withShadows), place(measured.withoutShadows)};
}

void BakedChunkableObjectComponentData::UpdateChunkVisibility(bool visible) {
    if (GameShutdown::IsQuitting()) return;
    isVisible = visible;
    RefreshViewVisibility();
    // Comes after the refresh, which looks up no point while isVisible is false and so cannot
    // subscribe again.
    if (!visible) UnsubscribeFromParentGdPoint();
}

void BakedChunkableObjectComponentData::RefreshViewVisibility() {
    const bool isShown = isVisible && !IsDisabledByParentGdPoint();
    if (!isShown) {
        if (!view) return;
        BakedChunkableObjectPool::Release(pathToObject, view);
        view = nullptr;
        return;
    }
    // A repeated call while shown keeps the view already held instead of taking a second one from
    // the pool.
    if (view) return;
    view = BakedChunkableObjectPool::Get(pathToObject);
    if (!view) return;
    // The record goes in first because ApplyData places the view from it.
    view->SetData(this);
    view->ApplyData();
}

// The point is looked up while the record is shown; a point that is not there yet counts as enabled.
bool BakedChunkableObjectComponentData::IsDisabledByParentGdPoint() {
    if (parentGdPointId.empty()) return false;
    if (!parentGdPointData) {
        const Ref<WorldData> world = MainGame::GetWorldData();
        if (!world || !world->gdPointsData) return false;
        parentGdPointData = world->gdPointsData->GetGDPointDataById(parentGdPointId);
        if (!parentGdPointData) return false;
        // Reached only when no point is held, so each Add is paired with one Remove in
        // UnsubscribeFromParentGdPoint.
        parentGdPointData->OnActiveStateChanged.Add(this, &BakedChunkableObjectComponentData::OnGdPointStateChanged);
        MainGame::OnGoToMainMenu.Add(this, &BakedChunkableObjectComponentData::OnGoToMainMenu);
    }
    return !parentGdPointData->Enabled();
}

void BakedChunkableObjectComponentData::UnsubscribeFromParentGdPoint() {
    if (!parentGdPointData) return;
    parentGdPointData->OnActiveStateChanged.Remove(this, &BakedChunkableObjectComponentData::OnGdPointStateChanged);
    MainGame::OnGoToMainMenu.Remove(this, &BakedChunkableObjectComponentData::OnGoToMainMenu);
    parentGdPointData = nullptr;
}

void BakedChunkableObjectComponentData::OnGdPointStateChanged(bool) { RefreshViewVisibility(); }

void BakedChunkableObjectComponentData::OnGoToMainMenu() { UnsubscribeFromParentGdPoint(); }

}  // namespace hollowmere
