#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace hollowmere {

// The languages a play test can be played in: the two the game ships and a pack a player put in the mods folder.
enum class PlayLanguage { English, German, Pack };

// The id the settings keep for the language.
std::string LanguageIdOf(PlayLanguage language);

// The language's name in the name of a test played in it.
std::string LanguageTestName(const testing::TestParamInfo<PlayLanguage>& info);

// Writes the language pack of the play tests to the mods folder, where a player would put it.
void PutThePackInTheModsFolder();

// Chooses the language as the settings window would, once the menu is up; a pack is first written to the mods
// folder, where a player would put it.
void PlayIn(PlayLanguage language);

// What a button or label shows, read from the first text under it.
std::string TextShownBy(const Ref<SceneObject>& object);

// Checks that a player reads the text of that id in the language being played, not the English one.
void ExpectReads(const Ref<SceneObject>& object, std::string_view textId);

}  // namespace hollowmere
