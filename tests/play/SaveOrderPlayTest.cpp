#include <gmock/gmock.h>

#include <limits>
#include <regex>

#include "support/game/SaveSafetyPlay.h"

namespace hollowmere {
namespace {

class SaveOrderPlayTest : public SaveSafetyPlayTest {
protected:
    // An older game saved on three days, then a newer one saved once: the newer stands first.
    void SaveAnOlderAndANewerGame() {
        // On the machine's own clock, which also dates the files: a lost summary is rebuilt with its body's date.
        DateTime::SetNow(std::nullopt);
        older = SaveDays(3)->slotName;
        ReturnToMenu();
        newer = SaveDays(1)->slotName;
        ReturnToMenu();
        ASSERT_EQ(SaveSystem::GetLastSaveSlot()->slotName, newer);
    }

    static void EditSummary(const std::string& slotName, const std::string& pattern, const std::string& replacement) {
        const std::string path = PathOf(slotName + SaveSystem::META_FILE_EXTENSION);
        File::WriteText(path, std::regex_replace(File::ReadText(path), std::regex(pattern), replacement));
    }

    std::string older;
    std::string newer;
};

// The newest game's summary lost, or its number made unreadable or out of reach: its date, or its body's when the
// summary is rebuilt, still puts it first, above the older game's saves, and Continue opens it.
TEST_F(SaveOrderPlayTest, TheNewestGameStaysFirstWhateverBecameOfItsSummarysNumber) {
    SaveAnOlderAndANewerGame();
    const std::string summary = PathOf(newer + SaveSystem::META_FILE_EXTENSION);
    const std::string whole = File::ReadText(summary);
    const std::string number = R"("saveNumber":\d+)";
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"lost", [&] { File::Delete(summary); }},
        {"not JSON", [&] { File::WriteText(summary, "\x01\x02 not a summary"); }},
        {"-5", [&] { EditSummary(newer, number, R"("saveNumber":-5)"); }},
        {"abc", [&] { EditSummary(newer, number, R"("saveNumber":"abc")"); }},
        {"1e300", [&] { EditSummary(newer, number, R"("saveNumber":1e300)"); }},
        {"3.7", [&] { EditSummary(newer, number, R"("saveNumber":3.7)"); }},
        {"0", [&] { EditSummary(newer, number, R"("saveNumber":0)"); }},
    };
    log.ExpectError("Error while reading save slot");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        File::WriteText(summary, whole);
        test.spoil();
        EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, newer);
        const SaveSystem::Slots order = SaveSystem::NewestFirst(SaveSystem::SaveSlotDataList());
        ASSERT_GE(order.Count(), 2);
        EXPECT_EQ(order[0]->slotName, newer);
        EXPECT_EQ(order[1]->slotName, older);
    }
    ContinueFromTheMenu();
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, newer);
}

// A summary edited to the highest number pins nothing: the saves after it share that number, never wrap below it, and
// go by their dates, so the game saved last is continued.
TEST_F(SaveOrderPlayTest, SaveNumbersNeverWrapAndTheHighestPinsNoGame) {
    SaveAnOlderAndANewerGame();
    EditSummary(older, R"("saveNumber":\d+)", R"("saveNumber":2147483647)");
    ASSERT_EQ(SaveSystem::GetLastSaveSlot()->slotName, older);

    DateTime::SetNow(DateTime::Now().AddSeconds(3600));
    const std::string third = SaveDays(1)->slotName;
    ReturnToMenu();
    EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, third);
    const Ref<SaveSlotData> listed =
        SaveSystem::SaveSlotDataList().Find([&](const Ref<SaveSlotData>& slot) { return slot->slotName == third; });
    EXPECT_EQ(listed->saveNumber, std::numeric_limits<int>::max());
    ContinueFromTheMenu();
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, third);
}

// A game brought from another machine carries that machine's numbers: it goes by its date among the games here, first
// when saved last, and after them when saved before them.
TEST_F(SaveOrderPlayTest, AGameFromAnotherMachineGoesByItsDate) {
    SaveAnOlderAndANewerGame();
    const std::string elsewhere = R"("numberedIn":"0123456789abcdef0123456789abcdef")";
    EditSummary(older, R"("numberedIn":"[0-9a-f]*")", elsewhere);
    EditSummary(older, R"("saveNumber":\d+)", R"("saveNumber":1)");
    EditSummary(older, R"("saveDateTime":"[^"]*")", R"("saveDateTime":")" + DateTime(2040, 1, 1).ToString() + "\"");
    EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, older) << "brought from a machine where it was saved last";

    EditSummary(older, R"("saveNumber":1)", R"("saveNumber":900)");
    EditSummary(older, R"("saveDateTime":"[^"]*")", R"("saveDateTime":")" + DateTime(2020, 1, 1).ToString() + "\"");
    EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, newer) << "a high number from elsewhere does not pin it";
}

