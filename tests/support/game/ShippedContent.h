#pragma once

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Document.h"
#include "game/Prelude.h"

namespace hollowmere::ShippedContent {

// The shipped content folder and the game's own sources beside it.
std::filesystem::path Folder(std::string_view below = {});
std::filesystem::path GameSources();

// Every YAML file under a folder of the content, parsed, in the order of their paths.
std::vector<engine::Document> YamlFiles(std::string_view folder);

// Calls `visit` for each value anywhere in the document, maps and lists walked depth first, whose map key is `key`.
void ForEachValueOf(const engine::Document& document, std::string_view key,
                    const std::function<void(const engine::Document&)>& visit);
// The texts of every such value: a scalar gives itself, a list each of its scalars.
std::set<std::string> TextsOf(const std::vector<engine::Document>& documents, std::string_view key);

// The first argument of every call of a rule function that the content's YAML files make, in rules, scripts and
// templates alike: `AddPerk("well_fed")` gives "well_fed".
std::set<std::string> ArgumentsOfCalls(std::string_view function);

// The ids of one language's texts.
std::set<std::string> TextIds(std::string_view language = "en");

// A quoted text of the game's sources, where it stands.
struct SourceText {
    std::string text;
    std::string where;  // "file:line"
    std::string value;  // what the pattern's second group captured, if it has one
};

// The texts of the sources under src/game on the lines that the pattern matches, each captured by the pattern's first
// group (and the second, if there is one). Only the lines that hold `lineHolds` are searched: most patterns capture a
// quoted text, and the many lines without one need no search.
std::vector<SourceText> SourceTexts(const std::regex& pattern, std::string_view lineHolds = "\"");

}  // namespace hollowmere::ShippedContent
