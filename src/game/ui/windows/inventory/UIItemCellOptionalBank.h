#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace hollowmere {

// Rarely shown decorations of pooled widgets live here instead of on every pooled copy. A widget hands over one
// template per (layout key, part name), takes an instance while it shows the part and gives it back when it is
// released. Every widget of the process shares the bank; it outlives scene loads.
class UIItemCellOptionalBank {
public:
    static void Capture(const std::string& layoutKey, const std::string& partName, const Ref<SceneObject>& source);
    // An idle instance, or a fresh clone of the template, under `parent` and inactive; none without a template.
    static Ref<SceneObject> SpawnObject(const std::string& layoutKey, const std::string& partName,
                                        const Ref<Transform>& parent, int siblingIndex);
    template <class T>
    static Ref<T> Spawn(const std::string& layoutKey, const std::string& partName, const Ref<Transform>& parent,
                        int siblingIndex) {
        const Ref<SceneObject> instance = SpawnObject(layoutKey, partName, parent, siblingIndex);
        return instance ? instance->GetComponent<T>() : nullptr;
    }
    static void Release(const std::string& layoutKey, const std::string& partName, const Ref<SceneObject>& instance);

private:
    template <class Value>
    using PartsByKey = std::map<std::string, std::map<std::string, Value>>;

    static Ref<SceneObject> Holder();
    static Ref<SceneObject> TakeFreeInstance(const std::string& layoutKey, const std::string& partName);

    static inline PartsByKey<Ref<SceneObject>> templates;
    static inline PartsByKey<List<Ref<SceneObject>>> free;
    static inline Ref<SceneObject> holder;
};

}  // namespace hollowmere
