#include <gmock/gmock.h>

#include <regex>

#include "game/gameflow/GameInfo.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "support/game/SaveSafetyPlay.h"

namespace hollowmere {
namespace {

constexpr const char* LATER_VERSION = "9.999.9";

class SaveVersionPlayTest : public SaveSafetyPlayTest {
protected:
    // A game saved once, then stamped as a later version would have written it: in its summary, its body, or both.
    std::string SaveAsALaterVersion(bool inSummary, bool inBody, const std::string& version = LATER_VERSION) {
        const std::string name = SaveDays(1)->slotName;
        ReturnToMenu();
        if (inSummary) {
            const std::string summary = PathOf(name + SaveSystem::META_FILE_EXTENSION);
            File::WriteText(summary,
                            std::regex_replace(File::ReadText(summary), std::regex(R"("gameSaveVersion":"[^"]*")"),
                                               std::string(R"("gameSaveVersion":")") + version + "\""));
        }
        if (inBody) {
            const std::string body = PathOf(name + SaveSystem::DATA_FILE_EXTENSION);
            const Ref<GraphBinaryFileSerializer> serializer =
                New<GraphBinaryFileSerializer>(SaveSystem::DATA_FILE_EXTENSION);
            const Ref<GameSave> save = As<GameSave>(serializer->Deserialize(TypeOf<GameSave>(), File::ReadBytes(body)));
            save->SetGameSaveVer(version);
            File::WriteBytes(body, serializer->Serialize(save));
        }
        laterBody = File::ReadBytes(PathOf(name + SaveSystem::DATA_FILE_EXTENSION));
        return name;
    }

    void WaitForTheGame() {
        RunUntil([] { return !IsMainMenuShown() && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 15);
    }

    // The game goes on elsewhere: saved, the later version's files stay as they were.
    void ExpectTheLaterSaveKept(const std::string& name) {
        EXPECT_NE(MainGame::Instance()->saveSlotData->slotName, name);
        SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        EXPECT_TRUE(File::ReadBytes(PathOf(name + SaveSystem::DATA_FILE_EXTENSION)) == laterBody);
        EXPECT_FALSE(File::Exists(PathOf(name + "_backup_1" + SaveSystem::DATA_FILE_EXTENSION)));
    }

    std::vector<uint8_t> laterBody;
};

// Continue tells the player before loading that a later version saved the game; he may go back, or play it in a new
// slot, and the later version's save is never written over.
TEST_F(SaveVersionPlayTest, ALaterVersionsSaveIsToldBeforeItLoadsAndNeverWrittenOver) {
    ApplyScreenSize(1280, 720);
    const std::string name = SaveAsALaterVersion(true, true);

    ClickContinue();
    RunUntil([] { return OpenDialog() != nullptr; }, 5);
    ASSERT_TRUE(OpenDialog());
    EXPECT_THAT(DialogText(), testing::HasSubstr(LATER_VERSION));
    EXPECT_THAT(DialogText(), testing::HasSubstr(GameInfo::Instance()->Version()));
    EXPECT_FALSE(MireUI::Get<UILoadingOverlay>()->IsShown()) << "nothing is loaded before the player answers";
    Screenshot("save_later_version_dialog");
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    EXPECT_FALSE(OpenDialog());
    EXPECT_TRUE(IsMainMenuShown());

    ClickContinue();
    RunUntil([] { return OpenDialog() != nullptr; }, 5);
    ASSERT_TRUE(OpenDialog());
    OpenDialog()->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    WaitForTheGame();
    ExpectTheLaterSaveKept(name);
}

// A body stamped by a later version under a summary that does not say so still goes on in a new slot.
TEST_F(SaveVersionPlayTest, ABodyFromALaterVersionGoesOnInANewSlotWhateverItsSummarySays) {
    const std::string name = SaveAsALaterVersion(false, true);
    ContinueFromTheMenu();
    ExpectTheLaterSaveKept(name);
}

// A version written in another form than this one's may be a later one that numbers itself another way.
class OtherVersionFormTest : public SaveVersionPlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(OtherVersionFormTest, GoesOnInANewSlot) {
    const std::string name = SaveAsALaterVersion(false, true, GetParam());
    ContinueFromTheMenu();
    ExpectTheLaterSaveKept(name);
}

INSTANTIATE_TEST_SUITE_P(Saves, OtherVersionFormTest, testing::Values("2.0.0", "2.0", "10.0", "1.012.4b"),
                         [](const auto& info) { return Strings::Replace(info.param, ".", "_"); });

TEST_F(SaveVersionPlayTest, OnlyATextPlainlyThisVersionOrAnOlderOneCountsAsNoLater) {
    ASSERT_EQ(GameInfo::Instance()->Version(), "1.012.6");
    for (const char* older :
         {"", "1.012.6", "1.012.5", "1.012.3", "1.012", "1.011.9", "0.960", "1.012.6.local", " 1.012.2 "})
        EXPECT_FALSE(SaveSystem::IsFromLaterVersion(older)) << older;
    for (const char* later : {"1.012.7", "1.013", "9.999.9", "2.0.0", "2.0", "10.0", "1.012.4b", "1.0124", "2",
                              "v1.012", "1.012.", "1.012..local", "1.012.4.5b", "later"})
        EXPECT_TRUE(SaveSystem::IsFromLaterVersion(later)) << later;
}

TEST(GameSaveVersionOrder, ALaterReleaseGoesByItsNumberAndPatchAlone) {
    struct Case {
        const char* saved;
        const char* running;
        bool isLater;
    };
    for (const Case& test :
         {Case{"9.999.9", "1.012.4", true}, Case{"1.012.5", "1.012.4", true}, Case{"1.013", "1.012.4", true},
          Case{"1.012.4", "1.012.4.local", false}, Case{"1.012.4.local", "1.012.4", false},
          Case{"1.012.10", "1.012.9", true}, Case{"1.012", "1.012.4", false}, Case{"1.011.9", "1.012", false}}) {
        EXPECT_EQ(GameSaveVersion::Parse(test.saved).IsLaterReleaseThan(GameSaveVersion::Parse(test.running)),
                  test.isLater)
            << test.saved << " against " << test.running;
    }
}

}  // namespace
}  // namespace hollowmere
