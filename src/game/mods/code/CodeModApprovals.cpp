/*
 * Keeps the enabled or disabled decision for each code mod in memory and writes it back to disk
 * after each change. The public calls go through EnsureLoaded, which reads the file on first use
 * into a map keyed by upper-cased id. Changes pass through SetApproved, which edits that map and
 * then has Save rebuild the whole file from it. Read and write failures are logged, so the game
 * goes on with what it holds in memory.
 */
#include "game/mods/code/CodeModApprovals.h"

#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/mods/ModsJsonComments.h"
#include "game/mods/ModsKeptFiles.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/code/CaseInsensitiveIds.h"

namespace MirelightTechnology {

namespace {

struct ApprovalsState {
    // Keyed by CaseInsensitiveIds::KeyOf; the value keeps the id as first decided.
    OrderedMap<std::string, CodeModApprovals::Entry> decisions;
    bool loaded = false;
    // Set when the read fails and kept for the rest of the run, even after Save has written a new
    // file.
    bool unreadable = false;
    CodeModApprovals::FileData file;
};

ApprovalsState& State() {
    static ApprovalsState state;
    return state;
}

CodeModApprovals::FileData Parse(const std::string& text) {
    CodeModApprovals::FileData data;
    const Document document = ParseJson(ModsJsonComments::Strip(text), ModsPaths::CodeModApprovalsFileName);
    // A wrong shape is thrown for ReadFile to catch, which then puts the file aside.
    if (!document.IsMap()) throw FormatException("code_mods.json: expected an object");
    const Document* items = document.Find("items");
    // An absent or null list means no decisions yet, which does not count as an unreadable file.
    if (!items || items->IsNull()) return data;
    if (!items->IsList()) throw FormatException("code_mods.json: \"items\" is not a list");
    for (const Document& item : *items) {
        CodeModApprovals::Entry entry;
        if (const Document* id = item.Find("id"); id && !id->IsNull()) entry.id = id->AsText();
        // Without an "approved" value the entry stays false, so the mod counts as disabled.
        if (const Document* approved = item.Find("approved"); approved && !approved->IsNull()) {
            entry.approved = approved->AsBool();
        }
        data.items.Add(entry);
    }
    return data;
}

// A file that cannot be read keeps the player's decisions that it holds: it goes aside, and the mods met in this run
// wait disabled for the player instead of running again unasked.
void ReadFile(ApprovalsState& state, const std::string& path) {
    try {
        // The assignment happens after Parse has returned, so a file that fails halfway leaves no
        // half-filled list behind.
        state.file = Parse(File::ReadText(path));
    } catch (const std::exception& failure) {
        Log::Warning("[Mods] Failed to read code_mods.json: {}", failure.what());
        state.unreadable = true;
        const std::string aside = ModsKeptFiles::KeepAside(path);
        if (!aside.empty()) Log::Warning("[Mods] Kept the unreadable code_mods.json as '{}'.", aside);
    }
}

}  // namespace

void CodeModApprovals::EnsureLoaded() {
    ApprovalsState& state = State();
    if (state.loaded) return;
    // Set before the read, so a file that fails is tried once and not again on each query.
    state.loaded = true;
    state.decisions.Clear();
    state.file = {};
    const std::string path = ModsPaths::CodeApprovalsPath();
    if (File::Exists(path)) ReadFile(state, path);
    for (const Entry& entry : state.file.items.Items()) {
        // Entries without an id are dropped here, and so vanish from the file at the next Save.
        if (!entry.id.empty()) state.decisions.Set(CaseInsensitiveIds::KeyOf(entry.id), entry);
    }
}

bool CodeModApprovals::HasDecision(const std::string& id) {
    EnsureLoaded();
    return !id.empty() && State().decisions.Contains(CaseInsensitiveIds::KeyOf(id));
}

bool CodeModApprovals::IsApproved(const std::string& id) {
    EnsureLoaded();
    if (id.empty()) return false;
    const Entry* entry = State().decisions.Find(CaseInsensitiveIds::KeyOf(id));
    // An id with no decision gives the same false as a disabled one; HasDecision tells the two
    // apart.
    return entry && entry->approved;
}

List<std::string> CodeModApprovals::GetDisabledIds() {
    EnsureLoaded();
    List<std::string> ids;
    for (const Entry& entry : State().decisions.Values()) {
        if (!entry.approved) ids.Add(entry.id);
    }
    return ids;
}

void CodeModApprovals::SetApproved(const std::string& id, bool approved) {
    EnsureLoaded();
    if (id.empty()) return;
    const std::string key = CaseInsensitiveIds::KeyOf(id);
    if (Entry* entry = State().decisions.Find(key)) {
        // Only the flag changes: after "ModA" was decided, a call with "moda" still saves "ModA".
        entry->approved = approved;
    } else {
        State().decisions.Set(key, {id, approved});
    }
    Save();
}

bool CodeModApprovals::EnableIfNew(const std::string& id) {
    if (id.empty() || HasDecision(id)) return false;
    SetApproved(id, true);
    return true;
}

bool CodeModApprovals::DisableIfNew(const std::string& id) {
    if (id.empty() || HasDecision(id)) return false;
    SetApproved(id, false);
    return true;
}

bool CodeModApprovals::FileWasUnreadable() {
    EnsureLoaded();
    return State().unreadable;
}

void CodeModApprovals::Save() {
    // Loading first matters when Save is the first call, since the file is rewritten whole from
    // the decisions in memory.
    EnsureLoaded();
    ApprovalsState& state = State();
    state.file.items = state.decisions.Values();
    Document items = Document::EmptyList();
    for (const Entry& entry : state.file.items.Items()) {
        Document item = Document::EmptyMap();
        item.Set("id", Document::Text(entry.id));
        item.Set("approved", Document::Bool(entry.approved));
        items.Add(std::move(item));
    }
    Document root = Document::EmptyMap();
    root.Set("items", std::move(items));
    const std::string path = ModsPaths::CodeApprovalsPath();
    try {
        Folder::Create(Path::FolderOf(path));
        File::WriteTextAtomically(path, WriteJson(root, JsonStyle::Indented));
    } catch (const std::exception& failure) {
        // The decision still holds for this run when the write fails; only the file misses it.
        Log::Warning("[Mods] Failed to write code_mods.json: {}", failure.what());
    }
}

void CodeModApprovals::ResetForTests() { State() = {}; }

}  // namespace MirelightTechnology
