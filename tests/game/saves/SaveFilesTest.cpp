#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Environment.h"
#include "engine/platform/Files.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/gameflow/GameSettings.h"
#include "game/saves/DemoSaveLocator.h"
#include "game/saves/GameSave.h"
#include "game/saves/GameSaveVersion.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSlotFiles.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/files/FileSerializers.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

constexpr unsigned CHILD_SECONDS = 20;
constexpr int KILLED = 42;
constexpr int CHILD_CANNOT_PREPARE = 43;
constexpr uid_t NOBODY = 65534;

// A copy of this process runs `work` and exits with its answer; -1 when it did not exit by itself. Nothing the copy
// does reaches this test but its files and its answer.
int ExitCodeOfChild(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(CHILD_SECONDS);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Over `folder`, seen by this process alone. Mounting needs a right that not every machine grants.
bool MountSmallDevice(const std::string& folder, const char* size) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("hollowmere-saves", folder.c_str(), "tmpfs", 0, size) == 0;
}

// The two ways a slot reaches the disk: the serializers' own, file by file, and the pair that the game's slots commit.
// Both move the backups down by the same rotation, the first for one file at a time and the second for the pair.
enum class SlotWriter { Serializers, SlotFiles };

class SaveFiles : public testing::Test {
protected:
    bool SaveDay(int day) {
        const Ref<SaveSlotData> record = New<SaveSlotData>();
        record->day = day;
        return serializer->SerializeAndSave(record, folder, "S");
    }

    // 0 when the file does not load.
    int DayOf(const std::string& name) {
        const auto record = As<SaveSlotData>(serializer->LoadAndDeserialize(TypeOf<SaveSlotData>(), folder, name));
        return record ? record->day : 0;
    }

    // The body and its summary, as the writer in use puts a slot on the disk.
    bool SaveSlot(int day) {
        const Ref<SaveSlotData> record = New<SaveSlotData>();
        record->day = day;
        if (writer == SlotWriter::Serializers) return SaveDay(day) && summaries->SerializeAndSave(record, folder, "S");
        try {
            SaveSlotFiles(folder, "S")
                .Commit(serializer->BytesToWrite(record, "S"), JsonFileSerializer::BytesToWrite(record));
            return true;
        } catch (const std::exception& error) {
            Log::Error("Error saving file: {0}", error.what());
            return false;
        }
    }

    // 0 when the summary does not read.
    int SummaryDayOf(const std::string& name) {
        const auto record = As<SaveSlotData>(summaries->LoadAndDeserialize(TypeOf<SaveSlotData>(), folder, name));
        return record ? record->day : 0;
    }

    void SaveFourDays() {
        Folder::Delete(folder);
        for (int day = 1; day <= 4; ++day) ASSERT_TRUE(SaveSlot(day));
    }

    // Each change to the disk that saving day 5 makes, as "move S.dat".
    List<std::string> StepsOfASave() {
        List<std::string> steps;
        File::SetChangeObserver([&](std::string_view change, const std::string& path) {
            steps.Add(Format("{0} {1}", change, Path::FileName(path)));
        });
        SaveSlot(5);
        File::SetChangeObserver({});
        return steps;
    }

    // After a save of day 5 over four days that went wrong somewhere.
    void ExpectTheOldOrTheNewSlotWhole() {
        if (writer == SlotWriter::SlotFiles) return ExpectTheOldOrTheNewPairWhole();
        using testing::AllOf, testing::AnyOf, testing::Ge, testing::Le;
        const IDataSerializer::Listing listed = summaries->LoadAndDeserializeAll(TypeOf<SaveSlotData>(), folder);
        const auto slot = listed.Find([](const auto& entry) { return entry.second == "S.info"; });
        ASSERT_TRUE(slot.first);
        EXPECT_THAT(As<SaveSlotData>(slot.first)->day, AnyOf(4, 5));
        EXPECT_THAT(DayOf("S"), AnyOf(4, 5));
        for (const std::string backup : {"S_backup_1", "S_backup_2", "S_backup_3"}) {
            if (File::Exists(folder + backup + ".dat")) EXPECT_THAT(DayOf(backup), AllOf(Ge(1), Le(4))) << backup;
        }
    }

