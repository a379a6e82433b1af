#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/platform/Files.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

constexpr unsigned CHILD_SECONDS = 60;
constexpr int KILLED = 42;
constexpr int SAVES_IN_A_ROW = 3;
constexpr int RANDOM_KILLS = 100;
constexpr int SAVES_BEFORE = 4;

// The real save code runs in a copy of this process, which stops dead before one of its steps on the disk, as a crash
// or a pulled plug would stop it. What it leaves is then listed and loaded here.
class SaveKillPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        slot = MainGame::Instance()->saveSlotData;
        save = MainGame::Instance()->gameSave;
        firstDay = save->environmentData->Day();
        for (int saves = 0; saves < SAVES_BEFORE; ++saves) {
            if (saves > 0) save->environmentData->AddToDay();
            SaveAsOnWaking(slot, save);
        }
        for (const std::string& path : Folder::Files(SaveSystem::SaveFolder()))
            before.emplace(path, File::ReadBytes(path));
    }

    // The days go on only in the copies, so this process stays at the last of the first saves.
    void SaveDaysInARow() {
        for (int saves = 0; saves < SAVES_IN_A_ROW; ++saves) {
            save->environmentData->AddToDay();
            SaveAsOnWaking(slot, save);
        }
    }

    // The folder as it was after the first saves.
    void PutBack() {
        Folder::Delete(SaveSystem::SaveFolder());
        Folder::Create(SaveSystem::SaveFolder());
        for (const auto& [path, bytes] : before) File::WriteBytes(path, bytes);
    }

    // Where each of the saves in a row begins, counted in disk steps; the last entry is where the row ends.
    std::vector<int> StepsOfSavesInARow() {
        PutBack();
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw IOException("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            alarm(CHILD_SECONDS);
            std::array<int, SAVES_IN_A_ROW + 1> starts{};
            int steps = 0;
            File::SetChangeObserver([&](std::string_view, const std::string&) { ++steps; });
            for (int saves = 0; saves < SAVES_IN_A_ROW; ++saves) {
                starts[saves] = steps;
                save->environmentData->AddToDay();
                SaveAsOnWaking(slot, save);
            }
            starts.back() = steps;
            const bool isSent = write(pipeEnds[1], starts.data(), sizeof starts) == sizeof starts;
            _exit(isSent ? 0 : 1);
        }
        close(pipeEnds[1]);
        std::array<int, SAVES_IN_A_ROW + 1> starts{};
        const bool isRead = read(pipeEnds[0], starts.data(), sizeof starts) == sizeof starts;
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
        EXPECT_TRUE(isRead);
        return {starts.begin(), starts.end()};
    }

    void KillBeforeStep(int killedAt) {
        PutBack();
        const pid_t child = fork();
        if (child == 0) {
            alarm(CHILD_SECONDS);
            int step = 0;
            File::SetChangeObserver([&](std::string_view, const std::string&) {
                if (step++ == killedAt) _exit(KILLED);
            });
            SaveDaysInARow();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == KILLED) << "the copy did not stop where it was told";
    }

    // The days that the slot and its backups load, each checked against what the list says of it.
    std::set<int> ListedDaysThatLoad() {
        std::set<int> days;
        for (const Ref<SaveSlotData>& listed : SaveSystem::SaveSlotDataList()) {
            if (!listed->slotName.starts_with(slot->slotName)) continue;
            Ref<GameSave> loaded;
            SaveSystem::Load(listed, {Unowned, [&](Ref<GameSave> read) { loaded = read; }});
            EXPECT_TRUE(loaded) << listed->slotName << " is listed but does not load";
            if (!loaded) continue;
            EXPECT_FALSE(listed->isDamaged) << listed->slotName;
            EXPECT_EQ(listed->day, loaded->environmentData->Day()) << listed->slotName << " is listed with another day";
            days.insert(loaded->environmentData->Day() - firstDay);
        }
        return days;
    }

    // `finished` saves of the row were whole before the kill.
    void ExpectNothingLostButTheInterruptedSave(int finished) {
        const std::set<int> days = ListedDaysThatLoad();
        const int newest = SAVES_BEFORE - 1 + finished;
        for (int day = newest - 2; day <= newest; ++day) EXPECT_TRUE(days.contains(day)) << "day " << day << " is lost";
        EXPECT_LE(*days.rbegin(), newest + 1);

        SaveSystem::CleanUpAfterBrokenWrites();
        EXPECT_EQ(Folder::Files(SaveSystem::SaveFolder(), ".new"), std::vector<std::string>{});
        EXPECT_EQ(ListedDaysThatLoad(), days) << "the clean-up at the next start changes nothing that loads";
    }

    static int FinishedSavesBefore(const std::vector<int>& starts, int step) {
        int finished = 0;
        while (finished + 1 < std::ssize(starts) && starts[finished + 1] <= step) ++finished;
        return finished;
    }

    Ref<SaveSlotData> slot;
    Ref<GameSave> save;
    int firstDay = 0;
    std::map<std::string, std::vector<uint8_t>> before;
};

TEST_F(SaveKillPlayTest, AKillBeforeAnyStepOfASaveLeavesAListThatTellsWhatLoads) {
    const std::vector<int> starts = StepsOfSavesInARow();
    ASSERT_GE(starts[1], 10);
    for (int step = 0; step < starts[1]; ++step) {
        SCOPED_TRACE(Format("killed before step {0}", step));
        KillBeforeStep(step);
        ExpectNothingLostButTheInterruptedSave(0);
        if (HasFatalFailure()) return;
    }
}

// The moments come from a fixed seed, so that every run kills at the same ones.
TEST_F(SaveKillPlayTest, AKillAtARandomMomentOfSavesInARowLosesOnlyTheInterruptedOne) {
    const std::vector<int> starts = StepsOfSavesInARow();
    std::mt19937 moments(62);
    std::uniform_int_distribution<int> anyStep(0, starts.back() - 1);
    for (int kill = 0; kill < RANDOM_KILLS; ++kill) {
        const int step = anyStep(moments);
        SCOPED_TRACE(Format("killed before step {0} of {1}", step, starts.back()));
        KillBeforeStep(step);
        ExpectNothingLostButTheInterruptedSave(FinishedSavesBefore(starts, step));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace hollowmere
