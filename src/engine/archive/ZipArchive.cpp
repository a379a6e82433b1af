/*
 * Builds and reads ZIP archives wholly in memory through libzip. ZipWriter gathers entries in one
 * State: Add hands libzip a view of bytes that the State keeps, and Finish closes the archive,
 * which deflates them into the target source, then copies that source out. ReadZip goes the other
 * way and unpacks each entry into bytes of its own. Failures surface as IOException, and libzip
 * objects are freed by hand before a throw wherever no destructor would do it.
 */
#include "engine/archive/ZipArchive.h"

#include <zip.h>

#include <list>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view what, zip_error_t* error) {
    const std::string reason = error ? zip_error_strerror(error) : "unknown reason";
    throw IOException(Format("{}: {}", what, reason));
}

std::vector<uint8_t> ReadSource(zip_source_t* source) {
    if (zip_source_open(source) < 0) Fail("Can't read the archive", zip_source_error(source));
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    // libzip reports a failed tell or read as a negative number. Taken as zero it gives an empty
    // vector, where a cast to size_t would ask for a huge one.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<zip_int64_t>(size, 0)));
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    bytes.resize(static_cast<size_t>(std::max<zip_int64_t>(read, 0)));
    return bytes;
}

}  // namespace

struct ZipWriter::State {
    zip_source_t* target = nullptr;  // the memory the archive is written into
    zip* archive = nullptr;
    // A list never moves its elements, so the pointers given to libzip hold while more entries are
    // added.
    std::list<std::vector<uint8_t>> contents;  // libzip reads them only when the archive closes
    int entryCount = 0;
};

ZipWriter::ZipWriter() : state(std::make_unique<State>()) {
    zip_error_t error;
    zip_error_init(&error);
    state->target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!state->target) Fail("Can't make an archive", &error);
    state->archive = zip_open_from_source(state->target, ZIP_TRUNCATE, &error);
    if (!state->archive) {
        // A failed open leaves the source with the caller, and the destructor does not run for a
        // constructor that throws.
        zip_source_free(state->target);
        Fail("Can't make an archive", &error);
    }
    zip_source_keep(state->target);  // it outlives the archive, which gives it its bytes when it closes
}

ZipWriter::~ZipWriter() {
    // Discarding drops unwritten changes and the archive's own hold on the target; the hold from
    // zip_source_keep is released after it. The kept contents go last, with the State.
    if (state->archive) zip_discard(state->archive);
    if (state->target) zip_source_free(state->target);
}

void ZipWriter::Add(const std::string& name, std::vector<uint8_t> bytes) {
    if (!state->archive) throw InvalidOperationException("The archive is already finished");
    const std::vector<uint8_t>& kept = state->contents.emplace_back(std::move(bytes));
    // The final 0 tells libzip not to free the bytes, which stay the State's.
    zip_source_t* source = zip_source_buffer(state->archive, kept.data(), kept.size(), 0);
    if (!source) Fail("Can't add " + name, zip_get_error(state->archive));
    const zip_int64_t index = zip_file_add(state->archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Only a successful zip_file_add takes over the source.
        zip_source_free(source);
        Fail("Can't add " + name, zip_get_error(state->archive));
    }
    zip_set_file_compression(state->archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    // Asked of libzip instead of counted up, since an overwritten name adds nothing: "a", "b" and
    // "a" again make 2.
    state->entryCount = static_cast<int>(zip_get_num_entries(state->archive, 0));
}

int ZipWriter::EntryCount() const { return state->entryCount; }

std::vector<uint8_t> ZipWriter::Finish() {
    if (!state->archive) return {};
    if (state->entryCount == 0) {
        zip_discard(state->archive);
        state->archive = nullptr;
        return {};
    }
    if (zip_close(state->archive) < 0) Fail("Can't finish the archive", zip_get_error(state->archive));
    // The close has freed the archive. Null marks the writer as finished, so Add throws, a second
    // Finish gives nothing and the destructor does not discard it again.
    state->archive = nullptr;
    return ReadSource(state->target);
}

std::vector<ZipEntry> ReadZip(std::span<const uint8_t> archive) {
    zip_error_t error;
    zip_error_init(&error);
    // The source only points at the caller's bytes, which must stay in place until the discard
    // below.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) Fail("Can't read the archive", &error);
    zip* opened = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!opened) {
        zip_source_free(source);
        Fail("Can't read the archive", &error);
    }
    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(opened, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_file_t* file = zip_stat_index(opened, i, 0, &stat) == 0 ? zip_fopen_index(opened, i, 0) : nullptr;
        if (!file) {
            zip_discard(opened);
            throw IOException(Format("Can't read entry {} of the archive", i));
        }
        ZipEntry& entry = entries.emplace_back();
        // The name belongs to the opened archive, so it is copied before that is discarded.
        entry.name = stat.name;
        entry.bytes.resize(stat.size);
        const zip_int64_t read = zip_fread(file, entry.bytes.data(), entry.bytes.size());
        zip_fclose(file);
        // A failed read gives -1 and a cut one fewer bytes: 60 of a stated 100 rejects the whole
        // archive, not just this entry.
        if (read != static_cast<zip_int64_t>(stat.size)) {
            zip_discard(opened);
            throw IOException("Damaged entry " + entry.name);
        }
    }
    zip_discard(opened);
    return entries;
}

}  // namespace engine
