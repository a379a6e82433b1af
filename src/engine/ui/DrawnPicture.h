#pragma once

#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

struct ScreenGeometry;

// What a screen geometry drew, kept to tell whether a later one would draw the same picture. A texture whose pixels
// changed since it went to the device, or one that is drawn into, makes any picture that shows it a new one.
class DrawnPicture {
public:
    void Keep(const ScreenGeometry& geometry);
    void Forget();
    bool IsKept() const { return isKept; }
    bool IsTheSameAs(const ScreenGeometry& geometry) const;

private:
    // A batch as far as its picture goes: its shader values by their contents, since they live only for a frame.
    struct Batch {
        int firstIndex = 0;
        int indexCount = 0;
        Weak<Texture> texture;
        Weak<Material> material;
        uint64_t values = 0;
        std::optional<Rect> clip;
        MaskUse mask = MaskUse::Ignore;
        int maskLevel = 0;

        bool operator==(const Batch&) const = default;
    };

    static Batch Describe(const ScreenBatch& batch);

    std::vector<ScreenVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    bool isKept = false;
};

}  // namespace engine
