#include "game/streaming/pools/AddressableUtils.h"

#include "game/gameflow/GameShutdown.h"

namespace hollowmere::AddressableUtils {

void ReleaseHandle(const AssetHandle& handle) {
    // The store goes away with the program; releasing into it while it quits could touch what is already gone.
    if (GameShutdown::IsQuitting() || !handle.IsValid()) return;
    handle.Release();
}

void ReleaseAssetReference(AssetHandle& handle) {
    if (!handle.IsValid()) return;
    ReleaseHandle(handle);
    handle = {};
}

Ref<Object> LoadAssetReferenceSync(const AssetReference& reference, const TypeInfo& type, AssetHandle& handle) {
    if (handle.IsValid()) ReleaseHandle(handle);
    if (!reference.IsSet()) return {};

    handle = Assets::LoadAsync(reference.Address(), type);
    if (GameShutdown::IsRequested()) {
        ReleaseHandle(handle);
        return {};
    }
    handle.WaitForCompletion();
    if (handle.Succeeded()) return handle.Result<Object>();
    Log::Error("Failed to synchronously load asset with GUID '{0}': {1}", reference.Address(), handle.Error());
    ReleaseHandle(handle);
    return {};
}

}  // namespace hollowmere::AddressableUtils
