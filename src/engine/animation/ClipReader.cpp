// Reads the YAML form of a clip; docs/engine/animation.md describes it.

#include <algorithm>

#include "engine/animation/ClipData.h"
#include "engine/core/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/reflect/DocumentReader.h"

namespace engine {
namespace {

constexpr std::string_view DIRECTION_PLACEHOLDER = "{dir}";
constexpr std::string_view DIGITS = "0123456789";

struct Facing {
    std::string name;
    float angle;
};

const List<Facing>& StandardFacings() {
    static const List<Facing> facings{{"right", 0}, {"left", 180}, {"up", 90}, {"down", -90}};
    return facings;
}

// Searches texts at any depth, but only values: a placeholder in a map's key does not count.
bool MentionsDirection(const Document& node) {
    if (node.IsText()) return Strings::Contains(node.AsText(), DIRECTION_PLACEHOLDER);
    return std::ranges::any_of(node, MentionsDirection);
}

// An entry with a key brings its own angle, so `up_left: 135` gives that name at 135. A bare `up`
// is looked up among the standard facings and gets 90.
Facing ReadFacing(const Document& entry) {
    if (!entry.Key().empty()) return {entry.Key(), entry.AsFloat()};
    const int index = StandardFacings().FindIndex([&](const Facing& facing) { return facing.name == entry.AsText(); });
    if (index < 0) entry.FailExpecting("right, up, left or down");
    return StandardFacings()[index];
}

List<Facing> ReadFacings(const Document& clip) {
    List<Facing> facings;
    for (const Document& entry : clip["directions"]) facings.Add(ReadFacing(entry));
    if (!facings.IsEmpty()) return facings;
    // Without `directions`, a clip that varies by facing gets the four standard ones. Any other
    // gets a single nameless facing, so that it still has one variant.
    return clip.Contains("facing") || MentionsDirection(clip) ? StandardFacings() : List<Facing>{{"", 0}};
}

// "walk_00..05" stands for six names; any other text for itself.
List<std::string> ExpandRange(const std::string& text) {
    // For "walk_00..05" `dots` is 7 and `start` is 5, just after the underscore, so `first` is 0
    // and `last` is 5. If the text before the dots is all digits, `find_last_not_of` returns
    // `npos`, and adding 1 wraps it to 0.
    const size_t dots = text.rfind("..");
    if (dots == text.npos || dots == 0) return {text};
    const size_t start = text.find_last_not_of(DIGITS, dots - 1) + 1;
    int first = 0;
    int last = 0;
    if (!Strings::TryParse(text.substr(start, dots - start), first) ||
        !Strings::TryParse(text.substr(dots + 2), last)) {
        return {text};
    }
    // The shorter side sets the padding: "00..05" gives 00, 01 and so on, while "8..10" has width
    // 1 and gives 8, 9, 10 without zeros.
    const int width = static_cast<int>(Math::Min(dots - start, text.size() - dots - 2));
    const int step = last < first ? -1 : 1;
    List<std::string> names;
    // Stops one step past `last`, so `last` itself is included, also when counting down: "3..1"
    // gives 3, 2, 1.
    for (int number = first; number != last + step; number += step) {
        names.Add(text.substr(0, start) + Strings::PadLeft(std::to_string(number), width, '0'));
    }
    return names;
}

// Null passes, so a section that is left out counts as empty.
void ExpectMap(const Document& node) {
    if (!node.IsMap() && !node.IsNull()) node.FailExpecting("a map");
}

// Builds one clip from one node and is used once. Tracks and events both push `end` outwards, in
// seconds, and `SettleLength` turns it into the length, so that has to come last. Times in the
// YAML count frames and are divided by `fps`, which must therefore be read first; without an `fps`
// it is 1 and they are seconds.
class ClipReader {
public:
    ClipReader(const Document& node, ReadContext& context) : node(node), context(context) {}

