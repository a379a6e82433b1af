#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLoader.h"

namespace engine {

// The files of a content folder and the rules by which addresses and labels lead to them.
class Catalog {
public:
    using Files = std::vector<AssetFile*>;

    static constexpr std::string_view FILE_NAME = "catalog.yaml";
    static constexpr std::string_view FOLDER_ASSET_FILE_NAME = "_asset.yaml";

    // Lists the folder and reads its rules. A faulty rule file is logged and left out.
    explicit Catalog(const std::string& folder);
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    std::deque<AssetFile>& AllFiles() { return files; }

    // The files that an address may mean, the closest match first.
    Files Candidates(std::string_view address) const;
    // Of a label, or of a folder given by its address, in the order of their ids.
    Files Labelled(std::string_view label) const;
    // The spelling of an id with the prefix of its folder, if that has one.
    std::string AddressOf(const std::string& id) const;

    // Groups of files that answer to one bare name.
    std::vector<Files> Namesakes() const;

private:
    template <class Value>
    using ByText = std::map<std::string, Value, std::less<>>;

    // A file under one of its keys, its id or its bare name, which points into the file's own id.
    struct KeyedFile {
        std::string_view key;
        AssetFile* file;
    };
    // Sorted by key; the files of one key in the order they were found.
    using Index = std::vector<KeyedFile>;

    static std::span<const KeyedFile> Under(const Index& index, std::string_view key);
    static void SortKeepingOrder(Index& index);
    void IndexFiles();

    void ReadRules(const std::filesystem::path& file, const std::string& base);
    void Scan(const std::filesystem::path& folder, const std::string& base);
    void AddFile(const std::filesystem::path& path, const std::string& base);

    std::vector<std::string> IdsFor(std::string_view address) const;
    void AppendMatches(std::string_view address, Files& found) const;
    Files AtOrBelow(const std::string& id) const;

    std::string folderPath;       // the files point at it
    std::deque<AssetFile> files;  // never moved, as the indexes point into their ids
    Index byId;
    Index byName;

    ByText<std::string> addresses;
    ByText<std::string> prefixes;
    ByText<std::vector<std::string>> labels;
    std::vector<std::string> searchFolders;
    std::vector<std::string> byNameFolders;
    std::set<std::string> ignoredNames;
};

}  // namespace engine
