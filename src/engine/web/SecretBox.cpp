/*
 * Seals short strings with AES-256-GCM under a key kept in a file, and opens them again. Seal and
 * Open both load the key afresh through LoadOrMakeKey, which reads the key file or, when there is
 * none, creates it. Sealed bytes are a 12-byte nonce, the ciphertext and a 16-byte tag, in that
 * order, written as base64. Open answers none for text it cannot accept, but trouble with the key
 * file throws from either.
 */
#include "engine/web/SecretBox.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// GCM's default nonce length, so the cipher context needs no call to set another.
constexpr size_t NONCE_BYTES = 12;
constexpr size_t TAG_BYTES = 16;
constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

using Key = std::array<unsigned char, SecretBox::KEY_BYTES>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string& KeyPathSetting() {
    static std::string path;
    return path;
}

// A read may bring fewer bytes than asked: after 20 of 32, the next asks for 12 more at offset 20.
// End of file and errors both fail.
bool ReadWhole(int file, unsigned char* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t got = read(file, bytes + done, count - done);
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

Key ReadKey(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) throw IOException("The key file cannot be opened: " + path);
    struct stat status{};
    Key key{};
    // The checks look at the opened file rather than the path, so the file examined is the one
    // read, even if the path is replaced meanwhile. Reading comes last, after type, owner,
    // permissions and exact size have passed.
    const bool isSound = fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
                         (status.st_mode & (S_IRWXG | S_IRWXO)) == 0 &&
                         status.st_size == static_cast<off_t>(key.size()) && ReadWhole(file, key.data(), key.size());
    close(file);
    if (!isSound) throw IOException("The key file is not a key that only its owner may read: " + path);
    return key;
}

Key MakeKey(const std::string& path) {
    Key key{};
    // Drawn before the file is created, so a failure here leaves no file behind.
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) throw IOException("No random key could be made");
    Folder::Create(Path::FolderOf(path));
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY);
    // O_EXCL lets one run create the file. A run that comes second has to use the first one's key,
    // or its sealed texts would not open later. If the open failed for another reason, ReadKey
    // throws.
    if (file < 0) return ReadKey(path);  // made by another run meanwhile
    const bool written = write(file, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && fsync(file) == 0;
    close(file);
    // A short file left here would fail the size check of every later ReadKey.
    if (!written) {
        unlink(path.c_str());
        throw IOException("The key file cannot be written: " + path);
    }
    return key;
}

Key LoadOrMakeKey() {
    const std::string path = SecretBox::KeyPath();
    struct stat status{};
    // An existing file is never replaced, even when ReadKey refuses it, since a new key would make
    // all earlier sealed texts unreadable. With lstat a dangling link counts as existing too.
    if (lstat(path.c_str(), &status) == 0) return ReadKey(path);
    return MakeKey(path);
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    // Four characters for every three bytes begun: 28 bytes give 40. The closing zero that
    // EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded bytes: 40 characters ending in two '=' give 30, of
    // which 28 are real.
    size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

}  // namespace

std::string SecretBox::KeyPath() {
    if (KeyPathSetting().empty()) return Path::Combine(Application::DataFolder(), "secret.key");
    return KeyPathSetting();
}

// An empty path brings back the default. Texts sealed under one key file do not open under
// another.
void SecretBox::SetKeyPath(std::string path) { KeyPathSetting() = std::move(path); }

std::string SecretBox::Seal(std::string_view plainText) {
    const Key key = LoadOrMakeKey();
    std::vector<unsigned char> sealed(NONCE_BYTES + plainText.size() + TAG_BYTES);
    // GCM must not use a nonce twice with one key, so each call draws a new one. It goes straight
    // to the front of the output and is read from there as the IV.
    if (RAND_bytes(sealed.data(), static_cast<int>(NONCE_BYTES)) != 1) throw IOException("No nonce could be made");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int finalLength = 0;
    unsigned char* cipherText = sealed.data() + NONCE_BYTES;
    // GCM ciphertext is as long as its plain text, so the tag belongs right after that many bytes.
    // It can be fetched only once the final step has run.
    const bool ok =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
        EVP_EncryptUpdate(context.get(), cipherText, &length, reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), cipherText + length, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TAG_BYTES),
                            cipherText + plainText.size()) == 1;
    if (!ok) throw IOException("The secret could not be sealed");
    return ToBase64(sealed);
}

std::optional<std::string> SecretBox::Open(std::string_view sealedText) {
    const std::optional<std::vector<unsigned char>> sealed = FromBase64(sealedText);
    // Keeps the subtraction below from wrapping. Exactly 28 bytes is a sealed empty string.
    // Malformed text is turned away before the key file is touched.
    if (!sealed || sealed->size() < NONCE_BYTES + TAG_BYTES) return std::nullopt;
    const Key key = LoadOrMakeKey();
    const size_t textBytes = sealed->size() - NONCE_BYTES - TAG_BYTES;
    std::string plainText(textBytes, '\0');
    std::vector<unsigned char> tag(sealed->end() - TAG_BYTES, sealed->end());
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int finalLength = 0;
    auto* output = reinterpret_cast<unsigned char*>(plainText.data());
    // The final step compares the tag, so the tag must be set before it. Until then the decrypted
    // bytes are unverified, and they are dropped if it fails.
    const bool ok =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed->data()) == 1 &&
        EVP_DecryptUpdate(context.get(), output, &length, sealed->data() + NONCE_BYTES, static_cast<int>(textBytes)) ==
            1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TAG_BYTES), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), output + length, &finalLength) == 1;
    if (!ok) return std::nullopt;
    return plainText;
}

}  // namespace engine
