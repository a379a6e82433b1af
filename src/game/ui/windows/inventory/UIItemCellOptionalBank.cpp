/*
 * Keeps one inactive template for each pair of layout key and part name, and lends out copies of
 * it. Capture has to store a template before SpawnObject can return anything for its pair. Release
 * parks an instance under an inactive holder, and a later SpawnObject for the same pair takes it
 * before cloning anew.
 */
#include "game/ui/windows/inventory/UIItemCellOptionalBank.h"

#include "engine/scene/Transform.h"

namespace hollowmere {

Ref<SceneObject> UIItemCellOptionalBank::Holder() {
    if (holder) return holder;
    holder = New<SceneObject>("UIItemCellOptionalParts");
    holder->SetActive(false);
    KeepAcrossScenes(holder);
    return holder;
}

void UIItemCellOptionalBank::Capture(const std::string& layoutKey, const std::string& partName,
                                     const Ref<SceneObject>& source) {
    if (!source || layoutKey.empty()) return;
    // The lookup adds an empty entry for a new pair, and the reference lets the clone below fill
    // it. The first source wins; later captures of the pair change nothing.
    Ref<SceneObject>& stored = templates[layoutKey][partName];
    if (stored) return;
    stored = Instantiate(source, Holder()->GetTransform());
    stored->SetName(partName);
    stored->SetActive(false);
}

Ref<SceneObject> UIItemCellOptionalBank::SpawnObject(const std::string& layoutKey, const std::string& partName,
                                                     const Ref<Transform>& parent, int siblingIndex) {
    if (!parent || layoutKey.empty()) return nullptr;
    const auto keyTemplates = templates.find(layoutKey);
    if (keyTemplates == templates.end()) return nullptr;
    const auto partTemplate = keyTemplates->second.find(partName);
    if (partTemplate == keyTemplates->second.end() || !partTemplate->second) return nullptr;
    Ref<SceneObject> instance = TakeFreeInstance(layoutKey, partName);
    if (instance) {
        // A reused instance keeps whatever its last user changed on it, apart from its parent,
        // active flag and sibling index.
        instance->GetTransform()->SetParent(parent, Keep::Local);
    } else {
        instance = Instantiate(partTemplate->second, parent);
        instance->SetName(partName);
    }
    // Handed out inactive whether reused or cloned, so the caller has to activate it.
    instance->SetActive(false);
    if (siblingIndex >= 0) instance->GetTransform()->SetSiblingIndex(siblingIndex);
    return instance;
}

// Instances destroyed while they were idle are dropped on the way.
Ref<SceneObject> UIItemCellOptionalBank::TakeFreeInstance(const std::string& layoutKey, const std::string& partName) {
    const auto keyFree = free.find(layoutKey);
    if (keyFree == free.end()) return nullptr;
    const auto partFree = keyFree->second.find(partName);
    if (partFree == keyFree->second.end()) return nullptr;
    List<Ref<SceneObject>>& stack = partFree->second;
    while (!stack.IsEmpty()) {
        Ref<SceneObject> instance = stack.TakeLast();
        if (instance) return instance;
    }
    return nullptr;
}

void UIItemCellOptionalBank::Release(const std::string& layoutKey, const std::string& partName,
                                     const Ref<SceneObject>& instance) {
    if (!instance || layoutKey.empty()) return;
    instance->SetActive(false);
    instance->GetTransform()->SetParent(Holder()->GetTransform(), Keep::Local);
    // The caller must pass the pair it spawned with, since that alone decides which requests get
    // the instance next.
    free[layoutKey][partName].Add(instance);
}

}  // namespace hollowmere
