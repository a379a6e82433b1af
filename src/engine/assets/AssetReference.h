#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace engine {

class Document;
class ReadContext;

// A field that names an asset without loading it. In YAML it is an address, which must exist.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : address(std::move(address)) {}

    const std::string& Address() const { return address; }
    // Empty if it names nothing that exists.
    std::string AssetId() const;
    // Whether it names anything.
    bool IsSet() const { return !address.empty(); }

    template <class T>
    Ref<T> Load() const {
        return Assets::Load<T>(address);
    }

    // Keeps the handle until `Release`. While it is valid, asking again gives the same one.
    template <class T>
    AssetHandle LoadAsync() {
        if (!handle.IsValid()) handle = Assets::LoadAsync<T>(address);
        return handle;
    }

    void Release() { handle.Release(); }

    // References are equal when they name the same asset, however they spell it.
    bool operator==(const AssetReference& other) const;

private:
    REFLECTED(AssetReference);

    static AssetReference Parse(std::string_view text) { return AssetReference(std::string(text)); }
    bool ReadAddress(const Document& node, ReadContext& context);

    std::string address;
    AssetHandle handle;
};

}  // namespace engine
