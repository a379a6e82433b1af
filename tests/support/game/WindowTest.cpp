#include "support/game/WindowTest.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/localization/LocaleReplacementRuleSet.h"
#include "game/ui/framework/windows/GUIElements.h"

namespace hollowmere {

void WindowTest::SetUp() {
    Boot();
    MireAudio::BindAudioConfig(Assets::LoadByTypeName<AudioConfig>());
    Instantiate(Assets::Load<SceneObject>("main/audio"));
    MireInput::TryInit();
    MireLocBase::InitReplacementRuleSet(New<LocaleReplacementRuleSet>());
    MireLocBase::LoadLanguageResource(MireLocBase::GetCurrentLocaleCode());
    Instantiate(Assets::Load<SceneObject>("main/ui"));
    MireUI::Init();
    GUIElements::Instance()->Initialize();
    Step(2);
}

Ref<SceneObject> WindowTest::AddToRoot(std::string_view yaml) {
    const Ref<Transform> windows = GUIElements::Instance()->Root()->Find("Windows");
    const Ref<SceneObject> object = Instantiate(Template::Parse(yaml, "Root")->Root(), windows);
    for (const auto& element : object->GetComponentsInChildren<IMireGUIElement>(Inactive::Include)) element->Init();
    Step();
    return object;
}

}  // namespace hollowmere
