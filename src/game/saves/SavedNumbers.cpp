/*
 * Walks the saved fields reachable from a root object and reports floats that are not finite and
 * marked counts that are out of range. Referenced objects are taken breadth first: a record or
 * collection is entered at once by recursion, while a reference only joins the queue. Visit
 * chooses by the kind of a value, and the checks add their lines to one shared list. The path
 * travels along with the value, so a finding names the way by which its object was first reached.
 */
#include "game/saves/SavedNumbers.h"

#include <cmath>
#include <deque>
#include <unordered_set>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueType.h"

namespace hollowmere {
namespace {

// Walks the saved fields of a graph of objects. Objects are queued rather than followed, so that a long chain of
// references in a crafted save cannot exhaust the stack; each is seen once, however many hold it.
class NumberWalk {
public:
    explicit NumberWalk(const Object& root) { Enqueue(&root, ""); }

    List<std::string> Run() {
        while (!pending.empty()) {
            // Copied out, since pop_front destroys the queued entry while its path is still
            // needed.
            const auto [object, path] = pending.front();
            pending.pop_front();
            VisitFields(ConstValueView(*object), path);
        }
        // The list is moved out, so a walk gives its findings once.
        return std::move(found);
    }

private:
    void Enqueue(const Object* object, std::string path) {
        // Marking the object as seen before it is visited ends cycles: in A -> B -> A the second A
        // is not queued.
        if (object && seen.insert(object).second) pending.push_back({object, std::move(path)});
    }

    void VisitFields(const ConstValueView& record, const std::string& path) {
        for (const FieldInfo& field : record.Type().Class().Fields()) {
            if (!field.isSaved) continue;
            const std::string fieldPath = path.empty() ? std::string(field.name) : path + "." + std::string(field.name);
            const ConstValueView value = field.In(record.Address());
            // Comes on top of Visit, which passes over integers; an unmarked whole number is
            // therefore not checked.
            if (field.HasMarker(SAVED_COUNT)) CheckCount(value, fieldPath);
            Visit(value, fieldPath);
        }
    }

    void Visit(const ConstValueView& value, const std::string& path) {
        switch (value.Kind()) {
            case ValueKind::Float: return CheckFloat(value.GetFloat(), path);
            case ValueKind::Record: return VisitFields(value, path);
            case ValueKind::Ref: return Enqueue(value.Target(), path);
            case ValueKind::Optional:
            case ValueKind::List:
            case ValueKind::Array: return VisitElements(value, path, false);
            case ValueKind::Map: return VisitElements(value, path, true);
            case ValueKind::Set: return VisitKeys(value, path);
            // A weak link points at what something else holds; text and flags hold no number.
            default: return;
        }
    }

    void VisitElements(const ConstValueView& collection, const std::string& path, bool hasKeys) {
        for (int index = 0; index < collection.Count(); ++index) {
            const std::string elementPath = Format("{0}[{1}]", path, index);
            // The index is the position in the map, not the key; key and value share it.
            if (hasKeys) Visit(collection.KeyAt(index), elementPath);
            Visit(collection.At(index), elementPath);
        }
    }

    void VisitKeys(const ConstValueView& set, const std::string& path) {
        for (int index = 0; index < set.Count(); ++index) Visit(set.KeyAt(index), Format("{0}[{1}]", path, index));
    }

    void CheckFloat(double value, const std::string& path) {
        if (!std::isfinite(value)) found.Add(Format("{0} = {1}", path, value));
    }

    void CheckCount(const ConstValueView& value, const std::string& path) {
        if (value.Kind() != ValueKind::Integer) return;
        const int64_t pieces = value.GetInteger();
        // Both ends are allowed: 0 and 100,000,000 pass, -1 and 100,000,001 are reported.
        if (pieces < 0 || pieces > SavedNumbers::MOST_PIECES) found.Add(Format("{0} = {1}", path, pieces));
    }

    struct Pending {
        const Object* object;
        std::string path;
    };

    std::deque<Pending> pending;
    std::unordered_set<const Object*> seen;
    List<std::string> found;
};

}  // namespace

List<std::string> SavedNumbers::Impossible(const Object& root) { return NumberWalk(root).Run(); }

}  // namespace hollowmere
