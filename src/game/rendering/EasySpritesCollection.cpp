/*
 * Finds sprites by name without the caller knowing which atlas holds them. The first lookup builds
 * an index from sprite name to atlas name, using the atlas records in the list, or a scan of the
 * sprite atlases when that list is empty. A lookup then goes from sprite name to atlas name, from
 * there to the record's path, and loads the atlas only when it is needed. Loaded atlases stay in a
 * dictionary shared by the lookups until one of the unload methods drops them.
 */
#include "game/rendering/EasySpritesCollection.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"

namespace hollowmere {
namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

// Takes off one suffix at most: "reed(Clone)" becomes "reed", but "reed(Clone)(Clone)" becomes
// "reed(Clone)".
std::string WithoutCloneSuffix(std::string name) {
    if (name.ends_with(CLONE_SUFFIX)) name.resize(name.size() - CLONE_SUFFIX.size());
    return name;
}

}  // namespace

REFLECT_ENUM(MireLogType);

REFLECT(SpriteAtlasInfo) {
    FIELD(atlasName);
    FIELD(path);
    FIELD(spriteNames);
}

// The name index and the loaded atlases are not listed here, as they are built at run time.
REFLECT(EasySpritesCollection, Asset) {
    FIELD(contentSubDirectory);
    FIELD(atlasInfoList);
}

void EasySpritesCollection::DoLog(const std::string& message, MireLogType type) {
    switch (type) {
        case MireLogType::None: break;
        case MireLogType::Default: Log::Message(message); break;
        case MireLogType::Warning: Log::Warning(message); break;
        case MireLogType::Error: Log::Error(message); break;
    }
}

// Drops the index so that the next lookup rebuilds it from the new records. Atlases already loaded
// stay loaded, and an empty list leads to a scan.
void EasySpritesCollection::SetAtlasInfoList(List<SpriteAtlasInfo> atlases) {
    atlasInfoList = std::move(atlases);
    hash.clear();
    isInitialized = false;
}

void EasySpritesCollection::Initialize() {
    // Set even if no atlas turns up, so an empty result does not cause a new scan on every lookup.
    isInitialized = true;
    if (atlasInfoList.IsEmpty()) ScanAllAtlases();
    for (const SpriteAtlasInfo& atlas : atlasInfoList) {
        for (const std::string& name : atlas.spriteNames) {
            // The first atlas in the list to claim a name keeps it. If "reed" is in "marsh" and
            // then in "bog", it stays with "marsh" and the second claim is logged.
            const auto [known, added] = hash.try_emplace(name, atlas.atlasName);
            if (added) continue;
            DoLog(Format("#sprites# Sprite {} from atlas {} has duplicate ({} {}", name, atlas.atlasName, name,
                         known->second),
                  MireLogType::Error);
        }
    }
}

void EasySpritesCollection::EnsureInitialized() {
    if (isInitialized) return;
    DoLog("#sprites# EasySpritesCollection not initialized yet. Initializing...", MireLogType::Default);
    Initialize();
}

