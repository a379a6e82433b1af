/*
 * Turns draw states into lines of text and back, hashes them, and keeps the record of the states
 * drawn in. A state written by ToText is read back by Parse, which refuses the whole line as soon
 * as one part of it doesn't fit. Code that draws fills in Current, looks the state up with Find,
 * notes it with NoteFirstDraw when it is new, and passes the entry to NoteDraw. The functions in
 * DrawStates read that same record, which is separate for each thread, so they must be called on
 * the thread whose draws are meant.
 */
#include "engine/render/DrawState.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/gl/DrawStateLog.h"

namespace engine {
namespace {

constexpr std::string_view FIELD_SEPARATOR = "; ";
// Differs from the field separator because the whole list of textures sits inside one field.
constexpr std::string_view TEXTURE_SEPARATOR = ", ";
constexpr std::string_view WINDOW_TARGET = "Window";
constexpr std::string_view WITH_DEPTH = "depth";
constexpr std::string_view POWER_OF_TWO = "pot";
constexpr std::string_view OTHER_SIZE = "npot";
constexpr std::string_view COST_FIELD = "cost_ms";
constexpr double MILLISECONDS = 1000;
constexpr bool IGNORE_CASE = true;

using Fields = std::unordered_map<std::string, std::string>;

// Puts the separator only between fields, so WriteList can add the cost to a finished line in the
// same way.
void AddWords(std::string& text, std::string_view name, std::string_view value) {
    if (!text.empty()) text += FIELD_SEPARATOR;
    text += Format("{0}={1}", name, value);
}

// Writes names rather than the mask, since a bit only has meaning by the shader's current
// numbering: mask 5 names keywords 0 and 2. A shader that isn't found gives an empty text.
std::string KeywordsText(const DrawState& state) {
    const Ref<Shader> shader = Shader::Find(state.shader);
    List<std::string> names;
    for (size_t index = 0; shader && index < shader->Keywords().size(); ++index) {
        if (state.keywordMask >> index & 1) names.Add(shader->Keywords()[index].Name());
    }
    return Strings::Join(" ", names);
}

std::string TargetText(const DrawState& state) {
    if (!state.target) return std::string(WINDOW_TARGET);
    return state.targetHasDepth ? Format("{0} {1}", *state.target, WITH_DEPTH) : EnumName(*state.target);
}

// The layout comes first and then the number of each input the mesh has: Mesh with attributes 9,
// bits 0 and 3, becomes "Mesh 0 3".
std::string VerticesText(const DrawState& state) {
    std::string text = EnumName(state.vertices);
    for (uint32_t input = 0; input < 32; ++input) {
        if (state.meshAttributes >> input & 1) text += Format(" {0}", input);
    }
    return text;
}

std::string SideText(bool isPowerOfTwo) { return std::string(isPowerOfTwo ? POWER_OF_TWO : OTHER_SIZE); }

std::string TexturesText(const DrawState& state) {
    List<std::string> textures;
    for (const SampledTexture& texture : state.textures) {
        textures.Add(Format("{0} {1} {2} {3} {4}", texture.storage, texture.filter, texture.wrap,
                            SideText(texture.powerOfTwoWidth), SideText(texture.powerOfTwoHeight)));
    }
    return Strings::Join(TEXTURE_SEPARATOR, textures);
}

// Splits a line into its named fields, in whatever order they stand. A part without an equals
// sign, or with nothing before it, spoils the whole line; a value may be empty, as "textures=" is
// for a draw without textures. Of two fields with the same name the later wins.
std::optional<Fields> FieldsOf(std::string_view line) {
    Fields fields;
    for (const std::string& part : Strings::Split(line, FIELD_SEPARATOR, Strings::EmptyParts::Skip)) {
        const int equals = Strings::IndexOf(part, '=');
        if (equals <= 0) return std::nullopt;
        fields[Strings::Trim(part.substr(0, equals))] = Strings::Trim(part.substr(equals + 1));
    }
    return fields;
}

template <Enum T>
bool ReadEnum(const Fields& fields, std::string_view name, T& value) {
    const auto found = fields.find(std::string(name));
    return found != fields.end() && TryParseEnum(found->second, value, IGNORE_CASE);
}

bool ReadBool(const Fields& fields, std::string_view name, bool& value) {
    const auto found = fields.find(std::string(name));
    return found != fields.end() && Strings::TryParse(found->second, value);
}

// For fields where missing and empty come to the same: no keywords or no textures is a valid
// state, while ReadProgram, ReadTarget and ReadVertices refuse the empty text themselves.
std::string FieldOrEmpty(const Fields& fields, std::string_view name) {
    const auto found = fields.find(std::string(name));
    return found == fields.end() ? std::string() : found->second;
}

// Names the keywords by the shader's own numbering, which only the shader knows.
bool ReadProgram(const Fields& fields, DrawState& state) {
    state.shader = FieldOrEmpty(fields, "shader");
    const Ref<Shader> shader = state.shader.empty() ? nullptr : Shader::Find(state.shader);
    if (!shader) return false;
    for (const std::string& keyword :
         Strings::Split(FieldOrEmpty(fields, "keywords"), ' ', Strings::EmptyParts::Skip)) {
        const auto found = std::ranges::find(shader->Keywords(), ShaderProperty(keyword));
        if (found == shader->Keywords().end()) return false;
        // The place in the shader's list is the bit: for keywords A, B and C, the text "A C" sets
        // bits 0 and 2, mask 5. A keyword named twice changes nothing.
        state.keywordMask |= 1u << (found - shader->Keywords().begin());
    }
    return true;
}

bool ReadTarget(const Fields& fields, DrawState& state) {
    const List<std::string> words = Strings::Split(FieldOrEmpty(fields, "target"), ' ', Strings::EmptyParts::Skip);
    if (words.IsEmpty()) return false;
    // The window leaves the target empty, and no word may follow it.
    if (words[0] == WINDOW_TARGET) return words.Count() == 1;
    TargetFormat format{};
    if (!TryParseEnum(words[0], format, IGNORE_CASE)) return false;
    state.target = format;
    // Set either way, because a new state starts with depth: "Rgba8 depth" has it and "Rgba8"
    // alone doesn't.
    state.targetHasDepth = words.Count() > 1 && words[1] == WITH_DEPTH;
    return true;
}

bool ReadVertices(const Fields& fields, DrawState& state) {
    const List<std::string> words = Strings::Split(FieldOrEmpty(fields, "vertices"), ' ', Strings::EmptyParts::Skip);
    if (words.IsEmpty() || !TryParseEnum(words[0], state.vertices, IGNORE_CASE)) return false;
    for (int index = 1; index < words.Count(); ++index) {
        int input = 0;
        // The range is checked before the shift below, which is undefined for a 32-bit value from
        // 32 on.
        if (!Strings::TryParse(words[index], input) || input < 0 || input >= 32) return false;
        state.meshAttributes |= 1u << input;
    }
    return true;
}

bool ReadSide(std::string_view word, bool& isPowerOfTwo) {
    isPowerOfTwo = word == POWER_OF_TWO;
    return isPowerOfTwo || word == OTHER_SIZE;
}

// Takes exactly the five words that TexturesText writes, such as "Rgba8 Point Clamp pot npot", in
// that order.
std::optional<SampledTexture> ParseTexture(std::string_view text) {
    const List<std::string> words = Strings::Split(text, ' ', Strings::EmptyParts::Skip);
    SampledTexture texture;
    const bool isWhole = words.Count() == 5 && TryParseEnum(words[0], texture.storage, IGNORE_CASE) &&
                         TryParseEnum(words[1], texture.filter, IGNORE_CASE) &&
                         TryParseEnum(words[2], texture.wrap, IGNORE_CASE) &&
                         ReadSide(words[3], texture.powerOfTwoWidth) && ReadSide(words[4], texture.powerOfTwoHeight);
    return isWhole ? std::optional(texture) : std::nullopt;
}

bool ReadTextures(const Fields& fields, DrawState& state) {
    // The order of the list is the order of the texture units, so a texture that can't be read
    // refuses the state instead of being left out, which would move the later ones down a unit.
    for (const std::string& text :
         Strings::Split(FieldOrEmpty(fields, "textures"), TEXTURE_SEPARATOR, Strings::EmptyParts::Skip)) {
        const std::optional<SampledTexture> texture = ParseTexture(text);
        if (!texture) return false;
        state.textures.push_back(*texture);
    }
    return true;
}

// Mixes the seed into itself as well as the value, so the order of the values counts: the same two
// textures on swapped units generally hash differently.
void CombineHash(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2); }

// What has been drawn in since the window opened, and what of it is being watched. Each thread that draws with a
// context of its own keeps its own record: a worker that builds states ahead for the window's context fills none of the
// window's.
struct Record {
    // Entries stay where they are when others are added, so what Find and NoteFirstDraw hand out
    // holds until Forget.
    std::unordered_map<DrawState, gl::DrawStateLog::Drawn, DrawStateHash> drawnIn;
    // A state that the warm-up drew first is still recorded when a real frame draws in it.
    std::unordered_set<DrawState, DrawStateHash> recordedSoFar;
    // Keeps the order of the first recorded draws, which the set above can't.
    std::vector<DrawState> recorded;
    bool isRecording = false;
    // A count rather than a flag, so that WarmingUp scopes may nest.
    int warmUpsRunning = 0;
    DrawStates::FirstDraws firstDraws;
    DrawState current;
};

Record& TheRecord() {
    thread_local Record record;
    return record;
}

}  // namespace

