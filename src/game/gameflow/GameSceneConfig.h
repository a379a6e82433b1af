#pragma once

#include "engine/assets/AssetReference.h"
#include "game/Prelude.h"

namespace engine {
class SceneObject;
}

namespace hollowmere {

class ConditionalLoadContentPart;
class GDPointData;
class IndoorAreaData;
class SceneWgoContentData;

// What the world needs to know of a game scene without loading it. The asset's name is the scene's id.
class GameSceneConfig : public Asset {
public:
    static constexpr const char* GAME_SCENE_CONFIG_PATH = "Assets/AddressableAssets/SceneContents/_GameSceneConfigs";
    static constexpr const char* DEV_GAME_SCENE_CONFIG_PATH =
        "Assets/AddressableAssets/SceneContentsDev/_GameSceneConfigs";
    static constexpr const char* SCENE_CONTENT_DATA_REF_PATH = "Assets/AddressableAssets/SceneContents/WgoContents";
    static constexpr const char* DEV_SCENE_CONTENT_DATA_REF_PATH =
        "Assets/AddressableAssets/SceneContentsDev/WgoContents";
    static constexpr const char* SCENE_DATA_CONTENT_DATA_REF_PATH =
        "Assets/AddressableAssets/SceneContents/WgoContentsData";
    static constexpr const char* DEV_SCENE_DATA_CONTENT_DATA_REF_PATH =
        "Assets/AddressableAssets/SceneContentsDev/WgoContentsData";
    static constexpr const char* SCENE_WAYPOINT_CONTENT_REF_PATH =
        "Assets/AddressableAssets/SceneContents/WaypointContents";
    static constexpr const char* DEV_SCENE_WAYPOINT_CONTENT_REF_PATH =
        "Assets/AddressableAssets/SceneContentsDev/WaypointContents";
    static constexpr const char* FIGHTING_LEVEL_CONTENT_REF_PATH = "Assets/AddressableAssets/Fighting/Levels/Contents";
    static constexpr const char* CONFIG_ADDRESSABLES_LABEL = "GameSceneConfigs";

    Vector3 sceneGlobalPosition;

    // Five parallel lists with one entry for each content part.
    List<AssetReference> contentDataRefs;
    List<bool> autoLoadFlags;                                // a missing entry counts as true
    List<Ref<ConditionalLoadContentPart>> conditionalLoads;  // decides for a part that is not auto-loaded
    List<std::string> assetNames;                            // the part's content name followed by "Data"
    List<std::string> assetGuids;

    List<Ref<GDPointData>> gdPointsData;
    List<Ref<IndoorAreaData>> indoorAreas;
    bool disableUnloadOnTeleport = false;

    static List<Ref<GameSceneConfig>> LoadAllConfigs();
    static std::string GetPathToGameSceneConfig(bool isDev);
    static std::string GetPathToSceneData(bool isDev);
    static std::string GetPathToSceneContent(bool isDev);
    static std::string GetPathToSceneWaypoint(bool isDev);

    const List<Ref<GDPointData>>& GdPointsData() const { return gdPointsData; }
    const List<Ref<IndoorAreaData>>& IndoorAreas() const { return indoorAreas; }

    // Loading blocks, and places the part at the world's origin.
    bool TryLoadSceneDataContent(List<Ref<SceneWgoContentData>>& contents);
    bool TryLoadConditionalSceneDataContent(List<Ref<SceneWgoContentData>>& contents);
    bool TryLoadSceneDataContentByName(std::string_view contentName, Ref<SceneWgoContentData>& data);
    bool TryLoadSceneDataContentByRef(const AssetReference& reference, Ref<SceneWgoContentData>& data);

    // A reference that is not set stands for none.
    AssetReference GetContentDataRef(std::string_view contentName) const;
    AssetReference GetContentDataRefByGuid(std::string_view assetGuid) const;

    bool TryGetLoadedContent(std::string_view contentName, Ref<SceneObject>& instance) const;
    bool TryGetLoadedContentInstance(const AssetReference& reference, Ref<SceneObject>& instance) const;
    bool IsSceneContentDataLoaded(std::string_view contentName) const;
    bool IsSceneContentDataLoaded(const AssetReference& reference) const;

    bool TryUnloadSceneDataContent(std::string_view contentName);
    bool TryUnloadSceneDataContent(const AssetReference& reference);
    void UnloadSceneDataContents();
    void UnloadSceneDataContentByObject(const Ref<SceneObject>& contentObject);

private:
    bool CanLoadContent(int index) const;
    void LoadInto(List<Ref<SceneWgoContentData>>& contents, int index);
    bool TryLoadSceneWgoContentData(const AssetReference& reference, Ref<SceneWgoContentData>& data);
    // The same for every spelling of a part's address.
    static std::string GetLoadedContentDictionaryKey(const AssetReference& reference);

    OrderedMap<std::string, Weak<SceneObject>> contentDataRefInstances;
};

}  // namespace hollowmere
