#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Keeps a small secret, such as a credential, out of plain text in files that others may read. The key is made once,
// at random, in a file of the data folder that only its owner may read; a key file that others could read is refused.
class SecretBox {
public:
    static constexpr size_t KEY_BYTES = 32;

    // Base64 text of a fresh nonce, the ciphertext and its tag. Throws IOException when the key cannot be had.
    static std::string Seal(std::string_view plainText);
    // None when the text was not sealed with this installation's key, or was changed since.
    static std::optional<std::string> Open(std::string_view sealedText);

    // The key file, in the data folder unless a test gives another.
    static std::string KeyPath();
    static void SetKeyPath(std::string path);
};

}  // namespace engine
