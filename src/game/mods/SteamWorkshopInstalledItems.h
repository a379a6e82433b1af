#pragma once

#include <deque>

#include "game/mods/workshop/WorkshopStoreClient.h"

namespace MirelightTechnology {

// The workshop items the player subscribed to: keeps them subscribed, downloaded and up to date, learns their titles
// and required items once per run, and answers where each installed one lives on disk.
class SteamWorkshopInstalledItems {
public:
    static constexpr int InstallFolderBufferBytes = 4096;
    static constexpr float DownloadRetrySeconds = 60;
    static constexpr float EnsureIntervalSeconds = 2;

    struct InstalledItem {
        uint64_t id = 0;
        std::string folder;
        std::string title;
    };
    struct SubscribedItem {
        uint64_t id = 0;
        std::string title;
        bool installed = false;
    };

    static bool IsSteamReady();
    // The per-frame pump of subscriptions and downloads.
    static void Tick();
    // Set when installed items changed, so that the mods are scanned again.
    static bool PendingRescan();
    static void SetPendingRescan(bool value);

    static List<SubscribedItem> GetSubscribedMods();
    static List<InstalledItem> GetInstalledItems();
    static List<InstalledItem> GetInstalledItemsFromDisk();
    // The install folders of the subscribed items, in the store's order, each existing folder once.
    static List<std::string> GetInstalledFolders();
    static List<uint64_t> GetRequiredItems(uint64_t id);
    static std::string GetItemTitle(uint64_t id);
    static void OpenItemPage(uint64_t id);
    static std::string FindWorkshopContentFolder(uint64_t id);
    static void ResetStatics();

    static std::string FormatState(WorkshopItemState state);
    static std::string AppIdText();
    // The store's library folders on this machine: its install folder and those its library file lists.
    static List<std::string> GetSteamLibraryPaths();
    static List<std::string> LibraryPathsFrom(const std::string& installFolder);
    static void AddFolder(List<std::string>& folders, const std::string& path);
    // The web address of an item's page, in the store overlay or the browser.
    static std::string OverlayItemAddress(uint64_t id);
    static std::string WebItemAddress(uint64_t id);

private:
    static void EnsureHandlers();
    static void LogInstallLine();
    static void RunDownloadCheck();
    static void SendDetailsQuery(const List<uint64_t>& ids);
    static void OnQueryCompleted(const StoreCallResult& result);
    static void Enqueue(uint64_t id);
    static void PumpSubscribeQueue();
    static void OnSubscribed(uint64_t id, const StoreCallResult& result);
    static void QueueDownload(uint64_t id, WorkshopItemState state);
    static void OnDownloadItem(uint32_t appId, uint64_t id, StoreResult result);
    static void OnItemInstalled(uint32_t appId, uint64_t id);
    static void SetRetry(uint64_t id);
};

}  // namespace MirelightTechnology
