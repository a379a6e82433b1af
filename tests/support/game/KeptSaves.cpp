#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "engine/platform/Application.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {
namespace {

// With HOLLOWMERE_KEEP_SAVES naming a folder, every save a play test writes is kept beside the test's temporary data
// folder, which goes when the test ends: the whole data folder as it stands after the save is copied to
// `<folder>/<Suite.Test>/day-<N>`, where N is the save's day. The program started with XDG_DATA_HOME set to such a
// folder continues that day, so that a person can play on from a later day of the week the fixtures play. Each day
// keeps its first save, the one written on waking, so that the folder holds that day's morning.
class KeptSaves : public testing::EmptyTestEventListener {
public:
    explicit KeptSaves(std::filesystem::path folder) : folder(std::move(folder)) {}

private:
    void OnTestStart(const testing::TestInfo& test) override {
        testFolder = std::string(test.test_suite_name()) + "." + test.name();
        for (char& letter : testFolder) {
            if (letter == '/') letter = '-';
        }
        std::filesystem::remove_all(folder / testFolder);
        SaveSystem::OnSaveWriteEnded.Add(onSaved);
    }

    void OnTestEnd(const testing::TestInfo&) override { SaveSystem::OnSaveWriteEnded.Remove(onSaved); }

    void KeepTheDataFolder() const {
        const Ref<SaveSlotData> slot = SaveSystem::GetLastSaveSlot();
        if (!slot) return;
        const std::filesystem::path dataFolder = Application::DataFolder();
        const std::filesystem::path home = Application::EnvironmentVariable("XDG_DATA_HOME");
        const std::filesystem::path dayFolder = folder / testFolder / ("day-" + std::to_string(slot->day));
        if (std::filesystem::exists(dayFolder)) return;
        const std::filesystem::path target = dayFolder / dataFolder.lexically_relative(home);
        std::filesystem::create_directories(target);
        std::filesystem::copy(dataFolder, target, std::filesystem::copy_options::recursive);
        std::cout << "[KeptSave] day " << slot->day << " in " << dayFolder.string() << std::endl;
    }

    std::filesystem::path folder;
    std::string testFolder;
    Event<>::Listener onSaved{Unowned, [this] { KeepTheDataFolder(); }};
};

[[maybe_unused]] const bool isListening = [] {
    const char* folder = std::getenv("HOLLOWMERE_KEEP_SAVES");
    if (folder && *folder) testing::UnitTest::GetInstance()->listeners().Append(new KeptSaves(folder));
    return true;
}();

}  // namespace
}  // namespace hollowmere
