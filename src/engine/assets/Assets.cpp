/*
 * Puts static functions in front of the one AssetStore, which holds the catalog, the loaded assets
 * and the handle counts. Loads for a handle run through StartLoading, RequireOrReport and Require,
 * so a failure raises OnLoadFailed and then goes on as an exception, while Load turns it into an
 * empty result. Verify loads the whole catalog first and then compares the types of files that
 * share a bare name.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetStore.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {

AssetStore& Store() { return AssetStore::Instance(); }

AssetLocation LocationOf(const AssetFile& file) {
    return {Store().GetCatalog().AddressOf(file.Id()), file.Id(), file.Name()};
}

// Looks each address up again with the same type, so that a release finds the files its load
// counted while the catalog stays the same. An address listed twice counts twice both ways, and
// one that finds nothing is skipped.
void CountHandles(const std::vector<std::string>& addresses, const TypeInfo& type, int change) {
    for (const std::string& address : addresses) {
        if (AssetFile* file = Store().Find(address, type)) AssetStore::HandleCount(*file) += change;
    }
}

bool IsLoaded(const std::string& address, const TypeInfo& type) {
    const AssetFile* file = Store().Find(address, type);
    return file && AssetStore::IsLoaded(*file);
}

AssetHandle StartLoading(const std::vector<std::string>& addresses, const TypeInfo& type) {
    // Both lambdas are kept past this call, so they copy the addresses; the type goes in as a
    // pointer and must last as long as they do.
    const auto load = [addresses, type = &type] {
        AssetHandle::Results results;
        for (const std::string& address : addresses) results.push_back(Assets::RequireOrReport(address, *type));
        // Counted only once every address has loaded: a throw in the loop above leaves the counts
        // as they were.
        CountHandles(addresses, *type, +1);
        return results;
    };
    const auto release = [addresses, type = &type](const AssetHandle::Results&) { CountHandles(addresses, *type, -1); };

    const AssetHandle handle = AssetHandle::Start(load, release);
    const auto isReady = [&](const std::string& address) { return IsLoaded(address, type); };
    // True of an empty list too, so a handle with nothing to load is completed here as well.
    if (std::ranges::all_of(addresses, isReady)) handle.WaitForCompletion();
    return handle;
}

// Two files clash when a bare name cannot tell them apart, and neither can the type asked for.
void FindNameClashes(const Catalog::Files& namesakes, List<std::string>& faults) {
    std::map<const TypeInfo*, const AssetFile*> firstOfType;
    for (AssetFile* file : namesakes) {
        // View throws for a faulty file, and Verify has already listed that fault.
        if (!AssetStore::IsLoaded(*file)) continue;
        const auto [first, isNew] = firstOfType.emplace(&TypeOf(*Store().View(*file, TypeOf<Asset>())), file);
        // The map keeps the first file of a type, so of three such files the second and the third
        // are each reported against the first.
        if (!isNew) faults.Add(Format("{0} has the same name as {1}", file->Path(), first->second->Path()));
    }
}

}  // namespace

Event<std::string, std::string> Assets::OnLoadFailed;

const std::string& Assets::ContentFolder() { return Store().Folder(); }

void Assets::SetContentFolder(std::string folder) { Store().SetFolder(std::move(folder)); }

std::string Assets::DescribeContentFolder() { return Store().DescribeFolder(); }

Ref<Object> Assets::Load(std::string_view address, const TypeInfo& type) {
    Ref<Object> asset;
    Guarded([&] { asset = Store().Load(address, type); });
    return asset;
}

Ref<Object> Assets::Require(std::string_view address, const TypeInfo& type) {
    // A faulty file throws its own reason straight through here; only an empty result becomes the
    // exception below.
    if (Ref<Object> asset = Store().Load(address, type)) return asset;
    throw AssetNotFoundException(Format("There is no {0} at the address [{1}]", type.Name(), address));
}

Ref<Object> Assets::RequireOrReport(const std::string& address, const TypeInfo& type) {
    try {
        return Require(address, type);
    } catch (const std::exception& failure) {
        // Guarded, so that a listener that throws cannot take the place of the failure being
        // reported, which is then rethrown with its own type.
        Guarded([&] { OnLoadFailed(address, failure.what()); });
        throw;
    }
}

AssetHandle Assets::LoadAsync(std::string address, const TypeInfo& type) {
    return StartLoading({std::move(address)}, type);
}

AssetHandle Assets::LoadAllAsync(const List<AssetLocation>& locations, const TypeInfo& type) {
    std::vector<std::string> ids;
    for (const AssetLocation& location : locations) ids.push_back(location.id);
    return StartLoading(ids, type);
}

List<AssetLocation> Assets::Locations(std::string_view label, const TypeInfo& type) {
    List<AssetLocation> locations;
    for (const AssetFile* file : Store().GetCatalog().Labelled(label)) {
        if (AssetStore::MayGive(*file, type)) locations.Add(LocationOf(*file));
    }
    return locations;
}

List<AssetLocation> Assets::AllLocations() {
    List<AssetLocation> locations;
    for (const AssetFile& file : Store().GetCatalog().AllFiles()) locations.Add(LocationOf(file));
    return locations;
}

bool Assets::Exists(std::string_view address, const TypeInfo& type) { return Store().Find(address, type) != nullptr; }

std::string Assets::IdOf(std::string_view address) {
    const AssetFile* file = Store().Find(address, TypeOf<Object>());
    return file ? file->Id() : std::string();
}

int Assets::HandleCount(std::string_view address) {
    AssetFile* file = Store().Find(address, TypeOf<Object>());
    return file ? AssetStore::HandleCount(*file) : 0;
}

int Assets::LoadedCount() {
    int loaded = 0;
    for (const AssetFile& file : Store().GetCatalog().AllFiles()) loaded += AssetStore::IsLoaded(file);
    return loaded;
}

void Assets::Unload(const Ref<Asset>& asset) {
    if (asset) AssetStore::Unload(*asset);
}

void Assets::UnloadAll() { Store().UnloadAll(); }

List<std::string> Assets::Verify() {
    List<std::string> faults;
    Catalog& catalog = Store().GetCatalog();
    for (AssetFile& file : catalog.AllFiles()) {
        try {
            Store().View(file, TypeOf<Asset>());
        } catch (const std::exception& failure) {
            faults.Add(Format("{0}: {1}", file.Id(), failure.what()));
        }
    }
    // Must follow the loop above, as clashes are judged between loaded files only.
    for (const Catalog::Files& namesakes : catalog.Namesakes()) FindNameClashes(namesakes, faults);
    return faults;
}

REFLECT(AssetReference) {
    FIELD(address);
    TEXT_FORM(Parse, Address);
    READ_WITH(ReadAddress);
}

bool AssetReference::ReadAddress(const Document& node, ReadContext& context) {
    const std::string& text = node.AsText();
    // Empty text passes without a lookup, so a reference may be left blank.
    if (!text.empty() && !Assets::Exists(text)) node.Fail(Format("there is no asset '{0}'", text));
    *this = AssetReference(text);
    return true;
}

std::string AssetReference::AssetId() const { return Assets::IdOf(address); }

bool AssetReference::operator==(const AssetReference& other) const {
    if (address == other.address) return true;
    const std::string id = AssetId();
    // Two spellings of one file are equal. Unknown addresses give an empty id, so without the
    // first test two different ones would be equal.
    return !id.empty() && id == other.AssetId();
}

}  // namespace engine
