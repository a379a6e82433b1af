/*
 * Lays out arbitrary bytes as rich text, turns a caret's centre back into a source index and
 * builds the quads, all on one layout.
 */
#include "engine/ui/text/TextLayout.h"

using namespace engine;

// The first two bytes choose the settings and the width; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto flag = [&](int bit) { return (data[0] >> bit & 1) != 0; };
    {
        TextLayout layout({reinterpret_cast<const char*>(data) + 2, size - 2},
                          {.overflow = flag(0) ? TextOverflow::Ellipsis : TextOverflow::Overflow,
                           .wrap = flag(1),
                           .justify = flag(2),
                           .rightToLeft = flag(3)});
        layout.Arrange({0, 0, static_cast<float>(data[1]), 30});
        layout.SourceIndexAt(layout.CaretAt(data[1]).Center());
        UIMesh mesh;
        layout.AppendQuads(mesh, Color::WHITE, {.outline = flag(4) ? Color::BLACK : Color::CLEAR});
    }
    // The layout and the mesh went with the block above, so what they alone held can be freed
    // before the next input.
    FreeUnreferenced();
    return 0;
}
