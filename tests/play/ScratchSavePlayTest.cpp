/*
 * Plays the first week through its quit and continue, then copies the folder two parent steps
 * above the data folder into a scratch directory.
 */
#include <filesystem>

#include "engine/platform/Application.h"
#include "support/game/SecondWeekPlay.h"

namespace hollowmere {
namespace {

using ScratchSave = SecondWeekPlay;

TEST_F(ScratchSave, SeventhMorning) {
    BootToMenu();
    RunFor(1);
    PlayTheFirstDay();
    PlayTheSecondToTheSixthDay();
    QuitAndContinueTheWeek();
    RunFor(1);
    // The copy below doesn't overwrite, so a file left from an earlier run would make it throw.
    std::filesystem::remove_all("/tmp/w2play/day7");
    std::filesystem::create_directories("/tmp/w2play/day7");
    std::filesystem::copy(std::filesystem::path(Application::DataFolderPath()).parent_path().parent_path(),
                          "/tmp/w2play/day7", std::filesystem::copy_options::recursive);
}

}  // namespace
}  // namespace hollowmere
