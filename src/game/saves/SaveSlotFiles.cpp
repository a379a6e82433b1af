/*
 * Keeps one save slot on disk as a body and a summary, each with three backups. A write goes first
 * to staged files beside the real ones; Commit then rotates the backups and puts the staged pair
 * in place, body before summary. CleanUp works from the traces that order leaves: staged files and
 * lone summaries tell it where a write stopped, and it either finishes the pair or deletes the
 * remains. Paths are plain joins of folder and name, so the folder has to end with its slash.
 */
#include "game/saves/SaveSlotFiles.h"

#include "engine/platform/Files.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/files/FileSerializers.h"

namespace hollowmere {

namespace {

// A last part of any other length stays in the name: "S.dat.0123.new" is taken to belong to
// "S.dat.0123", which has neither of our extensions, so CleanUp leaves it alone.
constexpr size_t FRESH_PART_LENGTH = 16;

// RemoveAll and OriginOf count with this class's constant, the rotation with FileSerializer's.
// Were they to differ, some backups would be neither removed nor recognised.
static_assert(SaveSlotFiles::BACKUP_COUNT == FileSerializer::BACKUP_COUNT, "a slot keeps the backups its files make");

std::string BodyExtension() { return SaveSystem::DATA_FILE_EXTENSION; }
std::string SummaryExtension() { return SaveSystem::META_FILE_EXTENSION; }

// The cast matters: isxdigit is undefined for a negative char. Empty text passes, so the length
// has to be tested separately.
bool IsHexDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A half-written file of ours: "S.dat.new" as older versions named them, or "S.dat.0123456789abcdef.new".
struct StagedFile {
    std::string owner;  // the file it was being written for; empty when the name is not one of ours
    bool hasFreshName = false;
};

// Strips the ending, then the fresh part if there is one. In "S.dat.0123456789abcdef.new" the part
// after the last dot has 16 hex digits, giving "S.dat" and true; in "S.dat.new" it is "dat",
// giving "S.dat" and false.
StagedFile ParseStaged(std::string_view fileName) {
    const std::string_view ending = FileSerializer::STAGED_ENDING;
    if (!fileName.ends_with(ending)) return {};
    std::string_view owner = fileName.substr(0, fileName.size() - ending.size());
    const size_t dot = owner.rfind('.');
    const bool hasFreshName = dot != std::string_view::npos && owner.size() - dot - 1 == FRESH_PART_LENGTH &&
                              IsHexDigits(owner.substr(dot + 1));
    if (hasFreshName) owner = owner.substr(0, dot);
    if (!owner.ends_with(BodyExtension()) && !owner.ends_with(SummaryExtension())) return {};
    return {std::string(owner), hasFreshName};
}

// Cuts by length alone, so the caller must know that the text has this ending.
std::string WithoutEnding(std::string_view text, std::string_view ending) {
    return std::string(text.substr(0, text.size() - ending.size()));
}

}  // namespace

SaveSlotFiles::SaveSlotFiles(std::string folder, std::string slotName)
    : folder(std::move(folder)), slotName(std::move(slotName)) {}

std::string SaveSlotFiles::NameOf(int generation) const {
    return generation == 0 ? slotName : FileSerializer::BackupName(slotName, generation);
}

// Only the last mark counts, and only one digit from 1 to 3 after it: "S_backup_1_backup_2" gives
// "S_backup_1" and 2, while "S_backup_4" and "S_backup_12" are slots in their own right.
std::pair<std::string, int> SaveSlotFiles::OriginOf(const std::string& slotName) {
    constexpr std::string_view mark = "_backup_";
    const size_t at = slotName.rfind(mark);
    if (at == std::string::npos) return {slotName, 0};
    const std::string number = slotName.substr(at + mark.size());
    if (number.size() != 1 || number[0] < '1' || number[0] > '0' + BACKUP_COUNT) return {slotName, 0};
    return {slotName.substr(0, at), number[0] - '0'};
}

std::string SaveSlotFiles::BodyPath(int generation) const { return folder + NameOf(generation) + BodyExtension(); }

std::string SaveSlotFiles::SummaryPath(int generation) const {
    return folder + NameOf(generation) + SummaryExtension();
}

void SaveSlotFiles::Commit(std::span<const uint8_t> body, std::span<const uint8_t> summary) const {
    Folder::Create(folder);
    // Both files are written out in full before anything is rotated, so a full disk shows itself
    // while the old pair is still untouched.
    const std::string stagedBody = File::Stage(BodyPath(0), FileSerializer::STAGED_ENDING, body);
    std::string stagedSummary;
    try {
        const std::string_view summaryJson(reinterpret_cast<const char*>(summary.data()), summary.size());
        stagedSummary = JsonFileSerializer::StageText(SummaryPath(0), summaryJson);
        const std::string pairInWritingOrder[] = {BodyExtension(), SummaryExtension()};
        FileSerializer::RotateBackups(folder, slotName, pairInWritingOrder);
        // From here until the last step the slot has no summary, so the old one can never describe
        // the new body.
        File::Delete(SummaryPath(0));
        File::PlaceStaged(stagedBody, BodyPath(0));
        File::PlaceStaged(stagedSummary, SummaryPath(0));
    } catch (...) {
        FileSerializer::RemoveStaged(stagedBody);
        FileSerializer::RemoveStaged(stagedSummary);
        throw;
    }
}

void SaveSlotFiles::RemoveAll() const {
    // Bodies go first: a summary left alone by a kill is not listed, a body would be.
    for (int generation = 0; generation <= BACKUP_COUNT; ++generation) {
        File::Delete(BodyPath(generation));
        File::Delete(SummaryPath(generation));
        // A staged file left behind would still make IsNameTaken report the name as used.
        RemoveLeftovers(generation);
    }
}

bool SaveSlotFiles::IsNameTaken(const std::string& folder, std::string_view slotName) {
    if (!Folder::Exists(folder)) return false;
    // The dot keeps "S_1" apart from "S_10.dat", yet still matches staged files such as
    // "S_1.dat.new".
    const std::string asSlot = std::string(slotName) + ".";
    const std::string asBackups = std::string(slotName) + "_backup_";
    for (const std::string& path : Folder::Files(folder)) {
        const std::string name = Path::FileName(path);
        if (name.starts_with(asSlot) || name.starts_with(asBackups)) return true;
    }
    return false;
}

List<std::string> SaveSlotFiles::CleanUp(const std::string& folder) {
    List<std::string> removed;
    if (!Folder::Exists(folder)) return removed;
    // One listing serves the whole first loop, so each decision rests on what the broken write
    // left, not on what this loop has already moved or deleted.
    const std::vector<std::string> files = Folder::Files(folder);
    const auto isOnDisk = [&](const std::string& name) {
        return std::ranges::find(files, folder + name) != files.end();
    };
    const auto hasStagedBody = [&](const std::string& body) {
        return std::ranges::any_of(
            files, [&](const std::string& path) { return ParseStaged(Path::FileName(path)).owner == body; });
    };

    for (const std::string& path : files) {
        const std::string name = Path::FileName(path);
        const StagedFile staged = ParseStaged(name);
        if (staged.owner.empty()) continue;
        // Killed between placing a body and its summary: the staged summary belongs to that body.
        const std::string body = WithoutEnding(staged.owner, SummaryExtension()) + BodyExtension();
        // With "S.dat" present, "S.info" absent and no staged body for "S.dat", the write stopped
        // just before its last step. A staged body would mean that the summary describes that one
        // and not the body on disk; an existing summary means that the old pair was not yet taken
        // apart.
        const bool isSummaryOfPlacedBody = staged.hasFreshName && staged.owner.ends_with(SummaryExtension()) &&
                                           !isOnDisk(staged.owner) && isOnDisk(body) && !hasStagedBody(body);
        if (isSummaryOfPlacedBody) {
            File::Move(path, folder + staged.owner, Overwrite::No);
            continue;
        }
        File::Delete(path);
        removed.Add(name);
    }
    // The folder is listed again to take in the summaries just moved into place; those have their
    // bodies and stay.
    for (const std::string& path : Folder::Files(folder, SummaryExtension())) {
        const std::string stem = WithoutEnding(Path::FileName(path), SummaryExtension());
        if (File::Exists(folder + stem + BodyExtension())) continue;
        File::Delete(path);
        removed.Add(Path::FileName(path));
    }
    return removed;
}

void SaveSlotFiles::RemoveLeftovers(int generation) const {
    if (!Folder::Exists(folder)) return;
    const std::string body = NameOf(generation) + BodyExtension();
    const std::string summary = NameOf(generation) + SummaryExtension();
    for (const std::string& path : Folder::Files(folder, FileSerializer::STAGED_ENDING)) {
        // Whole names are compared, so clearing "S" does not touch the staged files of
        // "S_backup_1".
        const std::string owner = ParseStaged(Path::FileName(path)).owner;
        if (owner == body || owner == summary) File::Delete(path);
    }
}

}  // namespace hollowmere
