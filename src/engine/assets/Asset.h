#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflected.h"

namespace engine {

class TypeInfo;

// Content that is shared instead of copied: whoever loads it, or clones a holder of it, gets the same mutable object.
// In YAML a `Ref` to an asset is an address, or a mapping that describes one in place.
class Asset : public Object {
public:
    // The file's name without its extension, unless the file gives a `name`.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // The path below content/ without the extension. Empty for an asset made in place or at run time.
    const std::string& AssetId() const { return assetId; }

    // What a load that asks for `type` gets: normally the asset itself, or none if it is of another type.
    virtual Ref<Object> ViewAs(const TypeInfo& type);

protected:
    // After the asset was read from its file, and before it is unloaded or destroyed.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    REFLECTED(Asset);
    friend class AssetStore;

    std::string name;
    std::string assetId;
};

// The bytes of a .txt, .json, .csv or .bytes file.
class TextAsset : public Asset {
public:
    std::string text;

private:
    REFLECTED(TextAsset);
};

}  // namespace engine
