#include <filesystem>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/reflect/Yaml.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

// This test lives with those of the game, since content names the game's types.
using ContentTest = SceneTest;

TEST_F(ContentTest, EveryAssetLoads) {
    ASSERT_FALSE(Assets::AllLocations().IsEmpty());
    for (const std::string& fault : Assets::Verify()) ADD_FAILURE() << fault;
}

// The ids of one language's texts, from the files of its folder.
std::set<std::string> TextIds(const std::string& language) {
    static const std::set<std::string> NOT_TEXTS{"type", "extends", "languageId"};
    std::set<std::string> ids;
    const std::filesystem::path folder = std::filesystem::path(Assets::ContentFolder()) / "texts" / language;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".yaml") continue;
        for (const Document& entry : LoadYamlFile(file.path().string())) {
            if (!NOT_TEXTS.contains(entry.Key())) ids.insert(entry.Key());
        }
    }
    return ids;
}

// German stands in for every other language: whatever English says, it says too, and nothing that English lacks.
TEST_F(ContentTest, EveryEnglishTextHasAGermanOne) {
    const std::set<std::string> english = TextIds("en");
    const std::set<std::string> german = TextIds("de");
    ASSERT_FALSE(english.empty());
    for (const std::string& id : english)
        EXPECT_TRUE(german.contains(id)) << "no German for " << id << " in content/texts/de";
    for (const std::string& id : german)
        EXPECT_TRUE(english.contains(id)) << "no English for " << id << " in content/texts/en";
}

TEST_F(ContentTest, EveryTypeIsDescribedSoundly) {
    for (const std::string& fault : FindReflectionFaults()) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace engine
