/*
 * Finds the value of a track at a time, the variant for a facing and the events that a move of the
 * playhead crosses, and sends those events to the objects they name. The playhead is counted in
 * passes, so 2.25 is a quarter into the third run of a looping clip, and `SecondsAt` turns that
 * into clip time. Keys must be sorted by time, as `Evaluate` searches them by halves. `Sample`
 * poses an object through a `Pose` of its own.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipData.h"
#include "engine/animation/Pose.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A time that misses a frame only by rounding still shows that frame.
constexpr float KEY_TOLERANCE = 1e-5f;

ClipEvent ReadEvent(const Document& node, float time) {
    if (node.IsMap()) node.AllowOnly({"call", "with"});
    const std::string& call = (node.IsMap() ? node.Require("call") : node).AsText();
    // The last dot parts path and method, so names on the path may hold dots: `Arm/Hand.2.Fire`
    // calls `Fire` on `Arm/Hand.2`.
    const size_t dot = call.rfind('.');
    ClipEvent event{.time = time, .method = call};
    if (dot != call.npos) {
        event.path = call.substr(0, dot);
        event.method = call.substr(dot + 1);
    }
    if (event.method.empty()) node.FailExpecting("the name of a method");
    if (node.IsMap()) event.argument = node["with"];
    return event;
}

bool Call(Object& receiver, const ClipEvent& event) {
    const MethodInfo* method = TypeOf(receiver).FindMethod(event.method);
    if (!method) return false;
    Guarded([&] { event.argument.IsNull() ? method->Invoke(receiver) : method->Invoke(receiver, event.argument); });
    return true;
}

// An event comes when the playhead leaves it, except one at the end of the clip, which comes on arrival.
bool IsPassed(double at, double from, double to, bool isAtEnd) {
    // Open at one end, so that two moves meeting at 0.5 send an event there once: 0.3 to 0.5
    // leaves it, 0.5 to 0.7 takes it.
    return isAtEnd ? from < at && at <= to : from <= at && at < to;
}

}  // namespace

REFLECT(ClipEvents) { READ_WITH(Read); }

bool ClipEvents::Read(const Document& node, ReadContext& context) {
    if (!node.IsMap() && !node.IsNull()) node.FailExpecting("a map from times to calls");
    items.clear();
    for (const Document& entry : node) {
        const float time = ReadKeyTime(entry);
        const auto add = [&](const Document& call) {
            // Inserts after events of the same time, which keeps the list sorted and the calls of
            // one moment in the order they are written.
            items.insert(std::ranges::upper_bound(items, time, {}, &ClipEvent::time), ReadEvent(call, time));
        };
        if (entry.IsList()) {
            std::ranges::for_each(entry, add);
        } else {
            add(entry);
        }
    }
    return true;
}

void ClipEvent::Send(const SceneObject& root) const {
    bool received = false;
    if (const Ref<Transform> target = root.GetTransform()->Find(path)) {
        for (const Ref<Component>& component : target->GetComponents<Component>()) {
            if (component && Call(*component, *this)) received = true;
        }
        if (!received) received = Call(*target->GetSceneObject(), *this);
    }
    if (!received) Log::Warning("Nothing at [{}/{}] receives the animation event [{}]", root.Path(), path, method);
}

AnimatedValue ClipTrack::Evaluate(float seconds) const {
    const auto next = std::ranges::upper_bound(keys, seconds + KEY_TOLERANCE, {}, &Key::time);
    // The track must hold a key. Before the first one, that one's value holds.
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (steps || next == keys.end()) return previous.value;
    const float progress = EvaluateEase(ease, Math::InverseLerp(previous.time, next->time, seconds));
    // Blends the numbers and leaves the reference null, so a track of assets must have `steps`
    // set.
    return {Vector4::LerpUnclamped(previous.value.numbers, next->value.numbers, progress)};
}

const ClipVariant& ClipData::VariantFor(float direction) const {
    if (variants.size() == 1) return variants.front();
    // Angles are compared round the circle: 170 and -170 are 20 apart. Of two equally near
    // variants the first wins.
    return *std::ranges::min_element(variants, {}, [direction](const ClipVariant& variant) {
        return Math::Abs(Math::DeltaAngle(direction, variant.angle));
    });
}

float ClipData::SecondsAt(double passes) const {
    // With a length of 2 seconds, 1.25 passes give 0.5 when looping and 2 when not; -0.25 passes
    // give 1.5 when looping.
    return static_cast<float>((loop ? passes - std::floor(passes) : Math::Clamp(passes, 0.0, 1.0)) * length);
}

std::vector<const ClipEvent*> ClipData::EventsBetween(double fromPasses, double toPasses) const {
    std::vector<const ClipEvent*> due;
    if (events.items.empty()) return due;
    const bool backwards = toPasses < fromPasses;
    const int firstPass = loop ? Math::FloorToInt(Math::Min(fromPasses, toPasses)) : 0;
    const int lastPass = loop ? Math::FloorToInt(Math::Max(fromPasses, toPasses)) : 0;
    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : events.items) {
            const double at = static_cast<double>(pass) + static_cast<double>(event.time) / length;
            // Negated positions turn a backward move into a forward one, so one rule serves both.
            // The event sent on arrival is then the one at time 0: going from 0.5 to 0 sends it.
            const bool passed = backwards ? IsPassed(-at, -fromPasses, -toPasses, event.time == 0)
                                          : IsPassed(at, fromPasses, toPasses, event.time == length);
            if (passed) due.push_back(&event);
        }
    }
    if (backwards) std::ranges::reverse(due);
    return due;
}

REFLECT(AnimationClip, Asset) { READ_WITH(Read); }

AnimationClip::AnimationClip() : data(std::make_unique<ClipData>()) {}

AnimationClip::~AnimationClip() = default;

float AnimationClip::Length() const { return data->length; }

bool AnimationClip::IsLooping() const { return data->loop; }

void AnimationClip::Sample(const Ref<SceneObject>& root, float seconds, float direction) const {
    const Ref<Pose> pose = New<Pose>();
    pose->Add(pose->Bind(this, *root), seconds / data->length, direction, 1);
    pose->Commit();
}

// Replaces the contents in place, so a reference from `Data` stays good, while pointers to its
// events, as from `EventsBetween`, do not.
bool AnimationClip::Read(const Document& node, ReadContext& context) {
    *data = ClipData::Read(node, context);
    if (node.Contains("name")) SetName(node["name"].AsText());
    return true;
}

}  // namespace engine
