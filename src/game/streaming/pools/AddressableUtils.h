#pragma once

#include "engine/assets/AssetReference.h"
#include "game/Prelude.h"

namespace hollowmere::AddressableUtils {

// Nothing while the program quits, or for an invalid handle.
void ReleaseHandle(const AssetHandle& handle);
// Releases a valid handle and empties the variable.
void ReleaseAssetReference(AssetHandle& handle);

// Replaces the load in `handle` and waits for it. None for an empty reference, on failure, and during shutdown.
Ref<Object> LoadAssetReferenceSync(const AssetReference& reference, const TypeInfo& type, AssetHandle& handle);

template <class T>
Ref<T> LoadAssetReferenceSync(const AssetReference& reference, AssetHandle& handle) {
    return As<T>(LoadAssetReferenceSync(reference, TypeOf<T>(), handle));
}

}  // namespace hollowmere::AddressableUtils
