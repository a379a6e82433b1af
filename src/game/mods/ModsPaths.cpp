/*
 * Names the folders and files of mod support, collects the folders searched for mods, and tells
 * whether a path lies within a folder. Paths are compared as full paths with forward slashes,
 * ignoring case, so that one folder written in two ways counts once. Paths relative to a mod
 * folder are resolved part by part against what is on disk. Extra search roots live in one shared
 * list that lasts as long as the program.
 */
#include "game/mods/ModsPaths.h"

#include <algorithm>

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/SteamWorkshopInstalledItems.h"

namespace MirelightTechnology {

namespace {

// Absolute, with forward slashes and without trailing separators; empty when the path cannot be made absolute.
std::string Comparable(std::string_view path) {
    try {
        // Slashes are turned before the path is made absolute, so "Mods\A/" and "Mods/A" come out
        // alike.
        std::string full = Path::Full(ModsPaths::WithForwardSlashes(path));
        while (full.size() > 1 && full.ends_with('/')) full.pop_back();
        return full;
    } catch (const std::exception&) {
        return {};
    }
}

// Refuses the parts that would name no entry, stay in the same folder or climb to its parent.
bool IsSafePart(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

// The entry of `folder` called `name`: the exact one when it exists, else the first that differs only in case.
std::string FindEntry(const std::string& folder, const std::string& name) {
    // The exact spelling is tried first: it needs no listing, and it wins where the disk holds
    // names that differ only in case.
    const std::string exact = Path::Combine(folder, name);
    if (File::Exists(exact) || Folder::Exists(exact)) return exact;
    if (!Folder::Exists(folder)) return {};
    // Files are looked through before subfolders, so a file wins when both match only by ignoring
    // case.
    for (const std::string& file : Folder::Files(folder)) {
        if (Strings::EqualsIgnoreCase(Path::FileName(file), name)) return file;
    }
    for (const std::string& subfolder : Folder::Subfolders(folder)) {
        if (Strings::EqualsIgnoreCase(Path::FileName(subfolder), name)) return subfolder;
    }
    return {};
}

}  // namespace

std::string ModsPaths::Root() { return Path::Combine(Application::DataFolder(), ModsFolderName); }

std::string ModsPaths::CodeRoot() { return Path::Combine(Root(), CodeFolderName); }

std::string ModsPaths::LanguagesRoot() { return Path::Combine(Root(), LanguagesFolderName); }

std::string ModsPaths::VoiceOversRoot() { return Path::Combine(Root(), VoiceOversFolderName); }

std::string ModsPaths::ExampleLanguageFolder() { return Path::Combine(LanguagesRoot(), ExampleFolderName); }

std::string ModsPaths::WorkshopConfigPath() { return Path::Combine(Root(), WorkshopConfigFileName); }

std::string ModsPaths::CodeApprovalsPath() { return Path::Combine(Root(), CodeModApprovalsFileName); }

std::string ModsPaths::GetGameExecutableDirectory() { return Application::InstallFolder(); }

// The order is fixed: data folder, install folder, workshop folders, extras. A folder reached
// twice keeps its first place.
List<std::string> ModsPaths::GetModSearchRoots() {
    List<std::string> roots;
    AddRoot(roots, Root());
    if (!ModsFeatures::LocalDataOnly()) {
        AddRoot(roots, GetGameExecutableDirectory());
        for (const std::string& folder : SteamWorkshopInstalledItems::GetInstalledFolders()) AddRoot(roots, folder);
    }
    for (const std::string& extra : ExtraRoots().Snapshot()) AddRoot(roots, extra);
    return roots;
}

void ModsPaths::ClearExtraSearchRoots() { ExtraRoots().Clear(); }

// A folder that does not exist at this moment is dropped, not remembered, so it must be created
// before it is added.
void ModsPaths::AddExtraSearchRoot(std::string path) { AddRoot(ExtraRoots(), path); }

List<std::string> ModsPaths::GetLocalCodeFolders() {
    List<std::string> folders;
    if (!Folder::Exists(CodeRoot())) return folders;
    for (const std::string& folder : Folder::Subfolders(CodeRoot())) {
        if (IsDisabledFolderName(Path::FileName(folder)) || WarnIfUnreadableFolderName(folder, "[Mods] ")) continue;
        folders.Add(folder);
    }
    // Sorted by name so that the order does not depend on how the disk lists its folders.
    folders.Sort([](const std::string& a, const std::string& b) {
        return Strings::CompareIgnoreCase(Path::FileName(a), Path::FileName(b)) < 0;
    });
    return folders;
}

// A leading tilde turns a folder off while leaving it in place: "~MyMod" is left out of the code
// folders.
bool ModsPaths::IsDisabledFolderName(std::string_view folderName) { return folderName.starts_with('~'); }

bool ModsPaths::WarnIfUnreadableFolderName(std::string_view folder, std::string_view logTag) {
    const std::string name = Path::FileName(folder);
    // Elsewhere backslashes are turned into separators, so a folder really named "a\b" would be
    // looked for as "b" inside "a".
    if (!Strings::Contains(name, '\\')) return false;
    Log::Warning("{}'{}' is skipped: the name of a mod folder may not hold a backslash.", logTag, ForLog(name));
    return true;
}

// Keeps a name on one log line: a line feed, 0x0A, is split into 0 and 10 and shown as "\x0A".
// Real backslashes are doubled, so the two can be told apart.
std::string ModsPaths::ForLog(std::string_view text) {
    std::string shown;
    for (const char character : text) {
        // Where `char` is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are copied, which keeps UTF-8 names whole.
        const auto code = static_cast<unsigned char>(character);
        if (character == '\\') {
            shown += "\\\\";
        } else if (code < 0x20 || code == 0x7F) {
            constexpr char HEX[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += HEX[code >> 4];
            shown += HEX[code & 0xF];
        } else {
            shown += character;
        }
    }
    return shown;
}

std::string ModsPaths::GetSteamAppId() {
    try {
        const std::string file = Path::Combine(GetGameExecutableDirectory(), SteamAppIdFileName);
        if (File::Exists(file)) {
            std::string id = Strings::Trim(File::ReadText(file));
            // A blank file falls through to the default, as a missing one does.
            if (!id.empty()) return id;
        }
    } catch (const std::exception&) {
        // An unreadable file counts as none.
    }
    return DefaultSteamAppId;
}

bool ModsPaths::IsEditableModPath(std::string_view path) {
    // Both tests must agree: the comparison of the written paths and the platform layer's own
    // check.
    const auto isWithin = [&](const std::string& root) { return IsUnder(path, root) && Path::IsInside(path, root); };
    return !path.empty() && (isWithin(Root()) || isWithin(GetGameExecutableDirectory()));
}

bool ModsPaths::IsUnder(std::string_view path, std::string_view root) {
    if (path.empty() || root.empty()) return false;
    const std::string fullPath = Comparable(path);
    const std::string fullRoot = Comparable(root);
    if (fullPath.empty() || fullRoot.empty()) return false;
    // A root counts as being under itself.
    if (Strings::EqualsIgnoreCase(fullPath, fullRoot)) return true;
    // The closing slash keeps "/data/ModsOld" from passing as part of "/data/Mods". A root that is
    // just "/" has it already.
    const std::string prefix = fullRoot.ends_with('/') ? fullRoot : fullRoot + "/";
    return Strings::StartsWithIgnoreCase(fullPath, prefix);
}

std::string ModsPaths::WithForwardSlashes(std::string_view path) { return Strings::Replace(path, "\\", "/"); }

std::string ModsPaths::FindInside(std::string_view folder, std::string_view relative) {
    const std::string parts = WithForwardSlashes(relative);
    // Only relative paths are taken: a leading slash, or a colon as in "C:/x", gives an empty
    // result.
    if (parts.empty() || parts.starts_with('/') || Strings::Contains(parts, ':')) return {};
    std::string current = WithForwardSlashes(folder);
    // Each part is looked up in the entry found so far, so "Audio/Line.ogg" can find
    // "audio/line.OGG" and return the spelling on disk. Empty parts are skipped: "a//b" reads as
    // "a/b".
    for (const std::string& part : Strings::Split(parts, '/', Strings::EmptyParts::Skip)) {
        if (!IsSafePart(part)) return {};
        current = FindEntry(current, part);
        if (current.empty()) return {};
    }
    // The names alone do not settle it, so the path that was found is checked once more against
    // the starting folder.
    return Path::IsInside(current, WithForwardSlashes(folder)) ? current : std::string();
}

void ModsPaths::AddRoot(List<std::string>& roots, std::string_view path) {
    if (Strings::IsBlank(path)) return;
    const std::string full = Comparable(path);
    if (full.empty() || !Folder::Exists(full)) return;
    for (const std::string& root : roots.Items()) {
        // The first spelling added stays, and later ones of the same folder are ignored.
        if (Strings::EqualsIgnoreCase(Comparable(root), full)) return;
    }
    roots.Add(full);
}

List<std::string>& ModsPaths::ExtraRoots() {
    // Created on first use, so it does not depend on the order in which other static objects are
    // set up.
    static List<std::string> roots;
    return roots;
}

}  // namespace MirelightTechnology
