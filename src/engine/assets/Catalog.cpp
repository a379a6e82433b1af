/*
 * Walks a content folder once, on construction, and builds two sorted indexes of its files, by id
 * and by bare name, which the later lookups search. Rules are read before the entries they govern,
 * and the indexes are built last, since they point into the finished files. A lookup turns an
 * address into a list of possible ids, in order of preference, and gathers the files under each;
 * several files may share an id, as it leaves out the extension.
 */
#include "engine/assets/Catalog.h"

#include <numeric>
#include <tuple>

#include "engine/reflect/Yaml.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The leading underscore also makes Scan pass over it as an asset.
constexpr std::string_view LOCAL_RULES_FILE_NAME = "_catalog.yaml";

// Drops one slash at each end of `rest`: "sprites" and "/items/" give "sprites/items". An empty
// `rest` or "." means the folder itself, and an empty folder adds no slash.
std::string JoinId(std::string_view folder, std::string_view rest) {
    if (rest.starts_with('/')) rest.remove_prefix(1);
    if (rest.ends_with('/')) rest.remove_suffix(1);
    if (rest.empty() || rest == ".") return std::string(folder);
    return folder.empty() ? std::string(rest) : std::string(folder) + '/' + std::string(rest);
}

// The slash is tested so that "sprites2/jar" does not count as below "sprites". A folder is not
// below itself, but every id is below the empty one.
bool IsBelow(std::string_view id, std::string_view folder) {
    return folder.empty() || (id.size() > folder.size() && id.starts_with(folder) && id[folder.size()] == '/');
}

// "jar" of "sprites/items/jar".
std::string_view NameIn(std::string_view id) { return id.substr(id.rfind('/') + 1); }

// Looks for the last dot or slash, whichever comes later, so "items/jar.png" loses its ending
// while "v1.2/jar" keeps the dot of its folder.
std::string_view WithoutExtension(std::string_view address) {
    const size_t dot = address.find_last_of("./");
    return dot != address.npos && address[dot] == '.' ? address.substr(0, dot) : address;
}

// The longest ending of the name that some loader knows, as the loader names it; empty if none does.
std::string_view KnownExtension(std::string_view fileName) {
    std::string_view longest;
    for (const AssetLoader* loader : AssetLoader::All()) {
        for (const std::string& extension : loader->Extensions()) {
            if (extension.size() > longest.size() && fileName.ends_with(extension)) longest = extension;
        }
    }
    return longest;
}

// A list of paths, or a single one.
void AppendPaths(const Document& node, const std::string& base, std::vector<std::string>& paths) {
    if (node.IsScalar()) paths.push_back(JoinId(base, node.AsText()));
    for (const Document& entry : node) paths.push_back(JoinId(base, entry.AsText()));
}

template <class Table>
void AddRules(const Document& rules, const std::string& base, Table& table) {
    for (const Document& rule : rules) {
        if (!table.emplace(rule.Key(), JoinId(base, rule.AsText())).second) rule.Fail("another catalog has this too");
    }
}

}  // namespace

Catalog::Catalog(const std::string& folder) : folderPath(folder) {
    if (!fs::is_directory(folder)) return;
    // The main rules come first, because Scan already needs the ignored names.
    ReadRules(fs::path(folder) / FILE_NAME, "");
    Scan(folder, "");
    IndexFiles();
}

void Catalog::IndexFiles() {
    byId.reserve(files.size());
    for (AssetFile& file : files) byId.push_back({file.Id(), &file});
    SortKeepingOrder(byId);

    for (const KeyedFile& entry : byId) {
        // Only files below one of the byName folders, at any depth, answer to their bare name.
        const auto holdsIt = [&](const std::string& byNameFolder) { return IsBelow(entry.key, byNameFolder); };
        if (std::ranges::any_of(byNameFolders, holdsIt)) byName.push_back({NameIn(entry.key), entry.file});
    }
    SortKeepingOrder(byName);
}

// By key, and the entries of one key in the order they came.
void Catalog::SortKeepingOrder(Index& index) {
    std::vector<std::size_t> order(index.size());
    std::iota(order.begin(), order.end(), 0);
    // The position breaks ties, which keeps equal keys in order: keys b, a, b at 0, 1, 2 give the
    // order 1, 0, 2.
    std::ranges::sort(
        order, [&](std::size_t a, std::size_t b) { return std::tie(index[a].key, a) < std::tie(index[b].key, b); });
    Index sorted;
    sorted.reserve(index.size());
    for (const std::size_t position : order) sorted.push_back(index[position]);
    index = std::move(sorted);
}

// A binary search, so the index must be sorted already. The span is empty for an unknown key and
// holds only until the index changes.
std::span<const Catalog::KeyedFile> Catalog::Under(const Index& index, std::string_view key) {
    const auto [first, last] = std::ranges::equal_range(index, key, {}, &KeyedFile::key);
    return {first, last};
}

void Catalog::ReadRules(const fs::path& file, const std::string& base) {
    if (!fs::exists(file)) return;
    Guarded([&] {
        const Document rules = LoadYamlFile(file);
        rules.AllowOnly({"addresses", "prefixes", "labels", "search", "byName", "ignore"});
        AddRules(rules["addresses"], base, addresses);
        AddRules(rules["prefixes"], base, prefixes);
        // Paths for one label add up across rule files, whereas an address or prefix may be given
        // only once.
        for (const Document& label : rules["labels"]) AppendPaths(label, base, labels[label.Key()]);
        AppendPaths(rules["search"], base, searchFolders);
        AppendPaths(rules["byName"], base, byNameFolders);
        // Not joined to the base: a name ignored by a local file is ignored in every folder
        // scanned from then on.
        for (const Document& name : rules["ignore"]) ignoredNames.insert(name.AsText());
    });
}

