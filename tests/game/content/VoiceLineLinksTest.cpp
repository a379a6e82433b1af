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

// The code gives the keeper's thoughts as constants named for them, or sets a phrase's text, or hands it to a
// thinking call. Only what is a text of the game counts: the same patterns also catch a few other quoted words.
std::set<std::string> LinesOfTheCode() {
    const std::regex spoken(R"re((?:THOUGHT\w*\s*=|\.text\s*=|Think\w*\()\s*"([a-z][a-z0-9_]*)")re");
    const std::set<std::string> texts = ShippedContent::TextIds();
    std::set<std::string> lines;
    for (const ShippedContent::SourceText& found : ShippedContent::SourceTexts(spoken)) {
        if (texts.contains(found.text)) lines.insert(found.text);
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
