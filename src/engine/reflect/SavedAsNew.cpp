/*
 * Tells whether an object's saved fields still hold what a newly created object of its class
 * holds. One new object per class is created on first use and kept for comparison, and the two are
 * walked side by side through their reflected fields. A second walk finds out whether the object
 * owns others. Where a walk gets too deep to decide, it answers false.
 */
#include "engine/reflect/SavedAsNew.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/GraphFormat.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

bool HoldSameValues(ConstValueView left, ConstValueView right, int depth);

// A new object of each class that was asked about, kept for good: they are few, and never changed. They are never
// destroyed either, since as the process ends their destructors would reach for what other files have already torn
// down.
const Object* NewObjectOf(const TypeInfo& type) {
    static std::mutex mutex;
    static auto& newObjects = *new std::unordered_map<const TypeInfo*, Ref<Object>>;
    const std::scoped_lock lock(mutex);
    // The first request inserts an empty reference and fills it; later ones find the object. The
    // lock is held during Create and is not recursive, so a constructor must not ask for a new
    // object through this function.
    Ref<Object>& newObject = newObjects[&type];
    if (!newObject) newObject = type.Create();
    return newObject.Get();
}

bool HoldSameFields(const TypeInfo& type, const void* left, const void* right, int depth) {
    // Both sides must bring their fields up to date first, or the comparison could see old values.
    type.NotifyBeforeFieldsRead(left);
    type.NotifyBeforeFieldsRead(right);
    for (const FieldInfo& field : type.Fields()) {
        if (field.isSaved && !HoldSameValues(field.In(left), field.In(right), depth + 1)) return false;
    }
    return true;
}

// Two objects that a save would write alike. An asset is saved by its address, so only the same one will do.
bool AreSavedAlike(const Object* left, const Object* right, int depth) {
    // Also covers two null references, so the next line is left with the case where just one is
    // null.
    if (left == right) return true;
    if (!left || !right) return false;
    const ConstValueView leftView = *left;
    const ConstValueView rightView = *right;
    const TypeInfo& type = leftView.Type().Class();
    if (&type != &rightView.Type().Class()) return false;
    AssetResolver& assets = GetAssetResolver();
    // The two are different objects by now, so if either is an asset they cannot be written alike,
    // whatever their fields hold.
    if (!assets.AddressOf(*left).empty() || !assets.AddressOf(*right).empty()) return false;
    return HoldSameFields(type, leftView.Address(), rightView.Address(), depth);
}

bool HoldSameElements(ConstValueView left, ConstValueView right, int depth) {
    const int count = left.Count();
    if (count != right.Count()) return false;
    for (int i = 0; i < count; ++i) {
        // A list has no key type and a set no element type, so each part is compared only where it
        // exists. Entries are paired by index: sets with the same members in another order count
        // as different.
        if (left.Type().key && !HoldSameValues(left.KeyAt(i), right.KeyAt(i), depth + 1)) return false;
        if (left.Type().element && !HoldSameValues(left.At(i), right.At(i), depth + 1)) return false;
    }
    return true;
}

bool HoldSameRecords(ConstValueView left, ConstValueView right, int depth) {
    const TypeInfo& type = left.Type().Class();
    // Only a type without reflected fields is compared by its text; one that has both is compared
    // field by field.
    if (type.Fields().empty() && type.GetTextForm()) {
        std::string leftText;
        std::string rightText;
        type.GetTextForm()->print(left.Address(), leftText);
        type.GetTextForm()->print(right.Address(), rightText);
        return leftText == rightText;
    }
    return HoldSameFields(type, left.Address(), right.Address(), depth);
}

// Both values are of the same declared type.
bool HoldSameValues(ConstValueView left, ConstValueView right, int depth) {
    // Also ends the walk through owners that form a cycle. They then count as different, even if
    // each value seen so far was the same.
    if (depth > graph_format::MAX_DEPTH) return false;
    switch (left.Kind()) {
        case ValueKind::Bool:
        case ValueKind::Integer:
        case ValueKind::Enum: return left.GetInteger() == right.GetInteger();
        // Compares the bits, so 0.0 and -0.0 differ, while a NaN equals another with the same
        // bits.
        case ValueKind::Float: return std::memcmp(left.Address(), right.Address(), left.Type().size) == 0;
        case ValueKind::Text: return left.As<std::string>() == right.As<std::string>();
        // Compares the compact JSON, in which the order of keys counts.
        case ValueKind::Document: return WriteJson(left.As<Document>()) == WriteJson(right.As<Document>());
        case ValueKind::Record: return HoldSameRecords(left, right, depth);
        case ValueKind::Optional:
        case ValueKind::List:
        case ValueKind::Array:
        case ValueKind::Set:
        case ValueKind::Map: return HoldSameElements(left, right, depth);
        case ValueKind::Ref: return AreSavedAlike(left.Target(), right.Target(), depth);
        // Unlike an owning reference, a weak one must have the very same target; a similar object
        // will not do.
        case ValueKind::Weak: return left.Target() == right.Target();
    }
    return false;
}

bool OwnsNothing(ConstValueView value, int depth);

bool FieldsOwnNothing(const TypeInfo& type, const void* instance, int depth) {
    type.NotifyBeforeFieldsRead(instance);
    for (const FieldInfo& field : type.Fields()) {
        if (field.isSaved && !OwnsNothing(field.In(instance), depth + 1)) return false;
    }
    return true;
}

bool OwnsNothing(ConstValueView value, int depth) {
    // Too deep to tell counts as owning something, the cautious answer.
    if (depth > graph_format::MAX_DEPTH) return false;
    switch (value.Kind()) {
        // Any target counts as owned here, even an asset.
        case ValueKind::Ref: return !value.Target();
        case ValueKind::Record: return FieldsOwnNothing(value.Type().Class(), value.Address(), depth);
        case ValueKind::Optional:
        case ValueKind::List:
        case ValueKind::Array:
        case ValueKind::Set:
        case ValueKind::Map:
            for (int i = 0; i < value.Count(); ++i) {
                if (value.Type().key && !OwnsNothing(value.KeyAt(i), depth + 1)) return false;
                if (value.Type().element && !OwnsNothing(value.At(i), depth + 1)) return false;
            }
            return true;
        // Weak references land here as well, since they do not own their target.
        default: return true;
    }
}

}  // namespace

bool HoldsOnlyWhatANewOneHoldsAndOwnsNothing(const Object& object) {
    const ConstValueView view = object;
    // The second check matters for a class whose constructor makes a child object: an untouched
    // instance matches a new one, yet its reference is not null, so the answer is false.
    return HoldsOnlyWhatANewOneHolds(object) && FieldsOwnNothing(view.Type().Class(), view.Address(), 0);
}

bool HoldsOnlyWhatANewOneHolds(const Object& object) {
    const ConstValueView view = object;
    const TypeInfo& type = view.Type().Class();
    // Without a way to create one there is nothing to compare with, so the object counts as
    // changed.
    if (!type.CanCreate()) return false;
    const ConstValueView newView = *NewObjectOf(type);
    return HoldSameFields(type, view.Address(), newView.Address(), 0);
}

}  // namespace engine
