#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/streaming/pools/ViewPoolBase.h"

namespace hollowmere {

class Wgo;
class WgoData;
class WgoPart;

// The part views of world objects, by the key of their template. A key is borrowed while a view holds a part of it.
class WgoPartPool : public MireSingleton<WgoPartPool, ViewPoolBase> {
public:
    static constexpr std::string_view ADDRESSABLE_KEY_PREFIX = "Assets/AddressableAssets/WGOs/";

    // Empty for an empty id.
    static std::string GetAddressableKey(std::string_view partAssetId);
    // The keys of the object's main part and of each additional part.
    static void CollectAddressableKeysForWgoData(const Ref<WgoData>& wgoData, OrderedSet<std::string>& paths);
    static void CountAddressableKeysForWgoData(const Ref<WgoData>& wgoData, OrderedMap<std::string, int>& counts);
    static void AddCount(OrderedMap<std::string, int>& counts, const std::string& key);
    static int TrimPaths(const List<std::string>& paths, ScenePoolTrimPolicy policy);
    static int SweepIdle(float idleSeconds, int maxKeys);

    // Parented under the view and bound to it; none when the template is missing.
    Ref<WgoPart> GetSync(std::string addressableKey, const Ref<Wgo>& wgo);
    Task<Ref<WgoPart>> GetAsync(std::string addressableKey, Weak<Wgo> wgo);
    // The part of the template whose copies a key hands out, if that template is loaded; it is never loaded here.
    Ref<WgoPart> LoadedTemplatePart(const std::string& addressableKey) const;
    // The same, loading the template if it is not loaded yet; none when it cannot be.
    Ref<WgoPart> TemplatePart(const std::string& addressableKey);
    void Release(std::string addressableKey, const Ref<WgoPart>& wgoPart);
    // Copies made by a prewarm were never borrowed.
    void ReturnToPool(std::string addressableKey, const Ref<WgoPart>& wgoPart, bool wasBorrowed);
    // Tops the idle copies of each key up to its count, and keeps them from being trimmed.
    Task<> EnsureIdleCountsAsync(OrderedMap<std::string, int> requiredCounts);

    Task<> InitAsync();
    void Clear();
    void UnloadTemplate(const std::string& key) override;
    int IdleCount(std::string_view key) const override;
    bool HasPool(std::string_view key) const override { return pools.Contains(std::string(key)); }
    int SavePrewarmReserve(std::string_view key) const;

protected:
    Ref<PoolInitialSizesConfig> SizesConfig() const override;
    List<std::string> PoolPaths() const override { return pools.Keys(); }
    int TrimIdleToSize(const std::string& key, int keep) override;
    int IdleCopiesToKeep(const std::string& key, ScenePoolTrimPolicy policy) const override;
    bool IsSweepable(const std::string& key) const override { return !savePrewarmReservedIdle.Contains(key); }

private:
    REFLECTED(WgoPartPool);
    void OnDestroy() override;

    void RememberSavePrewarmReserve(const std::string& key);
    void NoteBorrowed(const std::string& key);
    void NoteReturned(const std::string& key);
    bool HoldsEnoughIdle(const std::string& key) const;
    Ref<WgoPart> InstantiatePart(const Ref<WgoPart>& partTemplate, const Ref<Transform>& parent);
    void AddIdleCopy(const std::string& key, const Ref<WgoPart>& partTemplate);
    Ref<WgoPart> PopIdle(const std::string& key);
    Ref<SceneObject> LoadTemplateSync(const std::string& key);
    Task<Ref<SceneObject>> LoadTemplate(std::string key);
    AssetHandle GetOrStartTemplateLoad(const std::string& key);
    Ref<SceneObject> AcceptLoadedTemplate(const std::string& key, const AssetHandle& handle);
    void BindReused(const std::string& key, const Ref<WgoPart>& part, const Ref<WgoPart>& partTemplate,
                    const Ref<Wgo>& wgo);
    Ref<WgoPart> BindNew(const std::string& key, const Ref<WgoPart>& partTemplate, const Ref<Wgo>& wgo);

    OrderedMap<std::string, List<Ref<WgoPart>>> pools;  // idle parts; the top of each stack is last
    OrderedMap<std::string, int> savePrewarmReservedIdle;
    static inline Weak<WgoPartPool> liveInstance;
};

}  // namespace hollowmere
