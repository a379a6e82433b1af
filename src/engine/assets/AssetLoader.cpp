/*
 * Finds, parses and loads the files behind assets. Loaders enter a common list as they are
 * constructed, and the store picks one by extension and by what it accepts. For YAML that choice
 * depends on the declared type, so AssetFile parses on demand, keeps the document for the load and
 * remembers the type after the document is dropped. TypedYamlLoader then creates the object,
 * publishes it and fills its fields, laid over those of the assets it extends.
 */
#include "engine/assets/AssetLoader.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/AssetStore.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The few names that files declare as their type, each kept once for the run. Never destroyed, like the files that
// point at them may outlive the statics.
const std::string& KeptTypeName(std::string name) {
    static auto& names = *new std::set<std::string, std::less<>>;
    // Inserting a name that is there already gives the first copy, and set nodes never move, so
    // AssetFile can hold a plain pointer to it.
    return *names.insert(std::move(name)).first;
}

std::vector<const AssetLoader*>& Loaders() {
    // Made on first use, so static loaders in other source files can register in whatever order
    // they are constructed.
    static std::vector<const AssetLoader*> loaders;
    return loaders;
}

// Mappings join and lists are appended; anything else may be given only once.
void JoinDocuments(Document& whole, Document& part) {
    if (part.IsNull()) return;
    if (part.IsList() && (whole.IsList() || whole.IsNull())) {
        for (Document& entry : part) whole.Add(std::move(entry));
    } else if (part.IsMap() && (whole.IsMap() || whole.IsNull())) {
        for (Document& entry : part) {
            // Copied before the entry is moved from, as Append needs both.
            std::string key = entry.Key();
            if (Document* known = whole.Find(key)) {
                // Joining {a: {x: 1}} with {a: {y: 2}} gives {a: {x: 1, y: 2}}, while {a: 1} with
                // {a: 2} ends in the failure below.
                JoinDocuments(*known, entry);
            } else {
                whole.Append(std::move(key), std::move(entry));
            }
        }
    } else {
        part.Fail(Format("this is given already at {0}", whole.Where()));
    }
}

void JoinFolder(Document& whole, const fs::path& folder) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    // A directory is listed in no fixed order. Sorting keeps the order of appended lists the same
    // on each run.
    std::sort(entries.begin(), entries.end());
    for (const fs::directory_entry& entry : entries) {
        // Stands before the folder check, so an underscore leaves out a whole subfolder too.
        if (entry.path().filename().native().starts_with('_')) continue;
        if (entry.is_directory()) {
            // A subfolder joins into the same document; its name adds no key.
            JoinFolder(whole, entry.path());
        } else if (entry.path().extension() == ".yaml") {
            Document part = LoadYamlFile(entry.path());
            // A topic file of a folder asset that holds nothing is one that lost its rows.
            if (part.IsNull()) throw DocumentException(Format("{0}:1: the file is empty", entry.path().string()));
            JoinDocuments(whole, part);
        }
    }
}

// Reads an asset of any reflected class, named by the file's `type`.
class TypedYamlLoader final : public AssetLoader {
public:
    TypedYamlLoader() : AssetLoader({".yaml"}) {}

    bool Accepts(const AssetFile& file) const override { return file.DeclaredType() != nullptr; }
    // TypeIn throws when the type names no class that can be created. AssetStore::MayGive takes
    // such an Exception as a yes, so the fault is reported by the load and the asset does not just
    // seem missing.
    bool Gives(const AssetFile& file, const TypeInfo& type) const override { return TypeIn(file).IsA(type); }

    Ref<Asset> Load(AssetFile& file) const override {
        const Ref<Asset> asset = As<Asset>(TypeIn(file).Create());
        // Must precede the fields: an asset that refers back to this one then finds it in the file
        // instead of loading it again. If reading fails, AssetStore::Read takes it out again.
        file.Publish(asset);
        if (file.Yaml().Contains("extends")) {
            ReadFields(WithBases(file, 0), *asset, {"type", "extends"});
        } else {
            ReadFields(file.Yaml(), *asset, {"type"});
        }
        return asset;
    }

private:
    // A chain of 16 bases loads; a sixteenth base that extends yet another fails. This is what
    // ends a circle.
    static constexpr int MAX_BASES = 16;

    static const TypeInfo& TypeIn(const AssetFile& file) {
        const std::string* declared = file.DeclaredType();
        const TypeInfo* type = declared ? FindType(*declared, TypeOf<Asset>()) : nullptr;
        if (type && type->CanCreate()) return *type;
        const Document& name = file.Yaml()["type"];  // for the place of the fault
        name.Fail(Format("there is no asset class '{0}'", name.AsText()));
    }

