#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

namespace singletons {

Ref<Object> LoadConfiguration(const std::type_info& type);

}  // namespace singletons

// A configuration asset that is reachable through its type: content/config/<TypeName>.yaml. Several such assets of
// one shape share a `Base` that derives from Asset.
template <class T, class Base = Asset>
class MireSingletonSO : public Base {
public:
    // Loads on first use. None if that fails; the next call tries again.
    static Ref<T> Instance() {
        if (!instance) instance = As<T>(singletons::LoadConfiguration(typeid(T)));
        return instance;
    }

    static void SetReference(const Ref<T>& reference) { instance = reference; }

protected:
    static inline Ref<T> instance;
};

// All assets are read in the same way, so the two bases are one.
template <class T>
using MireSingletonSerializedSO = MireSingletonSO<T>;

}  // namespace MirelightTechnology
