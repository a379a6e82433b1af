#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/ValueType.h"

namespace engine {

// Copies the reflected fields of object graphs. What a `Ref` owns is copied once, however many hold it. A `Weak`
// follows its target's copy when there is one, and otherwise keeps pointing at the original.
class CloneContext {
public:
    enum class Fields { All, Saved };

    explicit CloneContext(Fields fields = Fields::All) : fields(fields) {}
    virtual ~CloneContext() = default;

    // Announces a copy made by the caller: references to `original` become references to `copy`.
    void Map(const Object& original, Object& copy);
    Object* CopyOf(const Object& original) const;

    // A new object of the same class, even if `Shares` is true of the original. `Construct` is not called.
    Ref<Object> Clone(const Object& original);
    // Copies between two objects, records or collections of one type.
    void Copy(ConstValueView from, ValueView to);

protected:
    // Whether a `Ref` to this unmapped object stays as it is. By default assets and SHARED_BY_CLONES types do.
    virtual bool Shares(const Object& object);

private:
    class Pass;

    Fields fields;
    std::unordered_map<const Object*, Ref<Object>> copies;
};

template <class T>
Ref<T> DeepClone(const Ref<T>& original, CloneContext::Fields fields = CloneContext::Fields::All) {
    if (!original) return {};
    return As<T>(CloneContext(fields).Clone(*original.AsObject()));
}

// The copy that saving and loading would give: unsaved fields start afresh.
template <class T>
Ref<T> CloneSavedState(const Ref<T>& original) {
    return DeepClone(original, CloneContext::Fields::Saved);
}

}  // namespace engine
