/*
 * Collects the rectangles whose layout is out of date and rebuilds them in rounds, outermost
 * first. A rebuild runs the whole horizontal axis before the vertical one, and on each axis
 * measures from the children up, then arranges from the parent down. Marks that appear during a
 * round wait in the shared set for the next, up to the limit. The size questions at the end are
 * answered from the layout elements of one object, and change no layout themselves.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/RectParts.h"
#include "engine/ui/UILoop.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::Layout {
namespace {

// One layout can resize another, which then needs a round of its own. Two that never agree stop here for the frame.
constexpr int MAX_ROUNDS = 16;

// Weak, so a mark keeps nothing alive; `MarkedWithin` drops the dead ones before it follows any.
std::unordered_set<Weak<RectTransform>> marked;
const RectTransform* beingRebuilt = nullptr;

bool HasRunningController(const RectTransform& rect) {
    const RectParts& parts = rect.Parts();
    const auto isRunning = [](const auto& fitter) { return fitter.behaviour->IsActiveAndEnabled(); };
    return IfRunning(parts.layoutGroup) || std::ranges::any_of(parts.fitters, isRunning);
}

void Apply(ILayoutController& controller, Axis axis) {
    axis == Axis::Horizontal ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
}

void ApplyFitters(const RectTransform& rect, Axis axis) {
    // The list is read anew at each step and the entry copied, so a call that alters the list
    // leaves no stale iterator behind.
    for (size_t index = 0; index < rect.Parts().fitters.size(); ++index) {
        const auto [behaviour, fitter] = rect.Parts().fitters[index];
        if (behaviour->IsActiveAndEnabled()) Apply(*fitter, axis);
    }
}

// Fitters already act here, so that a group which leaves its children's sizes alone measures the fitted ones.
void Measure(const RectTransform& rect, Axis axis) {
    if (IfRunning(rect.Parts().layoutGroup)) {
        ForEachActiveChild(rect, [axis](const Ref<RectTransform>& child) { Measure(*child, axis); });
    }
    for (size_t index = 0; index < rect.Parts().layoutElements.size(); ++index) {
        const auto [behaviour, element] = rect.Parts().layoutElements[index];
        if (!behaviour->IsActiveAndEnabled()) continue;
        axis == Axis::Horizontal ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
    }
    ApplyFitters(rect, axis);
}

// Own size first, then the group, then the children: each level divides a size that its parent has
// already settled.
void Arrange(const RectTransform& rect, Axis axis) {
    ApplyFitters(rect, axis);
    LayoutGroup* group = IfRunning(rect.Parts().layoutGroup);
    if (!group) return;
    Apply(*group, axis);
    ForEachActiveChild(rect, [axis](const Ref<RectTransform>& child) { Arrange(*child, axis); });
}

void Rebuild(const Ref<RectTransform>& rect) {
    // Erased even if nothing here can lay out, or the mark would come back every round.
    marked.erase(rect);
    if (!HasRunningController(*rect)) return;
    ++UILoop::WorkDone().layoutRebuilds;
    // The outer value is restored because a rebuild can start inside another through `RebuildNow`.
    const ScopeGuard restore([outer = std::exchange(beingRebuilt, rect.Get())] { beingRebuilt = outer; });
    // Heights can depend on widths, as the rows of a flexible grid do, so the widths must be final
    // first.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Measure(*rect, axis);
        Arrange(*rect, axis);
    }
}

int DepthOf(const RectTransform& rect) { return rect.ParentRect() ? 1 + DepthOf(*rect.ParentRect()) : 0; }

// Outermost first. With a scope, only those inside it.
std::vector<Ref<RectTransform>> MarkedWithin(const Ref<RectTransform>& scope) {
    std::erase_if(marked, [](const Weak<RectTransform>& rect) { return !rect; });
    std::vector<Ref<RectTransform>> found;
    for (const Weak<RectTransform>& rect : marked) {
        if (!scope || rect->IsChildOf(scope)) found.emplace_back(rect);
    }
    // An outer layout may resize an inner one, so going first can save the inner a second rebuild.
    // The identity settles ties, which the unordered set would leave to chance.
    std::ranges::sort(found, {}, [](const auto& rect) { return std::pair(DepthOf(*rect), rect.Identity()); });
    return found;
}

void RebuildMarkedWithin(const Ref<RectTransform>& scope) {
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        const std::vector<Ref<RectTransform>> due = MarkedWithin(scope);
        if (due.empty()) return;
        for (const Ref<RectTransform>& rect : due) {
            if (rect) Guarded([&] { Rebuild(rect); });
        }
    }
}

// Answers of 80 at priority 0, then 50 and 60 at priority 1, move the best from 80 to 50 to 60. A
// negative answer does not raise the priority, so a lower one still counts. With no answer at all
// the result is 0.
float Ask(const Ref<RectTransform>& rect, float (ILayoutElement::*question)()) {
    if (!rect) return 0;
    float best = 0;
    int bestPriority = Math::MIN_INT;
    for (size_t index = 0; index < rect->Parts().layoutElements.size(); ++index) {
        const auto [behaviour, element] = rect->Parts().layoutElements[index];
        const int priority = element->LayoutPriority();
        if (!behaviour->IsActiveAndEnabled() || priority < Math::Max(bestPriority, 0)) continue;
        const float answer = (element->*question)();
        if (answer < 0) continue;
        best = priority > bestPriority ? answer : Math::Max(best, answer);
        bestPriority = priority;
    }
    return best;
}

}  // namespace

void RebuildNow(const Ref<RectTransform>& rect) {
    if (!rect) return;
    Rebuild(rect);
    if (rect->ChildCount() > 0) RebuildMarkedWithin(rect);
}

// Climbs while the parent has a running group: for a label in a row in a column in a plain panel,
// the column is marked.
void MarkForRebuild(const Ref<RectTransform>& rect) {
    if (!rect) return;
    RectTransform* root = rect.Get();
    for (RectTransform* parent = root->ParentRect(); parent; parent = parent->ParentRect()) {
        if (!IfRunning(parent->Parts().layoutGroup)) break;
        root = parent;
    }
    // The root being rebuilt is left out, since the sizes it sets would otherwise mark it again in
    // every round.
    if (root != beingRebuilt && HasRunningController(*root)) marked.insert(root);
}

void RebuildMarked() { RebuildMarkedWithin({}); }

float MinSize(const Ref<RectTransform>& rect, Axis axis) {
    return Ask(rect, axis == Axis::Horizontal ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight);
}

float PreferredSize(const Ref<RectTransform>& rect, Axis axis) {
    const auto question = axis == Axis::Horizontal ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight;
    // A minimum of 120 beats a preferred size of 80.
    return Math::Max(MinSize(rect, axis), Ask(rect, question));
}

float FlexibleSize(const Ref<RectTransform>& rect, Axis axis) {
    return Ask(rect, axis == Axis::Horizontal ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight);
}

}  // namespace engine::Layout
