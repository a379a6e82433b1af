/*
 * Decodes, edits and encodes pictures, and keeps textures in step between memory and the graphics
 * device. Edits only mark rows or queue blocks; OnDevice sends them when the texture is asked for.
 * A texture that can rebuild its pixels drops them after the upload, and reading or editing may
 * bring them back. Render textures skip all this and hand out their framebuffer's image, which is
 * made on first use.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/platform/Window.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Objects.h"

namespace engine {
namespace {

constexpr int MAX_PICTURE_SIDE = 16384;
constexpr std::array<uint8_t, 4> PNG_SIGNATURE{0x89, 'P', 'N', 'G'};

// Files keep the top row first.
Picture UpsideDown(const Color32* pixels, int width, int height) {
    // Row 0 of a picture three rows high lands in row 2. Flipping twice restores the order, so
    // decoding and encoding share this.
    Picture flipped(width, height);
    for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
        std::copy_n(pixels + row * width, width, flipped.pixels.begin() + (height - 1 - row) * width);
    }
    return flipped;
}

Ref<Texture> PlainTexture(std::string name, Color32 color) {
    Ref<Texture> texture = New<Texture>(1, 1, color);
    texture->SetName(std::move(name));
    return texture;
}

// The depth buffer of a render texture, seen as a texture.
class DepthView : public Texture {
public:
    void Construct(RenderTexture* target) { owner = target; }

    Vector2Int Size() const override { return owner ? owner->Size() : Vector2Int::ONE; }
    gl::TextureObject& OnDevice() override { return owner ? owner->Framebuffer().Depth() : White()->OnDevice(); }

private:
    // Weak, since the target holds this view in turn. Once the target is gone the view stands in
    // as the one-pixel white texture.
    Weak<RenderTexture> owner;
};

}  // namespace

REFLECT_ENUM(FilterMode);
REFLECT_ENUM(WrapMode);
REFLECT_ENUM(TargetFormat);

REFLECT(Texture, Asset) {
    FIELD(filterMode);
    FIELD(wrapMode);
}

REFLECT(RenderTexture, Texture) {
    FIELD(size);
    FIELD(format);
}

Picture::Picture(int width, int height, Color32 fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw ArgumentOutOfRangeException(Format("No picture is {0} by {1}", width, height));
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

Picture Picture::DecodePng(std::span<const uint8_t> bytes) {
    const int length = static_cast<int>(std::min<size_t>(bytes.size(), Math::MAX_INT));
    int width = 0;
    int height = 0;
    // stb_image reads other formats too, so the signature is what limits this to PNG. The size
    // test comes first because taking the first four bytes needs that many.
    const bool isPng = bytes.size() > PNG_SIGNATURE.size() &&
                       std::ranges::equal(bytes.first(PNG_SIGNATURE.size()), PNG_SIGNATURE) &&
                       stbi_info_from_memory(bytes.data(), length, &width, &height, nullptr);
    if (!isPng) throw FormatException("Not a PNG picture");
    // Tested on the header alone, before memory for the pixels is taken.
    if (std::max(width, height) > MAX_PICTURE_SIDE) throw FormatException("The picture is too large");

    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, nullptr, sizeof(Color32));
    if (!decoded) throw FormatException("The PNG picture is damaged");
    // Frees the decoder's buffer even if copying it throws.
    const ScopeGuard release([decoded] { stbi_image_free(decoded); });
    return UpsideDown(reinterpret_cast<const Color32*>(decoded), width, height);
}

std::vector<uint8_t> Picture::EncodePng() const {
    // The writer may hand over the file in several pieces, so each is added at the end.
    const auto append = [](void* file, void* data, int size) {
        const std::span added(static_cast<const uint8_t*>(data), size);
        std::ranges::copy(added, std::back_inserter(*static_cast<std::vector<uint8_t>*>(file)));
    };
    const Picture topFirst = UpsideDown(pixels.data(), width, height);
    std::vector<uint8_t> file;
    stbi_write_png_to_func(append, &file, width, height, sizeof(Color32), topFirst.pixels.data(), 0);
    return file;
}

Color32 Picture::At(int x, int y) const {
    if (pixels.empty()) return {};
    return pixels[static_cast<size_t>(Math::Clamp(y, 0, height - 1)) * width + Math::Clamp(x, 0, width - 1)];
}

Picture Picture::Cropped(int x, int y, int cropWidth, int cropHeight) const {
    // Reads through At, so an area reaching past the edge is filled with the nearest edge pixels.
    Picture part(cropWidth, cropHeight);
    auto pixel = part.pixels.begin();
    for (int row = 0; row < cropHeight; ++row) {
        for (int column = 0; column < cropWidth; ++column) *pixel++ = At(x + column, y + row);
    }
    return part;
}

void Picture::Paste(const Picture& other, int x, int y) {
    // Four columns pasted at x = -1 into a width of 10 give left 0 and count 3, and each row is
    // read from its second pixel.
    const int left = std::max(x, 0);
    const int count = std::min(x + other.width, width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        const size_t from = static_cast<size_t>(row - y) * other.width + (left - x);
        std::copy_n(&other.pixels[from], count, &pixels[static_cast<size_t>(row) * width + left]);
    }
}

// Defined here, where gl::TextureObject is complete, because the header only declares it and the
// unique_ptr must be able to delete it.
Texture::Texture() = default;
Texture::~Texture() = default;

void Texture::Construct(int width, int height, Color32 fill) { SetPicture(Picture(width, height, fill)); }

void Texture::Construct(Picture content) { SetPicture(std::move(content)); }

Ref<Texture> Texture::White() {
    static const Ref<Texture> WHITE = PlainTexture("white", Color::WHITE);
    return WHITE;
}

Ref<Texture> Texture::Black() {
    static const Ref<Texture> BLACK = PlainTexture("black", Color::CLEAR);
    return BLACK;
}

const Picture& Texture::GetPicture() const {
    KeepPixelsIfTouchable();
    BringPixelsBack();
    return picture;
}

void Texture::SetPicture(Picture content) {
    // Checked before anything changes, so a refused picture leaves the texture as it was.
    if (std::ssize(content.pixels) != static_cast<int64_t>(content.width) * content.height) {
        throw ArgumentException("The number of pixels does not fit the picture's size");
    }
    // RebuildPicture could not make this new content, so the pixels have to stay from now on.
    if (keepsPixelsOnceTouched) letsPixelsGo = false;
    // The device's copy is reused when the size is the same; all its rows are marked below either
    // way.
    if (content.width != picture.width || content.height != picture.height) uploaded.reset();
    picture = std::move(content);
    pixelsGone = false;
    pendingBlocks.clear();
    firstChangedRow = 0;
    endOfChangedRows = picture.height;
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    KeepPixelsIfTouchable();
    BringPixelsBack();
    picture.pixels[static_cast<size_t>(y) * picture.width + x] = color;
    MarkRowsChanged(y, 1);
}

// While the pixels are gone a block that lies wholly inside waits to go to the device by itself.
void Texture::SetPixels(int x, int y, const Picture& block) {
    // After this call the pixels are present in a texture that keeps them once touched, so only
    // the other kind ever queues blocks.
    KeepPixelsIfTouchable();
    const bool inside = x >= 0 && y >= 0 && x + block.width <= picture.width && y + block.height <= picture.height;
    if (pixelsGone && inside) {
        pendingBlocks.push_back({{x, y}, block});
        return;
    }
    BringPixelsBack();
    picture.Paste(block, x, y);
    MarkRowsChanged(y, block.height);
}

// The blocks pasted since the pixels went are pasted again, and go to the device as changed rows.
void Texture::BringPixelsBack() const {
    if (!pixelsGone) return;
    // Blocks already sent to the device are no longer in the queue, so RebuildPicture itself has
    // to include them.
    picture = RebuildPicture();
    pixelsGone = false;
    // In the order they were pasted, so that a later block still covers an earlier one.
    for (const PendingBlock& pending : pendingBlocks) {
        picture.Paste(pending.block, pending.corner.x, pending.corner.y);
        MarkRowsChanged(pending.corner.y, pending.block.height);
    }
    pendingBlocks.clear();
}

void Texture::KeepPixelsIfTouchable() const {
    if (!keepsPixelsOnceTouched || !letsPixelsGo) return;
    // Cleared for good, or the next upload would drop the pixels again along with any edit made to
    // them.
    letsPixelsGo = false;
    BringPixelsBack();
}

void Texture::UploadPendingBlocks() {
    for (const PendingBlock& pending : pendingBlocks) uploaded->UploadBlock(pending.block, pending.corner);
    pendingBlocks.clear();
}

void Texture::LetPixelsGo() {
    // Assigning a new vector gives the memory back, which clear() would not. Width and height
    // stay, so Size still answers.
    picture.pixels = std::vector<Color32>();
    pixelsGone = true;
}

void Texture::MarkRowsChanged(int first, int count) const {
    // The range runs from the first row up to, but not including, the end. There is only one: with
    // rows 2 and 3 marked, marking row 8 gives 2 to 9, and the rows between are sent too. An
    // upload resets only the end, so a stale first row must not be merged in.
    const bool wasClean = firstChangedRow >= endOfChangedRows;
    firstChangedRow = std::max(wasClean ? first : std::min(firstChangedRow, first), 0);
    endOfChangedRows = std::min(wasClean ? first + count : std::max(endOfChangedRows, first + count), picture.height);
}

bool Texture::HasChangesToUpload() const {
    return !gl::IsUsable(uploaded) || !pendingBlocks.empty() || firstChangedRow < endOfChangedRows;
}

gl::TextureObject& Texture::OnDevice() {
    if (!gl::IsUsable(uploaded)) {
        // Has to come before the new storage is filled: it puts waiting blocks into the picture
        // and empties the queue, and then every row is marked.
        BringPixelsBack();
        uploaded = std::make_unique<gl::TextureObject>(Size(), gl::TextureObject::Storage::Rgba8);
        MarkRowsChanged(0, picture.height);
    }
    // Blocks wait only while the pixels are gone, and rows are marked only while they are present,
    // so at most one of these two uploads has work.
    UploadPendingBlocks();
    if (firstChangedRow < endOfChangedRows) {
        uploaded->UploadRows(picture, firstChangedRow, endOfChangedRows - firstChangedRow);
        endOfChangedRows = 0;
    }
    if (letsPixelsGo && !pixelsGone) LetPixelsGo();
    return *uploaded;
}

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

void RenderTexture::Construct(int width, int height, DepthBuffer depth, TargetFormat colorFormat) {
    // At least one pixel a side, so 0 by 0 becomes 1 by 1. Nothing is made on the device yet.
    size = Vector2Int::Max({width, height}, Vector2Int::ONE);
    depthBuffer = depth;
    format = colorFormat;
}

// None without a depth buffer. The view asks its owner for the framebuffer each time, so it stays
// usable after Release.
Ref<Texture> RenderTexture::DepthTexture() {
    if (!depthTexture && depthBuffer == DepthBuffer::Yes) depthTexture = New<DepthView>(this);
    return depthTexture;
}

Picture RenderTexture::ReadPixels() { return Window::IsOpen() ? gl::ReadTarget(this) : Picture(size.x, size.y); }

bool RenderTexture::IsCreated() const { return gl::IsUsable(framebuffer) && framebuffer->IsComplete(); }

bool RenderTexture::Create() {
    // Framebuffer would hand back a usable but incomplete one unchanged, so it is dropped here to
    // be made afresh.
    if (!IsCreated()) Release();
    return Window::IsOpen() && Framebuffer().IsComplete();
}

void RenderTexture::Release() { framebuffer.reset(); }

gl::Framebuffer& RenderTexture::Framebuffer() {
    // Size and format are read only at this point; a change to them has no effect on a framebuffer
    // that already exists.
    if (!gl::IsUsable(framebuffer)) framebuffer = std::make_unique<gl::Framebuffer>(size, format, depthBuffer);
    return *framebuffer;
}

gl::TextureObject& RenderTexture::OnDevice() { return Framebuffer().Image(); }

}  // namespace engine
