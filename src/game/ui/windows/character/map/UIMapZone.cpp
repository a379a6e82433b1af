/*
 * Shows a map area either under its cloud pieces or with its names. Init has to run first, because
 * it gathers the pieces and places that Draw walks through, and it leaves the zone's object
 * inactive until Draw turns it on. Draw then sets pieces and names to opposite states from one
 * flag, and a place's name also needs a visit recorded in KnowledgeSystem.
 */
#include "game/ui/windows/character/map/UIMapZone.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/UIHierarchy.h"

namespace hollowmere {

REFLECT(UIMapWorldZone, Behaviour) {
    FIELD(worldZoneId);
    FIELD(label);
}

REFLECT(UIMapZone, Behaviour) {
    FIELD(id);
    FIELD(label);
    FIELD(cloudObject);
    FIELD(alwaysVisible);
}

namespace {

constexpr std::string_view ZONE_TEXT_PREFIX = "wz_";

// Without a running game or a save nothing counts as visited.
bool WasVisited(const std::string& worldZoneId) {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->GetGameSave()) return false;
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    return knowledge && knowledge->visitedWorldZones.Contains(worldZoneId);
}

void ShowLabel(const Ref<TextLabel>& label, bool shown, const std::string& zoneId) {
    if (!label) return;
    label->SetText(MireLocBase::L(std::string(ZONE_TEXT_PREFIX) + zoneId));
    label->GetSceneObject()->SetActive(shown);
}

}  // namespace

// The lists are emptied first so that a second call does not hold pieces twice, and inactive
// children are included because Draw switches pieces and labels off.
void UIMapZone::Init() {
    sortComponents.Clear();
    worldZones.Clear();
    for (const Ref<UISortComponent>& piece : GetComponentsInChildren<UISortComponent>(Inactive::Include))
        sortComponents.Add(piece);
    for (const Ref<UIMapWorldZone>& place : GetComponentsInChildren<UIMapWorldZone>(Inactive::Include))
        worldZones.Add(place);
    GetSceneObject()->SetActive(false);
    if (cloudObject) cloudObject->SetActive(true);
}

List<Ref<TextLabel>> UIMapZone::NameLabels() const {
    List<Ref<TextLabel>> labels;
    if (label) labels.Add(label);
    for (const Weak<UIMapWorldZone>& place : worldZones) {
        if (place && place->Label()) labels.Add(place->Label());
    }
    return labels;
}

void UIMapZone::Draw(bool hidden) {
    isHidden = hidden;
    GetSceneObject()->SetActive(true);
    // Taken after isHidden is stored, since CountsAsHidden reads it: with hidden true and
    // alwaysVisible true it is false, so the pieces go off and the name shows.
    const bool covered = CountsAsHidden();
    ShowLabel(label, !covered, id);
    for (const Weak<UISortComponent>& piece : sortComponents) {
        if (piece) piece->GetSceneObject()->SetActive(covered);
    }
    for (const Weak<UIMapWorldZone>& place : worldZones) {
        if (place) ShowLabel(place->Label(), !covered && WasVisited(place->WorldZoneId()), place->WorldZoneId());
    }
}

}  // namespace hollowmere