    // The slot's pairs as the game finds them on its next start, once it has cleaned up after the broken write: a
    // summary that is there tells of the body beside it, since the slot list describes the bodies that load.
    void ExpectTheOldOrTheNewPairWhole() {
        using testing::AllOf, testing::AnyOf, testing::Ge, testing::Le;
        SaveSlotFiles::CleanUp(folder);
        EXPECT_EQ(Folder::Files(folder, FileSerializer::STAGED_ENDING), std::vector<std::string>{});
        EXPECT_THAT(DayOf("S"), AnyOf(4, 5));
        if (File::Exists(folder + "S.info")) EXPECT_EQ(SummaryDayOf("S"), DayOf("S"));
        for (const std::string backup : {"S_backup_1", "S_backup_2", "S_backup_3"}) {
            if (!File::Exists(folder + backup + ".dat")) continue;
            EXPECT_THAT(DayOf(backup), AllOf(Ge(1), Le(4))) << backup;
            if (File::Exists(folder + backup + ".info")) EXPECT_EQ(SummaryDayOf(backup), DayOf(backup)) << backup;
        }
    }

    SlotWriter writer = SlotWriter::Serializers;
    TemporaryFolder root;
    std::string folder = root.Root() + "/saves/";
    Ref<GraphBinaryFileSerializer> serializer = New<GraphBinaryFileSerializer>(".dat");
    Ref<JsonFileSerializer> summaries = New<JsonFileSerializer>(".info");
    LogCapture log;
};

