#include "engine/core/Object.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

constinit std::uint64_t lastIdentity = 0;
constinit int liveCount = 0;

// Never destroyed: static handles still let go of their objects while the program exits.
std::vector<Object*>& Unreferenced() {
    static auto& objects = *new std::vector<Object*>;
    return objects;
}

// Lifelines are packed together in blocks of their own instead of lying among the objects: a frame that checks
// thousands of weak handles one after another, such as every animated property of every belt, then reads a few lines
// of them rather than one line for each. Never destroyed, like the queue above.
class LifelinePool {
public:
    detail::Lifeline* Take(Object* object, std::uint64_t identity, bool alive) {
        if (unused.empty()) AddBlock();
        detail::Lifeline* lifeline = unused.back();
        unused.pop_back();
        *lifeline = {object, identity, 1, alive};
        return lifeline;
    }

    void Give(detail::Lifeline* lifeline) { unused.push_back(lifeline); }

private:
    static constexpr std::size_t BLOCK_SIZE = 1024;

    // Handed out from the front of the block, so that lifelines made one after another lie side by side.
    void AddBlock() {
        blocks.push_back(std::make_unique<detail::Lifeline[]>(BLOCK_SIZE));
        detail::Lifeline* block = blocks.back().get();
        for (std::size_t i = BLOCK_SIZE; i-- > 0;) unused.push_back(&block[i]);
    }

    std::vector<std::unique_ptr<detail::Lifeline[]>> blocks;
    std::vector<detail::Lifeline*> unused;
};

LifelinePool& Lifelines() {
    static auto& pool = *new LifelinePool;
    return pool;
}

void Release(detail::Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) Lifelines().Give(lifeline);
}

}  // namespace

Object::Object() : identity(++lastIdentity) {
    JoinLiveObjects();
    ++liveCount;
}

Object::~Object() {
    // Still queued only when a constructor threw after it had lent `this` to a handle.
    if (stage == Stage::Queued) std::ranges::replace(Unreferenced(), this, static_cast<Object*>(nullptr));
    CutLifeline();
    LeaveLiveObjects();
    --liveCount;
}

void Object::QueueForFreeing() {
    if (stage != Stage::InUse) return;
    stage = Stage::Queued;
    Unreferenced().push_back(this);
}

void Object::CutLifeline() {
    if (!lifeline) return;
    lifeline->object = nullptr;
    lifeline->alive = false;
    Release(std::exchange(lifeline, nullptr));
}

void FreeUnreferenced() {
    // Freeing an object queues what it owned, so a chain of any length is freed without recursion. The objects of a
    // whole save that was let go lie all over memory: asking for the next ones early lets their trips overlap.
    constexpr std::size_t PREFETCH_DISTANCE = 8;
    std::vector<Object*>& queue = Unreferenced();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (i + PREFETCH_DISTANCE < queue.size()) __builtin_prefetch(queue[i + PREFETCH_DISTANCE]);
        Object* object = queue[i];
        if (!object) continue;
        if (object->owners > 0) {
            object->stage = Object::Stage::InUse;
            continue;
        }
        object->stage = Object::Stage::BeingFreed;
        object->CutLifeline();
        delete object;
    }
    queue.clear();
}

int LiveObjectCount() { return liveCount; }

namespace detail {

WeakLink::WeakLink(Object* object) {
    if (!object) return;
    if (!object->lifeline) object->lifeline = Lifelines().Take(object, object->identity, !object->destroyed);
    lifeline = object->lifeline;
    ++lifeline->holders;
}

WeakLink::WeakLink(const WeakLink& other) : lifeline(other.lifeline) {
    if (lifeline) ++lifeline->holders;
}

WeakLink::~WeakLink() { Release(lifeline); }

void ThrowNullReference() { throw NullReferenceException("The reference points at no object."); }

void ThrowInvalidCast(const Object& object, const std::type_info& wanted) {
    throw InvalidCastException("A " + Demangle(typeid(object).name()) + " is not a " + Demangle(wanted.name()) + ".");
}

}  // namespace detail

}  // namespace engine
