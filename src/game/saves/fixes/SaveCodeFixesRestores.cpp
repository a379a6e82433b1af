/*
 * Puts lost parts and objects back into the world data, taking them from authored content, from GD
 * points or from fixed positions. For broken decor, structures without chunks are first collected
 * by scene, then the scene's content parts are visited and matching chunks are cloned into the
 * save. The pending lists shrink with each match, so what is left in them at the end is what could
 * not be restored. The doctor and the survey table are created only after a search finds none, and
 * the grave module's lock is cleared only once its quest is completed.
 */
#include "engine/reflect/Cloner.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/WsoSeparableChunksData.h"
#include "game/world/data/WsoSerializedBoundsData.h"
#include "game/world/data/content/SceneWgoContentPart.h"

// The repairs that put back what an old save lost: the clutter of broken decor, the plague doctor, the study table,
// and the removal lock of the first grave module.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

// Work left for one scene. The structures are the save's own objects, so repairing them repairs
// the save, while the list around them loses an entry with each repair.
struct PendingScene {
    std::string sceneId;
    List<Ref<WsoData>> structures;
};

// A component that exists but holds nothing counts as having no chunks, the same as an absent one.
bool HasSeparableChunks(const Ref<WsoData>& wso) {
    const Ref<WsoSeparableChunksData> chunks = wso ? wso->GetComponentData<WsoSeparableChunksData>() : nullptr;
    return chunks && chunks->HasAny();
}

List<PendingScene> CollectPendingBrokenDecor(const Ref<WorldData>& world) {
    List<PendingScene> pending;
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList) {
        // The id is what leads to the scene's content later, so a scene without one cannot be
        // repaired and is left out.
        if (!scene || scene->id.empty()) continue;
        PendingScene sceneEntry{scene->id, scene->wsoDataList.FindAll(IsBrokenDecorMissingSeparableChunks)};
        if (!sceneEntry.structures.IsEmpty()) pending.Add(std::move(sceneEntry));
    }
    return pending;
}

void RestoreBrokenDecorOfScene(SaveFixContext& ctx, PendingScene& scene, int& restored) {
    // The return value tells the visitor whether to go on. False is returned as soon as nothing is
    // pending, and a part without structures is passed over with true.
    ctx.VisitSceneContentParts(scene.sceneId, IsTownContentPart, [&](const Ref<SceneWgoContentPart>& part) {
        if (scene.structures.IsEmpty()) return false;
        if (!part || part->Wsos().IsEmpty()) return true;
        restored += ApplyBrokenDecorSeparableChunks(part->Wsos(), scene.structures);
        return !scene.structures.IsEmpty();
    });
}

}  // namespace

// The match is case-sensitive and may lie anywhere in the name: "OldContentPart_2" passes,
// "contentpart" does not.
bool IsTownContentPart(std::string_view assetName) {
    return !assetName.empty() && assetName.find("ContentPart") != std::string_view::npos;
}

bool IsBrokenDecorMissingSeparableChunks(const Ref<WsoData>& wso) {
    return wso && wso->id.starts_with(BrokenDecorIdPrefix) && !HasSeparableChunks(wso);
}

// Tries the unique id first and then the kind, but accepts the kind only if exactly one pending
// structure has it. With two of a kind and no unique id match, null is returned, as picking one
// would be a guess. The entries of pending must not be null, which holds for lists filtered by
// IsBrokenDecorMissingSeparableChunks.
Ref<WsoData> FindPendingBrokenDecor(const List<Ref<WsoData>>& pending, const Ref<WsoData>& contentWso) {
    if (!contentWso->UniqueId().IsEmpty()) {
        if (Ref<WsoData> same =
                pending.Find([&](const Ref<WsoData>& wso) { return wso->UniqueId() == contentWso->UniqueId(); }))
            return same;
    }
    if (contentWso->id.empty()) return {};
    const List<Ref<WsoData>> sameKind =
        pending.FindAll([&](const Ref<WsoData>& wso) { return wso->id == contentWso->id; });
    // Counts only what is still pending: when one of two alike has been matched by unique id, the
    // other can then be matched by kind.
    return sameKind.Count() == 1 ? sameKind[0] : Ref<WsoData>();
}

