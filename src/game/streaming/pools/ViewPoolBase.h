#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/streaming/pools/ScenePoolTrimPolicy.h"

namespace hollowmere {

class PoolInitialSizesConfig;

// What the three view pools share: per path the template's load, the idle copies, how many copies are out, and
// when the path was last used. Paths are compared exactly.
class ViewPoolBase : public Behaviour {
public:
    static constexpr int YIELD_EVERY = 10;  // the prewarm lets a frame pass after so many items

    // Prewarm progress, 0 to 1, read by the loading screen.
    float LocalProgress() const { return localProgress; }
    void Report(float value);

    int BorrowedCount(std::string_view path) const;
    bool HasLoadedHandle(std::string_view path) const { return loadedHandles.Contains(std::string(path)); }
    virtual int IdleCount(std::string_view path) const = 0;
    virtual bool HasPool(std::string_view path) const = 0;

    // Idle copies destroyed.
    int TrimPathsOfPool(const List<std::string>& paths, ScenePoolTrimPolicy policy);
    // Paths unloaded.
    int SweepIdlePaths(float idleSeconds, int maxKeys);
    // Writes the idle counts into the initial-size asset, in memory only.
    void BakeSizesToInitialConfig();
    virtual void UnloadTemplate(const std::string& path) = 0;

protected:
    virtual Ref<PoolInitialSizesConfig> SizesConfig() const = 0;
    virtual List<std::string> PoolPaths() const = 0;
    virtual int TrimIdleToSize(const std::string& path, int keep) = 0;
    virtual int IdleCopiesToKeep(const std::string& path, ScenePoolTrimPolicy policy) const;
    virtual bool IsSweepable(const std::string&) const { return true; }

    void NoteUse(const std::string& path);
    void AddBorrowed(const std::string& path);
    // Removes the entry at 1 instead of going to 0.
    void RemoveBorrowed(const std::string& path);
    bool IsBorrowed(const std::string& path) const { return BorrowedCount(path) > 0; }
    void ForgetHandle(const std::string& path);
    void ReleaseAllHandles();
    static float Now();

    OrderedMap<std::string, AssetHandle> loadedHandles;
    OrderedMap<std::string, int> borrowedCounts;
    OrderedMap<std::string, float> lastUse;  // unscaled seconds
    List<std::string> sweepKeys;

private:
    REFLECTED(ViewPoolBase);
    float localProgress = 0;
};

}  // namespace hollowmere
