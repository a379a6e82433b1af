/*
 * Switches a running test to one of the play languages and checks what the screen shows in it.
 * PlayIn stores the language id in the settings and reloads the mods, after which Localized gives
 * the texts of that language. ExpectReads compares those with the first label under an object.
 */
#include "support/game/PlayLanguage.h"

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/ModsPaths.h"
#include "support/game/Localized.h"

namespace hollowmere {
namespace {

// A pack of our own that says a few of the week's texts itself and leaves the rest to German.
constexpr char PACK_ID[] = "bardic";

// The folder carries the same id that LanguageIdOf gives the settings, so both take it from
// PACK_ID.
void WriteThePack() {
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), PACK_ID);
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, "language.json"), R"({"name": "Bardisch", "fallback": "de"})");
    File::WriteText(Path::Combine(folder, "strings.csv"),
                    "key,value\r\n"
                    "ui_new_game,Ein neues Lied\r\n"
                    "btn_deal_accept,Handschlag!\r\n"
                    "ui_pray_start,Singt!\r\n");
}

}  // namespace

std::string LanguageIdOf(PlayLanguage language) {
    switch (language) {
        case PlayLanguage::English: return "en";
        case PlayLanguage::German: return "de";
        case PlayLanguage::Pack: return PACK_ID;
    }
    return "en";
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within its suite.
std::string LanguageTestName(const testing::TestParamInfo<PlayLanguage>& info) {
    switch (info.param) {
        case PlayLanguage::English: return "English";
        case PlayLanguage::German: return "German";
        case PlayLanguage::Pack: return "LanguagePack";
    }
    return "Unknown";
}

void PutThePackInTheModsFolder() { WriteThePack(); }

void PlayIn(PlayLanguage language) {
    if (language == PlayLanguage::Pack) WriteThePack();
    GameSettings::Instance()->language = LanguageIdOf(language);
    // The pack's files and the setting are in place before the reload, and the check below expects
    // the new language directly after it.
    ModsBootstrap::ReloadMods(false);
    ASSERT_EQ(MireLoc::CurrentLang(), LanguageIdOf(language));
}

std::string TextShownBy(const Ref<SceneObject>& object) {
    const Ref<TextLabel> label = object->GetComponentInChildren<TextLabel>();
    // An object without a label reads as empty text instead of stopping the test.
    return label ? label->Text() : std::string{};
}

void ExpectReads(const Ref<SceneObject>& object, std::string_view textId) {
    EXPECT_EQ(TextShownBy(object), Localized(textId)) << textId << " in " << MireLoc::CurrentLang();
}

}  // namespace hollowmere
