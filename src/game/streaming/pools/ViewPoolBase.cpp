/*
 * Keeps the per-path bookkeeping of a view pool and decides which idle copies and templates may
 * go, while the derived pool owns the copies and destroys them through TrimIdleToSize and
 * UnloadTemplate. Borrow counts guard the templates: a path with a copy out keeps its own in a
 * trim as in a sweep. TrimPathsOfPool acts on the paths it is given, SweepIdlePaths on the age
 * noted in lastUse.
 */
#include "game/streaming/pools/ViewPoolBase.h"

#include "engine/reflect/Reflect.h"
#include "game/streaming/pools/AddressableUtils.h"
#include "game/streaming/pools/PoolInitialSizesConfigs.h"

namespace hollowmere {

REFLECT(ViewPoolBase, Behaviour) {}

void ViewPoolBase::Report(float value) { localProgress = Math::Clamp01(value); }

int ViewPoolBase::BorrowedCount(std::string_view path) const {
    return borrowedCounts.GetOrDefault(std::string(path), 0);
}

float ViewPoolBase::Now() { return Time::UnscaledTime(); }

void ViewPoolBase::NoteUse(const std::string& path) { lastUse.Set(path, Now()); }

void ViewPoolBase::AddBorrowed(const std::string& path) { borrowedCounts.Set(path, BorrowedCount(path) + 1); }

void ViewPoolBase::RemoveBorrowed(const std::string& path) {
    const int count = BorrowedCount(path);
    // 2 becomes 1, while 1 and a missing entry both end without an entry, so a count never turns
    // negative.
    if (count < 2) {
        borrowedCounts.Remove(path);
    } else {
        borrowedCounts.Set(path, count - 1);
    }
}

void ViewPoolBase::ForgetHandle(const std::string& path) {
    AssetHandle handle;
    if (!loadedHandles.TryGet(path, handle)) return;
    loadedHandles.Remove(path);
    AddressableUtils::ReleaseHandle(handle);
}

void ViewPoolBase::ReleaseAllHandles() {
    for (const auto& [path, handle] : loadedHandles) AddressableUtils::ReleaseHandle(handle);
    loadedHandles.Clear();
}

int ViewPoolBase::IdleCopiesToKeep(const std::string& path, ScenePoolTrimPolicy policy) const {
    if (policy == ScenePoolTrimPolicy::Aggressive) return 0;
    // Without a size asset no copy is kept under Balanced either.
    const Ref<PoolInitialSizesConfig> config = SizesConfig();
    return config ? config->GetSizeForPath(path) : 0;
}

int ViewPoolBase::TrimPathsOfPool(const List<std::string>& paths, ScenePoolTrimPolicy policy) {
    int destroyed = 0;
    for (const std::string& path : paths) {
        if (path.empty() || !HasPool(path)) continue;
        destroyed += TrimIdleToSize(path, IdleCopiesToKeep(path, policy));
        // Counted after the trim, since an override of IdleCopiesToKeep may hold copies back even
        // under Aggressive, and those still need their template.
        const bool isUnused = IdleCount(path) == 0 && !IsBorrowed(path);
        if (policy == ScenePoolTrimPolicy::Aggressive && isUnused) UnloadTemplate(path);
    }
    return destroyed;
}

int ViewPoolBase::SweepIdlePaths(float idleSeconds, int maxKeys) {
    const float now = Now();
    sweepKeys.Clear();
    // The keys are copied because UnloadTemplate may drop pool entries during the walk.
    sweepKeys.AddRange(PoolPaths());
    int unloaded = 0;
    for (const std::string& path : sweepKeys) {
        if (unloaded >= maxKeys) break;
        float lastUsed = 0;
        if (!lastUse.TryGet(path, lastUsed)) {
            // With idleSeconds at 60, a path first seen at 100 can go at 160 at the earliest.
            // Skipped paths do not count towards maxKeys.
            lastUse.Set(path, now);  // the idle clock starts
            continue;
        }
        if (now - lastUsed < idleSeconds || !IsSweepable(path)) continue;
        if (IsBorrowed(path) || !HasPool(path)) continue;
        TrimIdleToSize(path, 0);
        if (IdleCount(path) > 0) continue;
        UnloadTemplate(path);
        lastUse.Remove(path);
        ++unloaded;
    }
    sweepKeys.Clear();
    return unloaded;
}

void ViewPoolBase::BakeSizesToInitialConfig() {
    const Ref<PoolInitialSizesConfig> config = SizesConfig();
    if (!config) return;
    // Borrowed copies are left out: 3 idle and 2 out write 3.
    for (const std::string& path : PoolPaths()) config->SetSizeForPath(path, IdleCount(path));
}

}  // namespace hollowmere
