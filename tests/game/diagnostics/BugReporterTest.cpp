#include "engine/core/DateTime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class BugReporterTest : public SceneTest {
protected:
    static std::string RelevantFile() {
        return Path::Combine(Application::DataFolder(), BugReporter::RELEVANT_SAVE_FILE_NAME);
    }

    TemporaryHome home;
};

// The slot of the last run is read once; a new one is written in the same three lines.
TEST_F(BugReporterTest, TheRelevantSlotIsRememberedAcrossRuns) {
    Folder::Create(Application::DataFolder());
    File::WriteText(RelevantFile(), "1\nslot_4\n1");
    std::string name;
    bool isDemo = false;
    ASSERT_TRUE(BugReporter::TryGetRelevantSaveSlot(name, isDemo));
    EXPECT_EQ(name, "slot_4");
    EXPECT_TRUE(isDemo);

    BugReporter::RememberRelevantSlot("slot_7", false);
    EXPECT_EQ(File::ReadText(RelevantFile()), "1\nslot_7\n0");
    ASSERT_TRUE(BugReporter::TryGetRelevantSaveSlot(name, isDemo));
    EXPECT_EQ(name, "slot_7");
    EXPECT_FALSE(isDemo);
}

// The slot that the game saved to or loaded from is the one a report sends; a slot without a name changes nothing.
TEST_F(BugReporterTest, TheSlotPlayedLastIsRecordedForTheNextReport) {
    Folder::Create(Application::DataFolder());
    const Ref<SaveSlotData> played = New<SaveSlotData>();
    played->slotName = "slot_2";
    played->isDemoSave = true;
    BugReporter::RememberSlot(played);
    EXPECT_EQ(File::ReadText(RelevantFile()), "1\nslot_2\n1");

    BugReporter::RememberSlot(New<SaveSlotData>());
    BugReporter::RememberSlot(nullptr);
    std::string name;
    bool isDemo = false;
    ASSERT_TRUE(BugReporter::TryGetRelevantSaveSlot(name, isDemo));
    EXPECT_EQ(name, "slot_2");
    EXPECT_TRUE(isDemo);
}

TEST_F(BugReporterTest, AFileOfAnotherShapeIsPassedOver) {
    Folder::Create(Application::DataFolder());
    File::WriteText(RelevantFile(), "2\nslot_4\n0");
    std::string name;
    bool isDemo = false;
    EXPECT_FALSE(BugReporter::TryGetRelevantSaveSlot(name, isDemo));
    EXPECT_TRUE(name.empty());
}

// The object runs the reporter's routines, and only one of it lives.
TEST_F(BugReporterTest, OneReporterRunsTheRoutines) {
    const Ref<SceneObject> first = Spawn("BugReporter: {}");
    const Ref<SceneObject> second = Spawn("BugReporter: {}");
    StepFrames(2);
    EXPECT_EQ(BugReporter::Instance().Get(), first->GetComponent<BugReporter>().Get());
    EXPECT_FALSE(second) << "a second reporter removes itself";
    EXPECT_GT(BugReporter::CurrentFps(), 0);
}

// A report tells how long ago the game was saved and loaded, from the moments the running reporter heard of them.
TEST_F(BugReporterTest, TheRunningReporterNotesEachSaveAndLoad) {
    Folder::Create(Application::DataFolder());
    Spawn("BugReporter: {}");
    StepFrames(1);
    EXPECT_FALSE(BugReporter::LastSaveUtc());
    const DateTime before = DateTime::UtcNow();
    SaveSystem::OnSaveWriteEnded();
    ASSERT_TRUE(BugReporter::LastSaveUtc()) << "a save written";
    EXPECT_GE(*BugReporter::LastSaveUtc(), before);
    EXPECT_FALSE(BugReporter::LastLoadUtc());
    SaveSystem::OnSaveLoadingEnded();
    EXPECT_TRUE(BugReporter::LastLoadUtc()) << "a save loaded";
}

}  // namespace
}  // namespace hollowmere
