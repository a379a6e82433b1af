/*
 * Keeps the author's created workshop items in a JSON file: Save turns the records into a document
 * with one "items" list, and Load reads that list back into records. Parse throws when the text
 * has the wrong shape, and Load catches this, has the file put aside and starts from an empty
 * list. File errors end in the log, so callers get no exception from reading or writing the file.
 */
#include "game/mods/workshop/SteamWorkshopCreatorStore.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "game/mods/ModsKeptFiles.h"

namespace hollowmere {

// Save and RecordFrom spell these keys out themselves, so a new field also has to be added in both
// of them to survive a restart.
REFLECT(SteamWorkshopItemRecord, Object) {
    FIELD(publishedFileId);
    FIELD(title);
    FIELD(tag);
    FIELD(localFolder);
}

namespace {

// A missing key and an explicit null both give an empty string, so an item without a "tag" still
// loads.
std::string TextOf(const Document& item, std::string_view key) {
    const Document* value = item.Find(key);
    return value && !value->IsNull() ? value->AsText() : std::string();
}

Ref<SteamWorkshopItemRecord> RecordFrom(const Document& item) {
    Ref<SteamWorkshopItemRecord> record = New<SteamWorkshopItemRecord>();
    // Without an id the record keeps 0, the value of an item the store has not made yet.
    if (const Document* id = item.Find("publishedFileId"); id && !id->IsNull())
        record->publishedFileId = id->AsUInt64();
    record->title = TextOf(item, "title");
    record->tag = TextOf(item, "tag");
    record->localFolder = TextOf(item, "localFolder");
    return record;
}

List<Ref<SteamWorkshopItemRecord>> Parse(const std::string& text) {
    List<Ref<SteamWorkshopItemRecord>> items;
    // A blank file counts as an empty list, not as damage, so Load does not put it aside.
    if (Strings::IsBlank(text)) return items;
    const Document document = ParseJson(text, SteamWorkshopCreatorStore::FileName);
    if (!document.IsMap()) throw FormatException("workshop_items.json: expected an object");
    const Document* list = document.Find("items");
    if (!list || list->IsNull()) return items;
    // Throwing matters here: returning an empty list would let the next Save overwrite whatever
    // the file holds.
    if (!list->IsList()) throw FormatException("workshop_items.json: \"items\" is not a list");
    for (const Document& item : *list) items.Add(RecordFrom(item));
    return items;
}

}  // namespace

std::string SteamWorkshopCreatorStore::FilePath() {
    return Path::Combine(Application::DataFolder(), std::string(FolderName) + "/" + FileName);
}

List<Ref<SteamWorkshopItemRecord>> SteamWorkshopCreatorStore::Load() {
    const std::string path = FilePath();
    try {
        if (!File::Exists(path)) return {};
        return Parse(File::ReadText(path));
    } catch (const std::exception& failure) {
        Log::Warning("[SteamWorkshopCreator] Failed to load items: {}", failure.what());
        // Must happen before the empty list is returned, since a later Save writes to this same
        // path.
        const std::string aside = ModsKeptFiles::KeepAside(path);
        if (!aside.empty()) Log::Warning("[SteamWorkshopCreator] Kept the unreadable item list as '{}'.", aside);
        return {};
    }
}

// Writes the whole list each time, so a record missing from `items` is gone from the file
// afterwards.
void SteamWorkshopCreatorStore::Save(const List<Ref<SteamWorkshopItemRecord>>& items) {
    Document list = Document::EmptyList();
    for (const Ref<SteamWorkshopItemRecord>& record : items.Items()) {
        Document item = Document::EmptyMap();
        item.Set("publishedFileId", Document::Unsigned(record->publishedFileId));
        item.Set("title", Document::Text(record->title));
        item.Set("tag", Document::Text(record->tag));
        item.Set("localFolder", Document::Text(record->localFolder));
        list.Add(std::move(item));
    }
    Document root = Document::EmptyMap();
    root.Set("items", std::move(list));
    const std::string path = FilePath();
    try {
        // On the first save the folder may not exist yet.
        Folder::Create(Path::FolderOf(path));
        File::WriteTextAtomically(path, WriteJson(root, JsonStyle::Indented));
    } catch (const std::exception& failure) {
        Log::Warning("[SteamWorkshopCreator] Failed to save items: {}", failure.what());
    }
}

}  // namespace hollowmere
