/*
 * Hands out effect copies from one pool per id and takes them back. A request finds the pool or
 * creates it, which loads the template through a cache shared with callers that want only the
 * template. At game start, InitAsync creates the pools named in the size config and fills them
 * with idle copies; other pools appear on first use and go through the same creation step. Baking
 * writes the present idle counts back to that config.
 */
#include "game/rendering/WorldFXPool.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/GameShutdown.h"
#include "game/rendering/WorldFX.h"
#include "game/streaming/pools/BackgroundLoading.h"

namespace hollowmere {
namespace {

// Effect templates by id, for the whole run.
std::unordered_map<std::string, Ref<SceneObject>>& LoadedTemplates() {
    static std::unordered_map<std::string, Ref<SceneObject>> templates;
    return templates;
}

// A template without the component gets one with default values. It is added to the cached
// template itself, so later calls find it there.
Ref<WorldFX> EffectOf(const Ref<SceneObject>& root) {
    const Ref<WorldFX> effect = root->GetComponent<WorldFX>();
    return effect ? effect : root->AddComponent<WorldFX>();
}

}  // namespace

REFLECT(WorldFXPoolInitialSizeConfig, Asset) {
    FIELD(initialSizeConfigs);
    FIELD(switchInitialSizeConfigs);
}

REFLECT(WorldFXPool, Behaviour) {}

int WorldFXPoolInitialSizeConfig::GetSizeForName(std::string_view fxName) const {
    // A stored 2.9 gives 2, and -3 gives 0.
    const float size = initialSizeConfigs.GetWithoutSystemsCheck(fxName);
    return std::max(0, Math::ToInt(std::trunc(size)));
}

void WorldFXPoolInitialSizeConfig::SetSizeForName(std::string_view fxName, int size) {
    initialSizeConfigs.SetWithoutSystemsCheck(fxName, static_cast<float>(size));
}

void WorldFXPoolInitialSizeConfig::LogSizeForName(std::string_view fxName) const {
    Log::Message("Size for fxName:[{0}] is:[{1}]", fxName, GetSizeForName(fxName));
}

void WorldFXPoolInitialSizeConfig::Clear() { initialSizeConfigs = {}; }

// On failure effectTemplate is left as it was. Failed loads are not cached, so the next call tries
// again.
bool WorldFXPool::TryLoadTemplate(std::string_view fxName, Ref<WorldFX>& effectTemplate) {
    if (fxName.empty()) return false;
    auto& templates = LoadedTemplates();
    const std::string id(fxName);
    if (const auto cached = templates.find(id); cached != templates.end()) {
        // An entry whose object is gone is erased and loaded anew below.
        if (cached->second) {
            effectTemplate = EffectOf(cached->second);
            return true;
        }
        templates.erase(cached);
    }
    // Checked after the cache, so templates already loaded are still served during shutdown and
    // only new loads are refused.
    if (GameShutdown::IsRequested()) return false;
    const Ref<SceneObject> root = Assets::Load<SceneObject>(Format("{}{}", TEMPLATE_FOLDER, fxName));
    if (!root) return false;
    templates[id] = root;
    effectTemplate = EffectOf(root);
    return true;
}

// Pools that exist already stay in poolsDict and keep serving their ids without asking for the
// template again.
void WorldFXPool::ClearTemplateCache() { LoadedTemplates().clear(); }

Ref<Pool> WorldFXPool::GetOrCreatePool(const std::string& fxName) {
    if (const auto known = poolsDict.find(fxName); known != poolsDict.end()) return known->second;
    Ref<WorldFX> effectTemplate;
    if (!TryLoadTemplate(fxName, effectTemplate)) {
        Log::Error(Format("WorldFXPool: the template of effect [{}] was not found", fxName));
        return {};
    }
    // Looked up again after the load, so that a pool made for this id in the meantime is used and
    // not replaced.
    if (const auto known = poolsDict.find(fxName); known != poolsDict.end()) return known->second;
    const Ref<Pool> pool = MirePooler::CreatePoolById(fxName, effectTemplate, 0, Pool::PoolType::ImmediateActivation);
    if (!pool) return {};
    const Ref<WorldFXPoolInitialSizeConfig> sizes = WorldFXPoolInitialSizeConfig::Instance();
    const int initialSize = sizes ? sizes->GetSizeForName(fxName) : 0;
    // Without a config or an entry the size is 0, and the pool starts empty.
    for (int index = 0; index < initialSize; ++index) pool->AddInactiveObjectToPool();
    poolsDict[fxName] = pool;
    return pool;
}

Ref<WorldFX> WorldFXPool::Get(const std::string& fxName) {
    const Ref<Pool> pool = Instance()->GetOrCreatePool(fxName);
    return pool ? pool->GetOrCreateInactiveObject<WorldFX>() : nullptr;
}

// The name must be the id the copy was taken under; an unknown one is logged and the copy is not
// put in any pool.
void WorldFXPool::Release(const std::string& fxName, const Ref<WorldFX>& effect) {
    const auto known = Instance()->poolsDict.find(fxName);
    if (known == Instance()->poolsDict.end()) {
        Log::Error(Format("WorldFXPool: no pool for effect [{}]", fxName));
        return;
    }
    known->second->ReleaseObject(effect);
}

// Copies now in use are not counted, and asking about an unknown id creates no pool.
int WorldFXPool::IdleCount(const std::string& fxName) const {
    const auto known = poolsDict.find(fxName);
    return known == poolsDict.end() ? 0 : known->second->Objects().Count();
}

void WorldFXPool::Report(float value) { localProgress = Math::Clamp01(value); }

Task<> WorldFXPool::InitAsync() {
    GameShutdown::ThrowIfRequested();
    KeepAcrossScenes(GetSceneObject());
    const Ref<WorldFXPoolInitialSizeConfig> sizes = WorldFXPoolInitialSizeConfig::Instance();
    const List<GameResAtom> entries = sizes ? sizes->ActiveInitialSizeConfigs().GetList() : List<GameResAtom>{};
    int index = 0;
    for (const GameResAtom& entry : entries) {
        // Checked for each entry, since shutdown may be requested while the task is suspended.
        GameShutdown::ThrowIfRequested();
        GetOrCreatePool(entry.type);
        // The share of entries before this one: four entries report 0, 0.25, 0.5 and 0.75. The
        // casts avoid integer division.
        Report(static_cast<float>(index) / static_cast<float>(entries.Count()));
        ++index;
        co_await BackgroundLoading::YieldIfNeeded(index, YIELD_EVERY);
    }
}

void WorldFXPool::BakeSizesToInitialConfig() {
    const Ref<WorldFXPoolInitialSizeConfig> sizes = WorldFXPoolInitialSizeConfig::Instance();
    if (!sizes) return;
    // Copies in use at this moment are left out of the recorded size, and config entries for
    // effects without a pool keep their value.
    for (const auto& [fxName, pool] : poolsDict) sizes->SetSizeForName(fxName, pool->Objects().Count());
}

}  // namespace hollowmere
