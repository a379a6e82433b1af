/*
 * Holds icon states by world object id and redraws an object when its state appears, changes or
 * goes away. Replace compares the incoming set with the held one, swaps both maps and only then
 * draws, so a TryGet made during drawing reads the new state. The maps are static, so all callers
 * share one set.
 */
#include "game/building/WorkbenchAdditionWorldIconPresenter.h"

#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

bool IsLiveWithRecord(const Ref<Wgo>& view) { return view && view->Data(); }

}  // namespace

bool WorkbenchAdditionWorldIconPresenter::State::operator==(const State& other) const {
    return IsInRange == other.IsInRange && UsePlotWorldY == other.UsePlotWorldY &&
           PlotWorldYOffset == other.PlotWorldYOffset && IconId == other.IconId;
}

bool WorkbenchAdditionWorldIconPresenter::TryGet(const SGuid& wgoUniqueId, State& state) {
    return states.TryGet(wgoUniqueId, state);
}

void WorkbenchAdditionWorldIconPresenter::Replace(const OrderedMap<Weak<Wgo>, State>& newStates) {
    toRedraw.Clear();
    OrderedSet<SGuid> newIds;
    for (const auto& [weakView, state] : newStates) {
        const Ref<Wgo> view = weakView;
        // A view that has expired or lacks a record has no id to file its state under.
        if (!IsLiveWithRecord(view)) continue;
        const SGuid id = view->Data()->UniqueId();
        newIds.Add(id);
        const State* held = states.Find(id);
        // With A and B held, a new set of unchanged A plus C queues C here and B in the next loop,
        // while A is not redrawn.
        if (!held || !(*held == state)) toRedraw.Add(view);
    }
    for (const auto& [id, weakView] : displayedWgos) {
        const Ref<Wgo> view = weakView;
        if (IsLiveWithRecord(view) && !newIds.Contains(view->Data()->UniqueId())) toRedraw.Add(view);
    }

    states.Clear();
    displayedWgos.Clear();
    for (const auto& [weakView, state] : newStates) {
        const Ref<Wgo> view = weakView;
        if (!IsLiveWithRecord(view)) continue;
        states.Set(view->Data()->UniqueId(), state);
        displayedWgos.Set(view->Data()->UniqueId(), view);
    }

    // Drawing walks a copy, so a nested Replace cannot alter the list under iteration.
    const List<Weak<Wgo>> redraw = toRedraw.Snapshot();
    toRedraw.Clear();
    for (const Ref<Wgo> view : redraw) {
        if (view) view->DrawWidgets();
    }
}

void WorkbenchAdditionWorldIconPresenter::Clear() {
    // Both maps are filled and emptied together, so no states means no displayed views.
    if (states.IsEmpty()) return;
    List<Weak<Wgo>> redraw;
    for (const auto& [id, weakView] : displayedWgos) {
        if (weakView) redraw.Add(weakView);
    }
    states.Clear();
    displayedWgos.Clear();
    for (const Ref<Wgo> view : redraw) {
        if (view) view->DrawWidgets();
    }
}

}  // namespace hollowmere
