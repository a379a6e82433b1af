/*
 * Copies values and object graphs through their type descriptions. Each `Copy` on the context runs
 * one pass, which copies fields recursively but queues the objects that a `Ref` leads to. The map
 * from originals to copies belongs to the context, so it lasts from one pass to the next, keeps
 * the copies alive and lets cycles and shared objects resolve to one copy. Once the queue is done,
 * the pass mends weak references that came before their targets' copies, and then tells the copied
 * objects that they are loaded.
 */
#include "engine/reflect/Cloner.h"

#include <cstring>
#include <ranges>

#include "engine/core/Format.h"
#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// One call of Copy. Objects wait in a queue, so a long chain of them does not deepen the stack.
class CloneContext::Pass {
public:
    explicit Pass(CloneContext& context) : context(context) {}

    // The loop goes by index because performing a job can append more. Notifying in reverse tells
    // objects found later first and the root last, when all fields are in place.
    void Run(ConstValueView from, ValueView to) {
        jobs.push_back({from, to});
        for (currentJob = 0; currentJob < jobs.size(); ++currentJob) Perform(jobs[currentJob]);
        RepeatJobsWithLateTargets();
        for (const Job& job : std::views::reverse(jobs)) NotifyLoaded(job.to);
    }

private:
    struct Job {
        ConstValueView from;
        ValueView to;
    };

    // A weak reference that was met before any copy of its target existed.
    struct OpenLink {
        size_t job;
        const Object* target;
    };

    // Takes the job by value, since copying may grow `jobs` and move its elements. Records go
    // straight to `CopyFields` because `Run` notifies them at the end.
    void Perform(Job job) {
        if (job.from.Kind() == ValueKind::Record) return CopyFields(job.from, job.to);
        Copy(job.from, job.to);
    }

    // Copying again is harmless, since every owned object maps to the same copy as before.
    void RepeatJobsWithLateTargets() {
        // Links of one job lie next to each other, as jobs ran in order, so remembering the last
        // repeated job is enough to repeat each once. The list is taken out first because a
        // repeated job can add links to it again.
        std::optional<size_t> repeated;
        for (const OpenLink& link : std::exchange(openLinks, {})) {
            if (link.job == repeated || !context.CopyOf(*link.target)) continue;
            repeated = link.job;
            Perform(jobs[link.job]);
        }
    }

    static void NotifyLoaded(ValueView value) {
        if (value.Kind() == ValueKind::Record) value.Type().Class().NotifyLoaded(value.Address());
    }

    void Copy(ConstValueView from, ValueView to) {
        switch (from.Kind()) {
            case ValueKind::Bool:
            case ValueKind::Integer:
            case ValueKind::Enum:
            case ValueKind::Float: return CopyBytes(from, to);
            case ValueKind::Text: to.As<std::string>() = from.As<std::string>(); return;
            case ValueKind::Document: to.As<Document>() = from.As<Document>(); return;
            case ValueKind::Record: return CopyRecord(from, to);
            case ValueKind::Optional:
            case ValueKind::List:
            case ValueKind::Array: return CopyElements(from, to);
            case ValueKind::Set:
            case ValueKind::Map: return CopyEntries(from, to);
            case ValueKind::Ref: to.SetTarget(OwnedCounterpart(from.Target())); return;
            case ValueKind::Weak: to.SetTarget(LinkedCounterpart(from.Target())); return;
        }
    }

    static void CopyBytes(ConstValueView from, ValueView to) {
        std::memcpy(to.Address(), from.Address(), from.Type().size);
    }

    // For a record held by value inside another. It is notified at once, so objects it refers to
    // may still be waiting in the queue unfilled.
    void CopyRecord(ConstValueView from, ValueView to) {
        const TypeInfo& type = from.Type().Class();
        if (!type.IsDescribed()) throw InvalidOperationException(Format("{} has no REFLECT block", type.Name()));
        CopyFields(from, to);
        NotifyLoaded(to);
    }

    void CopyFields(ConstValueView from, ValueView to) {
        const TypeInfo& type = from.Type().Class();
        type.NotifyBeforeFieldsRead(from.Address());
        // A type with a text form and no fields has nothing to walk, so its bytes are copied where
        // that is allowed, and otherwise it is printed and parsed back.
        if (type.Fields().empty() && type.GetTextForm()) {
            if (from.Type().isTriviallyCopyable) return CopyBytes(from, to);
            std::string text;
            type.GetTextForm()->print(from.Address(), text);
            return type.GetTextForm()->parse(to.Address(), text);
        }
        for (const FieldInfo& field : type.Fields()) {
            if (field.isSaved || context.fields == Fields::All) Copy(field.In(from.Address()), field.In(to.Address()));
        }
    }

    void CopyElements(ConstValueView from, ValueView to) {
        const int count = from.Count();
        to.Reset(count);
        for (int i = 0; i < count; ++i) Copy(from.At(i), to.At(i));
    }

    void CopyEntries(ConstValueView from, ValueView to) {
        to.Reset();
        for (int i = 0; i < from.Count(); ++i) {
            // The callback fills in the key; the value is copied only if `Insert` hands back a
            // place for one.
            const std::optional<ValueView> value = to.Insert([&](ValueView key) { Copy(from.KeyAt(i), key); });
            if (value) Copy(from.At(i), *value);
        }
    }

    // An existing copy is looked for before `Shares` is asked, so an object announced with `Map`
    // is replaced even if it is an asset.
    Object* OwnedCounterpart(Object* original) {
        if (!original) return nullptr;
        if (Object* copy = context.CopyOf(*original)) return copy;
        if (context.Shares(*original)) return original;

        const Ref<Object> copy = TypeOf(*original).Create();
        // Mapped before its fields are copied: with A owning B and B referring back to A, the way
        // back finds A's copy instead of making another.
        context.Map(*original, *copy);
        jobs.push_back({*original, *copy});
        return copy.Get();
    }

    // The original is only a provisional answer when no copy exists yet; the noted link lets
    // `RepeatJobsWithLateTargets` put it right.
    Object* LinkedCounterpart(Object* original) {
        if (!original) return nullptr;
        if (Object* copy = context.CopyOf(*original)) return copy;
        openLinks.push_back({currentJob, original});
        return original;
    }

    CloneContext& context;
    std::vector<Job> jobs;
    size_t currentJob = 0;
    std::vector<OpenLink> openLinks;
};

void CloneContext::Map(const Object& original, Object& copy) { copies[&original] = &copy; }

Object* CloneContext::CopyOf(const Object& original) const {
    const auto copy = copies.find(&original);
    return copy == copies.end() ? nullptr : copy->second.Get();
}

Ref<Object> CloneContext::Clone(const Object& original) {
    const Ref<Object> copy = TypeOf(original).Create();
    Map(original, *copy);
    Copy(original, *copy);
    return copy;
}

// Records are compared by class, other values by their exact type. Copying a value onto itself
// does nothing. Open links end with the pass, so a weak reference is not redirected to a copy that
// a later call makes.
void CloneContext::Copy(ConstValueView from, ValueView to) {
    const bool areRecords = from.Kind() == ValueKind::Record && to.Kind() == ValueKind::Record;
    if (areRecords ? &from.Type().Class() != &to.Type().Class() : &from.Type() != &to.Type()) {
        throw ArgumentException("Cannot copy between values of different types");
    }
    if (from.Address() != to.Address()) Pass(*this).Run(from, to);
}

bool CloneContext::Shares(const Object& object) { return IsShared(object); }

}  // namespace engine