// Without authored bounds the saved ones stay. Otherwise the saved component is removed before the
// new one is added, so that the two do not stand side by side.
void CopySerializedBounds(const Ref<WsoData>& saveWso, const Ref<WsoData>& contentWso) {
    const Ref<WsoSerializedBoundsData> authored = contentWso->GetComponentData<WsoSerializedBoundsData>();
    if (!authored) return;
    if (const Ref<WsoSerializedBoundsData> own = saveWso->GetComponentData<WsoSerializedBoundsData>())
        saveWso->RemoveComponentData(own);
    const Ref<WsoSerializedBoundsData> copy = New<WsoSerializedBoundsData>();
    copy->SetBounds(authored->Bounds());
    saveWso->AddComponentData(copy);
}

// Returns how many structures were repaired and takes them out of pending, so a saved structure
// receives chunks from one authored source only.
int ApplyBrokenDecorSeparableChunks(const List<Ref<WsoData>>& contentWsos, List<Ref<WsoData>>& pending) {
    int restored = 0;
    for (const Ref<WsoData>& authored : contentWsos) {
        if (pending.IsEmpty()) break;
        // Also rejects a null entry, which the steps below rely on when they read the authored
        // structure.
        if (!HasSeparableChunks(authored)) continue;
        const Ref<WsoData> saved = FindPendingBrokenDecor(pending, authored);
        if (!saved) continue;
        // A pending structure may still carry an empty chunk component, and it has to go before
        // the filled one is added.
        if (const Ref<WsoSeparableChunksData> own = saved->GetComponentData<WsoSeparableChunksData>())
            saved->RemoveComponentData(own);
        // Cloned so that the save gets chunk data of its own and later changes to it do not reach
        // the authored content.
        saved->AddComponentData(DeepClone(authored->GetComponentData<WsoSeparableChunksData>()));
        CopySerializedBounds(saved, authored);
        pending.Remove(saved);
        ++restored;
    }
    return restored;
}

void RestoreBrokenDecorSeparableChunks(SaveFixContext& ctx) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    if (!world) return;
    List<PendingScene> pending = CollectPendingBrokenDecor(world);
    if (pending.IsEmpty()) return;
    int restored = 0;
    for (int i = 0; i < pending.Count(); ++i) RestoreBrokenDecorOfScene(ctx, pending[i], restored);
    // Counted after the visits: of 5 pending structures with 3 repaired, 2 are left here, and they
    // are the ones named in the warnings.
    const int missing = pending.Sum([](const PendingScene& scene) { return scene.structures.Count(); });
    ctx.Log(Format("Restored separable clutter on {0} BrokenDecor WSO(s), {1} still missing", restored, missing));
    for (const PendingScene& scene : pending) {
        for (const Ref<WsoData>& wso : scene.structures) {
            ctx.LogWarning(Format("BrokenDecor [{0}] [{1}] in [{2}] has no separable chunks in content", wso->id,
                                  wso->UniqueId(), scene.sceneId));
        }
    }
}

// The outputs are reset first, and the first point with the id settles the result. A point without
// a scene id takes the name of its config; if that is empty too, the result is false and no
// further point is tried.
bool TryFindGdPoint(SaveFixContext& ctx, std::string_view pointId, std::string& worldId, Vector3& position,
                    Direction& direction) {
    worldId.clear();
    position = {};
    direction = Direction::Down;
    for (const Ref<GameSceneConfig>& config : ctx.GameSceneConfigs()) {
        if (!config) continue;
        for (const Ref<GDPointData>& point : config->GdPointsData()) {
            if (!point || point->Id() != pointId) continue;
            worldId = point->GameSceneDataId().empty() ? config->Name() : point->GameSceneDataId();
            position = point->Position();
            direction = point->GetDirection();
            return !worldId.empty();
        }
    }
    return false;
}

