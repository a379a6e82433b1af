/*
 * Resolves content guids to loaded content parts and keeps each success, so that a later request
 * for the same guid needs no second load. The visit of one scene goes through TryGetContentPart
 * for every guid that passes the filter. A lookup leads from the guid to the scene record and
 * config, then to an asset reference, then to the loaded content. Content that had to be loaded
 * here is noted on the way; UnloadLoadedContent gives it back and forgets the cached parts.
 */
#include "engine/scene/SceneObject.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/saves/GameSave.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/content/SceneWgoContentPart.h"

// The authored content parts of the scenes, which the fixes copy missing objects from.

namespace hollowmere {

namespace {

bool AnyConfigHoldsGuid(const List<Ref<GameSceneConfig>>& configs, std::string_view assetGuid,
                        Ref<GameSceneConfig>& holder) {
    for (const Ref<GameSceneConfig>& config : configs) {
        if (config && config->assetGuids.Contains(std::string(assetGuid))) {
            holder = config;
            return true;
        }
    }
    return false;
}

}  // namespace

void SaveFixContext::VisitSceneContentParts(std::string_view sceneId, const AssetNameFilter& includeAssetName,
                                            const ContentPartVisitor& visit) {
    if (sceneId.empty() || !visit || gameSceneConfigs.IsEmpty()) return;
    for (const Ref<GameSceneConfig>& config : gameSceneConfigs) {
        if (!config || config->Name() != sceneId) continue;
        for (int i = 0; i < config->assetGuids.Count(); ++i) {
            // Names belong to guids by index, and the name list may be shorter; a guid past its
            // end reaches the filter with an empty name.
            const std::string assetName = i < config->assetNames.Count() ? config->assetNames[i] : std::string();
            if (includeAssetName && !includeAssetName(assetName)) continue;
            Ref<SceneWgoContentPart> part;
            Ref<GameSceneData> sceneData;
            Ref<GameSceneConfig> partConfig;
            // A part that cannot be had is passed over, while a false from the callback ends the
            // whole visit.
            if (!TryGetContentPart(config->assetGuids[i], part, sceneData, partConfig)) continue;
            if (!visit(part)) return;
        }
    }
}

bool SaveFixContext::TryGetContentPart(const std::string& assetGuid, Ref<SceneWgoContentPart>& part,
                                       Ref<GameSceneData>& sceneData, Ref<GameSceneConfig>& config) {
    // Go by the return value: a failure after the scene lookup leaves sceneData and config filled
    // and only part empty.
    part = {};
    sceneData = {};
    config = {};
    if (assetGuid.empty()) return false;
    if (auto cached = contentByGuid.find(assetGuid); cached != contentByGuid.end()) {
        part = cached->second.part;
        sceneData = cached->second.sceneData;
        config = cached->second.config;
        return part && sceneData && config;
    }

    if (!gameSave || !gameSave->worldData ||
        !gameSave->worldData->TryGetGameSceneDataForContentGuid(assetGuid, gameSceneConfigs, sceneData, config)) {
        // The configs are searched again only to choose the message: a guid no config knows, or a
        // known one whose scene the save lacks.
        Ref<GameSceneConfig> holder;
        if (!AnyConfigHoldsGuid(gameSceneConfigs, assetGuid, holder)) {
            LogError("No GameSceneConfig contains content guid [" + assetGuid + "]");
        } else {
            LogError("GameSceneConfig [" + holder->Name() + "] contains content guid [" + assetGuid +
                     "] but scene is not in the save");
        }
        sceneData = {};
        config = {};
        return false;
    }

    const AssetReference reference = config->GetContentDataRefByGuid(assetGuid);
    if (!reference.IsSet()) {
        LogError("GameSceneConfig [" + config->Name() + "] has no content reference for guid [" + assetGuid + "]");
        return false;
    }
    // Asked before the load, since afterwards content that was already in use could not be told
    // from content brought in here, and UnloadLoadedContent would unload both.
    const bool wasLoaded = config->IsSceneContentDataLoaded(reference);
    Ref<SceneWgoContentData> content;
    if (!config->TryLoadSceneDataContentByRef(reference, content) || !content) {
        LogError("Failed to load content for guid [" + assetGuid + "]");
        return false;
    }
    part = content->GetComponent<SceneWgoContentPart>();
    if (!part) {
        LogError("Loaded content [" + content->GetSceneObject()->Name() + "] has no SceneWgoContentPart");
        return false;
    }
    // Failures are not stored, so asking again for a failed guid repeats the lookup.
    contentByGuid[assetGuid] = LoadedContent{part, sceneData, config};
    if (!wasLoaded) contentLoadedByFixer.Add({config, reference});
    return true;
}

void SaveFixContext::UnloadLoadedContent() {
    for (const auto& [config, reference] : contentLoadedByFixer) {
        if (config && reference.IsSet()) config->TryUnloadSceneDataContent(reference);
    }
    contentLoadedByFixer.Clear();
    contentByGuid.clear();
}

}  // namespace hollowmere