REFLECT_ENUM(TextureStorage);
REFLECT_ENUM(VertexLayout);
REFLECT_ENUM(MaskUse);

std::string DrawState::ToText() const {
    std::string text;
    AddWords(text, "shader", shader);
    AddWords(text, "keywords", KeywordsText(*this));
    AddWords(text, "blend", EnumName(blend));
    AddWords(text, "depth", EnumName(depth));
    AddWords(text, "cull", EnumName(cull));
    AddWords(text, "mirrored", Format("{0}", mirrored));
    AddWords(text, "mask", EnumName(mask));
    AddWords(text, "clip", Format("{0}", clipped));
    AddWords(text, "bias", Format("{0}", depthBias));
    AddWords(text, "target", TargetText(*this));
    AddWords(text, "vertices", VerticesText(*this));
    AddWords(text, "textures", TexturesText(*this));
    return text;
}

std::optional<DrawState> DrawState::Parse(std::string_view line) {
    const std::optional<Fields> fields = FieldsOf(line);
    DrawState state;
    // The check of the fields comes first, as the rest dereference them. Fields that nobody asks
    // for are ignored, which lets a list's line carry its cost. A state filled in halfway is
    // dropped.
    const bool isWhole = fields && ReadProgram(*fields, state) && ReadEnum(*fields, "blend", state.blend) &&
                         ReadEnum(*fields, "depth", state.depth) && ReadEnum(*fields, "cull", state.cull) &&
                         ReadBool(*fields, "mirrored", state.mirrored) && ReadEnum(*fields, "mask", state.mask) &&
                         ReadBool(*fields, "clip", state.clipped) && ReadBool(*fields, "bias", state.depthBias) &&
                         ReadTarget(*fields, state) && ReadVertices(*fields, state) && ReadTextures(*fields, state);
    return isWhole ? std::optional(state) : std::nullopt;
}