TEST_F(SaveFiles, ThreeBackupsOutliveADamagedMainFile) {
    for (int day = 1; day <= 5; ++day) ASSERT_TRUE(SaveDay(day));
    EXPECT_EQ(Folder::Files(folder).size(), 4u);
    EXPECT_EQ(
        (List<std::string>{"S", "S_backup_1", "S_backup_2", "S_backup_3"}.Map([&](auto name) { return DayOf(name); })),
        (List<int>{5, 4, 3, 2}));

    const Bytes whole = File::ReadBytes(folder + "S.dat");
    Bytes flipped = whole;
    flipped[whole.size() / 2] ^= 4;
    for (const Bytes& damaged : {Bytes(whole.size()), Bytes(whole.begin(), whole.end() - 3), flipped}) {
        File::WriteBytes(folder + "S.dat", damaged);
        EXPECT_EQ(DayOf("S"), 0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("nonZeroBytes:[0]"));
    EXPECT_EQ(DayOf("S_backup_1"), 4);
}

TEST_F(SaveFiles, AFailureAtAnyStepLeavesThePreviousSave) {
    for (const std::string blocked : {"S_backup_3.dat", "S_backup_2.dat", "S_backup_1.dat"}) {
        Folder::Delete(folder);
        for (int day = 1; day <= 4; ++day) SaveDay(day);
        File::Delete(folder + blocked);
        Folder::Create(folder + blocked + "/in the way");

        EXPECT_FALSE(SaveDay(5)) << blocked;
        EXPECT_EQ(DayOf("S"), 4) << blocked;
        EXPECT_EQ(Folder::Files(folder, ".new"), std::vector<std::string>{}) << "nothing half-written is left";
    }
    EXPECT_FALSE(serializer->SaveBytes(folder, "S", Bytes(5, 1)));
    EXPECT_TRUE(log.Contains("refusing to write [S]"));
}

// The rotation of the backups and the failures of the disk, over both writers.
class SlotWrites : public SaveFiles, public testing::WithParamInterface<SlotWriter> {
protected:
    SlotWrites() { writer = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(BothWriters, SlotWrites, testing::Values(SlotWriter::Serializers, SlotWriter::SlotFiles),
                         [](const auto& info) {
                             return info.param == SlotWriter::SlotFiles ? "SlotFiles" : "Serializers";
                         });

TEST_P(SlotWrites, FiveSavesKeepTheLastFourDaysEachBodyBesideItsSummary) {
    for (int day = 1; day <= 5; ++day) ASSERT_TRUE(SaveSlot(day));
    EXPECT_EQ(Folder::Files(folder).size(), 8u);
    EXPECT_EQ(
        (List<std::string>{"S", "S_backup_1", "S_backup_2", "S_backup_3"}.Map([&](auto name) { return DayOf(name); })),
        (List<int>{5, 4, 3, 2}));
    EXPECT_EQ((List<std::string>{"S", "S_backup_1", "S_backup_2", "S_backup_3"}.Map(
                  [&](auto name) { return SummaryDayOf(name); })),
              (List<int>{5, 4, 3, 2}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A slot whose own files went missing still moves its backups down, and the new save has no older self to copy.
TEST_P(SlotWrites, ASaveOverAMissingSlotStillMovesItsBackupsDown) {
    SaveFourDays();
    File::Delete(folder + "S.dat");
    File::Delete(folder + "S.info");
    ASSERT_TRUE(SaveSlot(5));

    EXPECT_EQ(
        (List<std::string>{"S", "S_backup_1", "S_backup_2", "S_backup_3"}.Map([&](auto name) { return DayOf(name); })),
        (List<int>{5, 0, 3, 2}));
    EXPECT_FALSE(File::Exists(folder + "S_backup_1.info"));
    EXPECT_EQ(SummaryDayOf("S_backup_3"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "only the missing first backup's read";
}

TEST_P(SlotWrites, AKillAtAnyStepLeavesTheOldOrTheNewSlotWhole) {
    SaveFourDays();
    const List<std::string> steps = StepsOfASave();
    ASSERT_GE(steps.Count(), 16) << Strings::Join(", ", steps);

    for (int killedAt = 0; killedAt < steps.Count(); ++killedAt) {
        SCOPED_TRACE("killed before " + steps[killedAt]);
        SaveFourDays();
        const int answer = ExitCodeOfChild([&] {
            int step = 0;
            File::SetChangeObserver([&](std::string_view, const std::string&) {
                if (step++ == killedAt) _exit(KILLED);
            });
            SaveSlot(5);
            return 0;
        });
        ASSERT_EQ(answer, KILLED);
        ExpectTheOldOrTheNewSlotWhole();
    }
}

// In this process the failed write is answered at once: false, and a main file that is there, old or new.
TEST_P(SlotWrites, AFailureAtAnyStepIsReportedAndLeavesTheOldOrTheNewSlotWhole) {
    SaveFourDays();
    const List<std::string> steps = StepsOfASave();

    for (int failedAt = 0; failedAt < steps.Count(); ++failedAt) {
        SCOPED_TRACE("failed at " + steps[failedAt]);
        SaveFourDays();
        int step = 0;
        File::SetChangeObserver([&](std::string_view, const std::string& path) {
            if (step++ == failedAt) throw IOException(Format("The device refused {0}", Path::FileName(path)));
        });
        const bool isSaved = SaveSlot(5);
        File::SetChangeObserver({});

        EXPECT_FALSE(isSaved);
        EXPECT_TRUE(log.Contains("The device refused"));
        ExpectTheOldOrTheNewSlotWhole();
    }
}

TEST_P(SlotWrites, AReadOnlyFolderFailsTheSaveAndKeepsTheLastOne) {
    SaveFourDays();
    chmod(root.Root().c_str(), 0755);
    chmod(folder.c_str(), 0555);
    const int answer = ExitCodeOfChild([&] {
        // The system's own user may write anywhere, so the copy gives that right up first.
        if (geteuid() == 0 && setuid(NOBODY) != 0) return CHILD_CANNOT_PREPARE;
        return SaveSlot(5) ? 1 : 0;
    });
    chmod(folder.c_str(), 0755);

    EXPECT_EQ(answer, 0);
    EXPECT_EQ(DayOf("S"), 4);
    EXPECT_EQ(DayOf("S_backup_1"), 3);
}

TEST_P(SlotWrites, AFullDiskFailsTheSaveAndKeepsTheLastOne) {
    constexpr int SAVED = 1;
    Folder::Create(folder);
    const int answer = ExitCodeOfChild([&] {
        if (!MountSmallDevice(folder, "size=256k")) return CHILD_CANNOT_PREPARE;
        for (int day = 1; day <= 4; ++day) {
            if (!SaveSlot(day)) return CHILD_CANNOT_PREPARE;
        }
        try {
            for (int block = 0;; ++block)
                File::WriteText(Format("{0}filler_{1}", folder, block), std::string(4096, 'x'));
        } catch (const IOException&) {
        }
        if (SaveSlot(5)) return SAVED;
        return DayOf("S") == 4 && DayOf("S_backup_1") == 3 ? 0 : SAVED + 1;
    });
    if (answer == CHILD_CANNOT_PREPARE) GTEST_SKIP() << "no right to mount a small device here";
    EXPECT_EQ(answer, 0);
}

TEST_F(SaveFiles, AMaskedSaveReadsBackAndIsNotPlainOnDisk) {
    const Bytes plain = serializer->Serialize(New<SaveSlotData>());
    ByteFileSerializer::encryptKey = "crypt";
    const Bytes masked = ByteFileSerializer::Encrypt(plain);
    const Bytes unmasked = ByteFileSerializer::Decrypt(masked);
    ASSERT_TRUE(SaveDay(7));
    const Bytes onDisk = File::ReadBytes(folder + "S.dat");
    const int day = DayOf("S");
    ByteFileSerializer::encryptKey.clear();

    EXPECT_NE(masked, plain);
    EXPECT_EQ(unmasked, plain);
    EXPECT_EQ(day, 7);
    EXPECT_EQ(DayOf("S"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(onDisk, serializer->Serialize(New<SaveSlotData>()));
}

// A body longer than any save, or cut short, is refused by its length and header before it is read.
TEST_F(SaveFiles, ABodyIsJudgedByItsHeaderBeforeItIsRead) {
    ASSERT_TRUE(SaveDay(3));
    const std::string path = folder + "S.dat";
    const Bytes whole = File::ReadBytes(path);
    EXPECT_TRUE(serializer->IsIntact(folder, "S"));

    File::WriteBytes(path, Bytes(whole.begin(), whole.end() - 1));
    EXPECT_FALSE(serializer->IsIntact(folder, "S"));
    EXPECT_EQ(DayOf("S"), 0);
    EXPECT_TRUE(log.Contains("its header says")) << "a cut body is told apart from any other damage";

    // Sparse: it takes no room on the disk, and would take three gigabytes of memory to read.
    File::WriteBytes(path, whole);
    ASSERT_EQ(truncate(path.c_str(), int64_t{3} << 30), 0);
    EXPECT_FALSE(serializer->IsIntact(folder, "S"));
    EXPECT_EQ(DayOf("S"), 0);
    EXPECT_TRUE(log.Contains("more than any save can be"));
}

// A summary holds its record's JSON as it stands, UTF-8 without a byte-order mark: written alone or beside its body,
// over the backups and without them.
TEST_F(SaveFiles, ASummaryOnDiskIsItsRecordsJsonByteForByte) {
    const Ref<SaveSlotData> record = New<SaveSlotData>();
    record->slotName = "Gräberfeld am Moor";
    record->day = 6;
    const Bytes json = JsonFileSerializer::BytesToWrite(record);
    ASSERT_TRUE(summaries->SerializeAndSave(record, folder, "S"));
    ASSERT_TRUE(summaries->SerializeAndSave(record, folder, "S")) << "over an older summary, through its backup";
    EXPECT_EQ(File::ReadBytes(folder + "S.info"), json);
    EXPECT_EQ(File::ReadBytes(folder + "S_backup_1.info"), json);
    for (int save = 0; save < 2; ++save) SaveSlotFiles(folder, "P").Commit(serializer->BytesToWrite(record, "P"), json);
    EXPECT_EQ(File::ReadBytes(folder + "P.info"), json) << "the summary that a game's slot commits beside its body";
    EXPECT_EQ(File::ReadBytes(folder + "P_backup_1.info"), json);
    EXPECT_EQ(Folder::Files(folder, FileSerializer::STAGED_ENDING), std::vector<std::string>{});

    constexpr int WRITTEN_AS_IS = 0;
    const int answer = ExitCodeOfChild([&] {
        MireAPI::GetMireFile()->DisableBackupSaving();
        if (!summaries->SerializeAndSave(record, folder, "T")) return WRITTEN_AS_IS + 1;
        return File::ReadBytes(folder + "T.info") == json ? WRITTEN_AS_IS : WRITTEN_AS_IS + 2;
    });
    EXPECT_EQ(answer, WRITTEN_AS_IS) << "without backups the summary is written in place, as it stands";
    EXPECT_FALSE(File::Exists(folder + "T_backup_1.info"));
}

TEST_F(SaveFiles, AListingPassesOverAnUnreadableSummary) {
    const Ref<JsonFileSerializer> json = New<JsonFileSerializer>(".info");
    json->SerializeAndSave(New<SaveSlotData>(), folder, "good");
    File::WriteText(folder + "bad.info", "{\"day\": ");

    const IDataSerializer::Listing listing = json->LoadAndDeserializeAll(TypeOf<SaveSlotData>(), folder);
    ASSERT_EQ(listing.Count(), 1);
    EXPECT_EQ(listing.First().second, "good.info");
    EXPECT_TRUE(log.Contains("bad.info"));
}

// A small device of its own is mounted over the data folder, which needs the right to mount.
// A game continued from a backup saves into the backup's slot, so every backup, the oldest too, is known for one.
TEST(SaveSlotNames, EachBackupLeadsBackToItsSlotAndNothingElseDoes) {
    const struct {
        const char* name;
        const char* origin;
        int generation;
    } cases[] = {
        {"S", "S", 0},
        {"S_backup_1", "S", 1},
        {"S_backup_3", "S", 3},
        {"S_backup_0", "S_backup_0", 0},
        {"S_backup_4", "S_backup_4", 0},
        {"S_backup_12", "S_backup_12", 0},
        {"S_backup_", "S_backup_", 0},
        {"A_backup_2_backup_3", "A_backup_2", 3},
    };
    static_assert(SaveSlotFiles::BACKUP_COUNT == 3, "the rows name the oldest backup");
    for (const auto& row : cases) {
        const auto [origin, generation] = SaveSlotFiles::OriginOf(row.name);
        EXPECT_EQ(origin, row.origin) << row.name;
        EXPECT_EQ(generation, row.generation) << row.name;
    }
}

TEST(SaveSpace, UnderAHundredMegabytesFreeTheSaveIsRefusedAndNoFileChanges) {
    constexpr int SAVED = 1;
    constexpr int FILES_CHANGED = 2;
    TemporaryHome home;
    const std::string saves = SaveSystem::SaveFolder();
    Folder::Create(saves);

    const int answer = ExitCodeOfChild([&] {
        if (!MountSmallDevice(saves, "size=50m")) return CHILD_CANNOT_PREPARE;
        LogCapture log;
        SaveSystem::PrefetchFreeDiskSpace();
        // The query's thread logs one of these as it ends, however long a busy machine makes it take; what other
        // threads log reaches the capture on the main thread's delivery.
        while (!log.Contains("Save free disk space") && !log.Contains("failed to read free disk space")) {
            usleep(1000);
            Log::DeliverQueued();
        }

        int changes = 0;
        File::SetChangeObserver([&](std::string_view, const std::string&) { ++changes; });
        bool isSaved = true;
        const Ref<SaveSlotData> slot = New<SaveSlotData>();
        slot->slotName = "S";
        SaveSystem::Save(slot, New<GameSave>(), {}, {Unowned, [&] { isSaved = false; }});
        if (isSaved) return SAVED;
        return changes == 0 && Folder::Files(saves).empty() ? 0 : FILES_CHANGED;
    });
    if (answer == CHILD_CANNOT_PREPARE) GTEST_SKIP() << "no right to mount a small device here";
    EXPECT_EQ(answer, 0);
}

// One bad value, or one out of range, costs only itself; what was stored is kept aside before it is mended.
TEST(StoredSettings, KeepEveryValueThatReadsWellAndMendOnlyTheBadOnes) {
    TemporaryHome home;
    LogCapture log;
    const std::string stored =
        R"({"masterVolume": 1e12, "musicVolume": -500, "sfxVolume": "loud", "speechVolume": 55, "language": "de_DE",)"
        R"( "targetFrameRate": 999, "vsyncMode": 0, "screenMode": 77, "keyboardKeybindings": [{"gameKeyValue": 3, "keyCode": -5},)"
        R"( {"gameKeyValue": 4, "keyCode": 101}, {"gameKeyValue": "x"}], "gpuGraphicsDefaultApplied": true})";
    MireAPI::PlayerPrefs()->SetString(SaveSystem::GAME_SETTINGS_PLAYER_PREFS_KEY, stored);

    const Ref<GameSettings> settings = SaveSystem::LoadGameSettings();
    const GameSettings defaults;

    EXPECT_EQ(settings->masterVolume, 100);
    EXPECT_EQ(settings->musicVolume, 0);
    EXPECT_EQ(settings->sfxVolume, defaults.sfxVolume);
    EXPECT_EQ(settings->speechVolume, 55);
    EXPECT_EQ(settings->language, "de_DE");
    EXPECT_EQ(settings->targetFrameRate, defaults.targetFrameRate);
    EXPECT_EQ(settings->screenMode, defaults.screenMode);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "screenMode: 77 is no known choice"));
    ASSERT_EQ(settings->keyboardKeybindings.Count(), 1) << "the binding that reads well stays";
    EXPECT_EQ(settings->keyboardKeybindings.First().gameKeyValue, 4);
    EXPECT_EQ(MireAPI::PlayerPrefs()->GetString("settings.damaged"), stored);
    EXPECT_TRUE(log.Contains("no key has the code -5"));
    EXPECT_EQ(log.ProblemCount(), 0) << "a mended setting is a warning, not an error";

    MireAPI::PlayerPrefs()->SetString(SaveSystem::GAME_SETTINGS_PLAYER_PREFS_KEY, "{\"musicVolume\": 7");
    EXPECT_EQ(SaveSystem::LoadGameSettings()->musicVolume, defaults.musicVolume);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Stored game settings can't be read"));
    EXPECT_EQ(MireAPI::PlayerPrefs()->GetString("settings.damaged"), "{\"musicVolume\": 7");
}

TEST(SaveVersion, ParsesAndComparesWithReleasesAndPatches) {
    const GameSaveVersion patched = GameSaveVersion::Parse(" 1.012.2 ");
    EXPECT_EQ(patched.ToString(), "1.012.2");
    EXPECT_TRUE(patched == 1012 && patched == 1012.0f && patched == 1012.2f);
    EXPECT_TRUE(patched > 1012.1f && 1013 > patched);
    EXPECT_LT(GameSaveVersion::Parse("1.012.10"), patched);
    EXPECT_NE(GameSaveVersion::Parse("1.000"), GameSaveVersion::Parse("1.0"));
    EXPECT_EQ(GameSaveVersion::FromInt(1011), GameSaveVersion(1.011f, ""));
    EXPECT_EQ(GameSaveVersion::FromInt(1011).ToString(), "1.011") << "read as its release is written";

    GameSaveVersion result;
    for (const char* text : {" ", "abc", ".", "1.01234567890"}) EXPECT_FALSE(GameSaveVersion::TryParse(text, result));
}

TEST(DemoSaves, ArePursuedThroughTheStoresLibraries) {
    using testing::ElementsAre;
    Environment::Override("STEAM_COMPAT_DATA_PATH", R"(Z:\games\steamapps\compatdata\9990001\)");
    Environment::Override("STEAM_COMPAT_CLIENT_INSTALL_PATH", "/client/");
    EXPECT_THAT(DemoSaveLocator::DemoPrefixCandidates(),
                ElementsAre("/games/steamapps/compatdata/9990002", "/client/steamapps/compatdata/9990002"));
    EXPECT_THAT(DemoSaveLocator::ParseLibraryRoots(R"("0" { "PATH"  "Z:\\card" } "1" { "path" "/disk" } "path" "cut)"),
                ElementsAre(R"(Z:\card)", "/disk"));
}

// The preference store keeps no listing and never removes: what it lacks is named with its serializer.
TEST(SaveSerializers, AnOperationThatASerializerLacksIsNamedInTheLog) {
    const LogCapture log;
    const auto preferences = New<PlayerPrefsSerializer>();
    EXPECT_TRUE(preferences->LoadAndDeserializeAll(TypeOf<SaveSlotData>(), "").IsEmpty());
    EXPECT_FALSE(preferences->Remove("", "settings")) << "nothing was removed";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefsSerializer: method LoadAndDeserializeAll not implemented."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefsSerializer: method Remove not implemented."));
}

}  // namespace
}  // namespace hollowmere
