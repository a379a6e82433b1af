/*
 * Gathers facts from the shipped YAML and the game's C++ sources, so that tests can compare what
 * one names with what the other defines. Two paths lead through it: parsed documents, walked by
 * key, and raw lines searched by regular expression. Both start from one sorted file listing, and
 * nothing is cached, so each call reads the disk again.
 */
#include "support/game/ShippedContent.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/reflect/Yaml.h"

namespace hollowmere::ShippedContent {

namespace {

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::initializer_list<std::string_view> extensions) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (std::ranges::find(extensions, extension) != extensions.end()) files.push_back(entry.path());
    }
    // The directory iterator promises no order, so sorting keeps results the same from one machine
    // to the next.
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::filesystem::path Folder(std::string_view below) {
    return std::filesystem::path(engine::Assets::ContentFolder()) / below;
}

// With nothing below, Folder() ends in a separator, and the parent of "content/" is "content"
// itself. canonical() drops the separator first, and throws if the folder doesn't exist.
std::filesystem::path GameSources() { return std::filesystem::canonical(Folder()).parent_path() / "src" / "game"; }

std::vector<engine::Document> YamlFiles(std::string_view folder) {
    std::vector<engine::Document> documents;
    for (const auto& file : FilesBelow(Folder(folder), {".yaml"})) documents.push_back(engine::LoadYamlFile(file));
    return documents;
}

void ForEachValueOf(const engine::Document& document, std::string_view key,
                    const std::function<void(const engine::Document&)>& visit) {
    for (const engine::Document& entry : document) {
        if (document.IsMap() && entry.Key() == key) visit(entry);
        // A value that matched is walked too, so the same key nested inside it is visited after
        // it.
        if (entry.IsMap() || entry.IsList()) ForEachValueOf(entry, key, visit);
    }
}

std::set<std::string> TextsOf(const std::vector<engine::Document>& documents, std::string_view key) {
    std::set<std::string> texts;
    const auto add = [&](const engine::Document& value) {
        if (value.IsScalar()) texts.insert(value.AsText());
        if (!value.IsList()) return;
        for (const engine::Document& element : value) {
            if (element.IsScalar()) texts.insert(element.AsText());
        }
    };
    for (const engine::Document& document : documents) ForEachValueOf(document, key, add);
    return texts;
}

std::set<std::string> ArgumentsOfCalls(std::string_view function) {
    // The leading group makes the name match whole: a search for AddPerk passes over CanAddPerk(.
    // The name goes into the pattern unescaped, and a call without arguments gives nothing.
    const std::regex call(std::string(R"((?:^|[^A-Za-z0-9_]))") + std::string(function) +
                          R"(\(\s*["']?([A-Za-z0-9_.]+))");
    std::set<std::string> arguments;
    for (const auto& file : FilesBelow(Folder(), {".yaml"})) {
        std::ifstream source(file);
        for (std::string line; std::getline(source, line);) {
            // A plain search first spares most lines the slower regular expression. A call split
            // before its argument isn't found, since lines are matched singly.
            if (line.find(function) == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), call), end; match != end; ++match)
                arguments.insert((*match)[1]);
        }
    }
    return arguments;
}

std::set<std::string> TextIds(std::string_view language) {
    static const std::set<std::string> NOT_TEXTS{"type", "extends", "languageId"};
    std::set<std::string> ids;
    for (const engine::Document& file : YamlFiles(std::string("texts/") + std::string(language))) {
        for (const engine::Document& entry : file) {
            if (!NOT_TEXTS.contains(entry.Key())) ids.insert(entry.Key());
        }
    }
    return ids;
}

std::vector<SourceText> SourceTexts(const std::regex& pattern, std::string_view lineHolds) {
    std::vector<SourceText> found;
    for (const auto& file : FilesBelow(GameSources(), {".cpp", ".h"})) {
        std::ifstream source(file);
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            // Counted before any line is skipped, so that the reported number is the line's own,
            // from 1.
            ++number;
            if (line.find(lineHolds) == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                // size() counts the whole match as well: a pattern with one group gives 2, with
                // two groups 3.
                const std::string second = match->size() > 2 ? std::string((*match)[2]) : std::string();
                found.push_back({(*match)[1], file.filename().string() + ":" + std::to_string(number), second});
            }
        }
    }
    return found;
}

}  // namespace hollowmere::ShippedContent
