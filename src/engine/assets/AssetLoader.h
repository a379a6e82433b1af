#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class AssetLoader;

// A file below the content folder, and the asset made from it once that is loaded.
class AssetFile {
public:
    // The folder is shared by all files of a catalog and outlives them, as the extension, one that a loader names or
    // a literal, outlives every file. A folder asset is the folder of its id.
    AssetFile(const std::string& folder, std::string id, std::string_view extension, bool isFolderAsset = false);

    // The file that a load of this address and type would read; null if there is none.
    static const AssetFile* Find(std::string_view address, const TypeInfo& type);

    // Absolute: the folder's path, then the id's; put together when asked, as thousands of files would repeat it.
    std::string Path() const;
    const std::string& Id() const { return id; }  // "sprites/items/jar"
    std::string_view Extension() const { return extension; }
    std::string Name() const;  // "jar"

    std::string ReadBytes() const;
    // Parsed when first asked, and kept until the asset is read. For a folder asset, all its files merged.
    const Document& Yaml() const;
    // The text of the document's `type` key, null when it has none: what tells the loaders of YAML apart. The file is
    // parsed only for the first ask.
    const std::string* DeclaredType() const;
    // The document goes, its `type` stays known; a later Yaml() parses the file again.
    void ForgetYaml() const { yaml.reset(); }
    bool HoldsYaml() const { return yaml != nullptr; }
    // Counts every parse of any file, so that a walk over the files is needed only after one.
    static std::uint64_t ParseCount() { return parseCount; }

    // A loader whose assets may refer to each other in a circle calls this before it reads the fields.
    void Publish(const Ref<Asset>& unfinished);

private:
    friend class AssetStore;

    void NoteDeclaredType(const Document& document) const;

    const std::string* folder;
    std::string id;
    std::string_view extension;
    static inline std::uint64_t parseCount = 0;
    mutable std::unique_ptr<Document> yaml;             // on the heap, as most files hold none for most of a run
    mutable const std::string* declaredType = nullptr;  // kept once for all the files that declare the same
    Ref<Asset> asset;
    int handleCount = 0;
    bool isFolderAsset;
    mutable bool isTypeKnown = false;
};

// Makes assets from files of some extensions. A loader registers itself, so define it as a static object.
// Where several extensions fit a file, the longest wins: ".flow.yaml" comes before ".yaml".
class AssetLoader {
public:
    explicit AssetLoader(std::vector<std::string> extensions);
    virtual ~AssetLoader() = default;

    static const std::vector<const AssetLoader*>& All();
    const std::vector<std::string>& Extensions() const { return extensions; }

    // For loaders that share an extension.
    virtual bool Accepts(const AssetFile& file) const { return true; }
    // Whether the asset could be viewed as this type. It tells the sprite "bed" from the sound "bed" without loading.
    virtual bool Gives(const AssetFile& file, const TypeInfo& type) const = 0;
    // Throws on a faulty file. The store gives the asset its id, and its name if it has none.
    virtual Ref<Asset> Load(AssetFile& file) const = 0;

private:
    std::vector<std::string> extensions;
};

// The usual loader. `Views` are further types that the asset's `ViewAs` answers.
//
//     const FileLoader<Sprite, Texture> SPRITE_LOADER({".png"}, LoadSprite);
template <class T, class... Views>
class FileLoader final : public AssetLoader {
public:
    using Function = Ref<T> (*)(const AssetFile&);

    FileLoader(std::vector<std::string> extensions, Function load) : AssetLoader(std::move(extensions)), load(load) {}

    bool Gives(const AssetFile& file, const TypeInfo& type) const override {
        return (TypeOf<T>().IsA(type) || ... || TypeOf<Views>().IsA(type));
    }
    Ref<Asset> Load(AssetFile& file) const override { return load(file); }

private:
    Function load;
};

}  // namespace engine