    static Document WithBases(const AssetFile& file, int depth) {
        const Document* address = file.Yaml().Find("extends");
        // Returns a copy, so the merging never alters the documents that the files hold.
        if (!address) return file.Yaml();
        // Looked up by this file's own type, so a like-named asset of an unrelated class is not
        // taken for the base.
        const AssetFile* base = AssetFile::Find(address->AsText(), TypeIn(file));
        if (!base) address->Fail(Format("there is no {0} '{1}'", TypeIn(file).Name(), address->AsText()));
        if (depth == MAX_BASES) address->Fail("the assets extend each other in a circle");

        // The furthest base comes first and each extending file is laid over it: if a extends b
        // and b extends c, the order is c, b, a.
        Document merged = WithBases(*base, depth + 1);
        // Otherwise the base's name would replace the one that Publish took from the file.
        merged.Remove("name");
        merged.Merge(file.Yaml());
        return merged;
    }
};

Ref<TextAsset> LoadText(const AssetFile& file) {
    Ref<TextAsset> asset = New<TextAsset>();
    asset->text = file.ReadBytes();
    return asset;
}

const TypedYamlLoader TYPED_YAML_LOADER;
const FileLoader<TextAsset> TEXT_LOADER({".txt", ".json", ".csv", ".bytes"}, LoadText);

}  // namespace

AssetLoader::AssetLoader(std::vector<std::string> extensions) : extensions(std::move(extensions)) {
    Loaders().push_back(this);
}

const std::vector<const AssetLoader*>& AssetLoader::All() { return Loaders(); }

AssetFile::AssetFile(const std::string& folder, std::string id, std::string_view extension, bool isFolderAsset)
    : folder(&folder), id(std::move(id)), extension(extension), isFolderAsset(isFolderAsset) {}

std::string AssetFile::Path() const {
    const std::string_view ending = isFolderAsset ? Catalog::FOLDER_ASSET_FILE_NAME : std::string_view(extension);
    std::string path;
    // The 2 leaves room for both slashes that may be added.
    path.reserve(folder->size() + id.size() + ending.size() + 2);
    path.append(*folder);
    // "/data/content" with the id "sprites/jar" and ".png" becomes
    // "/data/content/sprites/jar.png". A folder that ends in a slash gets no second one.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    path.append(id);
    if (isFolderAsset) path += '/';
    path.append(ending);
    return path;
}

const AssetFile* AssetFile::Find(std::string_view address, const TypeInfo& type) {
    return AssetStore::Instance().Find(address, type);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole id.
std::string AssetFile::Name() const { return id.substr(id.rfind('/') + 1); }

std::string AssetFile::ReadBytes() const {
    const std::string path = Path();
    // Opened at its end, so that tellg gives the size. A file that can't be opened counts as 0
    // bytes here and is caught by the check after the read.
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<size_t>(stream.tellg()) : 0, '\0');
    stream.seekg(0).read(bytes.data(), std::ssize(bytes));
    if (!stream) throw IOException(Format("Can't read [{0}]", path));
    return bytes;
}

const Document& AssetFile::Yaml() const {
    if (!yaml) {
        const fs::path file = Path();
        // Built in a local first: if parsing or joining throws, `yaml` stays null and the next
        // call tries again.
        Document document = LoadYamlFile(file);
        if (isFolderAsset) JoinFolder(document, file.parent_path());
        yaml = std::make_unique<Document>(std::move(document));
        // AssetStore::ForgetHeldDocuments compares this count to learn whether there are new
        // documents to drop.
        ++parseCount;
        NoteDeclaredType(*yaml);
    }
    // The reference holds only until ForgetYaml.
    return *yaml;
}

void AssetFile::NoteDeclaredType(const Document& document) const {
    if (isTypeKnown) return;
    const Document* type = document.Find("type");
    // A type that is no text is kept as an empty one, which names no class, so that the load tells the fault.
    if (type) declaredType = &KeptTypeName(type->IsScalar() ? type->AsText() : std::string());
    // Set even without a `type` key, so that a null answer is remembered and does not parse the
    // file again.
    isTypeKnown = true;
}

const std::string* AssetFile::DeclaredType() const {
    // Called for its side effect of noting the type.
    if (!isTypeKnown) Yaml();
    return declaredType;
}

// Binding also sets the id and, if there is none, the name, so a `name` among the fields read
// later still wins.
void AssetFile::Publish(const Ref<Asset>& unfinished) { AssetStore::Bind(*this, unfinished); }

}  // namespace engine
