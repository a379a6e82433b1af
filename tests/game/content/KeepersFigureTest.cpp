#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Texture.h"
#include "game/Prelude.h"
#include "support/game/DrawnOver.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

Picture ShippedKeeperFrame(std::string_view name) {
    const std::filesystem::path path =
        ShippedContent::Folder("sprites/characters/player") / (std::string(name) + ".png");
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    return Picture::DecodePng(bytes);
}

// The rows counted from the top of the frame, as the art is drawn; the picture counts them from the bottom.
int FromTheTop(const Picture& frame, int y) { return frame.height - 1 - y; }

int OpaqueInRow(const Picture& frame, int y, Color32 only = {}) {
    int count = 0;
    for (int x = 0; x < frame.width; ++x) {
        const Color32 pixel = frame.At(x, y);
        if (pixel.a > 0 && (only.a == 0 || pixel == only)) ++count;
    }
    return count;
}

int HighestOpaqueRow(const Picture& frame) {
    for (int y = frame.height - 1; y >= 0; --y)
        if (OpaqueInRow(frame, y) > 0) return FromTheTop(frame, y);
    return -1;
}

int LowestOpaqueRow(const Picture& frame) {
    for (int y = 0; y < frame.height; ++y)
        if (OpaqueInRow(frame, y) > 0) return FromTheTop(frame, y);
    return -1;
}

// The lowest row of the topmost run of rows that are mostly belt leather: the boots below are of the same leather.
int LowestRowOfTheBelt(const Picture& body) {
    const Color32 leather{0x43, 0x29, 0x2A, 0xFF};
    int lowest = -1;
    for (int y = body.height - 1; y >= 0; --y) {
        const int opaque = OpaqueInRow(body, y);
        const bool mostlyLeather = opaque > 0 && 2 * OpaqueInRow(body, y, leather) > opaque;
        if (mostlyLeather) lowest = FromTheTop(body, y);
        if (!mostlyLeather && lowest >= 0) break;
    }
    return lowest;
}

// The walk-up measures count his upper body down to under his belt: on the shipped figure, standing facing the
// screen, the band's rows are those from the top of his hair to the foot of his belt.
TEST(KeepersFigure, HisUpperBodyRunsFromTheTopOfHisHairToUnderHisBelt) {
    const Picture hair = ShippedKeeperFrame("9002_hrs_idle_down_01");
    const Picture head = ShippedKeeperFrame("9003_hed_idle_down_01");
    const Picture body = ShippedKeeperFrame("9003_bdy_idle_down_01");
    ASSERT_GT(hair.width, 0);
    ASSERT_GT(body.width, 0);
    EXPECT_EQ(std::min(HighestOpaqueRow(hair), HighestOpaqueRow(head)), Coverage::TOP_OF_HIS_HAIR);
    EXPECT_EQ(LowestRowOfTheBelt(body) + 1, Coverage::UNDER_HIS_BELT);
    EXPECT_EQ(LowestOpaqueRow(body) + 1, Coverage::UNDER_HIS_BOOTS);
}

}  // namespace
}  // namespace hollowmere
