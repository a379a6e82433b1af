#include "engine/render/Renderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using RendererList = std::vector<Renderer*>;

// One list for each layer. Never destroyed, since a renderer that a static holds may be freed later than this would be.
std::array<RendererList, SceneObject::LAYER_COUNT>& EnabledRenderers() {
    static auto& renderers = *new std::array<RendererList, SceneObject::LAYER_COUNT>();
    return renderers;
}

// Those that a camera saw since the visibility was last updated, and those it saw before that. Only these can have
// come into view or left it, so the update need not look at every renderer. Never destroyed, as above.
struct SeenRenderers {
    std::vector<Ref<Renderer>> now;
    std::vector<Ref<Renderer>> before;
};

SeenRenderers& Seen() {
    static auto& seen = *new SeenRenderers();
    return seen;
}

}  // namespace

REFLECT_ENUM(ShadowCastingMode);

REFLECT(Renderer, Behaviour) {
    FIELD(material);
    FIELD(materials);
    FIELD(shadowCasting);
    FIELD(receiveShadows);
    FIELD(sortingOrder);
    FIELD(forceRenderingOff);
    AFTER_LOAD(AdoptSingleMaterial);
    AFTER_FIELD_SET(AdoptSingleMaterial);
}

Renderer::~Renderer() { Unregister(); }

void Renderer::AdoptSingleMaterial() {
    if (material) SetSharedMaterial(std::exchange(material, nullptr));
}

Ref<Material> Renderer::SharedMaterial() const { return MaterialOf(0); }

void Renderer::SetSharedMaterial(Ref<Material> value) {
    if (materials.IsEmpty()) materials.Resize(1);
    materials[0] = std::move(value);
}

Ref<Material> Renderer::OwnMaterial() {
    if (SharedMaterial() != ownMaterial) {
        SetSharedMaterial(SharedMaterial()->Copy());
        ownMaterial = materials[0];
    }
    return ownMaterial;
}

Ref<Material> Renderer::MaterialOf(int slot) const {
    if (materials.IsEmpty()) return DefaultMaterial();
    const Ref<Material>& chosen = materials[std::min(slot, materials.Count() - 1)];
    return chosen ? chosen : DefaultMaterial();
}

Ref<Material> Renderer::DefaultMaterial() const { return Material::Unlit(); }

MaterialPropertyBlock& Renderer::PropertyBlock(int slot) {
    if (slot < 0) throw ArgumentOutOfRangeException(Format("No renderer has slot {0}", slot));
    if (!slotBlocks) slotBlocks = std::make_unique<std::map<int, MaterialPropertyBlock>>();
    return (*slotBlocks)[slot];
}

const ShaderValues& Renderer::ValuesOf(int slot) const {
    if (!slotBlocks) return block;
    const auto own = slotBlocks->find(slot);
    return own != slotBlocks->end() && !own->second.IsEmpty() ? own->second : block;
}

std::span<Renderer* const> Renderer::AllEnabledOnLayer(int layer) { return EnabledRenderers().at(layer); }

void Renderer::OnEnable() { Register(); }

void Renderer::OnDisable() {
    Unregister();
    seen = false;
    SetVisible(false);
}

void Renderer::OnLayerChanged() {
    if (placeInList < 0) return;
    Unregister();
    Register();
}

void Renderer::Register() {
    listedLayer = Host().Layer();
    RendererList& renderers = EnabledRenderers()[listedLayer];
    placeInList = static_cast<int>(renderers.size());
    renderers.push_back(this);
}

void Renderer::Unregister() {
    if (placeInList < 0) return;
    RendererList& renderers = EnabledRenderers()[listedLayer];
    renderers[placeInList] = renderers.back();
    renderers[placeInList]->placeInList = placeInList;
    renderers.pop_back();
    placeInList = -1;
}

void Renderer::MarkSeen() {
    if (std::exchange(seen, true)) return;
    Seen().now.emplace_back(this);
}

void Renderer::UpdateVisibility() {
    // Listeners may enable and disable renderers, so they are told only after the walk. Every visible renderer was
    // seen before, since only this makes one visible.
    SeenRenderers& lists = Seen();
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    for (const Ref<Renderer>& renderer : lists.before) {
        if (renderer && renderer->visible && !renderer->seen) changes.emplace_back(renderer, false);
    }
    for (const Ref<Renderer>& renderer : lists.now) {
        if (renderer && renderer->seen && !renderer->visible) changes.emplace_back(renderer, true);
    }
    // A held renderer's memory stays, destroyed or not.
    for (const Ref<Renderer>& renderer : lists.now) renderer.Get()->seen = false;
    std::swap(lists.before, lists.now);
    lists.now.clear();
    for (const auto& [renderer, nowVisible] : changes) {
        if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(nowVisible);
    }
}

void Renderer::SetVisible(bool value) {
    if (std::exchange(visible, value) == value) return;
    const auto tell = [value](IVisibilityListener& listener) {
        value ? listener.OnBecameVisible() : listener.OnBecameInvisible();
    };
    Host().Notify<IVisibilityListener>(tell, Inactive::Include);
}

}  // namespace engine
