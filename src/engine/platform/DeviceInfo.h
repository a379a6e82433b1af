#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Facts about the machine, for reports and for choosing defaults. What the system does not tell is empty or 0.

struct SystemFacts {
    std::string operatingSystem;        // with its version and kernel
    std::string operatingSystemFamily;  // "Linux"
    std::string architecture;           // "x86_64"
    std::string deviceModel;
    std::string processor;
    std::string processorManufacturer;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
};

struct GraphicsFacts {
    std::string name;
    std::string vendor;
    std::string version;  // of OpenGL and its driver
    int vendorId = 0;     // PCI
    int deviceId = 0;     // PCI
    int memoryMegabytes = 0;
    int shaderLevel = 0;  // 33 for OpenGL 3.3
    int maxTextureSize = 0;
};

class DeviceInfo {
public:
    static SystemFacts System();
    // Empty until the window is open.
    static GraphicsFacts Graphics();
    // What the program has allocated at this moment.
    static int64_t HeapBytes();
};

}  // namespace engine
