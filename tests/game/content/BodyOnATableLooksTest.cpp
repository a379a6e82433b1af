#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Texture.h"
#include "game/Prelude.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

Picture ShippedSprite(std::string_view name) {
    const std::filesystem::path path = ShippedContent::Folder("sprites/world/props") / (std::string(name) + ".png");
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    return Picture::DecodePng(bytes);
}

// How bright the colour looks, from 0 for black to 1 for white.
float RelativeLuminance(Color32 colour) {
    const auto linear = [](uint8_t channel) {
        const float value = channel / 255.0f;
        return value <= 0.03928f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

// 1 for two colours alike, 21 for black on white; large lettering is read from 3 on.
float ContrastRatio(Color32 a, Color32 b) {
    const float lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
    const float darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

// Along the body's edge, the contrast of each of its pixels with the table's pixel beside it, the middle one of all.
float MedianContrastOfTheBodysEdge(const Picture& bareTable, const Picture& tableWithBody) {
    const auto isBody = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < bareTable.width && y < bareTable.height;
        return inside && bareTable.At(x, y) != tableWithBody.At(x, y);
    };
    std::vector<float> contrasts;
    for (int y = 0; y < tableWithBody.height; ++y) {
        for (int x = 0; x < tableWithBody.width; ++x) {
            if (!isBody(x, y)) continue;
            for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= tableWithBody.width || ny >= tableWithBody.height) continue;
                if (isBody(nx, ny) || tableWithBody.At(nx, ny).a == 0) continue;
                contrasts.push_back(ContrastRatio(tableWithBody.At(x, y), tableWithBody.At(nx, ny)));
            }
        }
    }
    if (contrasts.empty()) return 0;
    std::ranges::nth_element(contrasts, contrasts.begin() + contrasts.size() / 2);
    return contrasts[contrasts.size() / 2];
}

// A shrouded body laid on a pale slab reads as a body, not as a fold of the stone: its edge stands off the table.
TEST(BodyOnATableLooksTest, TheShroudedBodyStandsOffTheSlabItLiesOn) {
    struct Table {
        const char* bare;
        const char* withBody;
    };
    for (const auto& [bare, withBody] :
         {Table{"autopsy_table", "autopsy_table_body"}, Table{"resurrection_table", "resurrection_table_prepared"}}) {
        EXPECT_GE(MedianContrastOfTheBodysEdge(ShippedSprite(bare), ShippedSprite(withBody)), 3) << withBody;
    }
}

}  // namespace
}  // namespace hollowmere
