/*
 * Loads assets while the caller waits and releases their handles. After a successful load the
 * caller owns the handle and gives it back through ReleaseAssetReference.
 */
#include "game/streaming/ContentUtils.h"

#include "game/gameflow/GameShutdown.h"

namespace hollowmere::ContentUtils {

// Resetting the handle makes a repeated call harmless.
void ReleaseAssetReference(AssetHandle& handle) {
    if (handle.IsValid()) handle.Release();
    handle = {};
}

Ref<Object> LoadAssetReferenceSync(const AssetReference& reference, const TypeInfo& type, AssetHandle& handle) {
    // Whatever the handle held goes first, even if nothing is loaded afterwards.
    ReleaseAssetReference(handle);
    if (!reference.IsSet() || GameShutdown::IsRequested()) return {};

    handle = Assets::LoadAsync(reference.Address(), type).WaitForCompletion();
    if (handle.Succeeded()) return handle.Result<Object>();
    Log::Error("Failed to synchronously load asset with GUID '{0}': {1}", reference.Address(), handle.Error());
    // Comes after the log line, which still reads the error from the handle.
    ReleaseAssetReference(handle);
    return {};
}

}  // namespace hollowmere::ContentUtils
