/*
 * Finds, instantiates and unloads the content parts of a scene. The lists of references, flags,
 * conditions, names and guids run in parallel, so one index means the same part in each of them.
 * Loading by list, name or reference ends in TryLoadSceneWgoContentData, which records each new
 * instance under its asset id. Lookups and unloading work from that record, so a part is
 * instantiated once for as long as its instance lives.
 */
#include "game/gameflow/GameSceneConfig.h"

#include "engine/navigation/GraphModifier.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/GameSceneLinksCollection.h"
#include "game/gameflow/GameShutdown.h"
#include "game/world/data/content/ConditionalLoadContentPart.h"
#include "game/world/data/content/SceneWgoContentPart.h"

namespace hollowmere {

REFLECT(GameSceneConfig, Asset) {
    FIELD(sceneGlobalPosition);
    FIELD(contentDataRefs);
    FIELD(autoLoadFlags);
    FIELD(conditionalLoads);
    FIELD(assetNames);
    FIELD(assetGuids);
    FIELD(gdPointsData);
    FIELD(indoorAreas);
    FIELD(disableUnloadOnTeleport);
}
REFLECT(GameSceneLinksCollection, Behaviour) { FIELD(links); }

void GameSceneLinksCollection::RefreshLinks() {
    for (const Weak<GraphModifier>& link : links) {
        if (link) link->ForceUpdate();
    }
}

List<Ref<GameSceneConfig>> GameSceneConfig::LoadAllConfigs() {
    Log::Message("#shutdown# GameSceneConfig.LoadAllConfigs: WaitForCompletion begin (shutdownRequested:[{0}])",
                 GameShutdown::IsRequested());
    // Once the program is quitting, no blocking load is begun and the caller gets an empty list. A
    // shutdown that is merely requested is logged but does not stop the load.
    if (GameShutdown::IsQuitting()) return {};

    List<Ref<GameSceneConfig>> configs = Assets::LoadAll<GameSceneConfig>(CONFIG_ADDRESSABLES_LABEL);
    Log::Message("#shutdown# GameSceneConfig.LoadAllConfigs: WaitForCompletion done");
    Log::Message("Loaded {0} GameSceneConfigs", configs.Count());
    return configs;
}

std::string GameSceneConfig::GetPathToGameSceneConfig(bool isDev) {
    return isDev ? DEV_GAME_SCENE_CONFIG_PATH : GAME_SCENE_CONFIG_PATH;
}

std::string GameSceneConfig::GetPathToSceneData(bool isDev) {
    return isDev ? DEV_SCENE_DATA_CONTENT_DATA_REF_PATH : SCENE_DATA_CONTENT_DATA_REF_PATH;
}

std::string GameSceneConfig::GetPathToSceneContent(bool isDev) {
    return isDev ? DEV_SCENE_CONTENT_DATA_REF_PATH : SCENE_CONTENT_DATA_REF_PATH;
}

std::string GameSceneConfig::GetPathToSceneWaypoint(bool isDev) {
    return isDev ? DEV_SCENE_WAYPOINT_CONTENT_REF_PATH : SCENE_WAYPOINT_CONTENT_REF_PATH;
}

bool GameSceneConfig::TryLoadSceneDataContent(List<Ref<SceneWgoContentData>>& contents) {
    contents.Clear();
    if (contentDataRefs.IsEmpty()) return false;

    // A new world needs parts that no earlier world has touched.
    UnloadSceneDataContents();
    // Parts whose condition does not hold are left out without an error, so the result can be
    // shorter than contentDataRefs, and false means that not one part was loaded.
    for (int index = 0; index < contentDataRefs.Count(); ++index) LoadInto(contents, index);
    return !contents.IsEmpty();
}

// Covers only parts with a flag that is false. Unlike TryLoadSceneDataContent it unloads nothing
// first, so a part that is already loaded is given again as the same instance. With four
// references and the flags true, false, false, it tries parts 1 and 2; part 3 has no flag and
// counts as loaded automatically.
bool GameSceneConfig::TryLoadConditionalSceneDataContent(List<Ref<SceneWgoContentData>>& contents) {
    contents.Clear();
    for (int index = 0; index < std::min(contentDataRefs.Count(), autoLoadFlags.Count()); ++index) {
        if (!autoLoadFlags[index]) LoadInto(contents, index);
    }
    return !contents.IsEmpty();
}

void GameSceneConfig::LoadInto(List<Ref<SceneWgoContentData>>& contents, int index) {
    Ref<SceneWgoContentData> data;
    if (CanLoadContent(index) && TryLoadSceneWgoContentData(contentDataRefs[index], data)) contents.Add(data);
}

bool GameSceneConfig::TryLoadSceneDataContentByName(std::string_view contentName, Ref<SceneWgoContentData>& data) {
    // Loading by name or by reference does not ask CanLoadContent, so flags and conditions in the
    // config do not hold it back; a new instance can still refuse through its own ShouldLoad.
    return TryLoadSceneWgoContentData(GetContentDataRef(contentName), data);
}

bool GameSceneConfig::TryLoadSceneDataContentByRef(const AssetReference& reference, Ref<SceneWgoContentData>& data) {
    return TryLoadSceneWgoContentData(reference, data);
}

bool GameSceneConfig::CanLoadContent(int index) const {
    // A part without a flag loads like one whose flag is true. A false flag makes the condition
    // decide, and a part that then has no condition is not loaded.
    if (!autoLoadFlags.HasIndex(index) || autoLoadFlags[index]) return true;
    return conditionalLoads.HasIndex(index) && conditionalLoads[index] && conditionalLoads[index]->ShouldLoad();
}

bool GameSceneConfig::TryLoadSceneWgoContentData(const AssetReference& reference, Ref<SceneWgoContentData>& data) {
    data = nullptr;
    if (!reference.IsSet()) return false;

    Ref<SceneObject> instance;
    // An instance that is already there is reused as it is, without asking its ShouldLoad again.
    if (TryGetLoadedContentInstance(reference, instance)) {
        data = instance->GetComponent<SceneWgoContentData>();
        return static_cast<bool>(data);
    }

    instance = Instantiate(As<SceneObject>(Assets::Require(reference.Address(), TypeOf<SceneObject>())));
    // Recorded before the checks below, because TryUnloadSceneDataContent finds the instance only
    // through this record. An instance without SceneWgoContentData stays recorded, so later calls
    // return false without instantiating it again.
    contentDataRefInstances.Set(GetLoadedContentDictionaryKey(reference), instance);
    instance->GetTransform()->SetPosition(Vector3::ZERO);
    instance->SetActive(true);
    if (!instance->GetComponent<SceneWgoContentData>()) return false;

    // The part's own condition sits on the instance, so it can be asked only after the instance
    // exists; a refusal destroys it again.
    if (const auto part = instance->GetComponent<SceneWgoContentPart>(); part && !part->ShouldLoad()) {
        TryUnloadSceneDataContent(reference);
        return false;
    }
    data = instance->GetComponent<SceneWgoContentData>();
    return true;
}

AssetReference GameSceneConfig::GetContentDataRef(std::string_view contentName) const {
    // Names are listed with the suffix: "Church" is looked up as "ChurchData", and if that is at
    // index 1, the reference at index 1 is returned. An unknown name gives an unset reference,
    // which the loader turns down.
    const int index = assetNames.IndexOf(std::string(contentName) + "Data");
    return contentDataRefs.HasIndex(index) ? contentDataRefs[index] : AssetReference();
}

AssetReference GameSceneConfig::GetContentDataRefByGuid(std::string_view assetGuid) const {
    if (assetGuid.empty()) return {};
    int index = contentDataRefs.FindIndex([&](const AssetReference& part) { return part.AssetId() == assetGuid; });
    // The separate list of guids is the fallback when no reference carries the id itself; its
    // index still points into contentDataRefs.
    if (index < 0) index = assetGuids.IndexOf(std::string(assetGuid));
    return contentDataRefs.HasIndex(index) ? contentDataRefs[index] : AssetReference();
}

std::string GameSceneConfig::GetLoadedContentDictionaryKey(const AssetReference& reference) {
    // Keyed by asset, not by reference object, so two references to one asset share an instance.
    return reference.AssetId();
}

bool GameSceneConfig::TryGetLoadedContent(std::string_view contentName, Ref<SceneObject>& instance) const {
    return TryGetLoadedContentInstance(GetContentDataRef(contentName), instance);
}

bool GameSceneConfig::TryGetLoadedContentInstance(const AssetReference& reference, Ref<SceneObject>& instance) const {
    // The record holds instances weakly, so a part destroyed elsewhere counts as not loaded and
    // can be loaded anew.
    instance = contentDataRefInstances.GetOrDefault(GetLoadedContentDictionaryKey(reference));
    return static_cast<bool>(instance);
}

bool GameSceneConfig::IsSceneContentDataLoaded(std::string_view contentName) const {
    return IsSceneContentDataLoaded(GetContentDataRef(contentName));
}

bool GameSceneConfig::IsSceneContentDataLoaded(const AssetReference& reference) const {
    Ref<SceneObject> instance;
    return TryGetLoadedContentInstance(reference, instance);
}

bool GameSceneConfig::TryUnloadSceneDataContent(std::string_view contentName) {
    return TryUnloadSceneDataContent(GetContentDataRef(contentName));
}

bool GameSceneConfig::TryUnloadSceneDataContent(const AssetReference& reference) {
    Ref<SceneObject> instance;
    if (!TryGetLoadedContentInstance(reference, instance)) return false;
    UnloadSceneDataContentByObject(instance);
    return true;
}

void GameSceneConfig::UnloadSceneDataContents() {
    for (const Weak<SceneObject>& instance : contentDataRefInstances.Values()) Destroy(instance);
    contentDataRefInstances.Clear();
}

void GameSceneConfig::UnloadSceneDataContentByObject(const Ref<SceneObject>& contentObject) {
    if (!contentObject) return;
    const auto isThatObject = [&](const std::string&, const Weak<SceneObject>& part) { return part == contentObject; };
    // Only an object found in this config's record is destroyed; one that came from elsewhere is
    // left alone. The entry goes before the object, so the record does not keep pointing at
    // something being destroyed.
    if (contentDataRefInstances.RemoveAll(isThatObject) > 0) Destroy(contentObject);
}

}  // namespace hollowmere
