#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {

class AssetOperation;

enum class AssetStatus { None, Succeeded, Failed };

// One load, running or finished. Copies stand for the same load, and all turn invalid when one is released.
class AssetHandle {
public:
    AssetHandle() = default;

    // Starts an operation whose `work` runs in the next frame or when somebody waits for it. It gives the results, or
    // throws to fail. `undo` runs when a handle that succeeded is released.
    using Results = std::vector<Ref<Object>>;
    static AssetHandle Start(std::function<Results()> work, std::function<void(const Results&)> undo = {});

    bool IsValid() const;
    // An invalid handle is done, with the status `None` and no result.
    bool IsDone() const;
    AssetStatus Status() const;
    bool Succeeded() const { return Status() == AssetStatus::Succeeded; }
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    // Why it failed.
    std::string Error() const;

    template <class T>
    Ref<T> Result() const {
        return AllResults().empty() ? Ref<T>() : As<T>(AllResults().front());
    }

    // Of a load by label or of several addresses.
    template <class T>
    List<Ref<T>> ResultList() const {
        List<Ref<T>> list;
        for (const Ref<Object>& result : AllResults()) list.Add(As<T>(result));
        return list;
    }

    // Finishes the load inside this call.
    const AssetHandle& WaitForCompletion() const;
    // Ends when the load is done or released, without throwing: look at the status.
    Task<> WhenDone() const;
    // Called at once if the load is done, and never if it is released first.
    void OnCompleted(Callback<void(AssetHandle)> callback) const;

    // Gives up the load, finished or not. What was taken from it stays usable, except for an instance or a scene,
    // which is destroyed. Harmless on an invalid handle.
    void Release() const;

    bool operator==(const AssetHandle&) const = default;

private:
    friend class AssetOperation;

    const Results& AllResults() const;

    Ref<AssetOperation> operation;
};

}  // namespace engine
