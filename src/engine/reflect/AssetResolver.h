#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class TypeInfo;

// How reflection reaches the asset store, which lies above it. An object with an address is an asset: clones share
// it, and saves and JSON hold the address in its place.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    // Empty for an object that is no asset.
    virtual std::string AddressOf(const Object& object) = 0;
    // The same, for a caller that has found the object's own class already and need not have it looked up again.
    virtual std::string AddressOfKnownType(const Object& object, const TypeInfo& type) { return AddressOf(object); }
    // None when there is no such asset. The address may come from a save or a peer.
    virtual Ref<Object> Load(std::string_view address, const TypeInfo& type) = 0;
};

// The resolver must outlive its use. Without one, nothing is an asset.
void SetAssetResolver(AssetResolver* resolver);
AssetResolver& GetAssetResolver();

// True for assets and for objects of SHARED_BY_CLONES types: those who hold them neither copy nor amend them.
bool IsShared(const Object& object);

}  // namespace engine
