#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/streaming/pools/ScenePoolTrimPolicy.h"

namespace hollowmere {

// What the three view pools share: per path the template's load, how many copies are out, and when the path was
// last used. Paths are compared exactly.
class ViewPoolBase : public Behaviour {
public:
    static constexpr int YIELD_EVERY = 10;  // the prewarm lets a frame pass after so many items

    // Prewarm progress, 0 to 1, read by the loading screen.
    float LocalProgress() const { return localProgress; }
    void Report(float value);

    int BorrowedCount(std::string_view path) const;
    bool HasLoadedHandle(std::string_view path) const { return loadedHandles.Contains(std::string(path)); }

protected:
    void NoteUse(const std::string& path);
    void AddBorrowed(const std::string& path);
    // Removes the entry at 1 instead of going to 0.
    void RemoveBorrowed(const std::string& path);
    bool IsBorrowed(const std::string& path) const { return BorrowedCount(path) > 0; }
    void ForgetHandle(const std::string& path);
    void ReleaseAllHandles();
    float Now() const;

    OrderedMap<std::string, AssetHandle> loadedHandles;
    OrderedMap<std::string, int> borrowedCounts;
    OrderedMap<std::string, float> lastUse;  // unscaled seconds
    List<std::string> sweepKeys;

private:
    REFLECTED(ViewPoolBase);
    float localProgress = 0;
};

}  // namespace hollowmere
