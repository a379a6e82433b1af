#pragma once

#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/input/LocaleReplacementRuleSet.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {

// The game's machinery without a window: frames are run but not shown, and the sound plays into nothing.
inline void StartHeadlessApp() {
    AppSettings settings;
    settings.window.headless = true;
    settings.audio = AudioOutput::Loopback;
    App::Start(settings);
    MireAudio::BindAudioConfig(Assets::LoadByTypeName<AudioConfig>());
    Instantiate(Assets::Load<SceneObject>("main/audio"));
}

// The same with the interface of the game: input, the English texts and the window templates, but no world.
inline void StartHeadlessInterface() {
    StartHeadlessApp();
    MireInput::TryInit();
    MireLocBase::InitReplacementRuleSet(New<LocaleReplacementRuleSet>());
    MireLocBase::LoadLanguageResource("en");
    Instantiate(Assets::Load<SceneObject>("main/ui"));
    MireUI::Init();
    GUIElements::Instance()->Initialize();
}

}  // namespace hollowmere
