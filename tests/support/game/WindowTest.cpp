/*
 * Brings up the engine, sound, input, texts and interface root in that order, then offers helpers
 * to add elements under that root and read back what cells and labels show. AddToRoot relies on
 * the root that SetUp has initialised.
 */
#include "support/game/WindowTest.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/items/Item.h"
#include "game/ui/framework/input/LocaleReplacementRuleSet.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/windows/inventory/UIItemCell.h"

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
    // Inactive elements are initialised too, so a window that starts closed can be opened later.
    for (const auto& element : object->GetComponentsInChildren<IMireGUIElement>(Inactive::Include)) element->Init();
    Step();
    return object;
}

List<std::string> WindowTest::ShownItems(const List<Weak<UIItemCell>>& cells) {
    List<std::string> shown;
    for (const Weak<UIItemCell>& each : cells) {
        const Ref<UIItemCell> cell = each;
        // Cells that are gone or switched off are left out, while a shown cell without an item
        // still counts as "empty", which keeps positions comparable.
        if (!cell || !cell->GetSceneObject()->IsActiveSelf()) continue;
        const Ref<Item> item = cell->DisplayingItem();
        shown.Add(item ? Format("{0} x {1}", item->id, item->Count()) : std::string("empty"));
    }
    return shown;
}

std::string WindowTest::WithoutMarkup(std::string_view text) {
    std::string letters;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        // The letter is judged between the two tag checks, so both brackets are dropped: "a<b>c"
        // gives "ac". An unclosed bracket swallows the rest.
        if (!inTag) letters += c;
        if (c == '>') inTag = false;
    }
    return letters;
}

}  // namespace hollowmere