    ClipData Read() {
        ExpectMap(node);
        node.AllowOnly({"name", "fps", "loop", "length", "vars", "directions", "facing", "sprites", "keys", "events"});
        fps = ReadOr(node, "fps", 1.0f);
        if (fps <= 0) node["fps"].Fail("must be above 0");
        clip.loop = ReadOr(node, "loop", false);
        if (node.Contains("vars")) clip.source = node;
        ReadVariants();
        ReadEvents();
        SettleLength();
        // A member is not moved from implicitly, so without `std::move` the whole clip would be
        // copied.
        return std::move(clip);
    }

private:
    void ReadVariants() {
        const List<Facing> facings = ReadFacings(node);
        for (const Document& entry : node["facing"]) {
            entry.AllowOnly({"dir", "vars", "sprites", "keys"});
            const bool known = facings.Any([&](const Facing& facing) { return facing.name == entry.Key(); });
            // `ReadVariant` looks changes up by the name of a facing, so a misspelt one would
            // otherwise be ignored silently.
            if (!known) entry.Fail("the clip has no such direction");
        }
        // A new `ClipData` starts with one empty variant, which would otherwise stay in front of
        // those read here.
        clip.variants.clear();
        for (const Facing& facing : facings) ReadVariant(facing);
    }

    void ReadVariant(const Facing& facing) {
        Document form = node;
        // The changes are merged over the clip's form, so a facing needs to state only what
        // differs from the others.
        if (const Document& changes = node["facing"][facing.name]; changes.IsMap()) form.Merge(changes);
        vars = form["vars"];
        // `{dir}` is the facing's name unless its changes give a `dir`; a facing `left` with `dir:
        // right` fills in `right` but keeps the angle of `left`. Set after `vars` is taken, so it
        // wins over a variable of that name.
        vars.Set("dir", Document::Text(ReadOr(form, "dir", facing.name)));

        clip.variants.push_back({.angle = facing.angle});
        ExpectMap(form["sprites"]);
        for (const Document& frames : form["sprites"]) {
            // One key may list several objects: "body, arm" gives both the same frames, told apart
            // by `{part}`.
            for (const std::string& path : Strings::Split(frames.Key(), ',')) ReadSprites(Strings::Trim(path), frames);
        }
        ExpectMap(form["keys"]);
        for (const Document& object : form["keys"]) {
            ExpectMap(object);
            for (const Document& keys : object) ReadKeys(AnimatedProperty::Parse(object.Key(), keys.Key(), keys), keys);
        }
    }

    void ReadSprites(const std::string& path, const Document& frames) {
        const AnimatedProperty property = AnimatedProperty::SpriteAt(path);
        // Must be set before the frames are added, as `FillIn` reads it. For the path "body/arm"
        // it is "arm".
        vars.Set("part", Document::Text(Strings::Split(path, '/').Last()));
        ClipTrack track;
        if (frames.IsList()) {
            for (const Document& entry : frames) AddFrames(track, property, entry);
        } else {
            AddFrames(track, property, frames);
        }
        if (track.keys.size() > 1 && !node.Contains("fps")) frames.Fail("a clip with frames needs an `fps`");
        // The last frame is shown for its full time too: six frames at 12 `fps` have their last
        // key at 5/12 s, but reach to 0.5 s.
        end = Math::Max(end, static_cast<float>(track.keys.size()) / fps);
        AddTrack(std::move(track), property, frames);
    }

    void AddFrames(ClipTrack& track, const AnimatedProperty& property, const Document& entry) {
        for (const std::string& name : ExpandRange(FillIn(entry.AsText()))) {
            // The number of keys so far gives the time, so the entries of a list follow on from
            // each other: after "idle_0..2" the next name comes at frame 3.
            track.keys.push_back({static_cast<float>(track.keys.size()) / fps, ReadAsset(property, name, entry)});
        }
    }