// With keywords A, B and C and mask 1, asking for C finds place 2, so bit 4, and the twin has mask
// 5. This state is left as it is.
std::optional<DrawState> DrawState::WithKeyword(ShaderProperty keyword) const {
    const Ref<Shader> found = Shader::Find(shader);
    if (!found) return std::nullopt;
    const std::vector<ShaderProperty>& keywords = found->Keywords();
    const auto place = std::ranges::find(keywords, keyword);
    if (place == keywords.end()) return std::nullopt;
    const uint32_t bit = 1u << (place - keywords.begin());
    if (keywordMask & bit) return std::nullopt;
    DrawState twin = *this;
    twin.keywordMask |= bit;
    return twin;
}

// Must use only what the comparison of states also looks at, or equal states could hash
// differently and be missed in the record.
size_t DrawStateHash::operator()(const DrawState& state) const {
    size_t seed = std::hash<std::string>()(state.shader);
    const auto add = [&seed](auto value) { CombineHash(seed, static_cast<size_t>(value)); };
    add(state.keywordMask);
    add(state.blend);
    add(state.depth);
    add(state.cull);
    add(state.mirrored);
    add(state.mask);
    add(state.clipped);
    add(state.depthBias);
    // One is added so that a format of value 0 differs from no target.
    add(state.target ? static_cast<int>(*state.target) + 1 : 0);
    add(state.targetHasDepth);
    add(state.vertices);
    add(state.meshAttributes);
    for (const SampledTexture& texture : state.textures) {
        add(texture.storage);
        add(texture.filter);
        add(texture.wrap);
        // Packs both sides into 0 to 3: a width that is a power of two beside a height that isn't
        // gives 2.
        add(texture.powerOfTwoWidth * 2 + texture.powerOfTwoHeight);
    }
    return seed;
}

