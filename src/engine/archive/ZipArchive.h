#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A ZIP archive put together in memory, each entry deflated at the best level.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // A second entry of the same name takes the place of the first. Throws IOException when the archive refuses it.
    void Add(const std::string& name, std::vector<uint8_t> bytes);
    int EntryCount() const;
    // The archive's bytes, or none without any entry. The writer takes no entries after this.
    std::vector<uint8_t> Finish();

private:
    struct State;
    std::unique_ptr<State> state;
};

struct ZipEntry {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Every entry of an archive, in its order. Throws IOException for bytes that are no readable archive.
std::vector<ZipEntry> ReadZip(std::span<const uint8_t> archive);

}  // namespace engine