    void ReadKeys(const AnimatedProperty& property, const Document& keys) {
        ClipTrack track{.steps = !property.isContinuous};
        if (!keys.IsMap()) {
            // A lone value holds for the whole clip and does not move `end`.
            track.keys.push_back({0, ReadValue(property, keys)});
            return AddTrack(std::move(track), property, keys);
        }
        // `step` can make a continuous property jump, but cannot make any other blend.
        track.steps = track.steps || ReadOr(keys, "step", false);
        track.ease = ReadOr(keys, "ease", Ease::Linear);
        for (const Document& key : keys) {
            // These two stand among the times in the same map, and `ReadKeyTime` would fail on
            // them.
            if (key.Key() == "step" || key.Key() == "ease") continue;
            track.keys.push_back({ReadKeyTime(key) / fps, ReadValue(property, key)});
            end = Math::Max(end, track.keys.back().time);
        }
        // `ClipTrack` promises keys by time, while the YAML may list them in any order.
        std::ranges::sort(track.keys, {}, &ClipTrack::Key::time);
        AddTrack(std::move(track), property, keys);
    }

    AnimatedValue ReadValue(const AnimatedProperty& property, const Document& value) {
        if (!property.IsAsset()) return {property.ReadNumbers(value)};
        return ReadAsset(property, FillIn(value.AsText()), value);
    }

    AnimatedValue ReadAsset(const AnimatedProperty& property, const std::string& address, const Document& where) {
        Document reference = Document::Text(address);
        reference.SetSource(where);
        // The key's value holds a bare pointer, so the reference in `assets` is what keeps the
        // asset alive as long as the clip's data.
        clip.assets.push_back(context.Resolve(reference, property.type->Class()));
        return {.reference = clip.assets.back().Get()};
    }

    std::string FillIn(std::string text) const {
        // Variables are replaced one after the other in the text so far, so a value may itself
        // hold the placeholder of a variable that comes later in the loop.
        for (const Document& variable : vars)
            text = Strings::Replace(text, "{" + variable.Key() + "}", variable.AsText());
        return text;
    }

    void AddTrack(ClipTrack track, const AnimatedProperty& property, const Document& where) {
        // An empty list, or a map with nothing but `step` and `ease`, ends here, which keeps the
        // promise that a track is never without keys.
        if (track.keys.empty()) where.Fail("has no keys");
        const auto known =
            std::ranges::find_if(clip.properties, [&](const auto& other) { return other.IsSameAs(property); });
        // All variants share one list of properties, so a property has the same index in each
        // facing. For a new one this is the end of the list, where the next line puts it; that may
        // invalidate `known`, so the index is taken first.
        track.property = static_cast<int>(known - clip.properties.begin());
        if (known == clip.properties.end()) clip.properties.push_back(property);
        clip.variants.back().tracks.push_back(std::move(track));
    }

    void ReadEvents() {
        clip.events.Read(node["events"], context);
        // Converted before `LastTime` is asked, so that `end` and the check of the length compare
        // seconds with seconds.
        for (ClipEvent& event : clip.events.items) event.time /= fps;
        end = Math::Max(end, clip.events.LastTime());
    }

    void SettleLength() {
        const Document* given = node.Find("length");
        if (!given) {
            // A clip whose only keys are at 0 keeps the default length of 1, since playing divides
            // by the length.
            if (end > 0) clip.length = end;
            return;
        }
        clip.length = given->AsFloat() / fps;
        if (clip.length <= 0) given->Fail("must be above 0");
        // A given length may cut off keys, but not events. At 10 `fps`, a `length` of 5 is 0.5 s,
        // so an event at frame 6 fails.
        if (clip.length < clip.events.LastTime()) given->Fail("ends before the last event");
    }

    const Document& node;
    ReadContext& context;
    ClipData clip;
    Document vars;  // of the variant that is being read
    float fps = 1;
    float end = 0;
};

}  // namespace

float ReadKeyTime(const Document& entry) {
    float time = 0;
    // Written as a negation so that a NaN, which compares false with everything, is refused along
    // with negative times.
    if (!Strings::TryParse(entry.Key(), time) || !(time >= 0)) entry.Fail("expected a time, from 0 on");
    return time;
}

ClipData ClipData::Read(const Document& node, ReadContext& context) { return ClipReader(node, context).Read(); }

}  // namespace engine
