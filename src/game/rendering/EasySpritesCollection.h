#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace hollowmere {

// How loud the sprite collection's messages are.
enum class MireLogType { None = 0, Default = 1, Warning = 2, Error = 3 };

struct SpriteAtlasInfo {
    std::string atlasName;
    std::string path;  // where the atlas is loaded from
    List<std::string> spriteNames;
};

struct LoadedSpriteAtlasData {
    bool isProtected = false;
    Ref<SpriteAtlas> atlas;
};

// Every sprite that code asks for by name: which atlas holds it, loading that atlas the first time one of its sprites
// is wanted. A name is unique across atlases; the first atlas that lists it keeps it.
class EasySpritesCollection : public MireSingletonSO<EasySpritesCollection> {
public:
    static constexpr std::string_view COLLECTION_SO_NAME = "SpriteCollection";

    // None when the name is unknown and the fallback too; that is not logged.
    Ref<Sprite> GetSprite(std::string_view spriteName, std::string_view fallbackName = {});
    bool HasSprite(std::string_view spriteName);

    Ref<SpriteAtlas> EnsureSpriteAtlasWithNameLoaded(std::string_view atlasName);
    Ref<SpriteAtlas> EnsureSpriteAtlasWithSpriteLoaded(std::string_view spriteName);
    void UnloadAtlas(std::string_view atlasName);
    void UnloadAtlases(bool includeProtected);
    void ProtectAtlases();
    void UnprotectAtlases();

    // Builds the name index once per run, even when that fails.
    void Initialize();
    // The start-up builds the index early, while the logos show, so that the first sprite asked for is quick.
    void EnsureInitialized();
    // Lists the atlases of the content and their sprites; the content build runs it when the list is empty.
    void ScanAllAtlases();
    static Ref<SpriteAtlas> LoadSpriteAtlasForScan(std::string_view path);
    static void DoLog(const std::string& message, MireLogType type);

    const List<SpriteAtlasInfo>& AtlasInfoList() const { return atlasInfoList; }
    void SetAtlasInfoList(List<SpriteAtlasInfo> atlases);
    bool IsAtlasLoaded(std::string_view atlasName) const { return loadedAtlasesDataDictionary.Contains(atlasName); }

private:
    REFLECTED(EasySpritesCollection);

    const SpriteAtlasInfo* FindAtlasInfo(std::string_view atlasName) const;

    std::string contentSubDirectory = "sprites";
    List<SpriteAtlasInfo> atlasInfoList;
    OrderedMap<std::string, LoadedSpriteAtlasData> loadedAtlasesDataDictionary;
    std::unordered_map<std::string, std::string> hash;  // sprite name to atlas name
    bool isInitialized = false;
};

}  // namespace hollowmere
