/*
 * Runs the Workshop creator service against a store kept in a local folder, so that creating,
 * uploading, deleting and subscribing need no Steam connection. Operations are asynchronous: a
 * request starts one, the store answers through its callbacks, and the service moves on and counts
 * its time limit in ticks. Tests pump both until the service is idle, then look at the logged
 * lines, the item records and the files in the store. Some tests hold back the store's answers to
 * show what happens when one arrives after its operation has timed out.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/workshop/FolderWorkshopStore.h"
#include "game/mods/workshop/SteamWorkshopCreatorService.h"
#include "game/mods/workshop/SteamWorkshopCreatorStore.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class WorkshopCreatorServiceTest : public testing::Test {
protected:
    // The store is set before the service is made, so the service finds this folder store from its
    // first call.
    void SetUp() override {
        store = New<FolderWorkshopStore>(home.PathOf("store"));
        WorkshopStoreClient::Set(store);
        service = New<SteamWorkshopCreatorService>();
        service->Logged.Add(Unowned, [this](std::string line) { lines.Add(line); });
        home.Write("pack/strings.csv", "key,text\n");
        // Names starting with an underscore are the author's own and are left out of an upload.
        home.Write("pack/_notes.txt", "mine");
    }
    // The client, the installed item list and the clock are shared by all tests, so a leftover
    // such as a pending rescan would carry into the next one.
    void TearDown() override {
        service->Dispose();
        WorkshopStoreClient::Reset();
        SteamWorkshopInstalledItems::ResetStatics();
        Time::Reset();
    }

    // Pumps the store and the service as frames would, until the operation ends.
    void RunToIdle() {
        // 8000 frames of 1/60 second are about 133 seconds, just over the service's limit of 120.
        // A stuck operation thus ends by its own time-out before the loop gives up.
        for (int frame = 0; frame < 8000 && service->IsBusy(); ++frame) {
            store->RunCallbacks();
            service->Tick(1.0f / 60);
        }
    }
    bool Said(std::string_view text) const {
        return lines.Any([&](const std::string& line) { return Strings::Contains(line, text); });
    }
    // Reads from the store's folder, where each item has its uploaded files under content and its
    // details in item.json.
    std::string StoredItem(uint64_t id, const std::string& relative) const {
        return File::ReadText(Path::Combine(store->Folder(), Format("items/{}/{}", id, relative)));
    }

    TemporaryHome home;
    LogCapture log;
    Ref<FolderWorkshopStore> store;
    Ref<SteamWorkshopCreatorService> service;
    List<std::string> lines;
};

TEST_F(WorkshopCreatorServiceTest, AFolderIsCreatedUploadedAndDeleted) {
    // The blanks around the title are deliberate; the record must hold it trimmed.
    service->CreateAndUpload("  Lantern Tongue ", "Translation", home.PathOf("pack"));
    RunToIdle();

    ASSERT_EQ(service->Items().Count(), 1) << Strings::Join("\n", lines);
    const Ref<SteamWorkshopItemRecord> record = service->Items()[0];
    EXPECT_NE(record->publishedFileId, 0u);
    EXPECT_EQ(record->title, "Lantern Tongue");
    EXPECT_TRUE(Said("Upload complete. Item")) << Strings::Join("\n", lines);
    EXPECT_EQ(StoredItem(record->publishedFileId, "content/strings.csv"), "key,text\n");
    EXPECT_FALSE(
        File::Exists(Path::Combine(store->Folder(), Format("items/{}/content/_notes.txt", record->publishedFileId))));
    // The thumbnail is written into the author's folder, yet it must not travel with the content.
    EXPECT_FALSE(File::Exists(
        Path::Combine(store->Folder(), Format("items/{}/content/Thumbnail.png", record->publishedFileId))));
    EXPECT_TRUE(File::Exists(home.PathOf("pack/Thumbnail.png"))) << "a black thumbnail is made before the create";
    const Document item = ParseJson(StoredItem(record->publishedFileId, "item.json"));
    EXPECT_EQ(item["visibility"].AsInt(), static_cast<int>(WorkshopVisibility::Unlisted));
    EXPECT_EQ(item["changeNote"].AsText(), "Initial upload");
    // Finishing an upload asks for the installed items to be scanned again.
    EXPECT_TRUE(SteamWorkshopInstalledItems::PendingRescan());
    const Document saved = ParseJson(File::ReadText(SteamWorkshopCreatorStore::FilePath()));
    EXPECT_EQ(saved["items"].At(0)["publishedFileId"].AsUInt64(), record->publishedFileId);

    // This file supplies the change note, trimmed, in place of the default used for the first
    // upload. Its leading underscore also keeps it out of the content.
    home.Write("pack/_changenote.txt", "  Fixed the greetings  ");
    service->Upload(record);
    RunToIdle();
    EXPECT_EQ(ParseJson(StoredItem(record->publishedFileId, "item.json"))["changeNote"].AsText(),
              "Fixed the greetings");
    // Only the first upload sets the visibility, so a choice made later on the Workshop is not
    // undone.
    EXPECT_TRUE(Said("Leaving existing Workshop visibility unchanged."));

    service->Delete(record);
    RunToIdle();
    EXPECT_TRUE(service->Items().IsEmpty());
    EXPECT_FALSE(Folder::Exists(Path::Combine(store->Folder(), Format("items/{}", record->publishedFileId))));
    EXPECT_TRUE(File::Exists(home.PathOf("pack/strings.csv"))) << "the author's folder is never touched";
}

TEST_F(WorkshopCreatorServiceTest, BadRequestsFailWithTheirLines) {
    // A private file and a thumbnail together still count as nothing to upload.
    home.Write("only_private/_a.txt", "x");
    home.Write("only_private/Thumbnail.png", "x");
    home.Write("only_example/~Example/a.txt", "x");
    struct Case {
        std::string title, tag, folder, error;
    };
    // The first row has two mistakes, a comma in the tag and a missing folder, and so fixes the
    // order: the tag is checked first. The two rows without usable files fail with different
    // lines, so the example folder gets past the check that stops the private one.
    const Case cases[] = {
        {"T", "A,B", home.PathOf("missing"), "Error: Tag contains a comma, which Steam rejects: 'A,B'"},
        {" ", "Mod", home.PathOf("pack"), "Error: Title is empty."},
        {"T", "Mod", home.PathOf("missing"), "Error: Folder does not exist: "},
        {"T", "Mod", home.PathOf("only_private"), "Error: No files to upload in "},
        {"T", "Mod", home.PathOf("only_example"),
         "Error: No files to upload after skipping names that start with '_'."},
    };
    for (const Case& test : cases) {
        lines.Clear();
        service->CreateAndUpload(test.title, test.tag, test.folder);
        RunToIdle();
        EXPECT_TRUE(Said(test.error)) << test.error << "\n" << Strings::Join("\n", lines);
        // A failed request must leave the service idle, or the next row could not start.
        EXPECT_FALSE(service->IsBusy());
    }
    lines.Clear();
    // No frames are pumped here, because a record without an id is refused within the call itself.
    service->Upload(New<SteamWorkshopItemRecord>());
    EXPECT_TRUE(Said("Error: Item has no Steam published file id. Create it first."));
}

TEST_F(WorkshopCreatorServiceTest, AnInvalidTagIsRetriedOnceWithoutTags) {
    // This file inside the store's folder limits the tags it accepts, so "Mod" is refused and the
    // retry path is taken.
    home.Write("store/allowed_tags.txt", "Translation\n");

    service->CreateAndUpload("Odd", "Mod", home.PathOf("pack"));
    RunToIdle();

    EXPECT_TRUE(Said("Warning: Type is Mod, but the folder has no modinfo.json"));
    EXPECT_TRUE(Said("Retrying the same upload without workshop tags on the next frame."));
    EXPECT_TRUE(Said("Submitting without workshop tags."));
    EXPECT_TRUE(Said("Upload complete.")) << Strings::Join("\n", lines);
}

TEST_F(WorkshopCreatorServiceTest, AnAnswerAfterTheTimeOutIsOnlyLogged) {
    // At 100000 frames a phase, the upload cannot finish within the 7200 frames that make up 120
    // seconds.
    store->framesPerUploadPhase = 100000;
    service->CreateAndUpload("Slow", "Translation", home.PathOf("pack"));
    RunToIdle();
    EXPECT_TRUE(Said("Error: Timed out waiting for Steam after 120 seconds."));
    // Creating and uploading are separate steps. The create had already been answered, so the
    // record stays although the upload timed out.
    ASSERT_EQ(service->Items().Count(), 1);
    const uint64_t first = service->Items()[0]->publishedFileId;

    service->CreateAndUpload("Second", "Translation", home.PathOf("pack"));
    // Lowered once the second operation has begun, so the first upload's answer arrives while
    // another operation is running. It must not be taken for the second one's answer.
    store->framesPerUploadPhase = 1;
    RunToIdle();

    EXPECT_TRUE(log.Contains("SubmitItemUpdate answered after its operation had ended")) << log.ToString();
    EXPECT_EQ(service->Items().Count(), 2);
    EXPECT_EQ(service->Items()[0]->publishedFileId, first);
    EXPECT_EQ(service->Items()[0]->title, "Slow") << "the late answer changed no record";
}

TEST_F(WorkshopCreatorServiceTest, ACreateAnsweredAfterTheTimeOutTouchesNoOtherOperation) {
    service->CreateAndUpload("Lost", "Translation", home.PathOf("pack"));
    // Only the service is ticked, so the store's answer to the create stays undelivered. 7300
    // frames are about 121.7 seconds, enough to pass the limit.
    for (int frame = 0; frame < 7300 && service->IsBusy(); ++frame) service->Tick(1.0f / 60);
    ASSERT_FALSE(service->IsBusy());
    service->CreateAndUpload("Kept", "Translation", home.PathOf("pack"));

    // Now the store runs as well and delivers the lost create's answer during the new operation.
    // Taking it would give "Kept" the wrong item id.
    RunToIdle();

    EXPECT_TRUE(log.Contains("[SteamWorkshopCreator] CreateItem answered after its operation had ended (item "))
        << log.ToString();
    ASSERT_EQ(service->Items().Count(), 1) << "the late item is not recorded";
    EXPECT_EQ(service->Items()[0]->title, "Kept");
    EXPECT_TRUE(Said("Upload complete."));
}

TEST_F(WorkshopCreatorServiceTest, AnUnreadableItemListIsKeptAsideBeforeTheNextSave) {
    Folder::Create(Path::FolderOf(SteamWorkshopCreatorStore::FilePath()));
    // The text breaks off in the middle of the list, like a file that was only partly written.
    File::WriteText(SteamWorkshopCreatorStore::FilePath(), R"({"items": [{"publishedFileId": 3100000042, )");

    // The fixture's service was made before this file existed, so a new one is needed to load it.
    const Ref<SteamWorkshopCreatorService> fresh = New<SteamWorkshopCreatorService>();

    EXPECT_TRUE(fresh->Items().IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SteamWorkshopCreator] Failed to load items: "));
    const std::string aside =
        Path::Combine(Path::FolderOf(SteamWorkshopCreatorStore::FilePath()), "workshop_items.unreadable.json");
    // The ids in the list are what ties the author to published items, so the old text must stay
    // readable. It is already set aside after loading, with no save made.
    EXPECT_TRUE(Strings::Contains(File::ReadText(aside), "3100000042"));
    fresh->Dispose();
}

TEST_F(WorkshopCreatorServiceTest, ASubscribedItemIsDownloadedAndListed) {
    home.Write("other/Languages/xx/language.json", "{}");
    // Publishes straight into the store, bypassing the creator service, as if the item came from
    // another author.
    const uint64_t id = store->PublishForTests("Other Tongue", home.PathOf("other"));
    store->Subscribe(id);

    for (int frame = 0; frame < 400 && !SteamWorkshopInstalledItems::PendingRescan(); ++frame) {
        // This Tick takes no frame length, so the loop advances the shared clock itself.
        Time::BeginFrame(1.0f / 60);
        store->RunCallbacks();
        SteamWorkshopInstalledItems::Tick();
    }

    EXPECT_TRUE(SteamWorkshopInstalledItems::PendingRescan()) << log.ToString();
    const List<SteamWorkshopInstalledItems::InstalledItem> items = SteamWorkshopInstalledItems::GetInstalledItems();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items[0].id, id);
    EXPECT_EQ(items[0].title, "Other Tongue");
    EXPECT_TRUE(File::Exists(Path::Combine(items[0].folder, "Languages/xx/language.json")));
    EXPECT_TRUE(log.Contains("[SteamWorkshop] Download finished id=")) << log.ToString();
}

TEST(WorkshopStoreClientTest, TheStoreIsAbsentUnlessALaunchArgumentNamesAFolder) {
    TemporaryFolder temp;
    WorkshopStoreClient::UseArguments({"hollowmere2"});
    EXPECT_FALSE(WorkshopStoreClient::Get().IsInitialized());
    // Without a store the client still returns an object that can be called; it answers a create
    // with 0, meaning no call was started.
    EXPECT_EQ(WorkshopStoreClient::Get().CreateItem(0), 0u);

    WorkshopStoreClient::UseArguments({"hollowmere2", std::string(WorkshopStoreClient::StoreArgument) + temp.Root()});
    EXPECT_TRUE(WorkshopStoreClient::Get().IsInitialized());
    EXPECT_TRUE(Folder::Exists(temp.PathOf("items")));
    // This test has no fixture to tidy up, so it resets the shared client itself.
    WorkshopStoreClient::Reset();
    EXPECT_FALSE(WorkshopStoreClient::Get().IsInitialized());
}

TEST(SteamWorkshopInstalledItemsTest, StatesAndLibraryFoldersReadAsTheStoreWritesThem) {
    EXPECT_EQ(SteamWorkshopInstalledItems::FormatState(WorkshopItemState::None), "None");
    // 13 is 8 + 4 + 1, so three flags are named, lowest first. A bit without a name, as in 128,
    // leaves the brackets empty but keeps the number.
    EXPECT_EQ(SteamWorkshopInstalledItems::FormatState(static_cast<WorkshopItemState>(13)),
              "13(Subscribed|Installed|NeedsUpdate)");
    EXPECT_EQ(SteamWorkshopInstalledItems::FormatState(static_cast<WorkshopItemState>(128)), "128()");

    TemporaryFolder temp;
    const std::string second = temp.PathOf("Games");
    Folder::Create(second);
    // Lists one real folder, the same folder in capitals under a capital key, and one that does
    // not exist. Only the first adds a library, after the store's own folder, which always leads
    // the list.
    temp.Write("Store/steamapps/libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                                                         second + "\"\n\t\t\"PATH\"\t\t\"" + Strings::ToUpper(second) +
                                                         "\"\n\t\t\"path\"\t\t\"/nowhere\"\n\t}\n}\n");
    const List<std::string> libraries = SteamWorkshopInstalledItems::LibraryPathsFrom(temp.PathOf("Store"));
    EXPECT_EQ(libraries, (List<std::string>{temp.PathOf("Store"), second})) << Strings::Join(" | ", libraries);
}

}  // namespace
}  // namespace hollowmere
