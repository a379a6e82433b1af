/*
 * Fills a character panel from two places: the definition found by the id in the data gives the
 * portrait and the name, and the player's data gives the reputation, drawn as icon, number and
 * bar. Showing and hiding both switch the parent object, not the widget's own.
 */
#include "game/ui/hud/UINpcWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/GameResDisplayConfig.h"

namespace hollowmere {

REFLECT(UINpcWidgetData, MireWidgetDataBase) {}

Ref<WGODef> UINpcWidgetData::WgoDef() const { return GameBalance::Me()->GetDataOrNull<WGODef>(NpcId); }

REFLECT(UINpcWidget, MireWidgetBase) {
    FIELD(portrait);
    FIELD(npcNameLabel);
    FIELD(repLabel);
    FIELD(repIcon);
    FIELD(progressBar);
    FIELD(toReplace);
}

void UINpcWidget::Redraw() {
    const Ref<WGODef> definition = data ? data->WgoDef() : nullptr;
    // With no data or an unknown id the panel stays as it was: nothing is cleared, and a parent
    // that is off stays off.
    if (!definition) return;
    if (portrait) portrait->SetSprite(definition->Portrait());
    if (npcNameLabel) npcNameLabel->SetText(MireLocBase::L(definition->id));
    const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr;
    // Without a player the reputation counts as 0 and the rest is still drawn.
    const int reputation = player ? player->GetNPCRep(definition->repResName) : 0;
    const std::optional<GameResIconConfig> icon =
        GameResDisplayConfig::GetConfigForRes(definition->repResName, GameResIconType::Common);
    if (repIcon) repIcon->SetText(UIExtensions::FontIcon(icon ? icon->iconName : "icon_smile02"));
    if (repLabel) repLabel->SetText(Format("{0}", reputation));
    // The cast keeps the fraction: 45 gives 0.45, where dividing whole numbers would give 0.
    if (progressBar) progressBar->SetValue(static_cast<float>(reputation) / 100);
    // Undoes Hide, which switches this same parent off.
    if (const Ref<Transform> parent = GetTransform()->Parent()) parent->GetSceneObject()->SetActive(true);
    if (portrait) ImageExtensions::BlueColorReplace(portrait, toReplace);
}

void UINpcWidget::Hide() {
    if (const Ref<Transform> parent = GetTransform()->Parent()) parent->GetSceneObject()->SetActive(false);
}

void UINpcWidget::TestDraw() {
    const Ref<UINpcWidgetData> sample = New<UINpcWidgetData>();
    sample->NpcId = "npc_larry";
    Draw(sample);
}

}  // namespace hollowmere
