#pragma once

#include "engine/assets/AssetHandle.h"

namespace engine {

// What the copies of an `AssetHandle` share. A released operation counts as destroyed.
class AssetOperation final : public Object {
public:
    // Runs the operations that were started before this call.
    static void FinishPending();
    static void DropPending();

private:
    friend class AssetHandle;

    void Finish();
    void RunWork();
    void Release();

    std::function<AssetHandle::Results()> work;  // empty once it has begun
    std::function<void(const AssetHandle::Results&)> undo;
    AssetStatus status = AssetStatus::None;
    AssetHandle::Results results;
    std::string error;
    std::vector<Callback<void(AssetHandle)>> callbacks;
    CompletionSource<> done;
};

}  // namespace engine
