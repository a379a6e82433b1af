#include <map>
#include <regex>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/progression/DialogDataContainer.h"
#include "support/SceneTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

using VoiceLineLinksTest = SceneTest;

// The nodes of the scripts that put a line into a speech bubble, each of whose texts is spoken.
constexpr std::string_view SPEAKING_NODES[] = {"Flow_Talk", "Flow_TalkWisp", "Flow_MultiTalk"};

std::set<std::string> LinesOfTheScripts() {
    std::set<std::string> lines;
    for (const Document& script : ShippedContent::YamlFiles("scripts")) {
        for (std::string_view node : SPEAKING_NODES) {
            ShippedContent::ForEachValueOf(script, node, [&](const Document& settings) {
                ShippedContent::ForEachValueOf(settings, "text",
                                               [&](const Document& text) { lines.insert(text.AsText()); });
            });
        }
    }
    return lines;
}

// The code gives the keeper's thoughts written out or through the constants that hold them: in constants named for
// them, as a phrase's text, to a thinking call, or as the reason an order refuses him, which he then thinks aloud.
// Only what is a text of the game counts: the same patterns also catch a few other quoted words.
std::set<std::string> LinesOfTheCode() {
    std::multimap<std::string, std::string> constants;
    const std::regex constant(R"re(([A-Z][A-Z0-9_]+)(?:\[\])?\s*=\s*"([a-z][a-z0-9_]*)")re");
    for (const auto& found : ShippedContent::SourceTexts(constant)) constants.emplace(found.text, found.value);
    const std::regex written(R"re((?:THOUGHT\w*\s*=|\.text\s*=|Think\w*\(|reasonIfNot\s*=)\s*"([a-z][a-z0-9_]*)")re");
    const std::regex byConstant(R"re((?:\.text\s*=|Think\w*\(|reasonIfNot\s*=)\s*(?:\w+::)*([A-Z][A-Z0-9_]+))re");
    std::set<std::string> spoken;
    for (const auto& found : ShippedContent::SourceTexts(written)) spoken.insert(found.text);
    for (const auto& found : ShippedContent::SourceTexts(byConstant, "")) {
        const auto [first, last] = constants.equal_range(found.text);
        for (auto entry = first; entry != last; ++entry) spoken.insert(entry->second);
    }
    const std::set<std::string> texts = ShippedContent::TextIds();
    std::set<std::string> lines;
    for (const std::string& line : spoken) {
        if (texts.contains(line)) lines.insert(line);
    }
    return lines;
}

std::set<std::string> RecordedLines() {
    std::set<std::string> recorded;
    for (const AssetLocation& location : Assets::Locations<AudioClip>(VoiceOverSettings::VoiceOversLabel()))
        recorded.insert(Path::FileNameWithoutExtension(location.address));
    return recorded;
}

TEST_F(VoiceLineLinksTest, EveryLineThatTheScriptsAndTheCodeSpeakIsRecorded) {
    const std::set<std::string> recorded = RecordedLines();
    const std::set<std::string> texts = ShippedContent::TextIds();
    std::set<std::string> lines = LinesOfTheScripts();
    ASSERT_GE(lines.size(), 10u);
    const std::set<std::string> ofTheCode = LinesOfTheCode();
    ASSERT_GE(ofTheCode.size(), 8u);
    lines.insert(ofTheCode.begin(), ofTheCode.end());
    for (const std::string& line : lines) {
        EXPECT_TRUE(texts.contains(line)) << line << " is spoken but has no English text";
        if (DialogDataContainer::IsVoiceOverMuted(line)) continue;
        EXPECT_TRUE(recorded.contains(line)) << line << " is spoken but has no voice over in content/sounds";
    }
}

}  // namespace
}  // namespace hollowmere
