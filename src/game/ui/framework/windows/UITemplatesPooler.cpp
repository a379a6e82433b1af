/*
 * Serves pooled interface elements by type. At Init the pooler gathers the UITemplatePool
 * children, files them under the type of their template and starts them; until then a pool has
 * nothing to hand out. A returned element goes back by its own runtime type.
 */
#include "game/ui/framework/windows/UITemplatesPooler.h"

#include "engine/reflect/Reflect.h"
#include "game/progression/screens/TalentLevelUpWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

namespace {

void PrepareNewElement(Ref<Component> element) {
    if (const Ref<UIItemCell> cell = As<UIItemCell>(element)) cell->PreparePooledOptionalParts();
    if (const Ref<TalentLevelUpWidget> node = As<TalentLevelUpWidget>(element)) node->PreparePooledOptionalParts();
}

}  // namespace

REFLECT(UITemplatePool, Behaviour) {
    // Reflected under another name because "template" is a C++ keyword and cannot name a member.
    FIELD(pooledTemplate).Named("template");
    FIELD(initialPoolSize);
    FIELD(poolType);
}

void UITemplatePool::Init() {
    const Pool::ComponentDelegate onCreate{Unowned, &PrepareNewElement};
    pool = New<Pool>(pooledTemplate, GetTransform(), initialPoolSize, poolType, false, onCreate);
}

// The element moves back under the pool's own transform before it is released, so it does not stay
// in the window that used it.
void UITemplatePool::ReleaseObject(const Ref<Component>& element) {
    Place(*element, GetTransform());
    pool->ReleaseObject(element);
}

void UITemplatePool::Place(Component& element, const Ref<Transform>& parent) const {
    element.GetTransform()->SetParent(parent, Keep::Local);
    // Runs on lending and on return, so a scale changed by one user does not pass to the next.
    element.GetTransform()->SetLocalScale(pooledTemplate->GetTransform()->LocalScale());
}

REFLECT(UITemplatesPooler, Behaviour, IMireGUIElement) {}

void UITemplatesPooler::Init() {
    instance = this;
    for (const Ref<UITemplatePool>& pool : GetComponentsInChildren<UITemplatePool>()) {
        if (!pools.AddUnique(pool)) continue;
        const TypeInfo& type = TypeOf(*pool->Template());
        // With two pools for one type the first keeps the entry; the second is still started, but
        // lookups by type do not reach it.
        if (!poolsCache.TryAdd(&type, pool)) {
            Log::Error("Error: {0}: pool type [{1}] is already exists", "UITemplatePool", type.Name());
        }
        pool->Init();
    }
}

void UITemplatesPooler::ReleaseElementToPool(const Ref<Component>& element) {
    if (const Ref<UITemplatePool> pool = FindPool(TypeOf(*element))) pool->ReleaseObject(element);
}

Ref<UITemplatePool> UITemplatesPooler::FindPool(const TypeInfo& type) const {
    const Ref<UITemplatePool> pool = poolsCache.GetOrDefault(&type);
    if (!pool) Log::Error("No pool found for type [{0}]", type.Name());
    return pool;
}

}  // namespace hollowmere
