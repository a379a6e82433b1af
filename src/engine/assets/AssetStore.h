#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/assets/Catalog.h"
#include "engine/reflect/AssetResolver.h"

namespace engine {

// The state behind `Assets`: the catalog, and which of its files are loaded.
class AssetStore final : public AssetResolver {
public:
    static AssetStore& Instance();

    const std::string& Folder();
    void SetFolder(std::string value);
    // Where the program at `programPath` keeps its content, and only there: the folder that $HOLLOWMERE_CONTENT names,
    // "content" beside the program, or, for a program that lies in its build folder, the content of the source tree
    // it was built from. Empty when none holds a catalog. `whence` says which one it took.
    static std::string FindContentFolder(const std::string& programPath, std::string& whence);
    // "Content: [folder], whence", for the log.
    std::string DescribeFolder();
    Catalog& GetCatalog();

    AssetFile* Find(std::string_view address, const TypeInfo& type);
    // A faulty file may give anything, so that the load that follows tells what is wrong with it.
    static bool MayGive(const AssetFile& file, const TypeInfo& type);
    static bool IsLoaded(const AssetFile& file) { return static_cast<bool>(file.asset); }
    static int& HandleCount(AssetFile& file) { return file.handleCount; }

    // The asset as `type`, or none if it is not one. Throws for a faulty file.
    Ref<Object> View(AssetFile& file, const TypeInfo& type);
    static void Bind(AssetFile& file, const Ref<Asset>& asset);
    static void Unload(Asset& asset);
    void UnloadAll();

    // Lets go of every document still held: those of the bases that were only extended and of the files that were
    // only asked for their type. Called as each frame ends; it waits for a frame without a parse, outside any read, so
    // that loads spread over many frames parse each base once.
    void ForgetHeldDocuments();

    std::string AddressOf(const Object& object) override;
    std::string AddressOfKnownType(const Object& object, const TypeInfo& type) override;
    Ref<Object> Load(std::string_view address, const TypeInfo& type) override;

private:
    std::string folderWhence;
    static const AssetLoader& LoaderOf(const AssetFile& file);
    void Read(AssetFile& file);
    void ForgetDocumentsRead();

    std::optional<std::string> folder;
    std::unique_ptr<Catalog> catalog;
    std::unordered_map<int, std::string> idsOfViews;  // by instance id: template roots and the like
    int readsUnderway = 0;                            // an asset's read may read others
    std::vector<AssetFile*> filesRead;                // since the outermost read began
    std::uint64_t parsesAtFrameEnd = 0;               // the count of parses as the last frame ended
    std::uint64_t parsesForgotten = 0;                // and when the documents last went
};

}  // namespace engine