// The fallback is tried only when the first name is not in the index, not when its atlas fails to
// load. Unknown names give null without a log entry.
Ref<Sprite> EasySpritesCollection::GetSprite(std::string_view spriteName, std::string_view fallbackName) {
    EnsureInitialized();
    std::string name(spriteName);
    auto found = hash.find(name);
    if (found == hash.end()) {
        if (fallbackName.empty()) return {};
        // The atlas is asked for this name below, so it must change together with the index entry.
        name = fallbackName;
        found = hash.find(name);
        if (found == hash.end()) return {};
    }
    const Ref<SpriteAtlas> atlas = EnsureSpriteAtlasWithNameLoaded(found->second);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// Consults only the index and loads nothing, so true does not promise that the atlas can be
// loaded.
bool EasySpritesCollection::HasSprite(std::string_view spriteName) {
    if (spriteName.empty()) return false;
    EnsureInitialized();
    return hash.contains(std::string(spriteName));
}

// The result points into atlasInfoList, so use it before the list changes.
const SpriteAtlasInfo* EasySpritesCollection::FindAtlasInfo(std::string_view atlasName) const {
    const int index =
        atlasInfoList.FindIndex([&](const SpriteAtlasInfo& atlas) { return atlas.atlasName == atlasName; });
    return index < 0 ? nullptr : &atlasInfoList[index];
}

Ref<SpriteAtlas> EasySpritesCollection::EnsureSpriteAtlasWithNameLoaded(std::string_view atlasName) {
    if (const LoadedSpriteAtlasData* loaded = loadedAtlasesDataDictionary.Find(atlasName)) return loaded->atlas;
    const SpriteAtlasInfo* info = FindAtlasInfo(atlasName);
    if (!info) {
        DoLog(Format("#sprites# Cannot find meta info about atlas with name: {}", atlasName), MireLogType::Error);
        return {};
    }
    const Ref<SpriteAtlas> atlas = LoadSpriteAtlasForScan(info->path);
    if (!atlas) {
        DoLog(Format("#sprites# Cannot load atlas {} from {}", atlasName, info->path), MireLogType::Error);
        return {};
    }
    // Two records may lead to one atlas; the one loaded first is kept.
    if (const LoadedSpriteAtlasData* recorded = loadedAtlasesDataDictionary.Find(atlas->Name())) {
        return recorded->atlas;
    }
    // Keyed by the atlas's own name, which may differ from the name in the record; UnloadAtlas
    // needs this one.
    loadedAtlasesDataDictionary.Add(atlas->Name(), {.isProtected = false, .atlas = atlas});
    return atlas;
}

Ref<SpriteAtlas> EasySpritesCollection::EnsureSpriteAtlasWithSpriteLoaded(std::string_view spriteName) {
    EnsureInitialized();
    const auto found = hash.find(std::string(spriteName));
    if (found == hash.end()) {
        DoLog(Format("#sprites# Cannot find atlas for sprite name: {}", spriteName), MireLogType::Error);
        return {};
    }
    return EnsureSpriteAtlasWithNameLoaded(found->second);
}

// Ignores protection. The index keeps its entries, so a later lookup loads the atlas again.
void EasySpritesCollection::UnloadAtlas(std::string_view atlasName) {
    if (!loadedAtlasesDataDictionary.Remove(atlasName)) {
        DoLog(Format("#sprites# Cannot unload atlas {}: atlas not loaded.", atlasName), MireLogType::Error);
    }
}

void EasySpritesCollection::UnloadAtlases(bool includeProtected) {
    loadedAtlasesDataDictionary.RemoveAll(
        [&](const std::string&, const LoadedSpriteAtlasData& data) { return includeProtected || !data.isProtected; });
}

// Marks only the atlases loaded at this moment; later ones come in unprotected.
void EasySpritesCollection::ProtectAtlases() {
    for (int index = 0; index < loadedAtlasesDataDictionary.Count(); ++index)
        loadedAtlasesDataDictionary.ValueAt(index).isProtected = true;
}

void EasySpritesCollection::UnprotectAtlases() {
    for (int index = 0; index < loadedAtlasesDataDictionary.Count(); ++index)
        loadedAtlasesDataDictionary.ValueAt(index).isProtected = false;
}

// Each folder directly below the sprite folder is one atlas; its address is that folder.
void EasySpritesCollection::ScanAllAtlases() {
    atlasInfoList.Clear();
    DoLog(Format("#sprites# Scanning atlases in {}", contentSubDirectory), MireLogType::Default);
    for (const Ref<SpriteAtlas>& atlas : SpriteAtlas::All()) {
        SpriteAtlasInfo info{.atlasName = atlas->Name(), .path = Format("{}/{}", contentSubDirectory, atlas->Name())};
        for (std::string name : atlas->SpriteNames()) {
            // Stripped before the duplicate check, so "reed" and "reed(Clone)" count as one
            // sprite.
            name = WithoutCloneSuffix(std::move(name));
            if (info.spriteNames.Contains(name)) {
                DoLog(
                    Format("#sprites# Cannot add sprite [{}] to atlasData [{}]: name duplicate.", name, info.atlasName),
                    MireLogType::Error);
                continue;
            }
            info.spriteNames.Add(std::move(name));
        }
        DoLog(Format("#sprites# atlas found: {}, sprites: {}", info.atlasName, info.spriteNames.Count()),
              MireLogType::Default);
        // Moved only after the log line above has read the name and count.
        atlasInfoList.Add(std::move(info));
    }
    DoLog(Format("#sprites# atlases: {}", atlasInfoList.Count()), MireLogType::Default);
}

// Only the last part of the path counts: "sprites/marsh" and "marsh" both give "marsh". An atlas
// without sprites is treated as a failed load and gives null.
Ref<SpriteAtlas> EasySpritesCollection::LoadSpriteAtlasForScan(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const Ref<SpriteAtlas> atlas = New<SpriteAtlas>(folder);
    return atlas->SpriteNames().IsEmpty() ? nullptr : atlas;
}

}  // namespace hollowmere