namespace DrawStates {

void StartRecording() {
    TheRecord().recorded.clear();
    TheRecord().recordedSoFar.clear();
    TheRecord().isRecording = true;
}

std::vector<DrawState> StopRecording() {
    TheRecord().isRecording = false;
    TheRecord().recordedSoFar.clear();
    // Moves the list out and leaves an empty one, so stopping again returns nothing.
    return std::exchange(TheRecord().recorded, {});
}

FirstDraws CountedFirstDraws() { return TheRecord().firstDraws; }

// Only the totals go; the states themselves stay known as drawn in.
void ResetFirstDraws() { TheRecord().firstDraws = {}; }

bool WasDrawnIn(const DrawState& state) { return TheRecord().drawnIn.contains(state); }

double FirstDrawSeconds(const DrawState& state) {
    const auto found = TheRecord().drawnIn.find(state);
    return found == TheRecord().drawnIn.end() ? 0 : found->second.firstDrawSeconds;
}

std::vector<DrawState> DrawnInTheLastFrames(int frames) {
    // At frame 100, 3 frames give 97, and the strict comparison below keeps frames 98, 99 and 100.
    // The states come in no particular order.
    const int since = Time::FrameCount() - frames;
    std::vector<DrawState> states;
    for (const auto& [state, drawn] : TheRecord().drawnIn) {
        if (drawn.lastFrame > since) states.push_back(state);
    }
    return states;
}

// Also ends a recording and zeroes the count of warm-ups, so no WarmingUp may be alive on this
// thread, and pointers from Find are dead afterwards.
void Forget() { TheRecord() = {}; }

std::vector<ListedDrawState> ParseList(std::string_view text) {
    std::vector<ListedDrawState> states;
    for (const std::string& line : Strings::SplitLines(text)) {
        if (Strings::IsBlank(line) || Strings::Trim(line).starts_with('#')) continue;
        std::optional<DrawState> state = DrawState::Parse(line);
        if (!state) continue;
        double milliseconds = 0;
        // Parse has already split this same line into fields, so the result is there to
        // dereference.
        const bool hasCost = Strings::TryParse(FieldOrEmpty(*FieldsOf(line), COST_FIELD), milliseconds);
        // A cost of 12 becomes 0.012 seconds; a negative one counts as not known.
        states.push_back({std::move(*state), hasCost ? std::max(milliseconds, 0.0) / MILLISECONDS : 0});
    }
    return states;
}

std::string WriteList(std::span<const ListedDrawState> states, std::string_view heading) {
    std::string text;
    // Each line of the heading gets its own mark, so ParseList skips all of it.
    for (const std::string& line : Strings::SplitLines(heading)) text += Format("# {0}\n", line);
    for (const ListedDrawState& listed : states) {
        std::string line = listed.state.ToText();
        // Rounded to whole milliseconds: 0.0123 seconds is written as 12, and a cost under half a
        // millisecond as 0.
        AddWords(line, COST_FIELD, Format("{0:F0}", listed.firstDrawSeconds * MILLISECONDS));
        text += line + "\n";
    }
    return text;
}

}  // namespace DrawStates

namespace gl::DrawStateLog {

DrawState& Current() { return TheRecord().current; }

Drawn* Find(const DrawState& state) {
    const auto found = TheRecord().drawnIn.find(state);
    return found == TheRecord().drawnIn.end() ? nullptr : &found->second;
}

Drawn& NoteFirstDraw(const DrawState& state, double seconds) {
    Record& record = TheRecord();
    // An entry that exists already keeps its first cost. A warm-up's draw is entered too, with its
    // time, but stays out of the totals below.
    Drawn& drawn = record.drawnIn.try_emplace(state, Drawn{.firstDrawSeconds = seconds}).first->second;
    if (record.warmUpsRunning == 0) {
        record.firstDraws.count += 1;
        record.firstDraws.seconds += seconds;
    }
    return drawn;
}

void NoteDraw(const DrawState& state, Drawn& drawn) {
    Record& record = TheRecord();
    // Leaves before the frame is set, so a state that only the warm-up drew in doesn't pass for
    // one in recent use.
    if (record.warmUpsRunning > 0) return;
    drawn.lastFrame = Time::FrameCount();
    // The stand-in for a shader that is missing or broken has no name, and nothing to warm up.
    if (!record.isRecording || state.shader.empty()) return;
    if (record.recordedSoFar.insert(state).second) record.recorded.push_back(state);
}

// Counts on the thread that makes it, so it must also be destroyed there; draws on other threads
// are noted as usual.
WarmingUp::WarmingUp() { ++TheRecord().warmUpsRunning; }

WarmingUp::~WarmingUp() { --TheRecord().warmUpsRunning; }

}  // namespace gl::DrawStateLog

}  // namespace engine
