/*
 * Gathers facts about the machine from kernel files, SDL and the OpenGL driver. Sources that
 * cannot be read mostly leave an empty text or 0 instead of failing. For graphics, the driver's
 * texts give a maker, the maker picks a card under /sys, and that card gives the device id and
 * memory.
 */
#include "engine/platform/DeviceInfo.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr int KILOBYTE = 1024;
constexpr int MEGABYTE = KILOBYTE * KILOBYTE;

std::string FirstLineOf(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Base 0 reads both "0x10de" and plain decimals; a missing file gives an empty line and so 0.
int64_t NumberIn(const std::string& path) { return std::strtoll(FirstLineOf(path).c_str(), nullptr, 0); }

// From a file of lines like `key : value` or `KEY="value"`.
std::string ValueIn(const std::string& path, std::string_view key) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The first matching line wins, so of the blocks that /proc/cpuinfo repeats for each
        // processor, the first one answers.
        if (!line.starts_with(key)) continue;
        const size_t start = line.find_first_not_of(" \t:=\"", key.size());
        // `KEY="value"` ends at the closing quote. Without one, `find` gives npos, and the count
        // is still large enough to reach the line's end.
        if (start != std::string::npos) return line.substr(start, line.find('"', start) - start);
    }
    return {};
}

std::string OpenGlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int OpenGlNumber(GLenum name) {
    GLint number = 0;
    glGetIntegerv(name, &number);
    return number;
}

// OpenGL tells no PCI ids, so the card is told from its neighbours by the maker that the driver names.
int VendorIdNamedIn(std::string_view driverText) {
    constexpr std::pair<std::string_view, int> MAKERS[] = {
        {"NVIDIA", 0x10DE}, {"nouveau", 0x10DE}, {"AMD", 0x1002}, {"Radeon", 0x1002}, {"Intel", 0x8086}};
    for (const auto& [name, id] : MAKERS) {
        if (driverText.find(name) != std::string_view::npos) return id;
    }
    return 0;
}

void AddCardFacts(GraphicsFacts& facts) {
    const std::string cardsFolder = "/sys/class/drm";
    // An unknown maker must stop here: entries without a vendor file also read as 0 and would
    // match it.
    if (facts.vendorId == 0 || !Folder::Exists(cardsFolder)) return;

    for (const std::string& card : Folder::Subfolders(cardsFolder)) {
        if (NumberIn(card + "/device/vendor") != facts.vendorId) continue;
        facts.deviceId = NumberIn(card + "/device/device");
        // The file counts bytes: 8589934592 becomes 8192. Where the driver offers no such file
        // this stays 0, which lets Graphics try another source.
        facts.memoryMegabytes = NumberIn(card + "/device/mem_info_vram_total") / MEGABYTE;
        return;
    }
}

}  // namespace

SystemFacts DeviceInfo::System() {
    utsname kernel = {};
    uname(&kernel);
    const std::string distribution = ValueIn("/etc/os-release", "PRETTY_NAME");
    const std::string kernelName = Format("{} {}", kernel.sysname, kernel.release);

    // The clock is cut to whole megahertz: "2400.750" gives 2400.
    return {
        .operatingSystem = distribution.empty() ? kernelName : Format("{} ({})", distribution, kernelName),
        .operatingSystemFamily = kernel.sysname,
        .architecture = kernel.machine,
        .deviceModel = FirstLineOf("/sys/class/dmi/id/product_name"),
        .processor = ValueIn("/proc/cpuinfo", "model name"),
        .processorManufacturer = ValueIn("/proc/cpuinfo", "vendor_id"),
        .processorCount = SDL_GetCPUCount(),
        .processorMegahertz = std::atoi(ValueIn("/proc/cpuinfo", "cpu MHz").c_str()),
        .memoryMegabytes = SDL_GetSystemRAM(),
    };
}

GraphicsFacts DeviceInfo::Graphics() {
    // OpenGL can be asked only with a context, so without a window the facts keep their defaults.
    if (!Window::IsOpen()) return {};

    GraphicsFacts facts = {
        .name = OpenGlText(GL_RENDERER),
        .vendor = OpenGlText(GL_VENDOR),
        .version = OpenGlText(GL_VERSION),
        .shaderLevel = epoxy_gl_version(),
        .maxTextureSize = OpenGlNumber(GL_MAX_TEXTURE_SIZE),
    };
    facts.vendorId = VendorIdNamedIn(facts.vendor + " " + facts.name);
    AddCardFacts(facts);
    if (facts.memoryMegabytes == 0 && epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        // This extension counts in kilobytes, so one division gives megabytes: 8388608 becomes
        // 8192.
        facts.memoryMegabytes = OpenGlNumber(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX) / KILOBYTE;
    }
    return facts;
}

int64_t DeviceInfo::HeapBytes() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from the first figure, so the second
    // adds them.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace engine
