#include "engine/assets/AssetStore.h"

#include "engine/assets/ContentProblems.h"
#include "engine/core/Environment.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_regular_file(folder / Catalog::FILE_NAME, error);
}

std::string ThisProgram() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

// A program that is run from its build folder reads the content of the tree that it was built from. A copy of it
// anywhere else is an installation of its own, which keeps its content beside it.
fs::path SourceTreeContentFor(const fs::path& program) {
#if defined(HOLLOWMERE_SOURCE_FOLDER) && defined(HOLLOWMERE_BUILD_FOLDER)
    const fs::path relative = program.lexically_normal().lexically_relative(fs::path(HOLLOWMERE_BUILD_FOLDER));
    const bool inBuildFolder = !relative.empty() && *relative.begin() != "..";
    return inBuildFolder ? fs::path(HOLLOWMERE_SOURCE_FOLDER) / "content" : fs::path();
#else
    (void)program;
    return {};
#endif
}

[[maybe_unused]] const bool RESOLVER_INSTALLED = (SetAssetResolver(&AssetStore::Instance()), true);

}  // namespace

REFLECT(Asset, Object) {
    FIELD(name);
    SHARED_BY_CLONES();
}

REFLECT(TextAsset, Asset) { FIELD(text); }

Ref<Object> Asset::ViewAs(const TypeInfo& type) { return TypeOf(*this).IsA(type) ? this : nullptr; }

AssetStore& AssetStore::Instance() {
    static AssetStore& store = *new AssetStore;  // outlives the statics that hold assets
    return store;
}

const std::string& AssetStore::Folder() {
    if (!folder) folder = FindContentFolder(ThisProgram(), folderWhence);
    return *folder;
}

std::string AssetStore::FindContentFolder(const std::string& programPath, std::string& whence) {
    const std::string configured = Environment::Variable("HOLLOWMERE_CONTENT");
    if (!configured.empty()) {
        if (HoldsContent(configured)) {
            whence = "as HOLLOWMERE_CONTENT says";
            return configured;
        }
        Log::Error("Content: HOLLOWMERE_CONTENT names [{0}], which holds no {1}", configured, Catalog::FILE_NAME);
    }
    const fs::path beside = fs::path(programPath).parent_path() / "content";
    if (HoldsContent(beside)) {
        whence = "beside the program";
        return beside;
    }
    const fs::path sourceTree = SourceTreeContentFor(programPath);
    if (HoldsContent(sourceTree)) {
        whence = "in the source tree the program was built from";
        return sourceTree;
    }
    whence = "none beside the program nor in the tree it was built from";
    return {};
}

std::string AssetStore::DescribeFolder() { return Format("Content: [{0}], {1}", Folder(), folderWhence); }

void AssetStore::SetFolder(std::string value) {
    UnloadAll();
    catalog.reset();
    folder = std::move(value);
    folderWhence = "as given";
}

Catalog& AssetStore::GetCatalog() {
    if (!catalog) catalog = std::make_unique<Catalog>(Folder());
    return *catalog;
}

AssetFile* AssetStore::Find(std::string_view address, const TypeInfo& type) {
    for (AssetFile* file : GetCatalog().Candidates(address)) {
        if (MayGive(*file, type)) return file;
    }
    return nullptr;
}

bool AssetStore::MayGive(const AssetFile& file, const TypeInfo& type) {
    if (&type == &TypeOf<Object>() || &type == &TypeOf<Asset>()) return true;
    try {
        return LoaderOf(file).Gives(file, type);
    } catch (const Exception&) {
        return true;
    }
}

const AssetLoader& AssetStore::LoaderOf(const AssetFile& file) {
    for (const AssetLoader* loader : AssetLoader::All()) {
        if (std::ranges::count(loader->Extensions(), file.Extension()) > 0 && loader->Accepts(file)) return *loader;
    }
    throw NotSupportedException(Format("No loader takes [{0}]", file.Path()));
}

Ref<Object> AssetStore::View(AssetFile& file, const TypeInfo& type) {
    if (!file.asset) Read(file);
    const Ref<Object> view = file.asset->ViewAs(type);
    if (view && view != file.asset) idsOfViews.try_emplace(view->InstanceId(), file.Id());
    return view;
}

// An asset made from a document does not need it again, and a document is bigger than its file. The documents go only
// once the outermost read is over, since a read in progress may still be walking the document of a file that a read
// within it reads; the documents of bases that were only extended stay, as the next file that extends them needs them.
void AssetStore::Read(AssetFile& file) {
    ++readsUnderway;
    const ScopeGuard endRead([this] {
        if (--readsUnderway == 0) ForgetDocumentsRead();
    });
    filesRead.push_back(&file);
    ScopeGuard forgetUnfinished([&] { file.asset = nullptr; });
    Ref<Asset> asset;
    try {
        asset = LoaderOf(file).Load(file);
    } catch (const Exception& error) {
        ContentProblems::Report(error.what());
        throw;
    }
    if (!asset) throw IOException(Format("Can't load [{0}]", file.Path()));
    forgetUnfinished.Dismiss();
    Bind(file, asset);
    Guarded([&] { asset->OnEnable(); });
}

void AssetStore::ForgetDocumentsRead() {
    for (AssetFile* file : filesRead) file->ForgetYaml();
    filesRead.clear();
}

void AssetStore::ForgetHeldDocuments() {
    const std::uint64_t parses = AssetFile::ParseCount();
    const bool isLoading = std::exchange(parsesAtFrameEnd, parses) != parses;
    if (isLoading || readsUnderway > 0 || !catalog || parses == parsesForgotten) return;
    parsesForgotten = parses;
    for (const AssetFile& file : catalog->AllFiles()) file.ForgetYaml();
}

void AssetStore::Bind(AssetFile& file, const Ref<Asset>& asset) {
    file.asset = asset;
    asset->assetId = file.Id();
    if (asset->name.empty()) asset->name = file.Name();
}

void AssetStore::Unload(Asset& asset) {
    if (asset.IsDestroyed()) return;
    Guarded([&] { asset.OnDisable(); });
    asset.MarkDestroyed();
    if (asset.assetId.empty()) return;
    for (AssetFile* file : Instance().GetCatalog().Candidates(asset.assetId)) {
        if (file->asset.Get() == &asset) file->asset = nullptr;
    }
}

void AssetStore::UnloadAll() {
    if (!catalog) return;
    for (AssetFile& file : catalog->AllFiles()) {
        if (file.asset) Unload(*file.asset);
    }
    idsOfViews.clear();
}

// Saves ask this of every object they hold. The object's class answers whether it is an asset far sooner than a
// cast that has to search the whole class tree of each object that is none.
std::string AssetStore::AddressOf(const Object& object) { return AddressOfKnownType(object, TypeOf(object)); }

std::string AssetStore::AddressOfKnownType(const Object& object, const TypeInfo& type) {
    if (type.IsA<Asset>()) {
        const auto& asset = static_cast<const Asset&>(object);
        if (!asset.assetId.empty()) return asset.assetId;
    }
    const auto view = idsOfViews.find(object.InstanceId());
    return view == idsOfViews.end() ? std::string() : view->second;
}

Ref<Object> AssetStore::Load(std::string_view address, const TypeInfo& type) {
    AssetFile* file = Find(address, type);
    return file ? View(*file, type) : nullptr;
}

}  // namespace engine
