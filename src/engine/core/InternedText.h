#pragma once

#include <string>
#include <string_view>

namespace engine {

// A text that every holder of the same characters shares, for what hundreds of thousands of objects hold alike, such
// as the names that scene objects copy from their templates: each holder keeps a pointer, and the characters are kept
// once for as long as anybody holds them. Main thread only, like the objects that hold them.
class InternedText {
public:
    InternedText() = default;
    explicit InternedText(std::string_view text);
    InternedText(const InternedText& other) noexcept : entry(other.entry) { Hold(); }
    InternedText(InternedText&& other) noexcept : entry(other.entry) { other.entry = nullptr; }
    InternedText& operator=(InternedText other) noexcept {
        std::swap(entry, other.entry);
        return *this;
    }
    ~InternedText() { Release(); }

    // Empty for none.
    const std::string& Text() const { return entry ? entry->text : Empty(); }

    // How many different texts are held, for tests.
    static int DistinctCount();

private:
    struct Entry {
        std::string text;
        int holders = 0;
    };

    static const std::string& Empty();

    void Hold() const {
        if (entry) ++entry->holders;
    }
    void Release() {
        if (entry && --entry->holders == 0) Forget(entry);
    }
    static void Forget(Entry* entry);

    Entry* entry = nullptr;
};

}  // namespace engine