void RestoreMissingPlagueDoctor(SaveFixContext& ctx) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    // The doctor is owed only between two quests: the spawn quest must be completed and the payoff
    // quest must not be.
    if (!world || !IsQuestCompleted(ctx, PlagueDoctorSpawnQuestId) ||
        IsQuestCompleted(ctx, PlagueDoctorMeetingPayoffQuestId))
        return;
    // An object with this id, or one that carries it as a custom tag, counts as the doctor and
    // prevents a second one.
    if (world->GetWgoData(PlagueDoctorWgoId) || world->GetWgoDataByCustomTag(PlagueDoctorWgoId)) return;
    std::string worldId;
    Vector3 position;
    Direction direction = Direction::Down;
    if (!TryFindGdPoint(ctx, PlagueDoctorSpotId, worldId, position, direction)) {
        ctx.LogError("Cannot restore [npc_plague_doctor]: GD point [RT_spot] was not found");
        return;
    }
    Ref<WgoData> doctor;
    if (!world->AddWgoData(std::string(PlagueDoctorWgoId), position, worldId, std::string(PlagueDoctorWgoId), doctor) ||
        !doctor) {
        ctx.LogError("Cannot restore [npc_plague_doctor] on scene [" + worldId + "]");
        return;
    }
    // The creation call receives no direction, so the facing stored with the GD point is applied
    // afterwards.
    doctor->direction->SetValue(DirectionExtensions::ConvertToVector2XZ(direction));
    ctx.Log(Format("Restored [{0}] at [{1}] {2}", PlagueDoctorWgoId, worldId, position));
}

bool IsSurveyTable(SaveFixContext&, const Ref<WgoData>& wgo) { return wgo && wgo->id == SurveyWgoId; }

// Uses the world data without a test; RestoreSurveyTable checks it before calling.
bool TryRestoreSurveyTable(SaveFixContext& ctx) {
    Ref<WgoData> table;
    const bool created = ctx.GameSave()->worldData->AddWgoData(std::string(SurveyWgoId), SurveyWgoPosition,
                                                               RuinedTempleSceneId, std::string(), table);
    if (!created || !table) {
        ctx.LogError("Cannot restore [survey_wgo] on scene [RuinedTemple]");
        return false;
    }
    ctx.Log(
        Format("Restored [{0}] on scene [{1}] at position [{2}]", SurveyWgoId, RuinedTempleSceneId, SurveyWgoPosition));
    return true;
}

void RestoreSurveyTable(SaveFixContext& ctx) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    if (!world) return;
    // The search covers the scenes of the whole save, so a table standing outside the ruined
    // temple also stops a new one from being made.
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList) {
        if (scene && scene->wgoDataList.Any([&](const Ref<WgoData>& wgo) { return IsSurveyTable(ctx, wgo); })) return;
    }
    TryRestoreSurveyTable(ctx);
}

void ClearFirstGraveModuleRemovalLockIfQuestCompleted(SaveFixContext& ctx) {
    if (!IsQuestCompleted(ctx, FirstGraveModuleRemovalQuestId)) {
        ctx.Log("Quest [5_intro_zezovivez_put_sign] is not completed, keep grave module removal lock");
        return;
    }
    Ref<WgoData> module;
    Ref<GameSceneData> scene;
    // The id is combined with a position and a radius, so that a module of the same id elsewhere
    // does not lose its lock.
    if (!ctx.TryFindWgoByIdNear(FirstGraveModuleWgoId, FirstGraveModulePosition, SameSpotWgoRadius, module, scene)) {
        ctx.Log(
            Format("No [{0}] within {1} of {2}", FirstGraveModuleWgoId, SameSpotWgoRadius, FirstGraveModulePosition));
        return;
    }
    const int lock = module->GetGameResInt("lock_building_removal");
    // A lock of 1 or more is cleared; 0 or a negative value is only logged and stays as it is.
    if (lock < 1) {
        ctx.Log(Format("[{0}] [{1}] removal lock is already {2}", module->id, module->UniqueId(), lock));
        return;
    }
    module->SetGameRes("lock_building_removal", 0);
    ctx.Log(Format("Cleared [{0}] on [{1}] [{2}] {3} ({4} -> 0)", "lock_building_removal", module->id,
                   module->UniqueId(), module->Position(), lock));
}

}  // namespace hollowmere::SaveCodeFixes_Helper
