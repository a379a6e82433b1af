#include "engine/render/gl/Objects.h"

#include "engine/platform/Window.h"

namespace engine::gl {
namespace {

struct PixelLayout {
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

PixelLayout LayoutOf(TextureObject::Storage storage) {
    using enum TextureObject::Storage;
    switch (storage) {
        case Rgba8: break;
        case RgbaHalf: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        case DepthStencil: return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
        case ShadowDepth: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Puts one list of a mesh behind the others and points the attribute at it.
template <class T>
void AppendAttribute(std::vector<std::byte>& bytes, uint32_t& attributeMask, GLuint attribute,
                     const std::vector<T>& values) {
    if (values.empty()) {
        glDisableVertexAttribArray(attribute);
        return;
    }
    attributeMask |= 1u << attribute;
    if constexpr (std::is_same_v<T, Color32>) {
        Geometry::Point(attribute, 4, GL_UNSIGNED_BYTE, sizeof(T), bytes.size());
    } else {
        Geometry::Point(attribute, sizeof(T) / sizeof(float), GL_FLOAT, sizeof(T), bytes.size());
    }
    const auto added = std::as_bytes(std::span(values));
    bytes.insert(bytes.end(), added.begin(), added.end());
}

}  // namespace

bool Resource::IsLost() const { return context != currentContext || !Window::IsOpen(); }

TextureObject::TextureObject(Vector2Int size, Storage storage) : storage(storage), size(size) {
    const PixelLayout layout = LayoutOf(storage);
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, std::max(size.x, 1), std::max(size.y, 1), 0, layout.format,
                 layout.type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (storage == Storage::ShadowDepth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

TextureObject::~TextureObject() {
    if (!IsLost()) glDeleteTextures(1, &id);
}

void TextureObject::UploadRows(const Picture& picture, int firstRow, int rowCount) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, picture.width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data() + static_cast<size_t>(firstRow) * picture.width);
}

void TextureObject::Bind(FilterMode filter, WrapMode wrap) {
    glBindTexture(GL_TEXTURE_2D, id);
    if (sampling == std::pair(filter, wrap)) return;
    sampling = {filter, wrap};
    const GLint filterValue = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrapValue = wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapValue);
}

Framebuffer::Framebuffer(Vector2Int size, TargetFormat format, DepthBuffer depthBuffer) {
    using Storage = TextureObject::Storage;
    // A target may come into being in the middle of a draw that samples it.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);

    if (format == TargetFormat::DepthOnly) {
        Attach(GL_DEPTH_ATTACHMENT, depth.emplace(size, Storage::ShadowDepth));
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    } else {
        const Storage storage = format == TargetFormat::RgbaHalf ? Storage::RgbaHalf : Storage::Rgba8;
        Attach(GL_COLOR_ATTACHMENT0, color.emplace(size, storage));
        if (depthBuffer == DepthBuffer::Yes) {
            Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth.emplace(size, Storage::DepthStencil));
        }
    }
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && color) glClearBufferfv(GL_COLOR, 0, &Color::CLEAR.r);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Framebuffer::~Framebuffer() {
    if (!IsLost()) glDeleteFramebuffers(1, &id);
}

void Framebuffer::Attach(GLenum attachment, const TextureObject& texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

Geometry::Geometry() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
}

Geometry::~Geometry() {
    if (IsLost()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Geometry::Bind() const {
    glBindVertexArray(vertexArray);
    BindVertices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

void Geometry::Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indices, GLenum usage) {
    glBufferData(GL_ARRAY_BUFFER, vertexBytes.size(), vertexBytes.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void Geometry::Point(GLuint attribute, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void*>(offset));
}

void MeshBuffers::Upload(const MeshData& data) {
    Bind();
    std::vector<std::byte> bytes;
    attributeMask = 0;
    AppendAttribute(bytes, attributeMask, POSITION, data.positions);
    AppendAttribute(bytes, attributeMask, NORMAL, data.normals);
    AppendAttribute(bytes, attributeMask, COLOR, data.colors);
    AppendAttribute(bytes, attributeMask, TANGENT, data.tangents);
    for (int set = 0; set < MeshData::UV_SET_COUNT; ++set) {
        AppendAttribute(bytes, attributeMask, UV_0 + set, data.uvs[set]);
    }

    std::vector<uint32_t> indices;
    subMeshes.clear();
    for (const std::vector<int>& triangles : data.subMeshes) {
        subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    Geometry::Upload(bytes, indices, GL_STATIC_DRAW);
}

MeshBuffers::IndexRange MeshBuffers::SubMesh(int index) const {
    return index >= 0 && index < std::ssize(subMeshes) ? subMeshes[index] : IndexRange{};
}

}  // namespace engine::gl
