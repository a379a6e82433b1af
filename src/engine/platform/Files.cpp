/*
 * Wraps the system's file calls so that a refusal becomes an IOException carrying the action and
 * the path. Reads and writes of contents go through OpenFile, which owns one descriptor, while
 * most folder work goes through std::filesystem inside Attempt, which translates its exceptions.
 * Replacing a file runs as a chain: WriteFresh makes and flushes a new file, Stage checks its
 * size, PlaceStaged renames it over the target and flushes the folder. The only shared state is
 * the change observer, which File's changing calls notify just before they act.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <filesystem>
#include <random>
#include <ranges>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/text/Unicode.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A tick is 100 ns, so 123,456,789 ns past the second become 1,234,567 ticks and the last 89 ns
// are dropped.
constexpr int64_t NANOSECONDS_PER_TICK = 100;

// A static inside the function is built at its first use, so file calls made while other globals
// are still being constructed find a valid, empty observer.
File::ChangeObserver& InstalledObserver() {
    static File::ChangeObserver observer;
    return observer;
}

// Callers announce before they touch the disk, so an observer that throws here prevents the
// change.
void AnnounceChange(std::string_view change, const std::string& path) {
    if (InstalledObserver()) InstalledObserver()(change, path);
}

// Since it never returns, functions with a result may end in a call to it without a return
// statement.
[[noreturn]] void Fail(std::string_view action, std::string_view path, std::error_code error) {
    throw IOException(Format("Can't {} [{}]: {}", action, path, error.message()));
}

// Takes errno as it is now, so call it straight after the failed system call, before another
// library call can overwrite the value.
std::error_code LastSystemError() { return {errno, std::generic_category()}; }

// Runs a standard file-system call and turns its failure into ours.
template <typename Operation>
auto Attempt(std::string_view action, std::string_view path, Operation operation) {
    try {
        return operation();
    } catch (const fs::filesystem_error& error) {
        // Only filesystem_error is translated. An IOException thrown by a nested call passes
        // through with the path it already names.
        Fail(action, path, error.code());
    }
}

// Owns the descriptor from a successful open until destruction. It cannot be copied, because two
// owners would close the same number twice, and by then the system may have given that number to
// another file.
class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor from leaking into programs this process starts. The mode 0666
    // matters only when O_CREAT makes the file, and the umask narrows it.
    OpenFile(const std::string& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        // The destructor does not run for an object whose constructor throws, so close is never
        // called with -1.
        if (descriptor < 0) Fail("open", path, LastSystemError());
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    // Reads up to the end instead of trusting the size, which the system's own files give as 0; the size only tells
    // how much room to make, so that a big save is read in place rather than copied each time the text grows. What is
    // read is often kept, so room that a wrong size left over is given back.
    template <class Bytes = std::string>
    Bytes ReadAll() const {
        const size_t expected = SizeHint();
        Bytes bytes;
        // The extra byte lets the end be seen without growing. For a 1000-byte file the buffer is
        // 1001: the first read fills 1000, the second has one byte of room and returns 0.
        bytes.resize(expected > 0 ? expected + 1 : MIN_READ);
        size_t filled = 0;
        while (true) {
            // Room must be left before each read: a read of zero bytes returns 0, which would pass
            // for the end of the file and cut it short.
            if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
            const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
            if (count == 0) break;
            // EINTR means a signal came before any byte was read; the loop simply tries again.
            if (count < 0 && errno != EINTR) Fail("read", path, LastSystemError());
            if (count > 0) filled += static_cast<size_t>(count);
        }
        bytes.resize(filled);
        // A correct hint leaves one spare byte, which is not worth a reallocation and copy. A
        // 10-byte file without a size, read into 65536 bytes, is shrunk.
        if (bytes.capacity() > filled + 1) bytes.shrink_to_fit();
        return bytes;
    }

    // One write call may take only part of the bytes, so the view is advanced by what was taken
    // until nothing is left. Empty input makes no call at all.
    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", path, LastSystemError());
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    // Makes room for the whole limit before reading, whatever the file's size, so keep the limit
    // small. A shorter file gives a shorter result, not an error.
    std::string ReadUpTo(size_t limit) const {
        std::string bytes(limit, '\0');
        size_t filled = 0;
        while (filled < limit) {
            const ssize_t count = read(descriptor, bytes.data() + filled, limit - filled);
            if (count < 0 && errno != EINTR) Fail("read", path, LastSystemError());
            if (count == 0) break;
            if (count > 0) filled += count;
        }
        bytes.resize(filled);
        return bytes;
    }

    // Returns only after fsync reports success; a plain write may still sit in the system's cache.
    void Flush() const {
        if (fsync(descriptor) != 0) Fail("flush", path, LastSystemError());
    }

private:
    static constexpr size_t MIN_READ = 65536;  // bytes, for a file that gives no size

    // A failed fstat counts as no size, because the hint decides only the first buffer and never
    // how much is read.
    size_t SizeHint() const {
        struct stat status;
        return fstat(descriptor, &status) == 0 && status.st_size > 0 ? static_cast<size_t>(status.st_size) : 0;
    }

    std::string path;
    int descriptor;
};

// Expects the byte-order mark to be cut off already. An odd last byte is ignored.
std::string DecodeUtf16(std::string_view bytes, std::endian order) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Going through uint8_t keeps bytes of 0x80 and above from turning negative and spoiling
        // the upper half. The bytes 41 04 in little order give 0x04 << 8 | 0x41 = 0x0441.
        const uint8_t first = bytes[i];
        const uint8_t second = bytes[i + 1];
        units.push_back(order == std::endian::little ? second << 8 | first : first << 8 | second);
    }
    return Unicode::ToUtf8(units);
}

// The Walker type decides whether subfolders are entered. The whole loop runs inside Attempt,
// since stepping to the next entry can fail as well as opening the folder.
template <typename Walker, typename Filter>
std::vector<std::string> ListEntries(const std::string& folder, Filter isWanted) {
    std::vector<std::string> paths;
    Attempt("list", folder, [&] {
        for (const fs::directory_entry& entry : Walker(folder)) {
            if (isWanted(entry)) paths.push_back(entry.path());
        }
    });
    // Directories list their entries in no promised order; sorting makes the result the same on
    // each machine.
    std::ranges::sort(paths);
    return paths;
}

// Sixteen hex digits from the system's own source, so that nobody can guess the name in advance.
std::string FreshNamePart() {
    static std::random_device source;
    // random_device gives 32 bits a call, so two calls fill the 64 bits that sixteen hex digits
    // hold.
    uint64_t number = uint64_t{source()} << 32 | source();
    std::string digits(16, '0');
    // Filled from the right, lowest digit first: a number of 42 gives 'a' (42 % 16 = 10), then
    // '2', with zeros before them.
    for (char& digit : digits | std::views::reverse) {
        digit = "0123456789abcdef"[number % 16];
        number /= 16;
    }
    return digits;
}

// Needed because rename replaces an existing file, and even an empty folder, without complaint.
void RefuseIfTaken(const std::string& path) {
    if (File::Exists(path) || Folder::Exists(path)) Fail("move to", path, make_error_code(std::errc::file_exists));
}

}  // namespace

std::string Path::Combine(std::string_view folder, std::string_view relative) {
    // Joining an empty part would append a slash, turning "saves" into "saves/", so the folder is
    // returned as it stands.
    return relative.empty() ? std::string(folder) : (fs::path(folder) / relative).string();
}

std::string Path::FolderOf(std::string_view path) { return fs::path(path).parent_path(); }

std::string Path::FileName(std::string_view path) { return fs::path(path).filename(); }

// Only the last extension goes: "a.tar.gz" gives "a.tar", and Extension gives ".gz". A name like
// ".profile" has no extension.
std::string Path::FileNameWithoutExtension(std::string_view path) { return fs::path(path).stem(); }

std::string Path::Extension(std::string_view path) { return fs::path(path).extension(); }

std::string Path::Full(std::string_view path) {
    // Works on the text alone: links are not followed, and the path need not exist.
    return Attempt("resolve", path, [&] { return fs::absolute(path).lexically_normal(); });
}

bool Path::IsInside(std::string_view path, std::string_view folder) {
    std::error_code error;
    const fs::path way = fs::relative(path, folder, error);
    // With links resolved, "/mods/a/../b" seen from "/mods/a" becomes "../b" and is refused. The
    // folder itself gives "." and counts as inside. Whole parts are compared, so a file named
    // "..b" is not mistaken for a way out.
    return !error && !way.empty() && *way.begin() != "..";
}

bool Path::IsInsideWithoutLinks(std::string_view path, std::string_view folder) {
    std::error_code error;
    const fs::path root = fs::absolute(folder, error).lexically_normal();
    const fs::path target = fs::absolute(path, error).lexically_normal();
    if (error) return false;
    const fs::path way = target.lexically_relative(root);
    // Unlike IsInside, the folder itself ("." here) is refused, so a caller about to delete cannot
    // be led to the root.
    if (way.empty() || way == "." || *way.begin() == "..") return false;
    fs::path step = root;
    // For "a/b.sav" this tests root/a and then root/a/b.sav; the root is never tested. A part that
    // does not exist is not a link and passes.
    for (const fs::path& part : way) {
        step /= part;
        if (fs::is_symlink(fs::symlink_status(step, error))) return false;
    }
    return true;
}

bool File::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool File::IsLink(const std::string& path) {
    std::error_code ignored;
    return fs::is_symlink(path, ignored);
}

bool File::IsUnsharedOwnFile(const std::string& path) {
    struct stat status;
    // lstat describes the link itself, where stat would describe its target and hide that a link
    // is there.
    if (lstat(path.c_str(), &status) != 0) return false;
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == geteuid();
}

int64_t File::Size(const std::string& path) {
    return Attempt("measure", path, [&] { return fs::file_size(path); });
}

DateTime File::ModifiedUtc(const std::string& path) {
    struct stat status;
    // stat follows links, so the time is that of the file a link leads to.
    if (stat(path.c_str(), &status) != 0) Fail("examine", path, LastSystemError());
    return DateTime::FromUnixSeconds(status.st_mtim.tv_sec) + TimeSpan{status.st_mtim.tv_nsec / NANOSECONDS_PER_TICK};
}

std::vector<uint8_t> File::ReadBytes(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll<std::vector<uint8_t>>();
}

std::vector<uint8_t> File::ReadHead(const std::string& path, size_t count) {
    // The temporary OpenFile closes its descriptor at the end of this statement.
    const std::string bytes = OpenFile(path, O_RDONLY).ReadUpTo(count);
    return {bytes.begin(), bytes.end()};
}

std::string File::ReadText(const std::string& path) {
    std::string bytes = OpenFile(path, O_RDONLY).ReadAll();
    // The mark's bytes are cut before decoding, or they would show up as a character at the start
    // of the text. Without a known mark the bytes are returned as they are, with no check that
    // they are valid UTF-8.
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), std::endian::little);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), std::endian::big);
    return bytes;
}

void File::WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    WriteText(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void File::WriteText(const std::string& path, std::string_view text) {
    AnnounceChange("write", path);
    // O_TRUNC empties the file before the first new byte arrives, and nothing is flushed here. For
    // contents that must survive a crash, use WriteStaged.
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).Write(text);
}

void File::AppendText(const std::string& path, std::string_view text) {
    AnnounceChange("append", path);
    // O_APPEND moves to the current end at each write, so text that another writer added in
    // between is not overwritten.
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).Write(text);
}

std::string File::WriteFresh(const std::string& path, std::string_view ending, std::span<const uint8_t> bytes) {
    constexpr int ATTEMPTS = 8;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const std::string fresh = Format("{}.{}{}", path, FreshNamePart(), ending);
        AnnounceChange("write", fresh);
        // With O_EXCL the open succeeds only if it creates the file itself; an existing file or
        // link of that name gives EEXIST, and the loop tries another name.
        const int descriptor = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) Fail("create", fresh, LastSystemError());
        close(descriptor);
        // Cleanup starts only once this call has made the file, so the unlink below cannot remove
        // someone else's.
        try {
            const OpenFile file(fresh, O_WRONLY | O_NOFOLLOW);
            file.Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            AnnounceChange("flush", fresh);
            file.Flush();
        } catch (...) {
            unlink(fresh.c_str());
            throw;
        }
        return fresh;
    }
    // Reached only after all eight names turned out to be taken.
    Fail("create a fresh file beside", path, make_error_code(std::errc::file_exists));
}

std::string File::Stage(const std::string& path, std::string_view ending, std::span<const uint8_t> bytes) {
    const std::string staged = WriteFresh(path, ending, bytes);
    const int64_t onDisk = Size(staged);
    // The size is asked of the file system again rather than inferred from the writes. A staged
    // file of the wrong length is removed before it could replace a good one.
    if (onDisk == std::ssize(bytes)) return staged;
    unlink(staged.c_str());
    throw IOException(Format("{} has {} bytes on disk, expected {}", staged, onDisk, bytes.size()));
}

void File::PlaceStaged(const std::string& staged, const std::string& path) {
    Move(staged, path, Overwrite::Yes);
    // A rename is recorded in the folder, so flushing the file alone would not preserve it. A bare
    // name such as "save.dat" has no folder part and stands in the current one, ".".
    const std::string folder = Path::FolderOf(path);
    FlushToDevice(folder.empty() ? "." : folder);
}

void File::WriteStaged(const std::string& path, std::string_view ending, std::span<const uint8_t> bytes) {
    const std::string staged = Stage(path, ending, bytes);
    try {
        PlaceStaged(staged, path);
    } catch (...) {
        // If the rename had already succeeded and only the folder's flush failed, the staged name
        // is gone and this does nothing; the new bytes then stay in place.
        unlink(staged.c_str());
        throw;
    }
}

void File::WriteTextAtomically(const std::string& path, std::string_view text) {
    WriteStaged(path, ".tmp", {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void File::FlushToDevice(const std::string& path) {
    AnnounceChange("flush", path);
    // Opening for reading is enough for fsync, and it also works on folders, which cannot be
    // opened for writing. PlaceStaged relies on that.
    OpenFile(path, O_RDONLY).Flush();
}

void File::Copy(const std::string& from, const std::string& to, Overwrite overwrite) {
    AnnounceChange("copy", to);
    // Without overwrite_existing, copy_file itself reports an existing target as an error, so no
    // separate test is needed.
    const auto options = overwrite == Overwrite::Yes ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    Attempt(Format("copy [{}] to", from), to, [&] { fs::copy_file(from, to, options); });
}

void File::Move(const std::string& from, const std::string& to, Overwrite overwrite) {
    if (overwrite == Overwrite::No) RefuseIfTaken(to);

    AnnounceChange("move", to);
    std::error_code error;
    fs::rename(from, to, error);
    // rename cannot cross devices, so the contents are copied and the source is deleted only after
    // the copy succeeded. This path is not a single step: an interruption can leave both files.
    // Staged files lie beside their target, which normally keeps them off it.
    if (error == std::errc::cross_device_link) {
        Copy(from, to, overwrite);
        Delete(from);
    } else if (error) {
        Fail(Format("move [{}] to", from), to, error);
    }
}

void File::Delete(const std::string& path) {
    AnnounceChange("delete", path);
    // unlink removes a link itself and not what it points to.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, LastSystemError());
}

bool Folder::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Folder::Create(const std::string& path) {
    Attempt("create", path, [&] { fs::create_directories(path); });
}

void Folder::Move(const std::string& from, const std::string& to) {
    // Without this, rename would quietly replace an empty folder. A move to another device throws;
    // there is no copying here as File::Move has.
    RefuseIfTaken(to);
    Attempt(Format("move [{}] to", from), to, [&] { fs::rename(from, to); });
}

void Folder::Delete(const std::string& path) {
    // remove_all deletes links it meets as links and does not descend into their targets.
    Attempt("delete", path, [&] { fs::remove_all(path); });
}

bool Folder::DeleteIfEmpty(const std::string& path) {
    AnnounceChange("delete", path);
    // rmdir refuses a folder with contents, so test and deletion are one step and a file added
    // meanwhile cannot be lost.
    if (rmdir(path.c_str()) == 0 || errno == ENOENT) return true;
    // Systems may report a folder that is not empty with either code.
    if (errno == ENOTEMPTY || errno == EEXIST) return false;
    Fail("delete", path, LastSystemError());
}

std::vector<std::string> Folder::Files(const std::string& path, std::string_view ending, SearchDepth depth) {
    const auto matches = [&](const fs::directory_entry& entry) {
        // The name is compared first, which spares a status query for files that do not match. An
        // empty ending matches every name, and a link to a file counts as a file.
        return entry.path().filename().string().ends_with(ending) && File::Exists(entry.path());
    };
    // The recursive walk does not enter folders reached through links, so a link loop cannot trap
    // it.
    if (depth == SearchDepth::AllFolders) return ListEntries<fs::recursive_directory_iterator>(path, matches);
    return ListEntries<fs::directory_iterator>(path, matches);
}

std::vector<std::string> Folder::Subfolders(const std::string& path) {
    return ListEntries<fs::directory_iterator>(path, [](const auto& entry) { return Exists(entry.path()); });
}

void File::SetChangeObserver(ChangeObserver observer) { InstalledObserver() = std::move(observer); }

int64_t Folder::FreeSpace(const std::string& path) {
    return Attempt("measure", path, [&] { return fs::space(path).available; });
}

}  // namespace engine