// A game saved before the clock went back an hour, whose summary a crash then lost, is rebuilt from its body with
// its place among the saves: the game saved after it stays the newest.
TEST_F(SaveOrderPlayTest, ARebuiltSummaryKeepsItsGameBehindOneSavedAfterTheClockWentBack) {
    DateTime::SetNow(std::nullopt);
    const std::string before = SaveDays(1)->slotName;
    ReturnToMenu();
    DateTime::SetNow(DateTime::Now().AddSeconds(-3600));
    const std::string after = SaveDays(1)->slotName;
    ReturnToMenu();
    DateTime::SetNow(std::nullopt);
    File::Delete(PathOf(before + SaveSystem::META_FILE_EXTENSION));

    EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, after);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The summary of [" + before + "] could not be read"));
    ContinueFromTheMenu();
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, after);
}

// A game brought from another machine whose clock ran a day ahead is the newest when it comes, and gives way to the
// games saved here after it came.
TEST_F(SaveOrderPlayTest, AGameBroughtWithADateADayAheadGivesWayToTheGamesSavedHereAfterIt) {
    DateTime::SetNow(std::nullopt);
    const std::string brought = SaveDays(1)->slotName;
    ReturnToMenu();
    EditSummary(brought, R"("numberedIn":"[0-9a-f]*")", R"("numberedIn":"0123456789abcdef0123456789abcdef")");
    EditSummary(brought, R"("saveDateTime":"[^"]*")",
                R"("saveDateTime":")" + DateTime::Now().AddSeconds(86400).ToString() + "\"");
    ASSERT_EQ(SaveSystem::GetLastSaveSlot()->slotName, brought);

    const std::string here = SaveDays(1)->slotName;
    ReturnToMenu();
    EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, here);
    ContinueFromTheMenu();
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, here);
}

// A summary numbered by a version whose numbering had no id yet, brought after this folder got its own, is another
// machine's: its high number does not put a game played there before the one here first.
TEST_F(SaveOrderPlayTest, ABroughtSummaryFromBeforeNumberingsHadIdsIsNotTakenForThisFolders) {
    DateTime::SetNow(std::nullopt);
    const std::string here = SaveDays(1)->slotName;
    ReturnToMenu();
    const std::string brought = SaveDays(1)->slotName;
    ReturnToMenu();
    EditSummary(brought, R"(,?"numberedIn":"[0-9a-f]*")", "");
    EditSummary(brought, R"("saveNumber":\d+)", R"("saveNumber":50)");
    EditSummary(brought, R"("saveDateTime":"[^"]*")",
                R"("saveDateTime":")" + DateTime::Now().AddSeconds(-3600).ToString() + "\"");

    EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, here);
    ContinueFromTheMenu();
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, here);
}

// A game's summary lost, and rebuilt from its body when the game starts again with no game of its own running, tells
// what the lost one told, without an error.
TEST_F(SaveOrderPlayTest, ASummaryRebuiltAtAFreshStartTellsWhatTheLostOneDid) {
    const std::string name = SaveDays(1)->slotName;
    ReturnToMenu();
    const Ref<SaveSlotData> written =
        SaveSystem::SaveSlotDataList().Find([&](const Ref<SaveSlotData>& slot) { return slot->slotName == name; });
    Shutdown();
    File::Delete(PathOf(name + SaveSystem::META_FILE_EXTENSION));
    BootToMenu();

    const Ref<SaveSlotData> rebuilt =
        SaveSystem::SaveSlotDataList().Find([&](const Ref<SaveSlotData>& slot) { return slot->slotName == name; });
    ASSERT_TRUE(rebuilt);
    EXPECT_FALSE(rebuilt->isDamaged);
    EXPECT_EQ(rebuilt->day, written->day);
    EXPECT_EQ(rebuilt->zezovivezQuality, written->zezovivezQuality);
    EXPECT_EQ(rebuilt->churchQuality, written->churchQuality);
    EXPECT_EQ(rebuilt->villageRep, written->villageRep);
    EXPECT_EQ(rebuilt->townCitizens, written->townCitizens);
    EXPECT_EQ(rebuilt->gameSaveVersion, written->gameSaveVersion);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "tells only part of its summary"));
}

// What the caller does once a save is written cannot unwrite it: a success callback that throws leaves a save that
// counts as written, and the failure callback is not called.
TEST_F(SaveOrderPlayTest, ASuccessCallbackThatThrowsLeavesTheSaveWritten) {
    StartNewGame();
    bool failed = false;
    log.ExpectError("the caller's own trouble");
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave,
                   {Unowned, [] { throw InvalidOperationException("the caller's own trouble"); }},
                   {Unowned, [&] { failed = true; }});
    EXPECT_FALSE(failed);
    EXPECT_TRUE(File::Exists(PathOf(MainGame::Instance()->saveSlotData->slotName + SaveSystem::DATA_FILE_EXTENSION)));
}

}  // namespace
}  // namespace hollowmere
