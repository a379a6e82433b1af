/*
 * Keeps the zombie figures of a choir or organ place in step with the zombies stored there, and
 * switches them between performing and resting. OnFirstFrame finds the owning part and subscribes
 * to its inventory; from then on an added or removed item leads to Refresh, which shows, hides and
 * dresses the figures. Separately, the sermon's animation state calls StartAction on entry and
 * StopAction on exit, and these reach the figures' animators through triggers.
 */
#include "game/town/ChurchZombieActivity.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameConsts.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/ZombieSkinHelper.h"

namespace hollowmere {
namespace {

constexpr std::string_view SKIN_DATA = "zombie_worker";
constexpr int FIGURE_BODY = 1001;
constexpr int DEFAULT_HEAD = 1051;
constexpr std::string_view DEFAULT_HEAD_LUT = "hed_lut_01";

// The choir has fewer heads than the zombies: each head sings as the nearest one it has.
int ChoirHead(int head) {
    // For example, 1056 becomes 1050 and 1054 becomes 1052, while 1053 or an unknown number falls
    // to 1051.
    switch (head) {
        case 1050:
        case 1056: return 1050;
        case 1052:
        case 1054: return 1052;
        case 1058: return 1058;
        default: return DEFAULT_HEAD;
    }
}

}  // namespace

const int ChurchZombieActivity::startChoirSingingHash = Animator::StringToHash("choir_singing");
const int ChurchZombieActivity::stopChoirSingingHash = Animator::StringToHash("choir_static");
const int ChurchZombieActivity::startOrganPlayingHash = Animator::StringToHash("organ_playing");
const int ChurchZombieActivity::stopOrganPlayingHash = Animator::StringToHash("organ_static");

REFLECT_ENUM(ChurchZombieActivity::ActivityType);

REFLECT(ChurchZombieActivity, Behaviour) {
    FIELD(activityType);
    FIELD(animComponents);
}

void ChurchZombieActivity::OnFirstFrame() {
    wgoPart = GetComponentInParent<WgoPart>();
    const Ref<WgoPart> part = wgoPart;
    if (!part || !part->GetWgo()) return;
    Subscribe();
    // Items stored before the subscription raise no event here, so they need this first pass.
    Refresh();
}

void ChurchZombieActivity::OnEnable() {
    // wgoPart is empty until OnFirstFrame has run, which does the first refresh itself.
    if (wgoPart) Refresh();
}

void ChurchZombieActivity::OnDestroy() { Unsubscribe(); }

void ChurchZombieActivity::Subscribe() {
    const Ref<WgoPart> part = wgoPart;
    const Ref<WgoData> place = part && part->GetWgo() ? part->GetWgo()->Data() : nullptr;
    const Ref<Inventory> inventory = place ? place->GetInventory() : nullptr;
    // The flag prevents a second pair of handlers, which would refresh twice for one change.
    if (!inventory || subscribed) return;
    inventory->OnItemsAdd.Add(this, &ChurchZombieActivity::OnItemsChanged);
    inventory->OnItemsRemove.Add(this, &ChurchZombieActivity::OnItemsChanged);
    subscribed = true;
}

void ChurchZombieActivity::Unsubscribe() {
    const Ref<WgoPart> part = wgoPart;
    const Ref<WgoData> place = part && part->GetWgo() ? part->GetWgo()->Data() : nullptr;
    const Ref<Inventory> inventory = place ? place->GetInventory() : nullptr;
    if (!inventory || !subscribed) return;
    inventory->OnItemsAdd.Remove(this, &ChurchZombieActivity::OnItemsChanged);
    inventory->OnItemsRemove.Remove(this, &ChurchZombieActivity::OnItemsChanged);
    subscribed = false;
}

void ChurchZombieActivity::Refresh() {
    const Ref<WgoPart> part = wgoPart;
    const Ref<WgoData> place = part && part->GetWgo() ? part->GetWgo()->Data() : nullptr;
    const Ref<Inventory> inventory = place ? place->GetInventory() : nullptr;
    const List<Ref<Item>> zombies =
        inventory ? inventory->GetItemsByGroupId(GameConsts::Groups::ZOMBIE_ITEM_GROUP) : List<Ref<Item>>();
    for (int i = 0; i < animComponents.Count(); ++i) {
        const Ref<AnimationComponent> figure = animComponents[i];
        if (!figure) continue;
        // Figure i stands for zombie i of the list: with three figures and two zombies, 0 and 1
        // are dressed and 2 is hidden. Zombies beyond the last figure are not shown.
        const bool shown = i < zombies.Count();
        figure->GetSceneObject()->SetActive(shown);
        if (shown) DressFigure(figure, zombies[i]);
    }
}

// The body is the same for all figures; only head and headLut come from the zombie's skin
// property, and a zombie without one gets both defaults.
void ChurchZombieActivity::DressFigure(const Ref<AnimationComponent>& figure, const Ref<Item>& zombie) const {
    Ref<BodyZombieSkinSerializedItemProperty> skin;
    const bool hasSkin = zombie->TryGetProperty(skin);
    const int head = hasSkin ? ChoirHead(skin->head) : DEFAULT_HEAD;
    const std::string headLut = hasSkin ? skin->headLut : std::string(DEFAULT_HEAD_LUT);
    const Ref<SkinPresetHM2> preset =
        ZombieSkinHelper::GetPresetForCustomizationData(SKIN_DATA, FIGURE_BODY, head, std::string(), headLut);
    // Without a preset the figure keeps the skin it had.
    if (preset) figure->ChangeSkinPreset(preset);
    // Dressing ends with the resting trigger, so a refresh also sends a shown figure to rest.
    if (const Ref<Animator> animator = figure->GetAnimator()) animator->SetTrigger(GetStopActionHash());
}

int ChurchZombieActivity::GetStartActionHash() const {
    switch (activityType) {
        case ActivityType::Organ: return startOrganPlayingHash;
        case ActivityType::Choir: return startChoirSingingHash;
    }
    return 0;
}

int ChurchZombieActivity::GetStopActionHash() const {
    switch (activityType) {
        case ActivityType::Organ: return stopOrganPlayingHash;
        case ActivityType::Choir: return stopChoirSingingHash;
    }
    return 0;
}

void ChurchZombieActivity::SetTriggers(int reset, int set) const {
    for (const Weak<AnimationComponent>& each : animComponents) {
        const Ref<AnimationComponent> figure = each;
        const Ref<Animator> animator = figure ? figure->GetAnimator() : nullptr;
        if (!animator) continue;
        // A trigger can still be pending when the opposite one comes, such as at a very short
        // sermon; clearing it first keeps it from firing later and undoing the new one.
        animator->ResetTrigger(reset);
        animator->SetTrigger(set);
    }
}

void ChurchZombieActivity::StartAction() { SetTriggers(GetStopActionHash(), GetStartActionHash()); }

void ChurchZombieActivity::StopAction() { SetTriggers(GetStartActionHash(), GetStopActionHash()); }

// The sermon's state

REFLECT(ChurchZombieActivitySMB, StateBehaviour) {}

void ChurchZombieActivitySMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    // Kept for OnStateExit, which stops the same activity that was started; if it is destroyed
    // meanwhile, the weak reference turns up empty and nothing is called.
    churchZombieActivity = animator->GetComponent<ChurchZombieActivity>();
    if (const Ref<ChurchZombieActivity> activity = churchZombieActivity) activity->StartAction();
}

void ChurchZombieActivitySMB::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&, int) {
    if (const Ref<ChurchZombieActivity> activity = churchZombieActivity) activity->StopAction();
}

}  // namespace hollowmere
