/*
 * Converts colours between float channels, bytes, HSV and text. Text becomes a Color32 first, from
 * hex digits or the name table, and then a Color. In the other direction ToByte brings channels
 * into byte range, so light above 1 is lost in Color32 and in hex text, while Color::ToString
 * prints the floats.
 */
#include "engine/core/math/Color.h"

#include "engine/core/Format.h"
#include "engine/core/text/Strings.h"

namespace engine {

namespace {

// Names must be in lower case, since TryParse lowers only the text it is given. Here "green" is
// half as bright as Color::GREEN, which matches "lime".
constexpr std::pair<std::string_view, Color32> NAMED_COLORS[] = {
    {"black", {0, 0, 0}},    {"blue", {0, 0, 255}},       {"brown", {165, 42, 42}},   {"clear", {0, 0, 0, 0}},
    {"cyan", {0, 255, 255}}, {"gray", {128, 128, 128}},   {"green", {0, 128, 0}},     {"grey", {128, 128, 128}},
    {"lime", {0, 255, 0}},   {"magenta", {255, 0, 255}},  {"orange", {255, 165, 0}},  {"purple", {128, 0, 128}},
    {"red", {255, 0, 0}},    {"silver", {192, 192, 192}}, {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}},
};

uint8_t ToByte(float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); }

bool TryParseDigits(std::string_view digits, Color& color) {
    std::string full;
    const bool isShortForm = digits.size() <= 4;
    // A short form doubles each digit: "F80" becomes "FF8800" and then, with opaque alpha,
    // "FF8800FF". Lengths other than 3, 4, 6 and 8 fail the size test below.
    for (const char digit : digits) full.append(isShortForm ? 2 : 1, digit);
    if (full.size() == 6) full += "FF";

    uint32_t bits = 0;
    if (full.size() != 8 || !Strings::TryParseHex(full, bits)) return false;
    color = Color32(bits >> 24, bits >> 16, bits >> 8, bits);
    return true;
}

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float peakHue) {
        // A channel is full within 60 degrees of its peak hue and fades out over the next 60. At
        // 30 degrees with full saturation and value, red gives 1, green is 1.5 sixths away and
        // gives 0.5, and blue gives 0.
        const float sixthsFromPeak = Math::Abs(Math::DeltaAngle(peakHue, hue * 360)) / 60;
        return value * (1 - saturation * Math::Clamp01(sixthsFromPeak - 1));
    };
    return {channel(0), channel(120), channel(240)};
}

void Color::ToHsv(float& hue, float& saturation, float& value) const {
    value = std::max({r, g, b});
    const float spread = value - std::min({r, g, b});
    saturation = value > 0 ? spread / value : 0;
    // Greys have no hue, and the branches below divide by the spread.
    if (spread == 0) {
        hue = 0;
    } else if (value == r) {
        // Hues just below red come out negative and are wrapped: magenta gives -1, then 5, then
        // 5/6.
        hue = Math::Repeat((g - b) / spread, 6) / 6;
    } else if (value == g) {
        hue = (2 + (b - r) / spread) / 6;
    } else {
        hue = (4 + (r - g) / spread) / 6;
    }
}

bool Color::TryParse(std::string_view text, Color& color) {
    if (text.starts_with('#')) return TryParseDigits(text.substr(1), color);
    const std::string wanted = Strings::ToLower(text);
    for (const auto& [name, named] : NAMED_COLORS) {
        if (name != wanted) continue;
        color = named;
        return true;
    }
    return false;
}

std::string Color::ToHexRgb() const { return Format("{:X2}{:X2}{:X2}", ToByte(r), ToByte(g), ToByte(b)); }

std::string Color::ToHexRgba() const { return Format("{}{:X2}", ToHexRgb(), ToByte(a)); }

std::string Color::ToString() const { return "RGBA" + ToVector4().ToString("F3"); }

Color32::Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

std::string Color32::ToString() const { return Format("RGBA({}, {}, {}, {})", r, g, b, a); }

}  // namespace engine
