#include "game/diagnostics/bugreport/BugReportScreenshot.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/tasks/Waits.h"
#include "game/diagnostics/bugreport/BugReporter.h"

namespace hollowmere {

void BugReportScreenshot::Capture(Callback<> onDone) {
    if (capturing) return;
    if (!BugReporter::Instance()) {
        if (onDone) onDone();
        return;
    }
    capturing = true;
    BugReporter::Run(CaptureRoutine(std::move(onDone)));
}

void BugReportScreenshot::Clear() {
    bytes.clear();
    capturedAtUtc.reset();
}

// The report's picture has no see-through parts: every pixel is made opaque.
Task<> BugReportScreenshot::CaptureRoutine(Callback<> onDone) {
    co_await EndOfFrame();
    try {
        Picture picture = Graphics::CaptureScreen();
        if (picture.width > 0 && picture.height > 0) {
            for (Color32& pixel : picture.pixels) pixel.a = 255;
            bytes = picture.EncodePng();
            capturedAtUtc = DateTime::UtcNow();
        }
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Screenshot capture failed: {0}", failure.what());
    }
    capturing = false;
    if (onDone) onDone();
}

}  // namespace hollowmere
