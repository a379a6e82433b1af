/*
 * Keeps timed lines in one shared list, which Submit turns into thin ribbons for a draw list and
 * DropExpired thins out, so a line added for zero seconds shows only if Submit runs before
 * DropExpired.
 */
#include "engine/render/pipeline/DebugLines.h"

#include "engine/render/pipeline/DrawList.h"

namespace engine::DebugLines {
namespace {

constexpr float WIDTH = 0.015f;
constexpr size_t MAX_LINES = 65536;  // frames that are not drawn must not let them pile up

struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    float shownUntil;
};

std::vector<Line> lines;

}  // namespace

void Add(Vector3 from, Vector3 to, Color color, float seconds) {
    if (lines.size() < MAX_LINES) lines.push_back({from, to, color, Time::Now() + seconds});
}

void Submit(DrawList& list) {
    if (lines.empty()) return;
    const View& view = list.GetView();
    list.BeginQuads(nullptr, nullptr, view.position);
    for (const Line& line : lines) {
        const Vector3 along = line.to - line.from;
        // Square to both the line and the view direction, so the ribbon turns its full width to
        // the camera.
        const Vector3 across = Vector3::Cross(along, view.forward).Normalized() * WIDTH;
        list.AddQuad(MakeQuad(line.from - across / 2, across, along, -view.forward, {}, line.color));
    }
}

void DropExpired() {
    std::erase_if(lines, [](const Line& line) { return line.shownUntil <= Time::Now(); });
}

}  // namespace engine::DebugLines