void Catalog::Scan(const fs::path& folder, const std::string& base) {
    ReadRules(folder / LOCAL_RULES_FILE_NAME, base);
    // Such a folder is a single asset with the folder's own path as its id, so nothing inside it
    // is listed.
    if (const fs::path head = folder / FOLDER_ASSET_FILE_NAME; fs::exists(head)) {
        files.emplace_back(folderPath, base, ".yaml", true);
        return;
    }

    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    // The order of a directory iterator is unspecified; sorting makes the order of files with
    // equal keys repeatable.
    std::sort(entries.begin(), entries.end());
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename();
        const bool isRules = base.empty() && name == FILE_NAME;
        if (isRules || name.starts_with('_') || name.starts_with('.') || ignoredNames.contains(name)) continue;
        if (entry.is_directory()) {
            Scan(entry.path(), JoinId(base, name));
        } else {
            AddFile(entry.path(), base);
        }
    }
}

void Catalog::AddFile(const fs::path& path, const std::string& base) {
    const std::string name = path.filename();
    const std::string_view extension = KnownExtension(name);
    if (extension.empty()) return;
    // "jar.png" and "jar.yaml" in one folder, if loaders know both endings, get the same id.
    const std::string id = JoinId(base, name.substr(0, name.size() - extension.size()));
    files.emplace_back(folderPath, id, extension);
}

// The order is the preference: exact rule, prefixes, the address as an id, then the search
// folders. With the prefix "ui/" for "sprites/ui", "ui/jar" gives "sprites/ui/jar" and then
// "ui/jar". The ids need not exist.
std::vector<std::string> Catalog::IdsFor(std::string_view address) const {
    std::vector<std::string> ids;
    if (const auto exact = addresses.find(address); exact != addresses.end()) ids.push_back(exact->second);
    // Backwards, a longer prefix comes before the shorter ones that it begins with.
    for (auto rule = prefixes.rbegin(); rule != prefixes.rend(); ++rule) {
        if (address.starts_with(rule->first)) ids.push_back(JoinId(rule->second, address.substr(rule->first.size())));
    }
    ids.push_back(JoinId("", address));
    for (const std::string& folder : searchFolders) ids.push_back(JoinId(folder, address));
    return ids;
}

void Catalog::AppendMatches(std::string_view address, Files& found) const {
    const auto append = [&](const Index& index, std::string_view key) {
        for (const KeyedFile& entry : Under(index, key)) found.push_back(entry.file);
    };
    for (const std::string& id : IdsFor(address)) append(byId, id);
    append(byName, address);
}

Catalog::Files Catalog::Candidates(std::string_view address) const {
    Files found;
    AppendMatches(address, found);
    // Second, because a name may have dots of its own.
    if (const std::string_view bare = WithoutExtension(address); bare != address) AppendMatches(bare, found);

    const auto spelledOut =
        std::ranges::find_if(found, [&](auto* file) { return address.ends_with(file->Extension()); });
    // Moves the file whose extension was written out to the front and keeps the rest in order: a,
    // b, c with c spelled out becomes c, a, b.
    if (spelledOut != found.end()) std::rotate(found.begin(), spelledOut, spelledOut + 1);
    return found;
}

Catalog::Files Catalog::AtOrBelow(const std::string& id) const {
    Files found;
    auto entry = std::ranges::lower_bound(byId, std::string_view(id), {}, &KeyedFile::key);
    for (; entry != byId.end() && entry->key.starts_with(id); ++entry) {
        // Skips rather than stops, because "sprites-old/jar" sorts between "sprites" and
        // "sprites/jar".
        if (entry->key == id || IsBelow(entry->key, id)) found.push_back(entry->file);
    }
    return found;
}

Catalog::Files Catalog::Labelled(std::string_view label) const {
    // An empty address would otherwise resolve to the root and give every file.
    if (label.empty()) return {};
    const auto rule = labels.find(label);
    // The set sorts the ids and drops repeats where paths overlap; the second loop then brings
    // back all files of each id.
    std::set<std::string_view> ids;
    for (const std::string& id : rule != labels.end() ? rule->second : IdsFor(label)) {
        for (const AssetFile* file : AtOrBelow(id)) ids.insert(file->Id());
    }

    Files ordered;
    for (const std::string_view id : ids) {
        for (const KeyedFile& entry : Under(byId, id)) ordered.push_back(entry.file);
    }
    return ordered;
}

std::string Catalog::AddressOf(const std::string& id) const {
    std::string address = id;
    size_t matched = 0;
    for (const auto& [prefix, folder] : prefixes) {
        // The longest folder wins, so "sprites/ui/jar" takes a prefix for "sprites/ui" over one
        // for "sprites". A prefix for the root is never used, as its length of 0 does not exceed
        // `matched`.
        if (folder.size() <= matched || !IsBelow(id, folder)) continue;
        matched = folder.size();
        address = prefix + id.substr(folder.size() + 1);
    }
    return address;
}

std::vector<Catalog::Files> Catalog::Namesakes() const {
    std::vector<Files> groups;
    for (auto entry = byName.begin(); entry != byName.end();) {
        const std::span<const KeyedFile> namesakes = Under(byName, entry->key);
        // Jumps to the next name; the group holds at least this entry, so the loop moves on.
        entry += std::ssize(namesakes);
        if (namesakes.size() < 2) continue;
        Files& group = groups.emplace_back();
        for (const KeyedFile& namesake : namesakes) group.push_back(namesake.file);
    }
    return groups;
}

}  // namespace engine
