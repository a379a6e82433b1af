#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The newest load request of each view, so that a load that finishes late can tell it is no longer wanted.
// Ids never repeat for a view, even after it stopped being tracked, so a cancelled load can never pass for a new one.
template <class T>
class AsyncLoadRequestTracker {
public:
    // -1 for none.
    int Begin(const Ref<T>& target) {
        if (!target) return -1;
        const int id = NextRequestId(target);
        activeRequestIds.Set(target, id);
        lastIssuedIds.Set(target, id);
        return id;
    }
    int NextRequestId(const Ref<T>& target) const { return lastIssuedIds.GetOrDefault(target, 0) + 1; }
    void Cancel(const Ref<T>& target) {
        if (target) activeRequestIds.Remove(target);
    }
    bool IsActual(const Ref<T>& target, int requestId) const {
        return target && activeRequestIds.GetOrDefault(target, -1) == requestId;
    }
    bool IsTracking(const Ref<T>& target) const { return target && activeRequestIds.Contains(target); }
    void Complete(const Ref<T>& target, int requestId) {
        if (IsActual(target, requestId)) activeRequestIds.Remove(target);
    }
    // Views destroyed meanwhile no longer count, so nothing waits on them for ever.
    bool HasActiveRequests() {
        ForgetDestroyed();
        return !activeRequestIds.IsEmpty();
    }

private:
    void ForgetDestroyed() {
        activeRequestIds.RemoveAll([](const Weak<T>& target, int) { return !target; });
        lastIssuedIds.RemoveAll([](const Weak<T>& target, int) { return !target; });
    }

    OrderedMap<Weak<T>, int> activeRequestIds;
    OrderedMap<Weak<T>, int> lastIssuedIds;  // outlives tracking
};

}  // namespace hollowmere
