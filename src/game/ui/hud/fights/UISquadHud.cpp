/*
 * Shows the allied squads of a fight as three nested levels of pooled widgets: a group holds a
 * squad for each spawn with fighters, and a squad holds an element for each fighter. Drawing runs
 * downward, each level handing the next a new record; hiding runs the same way, children being
 * hidden before they return to the pool. Every level begins a redraw by letting go of what it
 * held, so redraws can be repeated. Between redraws only the health bars follow the fight, through
 * the fighter's HP event; weapon icons and squad membership wait for the next redraw.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/hud/fights/UIFightWidgets.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

constexpr char WEAPON_GROUP[] = "weapon";

Ref<RectTransform> ParentOr(const Weak<RectTransform>& parent, const Ref<RectTransform>& fallback) {
    return parent ? Ref<RectTransform>(parent) : fallback;
}

// Gives null when there is no pooler or it yields nothing, and callers then skip that element. A
// reused element may stand anywhere among its siblings; moving it last makes the order on screen
// follow the order of the calls.
template <class T>
Ref<T> TakeFromPool(const Ref<RectTransform>& parent) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    const Ref<T> element = pooler ? pooler->GetElementFromPool<T>(parent) : nullptr;
    if (element) element->GetTransform()->SetAsLastSibling();
    return element;
}

void ReturnToPool(const Ref<Component>& element) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (pooler && element) pooler->ReleaseElementToPool(element);
}

}  // namespace

REFLECT(UISquadHudSeparator, Behaviour) {}

REFLECT(UISquadHudElementWidget, MireWidgetBase) {
    FIELD(weaponIcon);
    FIELD(healthBar);
    FIELD(bowIcon);
    FIELD(spearIcon);
    FIELD(swordIcon);
}

REFLECT(UISquadHudWidget, MireWidgetBase) {
    FIELD(bannerIcon);
    FIELD(elementsParent);
}

REFLECT(UIFightingSquadHudGroupWidget, MireWidgetBase) {
    FIELD(banners);
    FIELD(widgetsParent);
}

void UIFightingSquadHudGroupWidget::Redraw() {
    Clear();
    if (!data || !data->FightingLevel) return;
    const Ref<RectTransform> parent = ParentOr(widgetsParent, GetRectTransform());
    for (const Weak<AlliesSpawn>& each : data->FightingLevel->AlliesSpawns()) {
        const Ref<AlliesSpawn> spawn = each;
        // Spawns without fighters get neither a squad nor a separator: spawns with 3, 0 and 2
        // fighters draw squad, separator, squad.
        if (!spawn || spawn->Fighters().IsEmpty()) continue;
        if (!drawnSquads.IsEmpty()) {
            // The separator is taken before its squad, because each element taken goes to the end
            // of the row.
            if (const Ref<UISquadHudSeparator> separator = TakeFromPool<UISquadHudSeparator>(parent))
                drawnSeparators.Add(separator);
        }
        const Ref<UISquadHudWidget> squad = TakeFromPool<UISquadHudWidget>(parent);
        if (!squad) continue;
        drawnSquads.Add(squad);
        squad->Draw(New<UISquadHudWidgetData>(spawn, GetBanner(spawn->SquadSlotIndex())));
    }
}

void UIFightingSquadHudGroupWidget::Hide() {
    MireWidget::Hide();
    Clear();
}

// Squads are hidden before they go back, as their Hide returns the fighter elements and ends the
// health subscriptions; a squad pooled without it would keep both. Clearing the lists prevents a
// second return of the same widgets.
void UIFightingSquadHudGroupWidget::Clear() {
    for (const Weak<UISquadHudWidget>& squad : drawnSquads) {
        if (!squad) continue;
        Ref<UISquadHudWidget>(squad)->Hide();
        ReturnToPool(squad);
    }
    for (const Weak<UISquadHudSeparator>& separator : drawnSeparators) ReturnToPool(separator);
    drawnSquads.Clear();
    drawnSeparators.Clear();
}

// A slot index outside the list, negative ones included, means no banner, and the squad then
// switches its banner image off.
Ref<Sprite> UIFightingSquadHudGroupWidget::GetBanner(int index) const {
    return index >= 0 && index < banners.Count() ? banners[index] : nullptr;
}

void UISquadHudWidget::Redraw() {
    Clear();
    if (!data) return;
    if (bannerIcon) {
        const Ref<Image> banner = bannerIcon;
        banner->SetSprite(data->Banner);
        banner->GetSceneObject()->SetActive(data->Banner != nullptr);
    }
    // The banner is settled before this check, so a squad without a spawn still shows it, only
    // with no fighters.
    if (!data->AlliesSpawn) return;
    const Ref<RectTransform> parent = ParentOr(elementsParent, GetRectTransform());
    for (const Ref<WgoData>& fighter : data->AlliesSpawn->Fighters()) {
        if (!fighter) continue;
        const Ref<UISquadHudElementWidget> element = TakeFromPool<UISquadHudElementWidget>(parent);
        if (!element) continue;
        drawnElements.Add(element);
        element->Draw(New<UISquadHudElementWidgetData>(fighter));
    }
}

void UISquadHudWidget::Hide() {
    MireWidget::Hide();
    Clear();
}

void UISquadHudWidget::Clear() {
    for (const Weak<UISquadHudElementWidget>& element : drawnElements) {
        if (!element) continue;
        Ref<UISquadHudElementWidget>(element)->Hide();
        ReturnToPool(element);
    }
    drawnElements.Clear();
}

// Unsubscribe works through the old hpComponent, so it must run before the field is pointed at the
// new fighter's. Otherwise a reused element would go on hearing the fighter it showed before.
void UISquadHudElementWidget::Redraw() {
    Unsubscribe();
    hpComponent = data && data->Fighter ? data->Fighter->HpComponent() : nullptr;
    if (const Ref<HPComponent> health = hpComponent)
        health->OnHpChanged.Add(Ref<UISquadHudElementWidget>(this), &UISquadHudElementWidget::HandleHpChanged);
    UpdateHealthBar();
    UpdateWeaponIcon();
}

void UISquadHudElementWidget::Hide() {
    Unsubscribe();
    MireWidget::Hide();
}

// Resetting the handle makes a second call do nothing, as when Hide is followed by a Redraw.
void UISquadHudElementWidget::Unsubscribe() {
    if (const Ref<HPComponent> health = hpComponent)
        health->OnHpChanged.Remove(Ref<UISquadHudElementWidget>(this), &UISquadHudElementWidget::HandleHpChanged);
    hpComponent = {};
}

void UISquadHudElementWidget::HandleHpChanged(Ref<HPComponent>) { UpdateHealthBar(); }

void UISquadHudElementWidget::UpdateHealthBar() {
    if (!healthBar) return;
    const Ref<Slider> bar = healthBar;
    const Ref<HPComponent> health = hpComponent;
    // A fighter without an HP component shows a bar at 0; the maximum is left as it was.
    if (!health) {
        bar->SetValue(0);
        return;
    }
    // The maximum goes first, so that the value is set against the new range. An element passing
    // from a fighter with 100 HP at most to one with 150 of 200 would otherwise be given 150 while
    // its maximum was still 100.
    bar->SetMaxValue(static_cast<float>(health->MaxHpValue()));
    bar->SetValue(static_cast<float>(health->Hp()));
}

// A zombie is asked for its weapon directly, and even if it has none its inventory is not
// searched. Other fighters give the inventory's item of the weapon group, or nothing when they
// have no inventory.
Ref<Item> UISquadHudElementWidget::CurrentWeapon(const Ref<WgoData>& fighter) {
    if (!fighter) return {};
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(fighter)) return zombie->Weapon();
    const Ref<Inventory> inventory = fighter->GetInventory();
    return inventory ? inventory->GetItemByGroupId(WEAPON_GROUP) : nullptr;
}

// Null means no icon, and covers a missing weapon, an empty item, an item without a definition and
// any type not listed here. Pikes use the spear icon.
Ref<Sprite> UISquadHudElementWidget::IconOf(const Ref<Item>& weapon) const {
    const Ref<ItemDef> definition = weapon && !weapon->IsEmpty() ? weapon->Definition() : nullptr;
    if (!definition) return {};
    switch (definition->type) {
        case ItemType::Sword: return swordIcon;
        case ItemType::Bow: return bowIcon;
        case ItemType::Pike: return spearIcon;
        default: return {};
    }
}

void UISquadHudElementWidget::UpdateWeaponIcon() {
    if (!weaponIcon) return;
    const Ref<Image> icon = weaponIcon;
    const Ref<Sprite> sprite = IconOf(data ? CurrentWeapon(data->Fighter) : nullptr);
    icon->SetSprite(sprite);
    // The object is switched both ways, so an element that was hidden for an unarmed fighter comes
    // back when it is redrawn for one with a sword.
    icon->GetSceneObject()->SetActive(sprite != nullptr);
}

}  // namespace hollowmere
