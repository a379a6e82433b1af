/*
 * Fills the world's scene records from scene content and takes that content out again. For a new
 * world, `InitFromSceneConfigs` drops the old scenes and copies the objects, structures and zones
 * of the loaded content into fresh records; for a world that already has scenes,
 * `AddMissingConditionalContent` adds just the content of which nothing is present. Both then
 * unload the content instances that need not stay, so copying has to come before release.
 * `UnloadContentData` goes the other way and needs the loaded instance to know what to remove. The
 * lookups at the end lead from a content name or guid to its config and scene.
 */
#include "game/definitions/StartReses.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "game/world/data/zones/WorldZoneBakedData.h"

namespace hollowmere {

namespace {

using Contents = List<Ref<SceneWgoContentData>>;

// Null when the content object carries no such component, so a caller that can meet such content
// has to check.
Ref<SceneWgoContentPart> PartOf(const Ref<SceneWgoContentData>& content) {
    return content->GetComponent<SceneWgoContentPart>();
}

std::string NameOf(const Ref<SceneWgoContentData>& content) { return content->GetSceneObject()->Name(); }

// Stocks the copy made for the scene, not the authored object. An empty string resource is not
// written, so the copy then keeps the one it was created with.
void GiveStartResources(const Ref<WgoData>& wgoData, const StartReses& start) {
    for (const auto& startItem : start.startItems) {
        wgoData->GetInventory()->AddItemToInventory(New<Item>(startItem.id, startItem.count));
    }
    wgoData->SetGameRes(start.startGameRes);
    if (!start.startGameResStr.IsEmpty()) wgoData->GetGameResStr().Set(start.startGameResStr);
}

void AddObjects(const Ref<GameSceneData>& scene, const Ref<SceneWgoContentPart>& part, Vector3 offset) {
    for (const Ref<WgoData>& authored : part->Wgos()) {
        // Empty slots in the authored list and objects without an id are passed over without a
        // message.
        if (!authored || authored->id.empty()) continue;
        const Ref<WgoData> wgoData = authored->CreateDataFromMe(offset, scene->id, true);
        // Stocked before the scene receives it, so the object already holds its start items when
        // it is added.
        if (authored->startReses) GiveStartResources(wgoData, *authored->startReses);
        scene->AddWgoData(wgoData, false);
    }
}

// Unlike objects, structures get no start resources, and an empty id does not keep them out.
void AddStructures(const Ref<GameSceneData>& scene, const Ref<SceneWgoContentPart>& part, Vector3 offset) {
    for (const Ref<WsoData>& authored : part->Wsos()) {
        if (authored) scene->AddWsoData(authored->CreateDataFromMe(offset, scene->id, true));
    }
}

// The highest priority comes last, so that it has the last word on an object in nested zones.
void AddZones(const Ref<GameSceneData>& scene, const Ref<SceneWgoContentPart>& part) {
    // The empty entries have to go before the sort, which reads the priority of each one.
    // Priorities 5, 0 and 2 are then added as 0, 2, 5.
    auto bakedZones = part->WorldZones().FindAll([](const auto& baked) { return baked != nullptr; });
    bakedZones.SortBy([](const auto& baked) { return baked->processingPriority; });
    for (const Ref<WorldZoneBakedData>& baked : bakedZones) {
        scene->AddWorldZoneData(WorldZoneData::CreateFromBaked(baked, scene->id, scene->offset), baked);
    }
}

// Call this once the data has been copied, because the authored lists live in the content
// instances. Content without a part is not unloaded here.
void ReleaseSpentContents(const Ref<GameSceneConfig>& config, const Contents& contents) {
    for (const Ref<SceneWgoContentData>& content : contents) {
        const Ref<SceneWgoContentPart> part = PartOf(content);
        if (part && !WorldData::ShouldKeepContentInstance(part)) {
            config->UnloadSceneDataContentByObject(content->GetSceneObject());
        }
    }
}

}  // namespace

// Starts from nothing: the scenes held before are dropped, not merged with the new ones. A config
// whose content can't be loaded gets no scene record at all.
void WorldData::InitFromSceneConfigs(const SceneConfigs& configs) {
    gameSceneDataList.Clear();
    cache = nullptr;  // it would still know the records of the scenes just dropped
    for (const Ref<GameSceneConfig>& config : configs) {
        Contents contents;
        if (!config->TryLoadSceneDataContent(contents)) continue;
        CreateGameSceneDataFromConfig(AddSceneFor(config), config, contents);
        ReleaseSpentContents(config, contents);
    }
}

// The config's name becomes the id of the scene, and the other methods here look the scene up by
// that name. The scene is registered while still empty; filling it is up to the caller.
Ref<GameSceneData> WorldData::AddSceneFor(const Ref<GameSceneConfig>& config) {
    Ref<GameSceneData> scene = New<GameSceneData>(config->Name(), config->sceneGlobalPosition, Cache());
    AddGameSceneData(scene);
    return scene;
}

// Meant for a scene just made by `AddSceneFor`: fighting levels are added without looking for an
// existing record, which `TryAddFightingLevel` does for scenes that may have one.
void WorldData::CreateGameSceneDataFromConfig(Ref<GameSceneData> sceneData, Ref<GameSceneConfig> gameSceneConfig,
                                              const Contents& sceneWgoContentDatas) {
    for (const Ref<SceneWgoContentData>& content : sceneWgoContentDatas) {
        AddDataToSceneFromContentData(sceneData, content, gameSceneConfig->sceneGlobalPosition);
        if (const Ref<FightingLevel> level = As<FightingLevel>(PartOf(content))) {
            Log::Message("Adding fighting level data: {}", level->id);
            sceneData->fightingLevels.Add(New<FightingLevelData>(level->id));
        }
        Log::Message("Loaded SceneWgoContent: {}", NameOf(content));
    }
}

void WorldData::AddDataToSceneFromContentData(Ref<GameSceneData> sceneData,
                                              Ref<SceneWgoContentData> sceneWgoContentData, Vector3 offset) {
    const Ref<SceneWgoContentPart> part = PartOf(sceneWgoContentData);
    // Content without a part adds nothing to the scene, and the caller carries on with the next
    // content.
    if (!part) {
        Log::Error("Scene content [{}] has no SceneWgoContentPart", NameOf(sceneWgoContentData));
        return;
    }
    // Zones come last, so the objects they may take in are already in the scene.
    AddObjects(sceneData, part, offset);
    AddStructures(sceneData, part, offset);
    AddZones(sceneData, part);
}

void WorldData::AddContentDataFromConfig(Ref<GameSceneData> sceneData, Ref<GameSceneConfig> gameSceneConfig,
                                         Ref<SceneWgoContentData> sceneWgoContentData) {
    AddDataToSceneFromContentData(sceneData, sceneWgoContentData, gameSceneConfig->sceneGlobalPosition);
}

// Can be called again for the same content: a level whose id the scene already knows is not added
// twice.
void WorldData::TryAddFightingLevel(const Ref<GameSceneData>& sceneData, const Ref<SceneWgoContentPart>& contentPart) {
    const Ref<FightingLevel> level = As<FightingLevel>(contentPart);
    if (!level || sceneData->FindFightingLevelData(level->id)) return;
    sceneData->fightingLevels.Add(New<FightingLevelData>(level->id));
}

// A fighting level stays loaded whatever its own `KeepLoaded` says. The part must not be null, so
// callers check that first.
bool WorldData::ShouldKeepContentInstance(const Ref<SceneWgoContentPart>& contentPart) {
    return Is<FightingLevel>(contentPart) || contentPart->KeepLoaded();
}

void WorldData::AddMissingConditionalContent(const SceneConfigs& configs) {
    // The cache has to exist before the loop, since each scene with conditional content is bound
    // to it below.
    TryInitCache();
    for (const Ref<GameSceneConfig>& config : configs) {
        Contents contents;
        if (!config || !config->TryLoadConditionalSceneDataContent(contents)) continue;

        Ref<GameSceneData> scene = GetGameSceneDataById(config->Name());
        // A world saved before this scene had any content has no record of it, so one is made
        // here.
        if (!scene) scene = AddSceneFor(config);
        scene->BindCache(cache);
        // A scene fresh from a save has not ranked its zones yet, and the new objects would join none of them.
        scene->RebuildWorldZonesByProcessingPriorityCache();

        for (const Ref<SceneWgoContentData>& content : contents) {
            const Ref<SceneWgoContentPart> part = PartOf(content);
            // Has to be asked before anything is added, as the content's own objects would make
            // the answer yes. Present content is left as the world has it, so changes made during
            // play are not overwritten.
            if (!part || HasAnyContentObject(part)) continue;
            AddContentDataFromConfig(scene, config, content);
            TryAddFightingLevel(scene, part);
            Log::Message("Added conditional scene content [{}] to [{}]", NameOf(content), scene->id);
        }
        // Also releases the content that was skipped: it was loaded only to compare its ids with
        // the world.
        ReleaseSpentContents(config, contents);
    }
}

// One hit is enough. If a content brought ten objects and nine are gone, the tenth still marks it
// as present; only when no object, structure or zone of it is left does it count as missing. The
// search covers the whole world, not just the scene the content belongs to.
bool WorldData::HasAnyContentObject(const Ref<SceneWgoContentPart>& contentPart) {
    const auto hasObject = [this](const SGuid& id) { return GetWgoData(id) != nullptr; };
    const auto hasStructure = [this](const SGuid& id) { return GetWsoData(id) != nullptr; };
    const auto hasZone = [this](const auto& baked) { return baked && GetWorldZoneDataById(baked->id); };
    return contentPart->WgoUniqueIds().Any(hasObject) || contentPart->WsoUniqueIds().Any(hasStructure) ||
           contentPart->WorldZones().Any(hasZone);
}

void WorldData::UnloadContentData(Ref<GameSceneConfig> config, Ref<GameSceneData> sceneData, std::string contentName) {
    Ref<SceneObject> instance;
    if (!config->TryGetLoadedContent(contentName, instance)) {
        Log::Error("Can't get loaded content data ref: {}", contentName);
        return;
    }
    // The config may report the content as loaded and still hand over no instance. In that case
    // nothing is removed from the scene and the content is not unloaded.
    const Ref<SceneWgoContentData> content = instance ? instance->GetComponent<SceneWgoContentData>() : nullptr;
    if (!content) {
        Log::Message("Can't get content data instance: {}", contentName);
        return;
    }
    // Must come before the unload, because the ids to remove are read from the loaded instance.
    DeInitDataFromConfig(sceneData, content);
    config->TryUnloadSceneDataContent(contentName);
    Log::Message("Unloaded content data: {}", contentName);
}

void WorldData::DeInitDataFromConfig(Ref<GameSceneData> sceneData, Ref<SceneWgoContentData> sceneWgoContentData) {
    const Ref<SceneWgoContentPart> part = PartOf(sceneWgoContentData);

    Log::Message("Removing {} WgoData from scene: {}", part->WgoUniqueIds().Count(), sceneData->id);
    for (const SGuid& id : part->WgoUniqueIds()) {
        // Ids come from the content, so an object that has already left the world during play is
        // simply skipped.
        if (const Ref<WgoData> wgoData = GetWgoData(id)) sceneData->RemoveWgoData(wgoData, true);
    }

    Log::Message("Removing {} WsoData from scene: {}", part->WsoUniqueIds().Count(), sceneData->id);
    for (const SGuid& id : part->WsoUniqueIds()) {
        if (const Ref<WsoData> wsoData = GetWsoData(id)) sceneData->RemoveWsoData(wsoData);
    }

    Log::Message("Removing {} WorldZoneData from scene: {}", part->WorldZones().Count(), sceneData->id);
    for (const Ref<WorldZoneBakedData>& baked : part->WorldZones()) {
        if (baked) sceneData->RemoveWorldZoneData(sceneData->GetWorldZoneDataById(baked->id));
    }
}

// Assets are listed under the content name plus "Data", so "Mill" is looked up as "MillData". An
// empty name finds no config. On false, `config` may still be set: the content is known, but its
// scene has no record in this world.
bool WorldData::TryGetGameSceneDataForContent(const std::string& contentName, Ref<GameSceneData>& sceneData,
                                              Ref<GameSceneConfig>& config) const {
    const auto listsContent = [&](const Ref<GameSceneConfig>& candidate) {
        return candidate->assetNames.Contains(contentName + "Data");
    };
    config = contentName.empty() ? nullptr : MainGame::Instance()->gameSceneConfigs.Find(listsContent);
    sceneData = config ? GetGameSceneDataById(config->Name()) : nullptr;
    return static_cast<bool>(sceneData);
}

bool WorldData::TryGetGameSceneDataForContentGuid(const std::string& assetGuid, Ref<GameSceneData>& sceneData,
                                                  Ref<GameSceneConfig>& config) const {
    return TryGetGameSceneDataForContentGuid(assetGuid, MainGame::Instance()->gameSceneConfigs, sceneData, config);
}

// Several configs may hold the same asset, and one whose scene exists in this world is preferred.
// If A and B both hold it and only B has a scene, B is returned with that scene.
bool WorldData::TryGetGameSceneDataForContentGuid(const std::string& assetGuid, const SceneConfigs& configs,
                                                  Ref<GameSceneData>& sceneData, Ref<GameSceneConfig>& config) const {
    const SceneConfigs holders = configs.FindAll([&](const Ref<GameSceneConfig>& candidate) {
        return candidate && candidate->GetContentDataRefByGuid(assetGuid).IsSet();
    });
    const Ref<GameSceneConfig> withScene =
        holders.Find([this](const auto& holder) { return GetGameSceneDataById(holder->Name()) != nullptr; });

    // Without any such scene the first holder is still handed out, or null if there is none, and
    // the result is false.
    config = withScene ? withScene : holders.FirstOrDefault();
    sceneData = withScene ? GetGameSceneDataById(withScene->Name()) : nullptr;
    return static_cast<bool>(sceneData);
}

}  // namespace hollowmere
