#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"
#include "game/definitions/AlchemyFormulaDef.h"

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// One tab of the alchemy folio: active, inactive, or lit while the pointer is over it.
class UIFolioWindowTab : public UIBehaviour {
public:
    void Init(Callback<void(Ref<UIFolioWindowTab>)> onPressAction);
    void SetState(bool active);
    void RefreshVisuals();
    void OnEnter();
    void OnExit();

    AlchemyFormulaTab Tab() const { return tab; }
    bool IsActive() const { return isActive; }
    bool IsHighlighted() const { return isHighlighted; }

private:
    REFLECTED(UIFolioWindowTab);

    void OnDisable() override;

    Weak<MireButton> button;
    Weak<SceneObject> activeObj;
    Weak<SceneObject> inactiveObj;
    Weak<SceneObject> highlightedObj;  // may be missing
    AlchemyFormulaTab tab = AlchemyFormulaTab::Simple;
    bool isActive = false;
    bool isHighlighted = false;
};

}  // namespace hollowmere
