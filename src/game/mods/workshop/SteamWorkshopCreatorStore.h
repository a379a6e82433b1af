#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// One workshop item the author created.
class SteamWorkshopItemRecord : public Object {
public:
    uint64_t publishedFileId = 0;  // 0 until the store made the item
    std::string title;
    std::string tag;
    std::string localFolder;

private:
    REFLECTED(SteamWorkshopItemRecord);
};

// The author's list of created items, "workshop_items.json" in the data folder.
class SteamWorkshopCreatorStore {
public:
    static constexpr char FolderName[] = "SteamWorkshop";
    static constexpr char FileName[] = "workshop_items.json";

    struct FileData {
        List<Ref<SteamWorkshopItemRecord>> items;
    };

    static std::string FilePath();
    // An unreadable file is put aside first, so that the next save cannot lose the ids it holds.
    static List<Ref<SteamWorkshopItemRecord>> Load();
    static void Save(const List<Ref<SteamWorkshopItemRecord>>& items);
};

}  // namespace hollowmere
