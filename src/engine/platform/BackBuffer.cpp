/*
 * Lets a frame be drawn at its own size into an offscreen framebuffer and then stretched into the
 * window. Acquire comes before the drawing and CopyToWindow after it; both, like Release, need the
 * OpenGL context to be current.
 */
#include "engine/platform/BackBuffer.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// Attaches to whatever is bound as the draw framebuffer, so the caller must bind its own first.
GLuint AttachStorage(GLenum attachment, GLenum format, int width, int height) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

}  // namespace

PictureArea FitPicture(int width, int height, int windowWidth, int windowHeight) {
    // Compares the two shapes without dividing. For 1920x1080 in 1280x1024, 1966080 > 1382400, so
    // the width fills 1280, the height becomes 720, and y is (1024 - 720) / 2 = 152.
    const bool isWiderThanWindow = width * windowHeight > windowWidth * height;
    const int fittedWidth = isWiderThanWindow ? windowWidth : width * windowHeight / height;
    const int fittedHeight = isWiderThanWindow ? height * windowWidth / width : windowHeight;
    return {(windowWidth - fittedWidth) / 2, (windowHeight - fittedHeight) / 2, std::max(fittedWidth, 1),
            std::max(fittedHeight, 1)};
}

unsigned BackBuffer::Acquire(int wantedWidth, int wantedHeight) {
    if (IsInUse() && width == wantedWidth && height == wantedHeight) return framebuffer;
    Release();
    width = wantedWidth;
    height = wantedHeight;

    // The caller's draw binding is put back below, so making the buffer does not redirect its
    // drawing.
    GLint boundBefore = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &boundBefore);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    colour = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    depthAndStencil = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, boundBefore);
    return framebuffer;
}

void BackBuffer::Release() {
    if (!IsInUse()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depthAndStencil);
    *this = {};
}

void BackBuffer::CopyToWindow(int windowWidth, int windowHeight) const {
    constexpr GLfloat BLACK[] = {0, 0, 0, 1};
    const PictureArea target = FitPicture(width, height, windowWidth, windowHeight);
    // From 640 to 1280 wide, pixels simply double and stay sharp; from 640 to 960 they need
    // blending.
    const bool isWholeMultiple = target.width % width == 0;

    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on would cut both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, BLACK);
    glBlitFramebuffer(0, 0, width, height, target.x, target.y, target.x + target.width, target.y + target.height,
                      GL_COLOR_BUFFER_BIT, isWholeMultiple ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine
