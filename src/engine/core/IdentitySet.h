#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A set of object identities (`Handle::Identity()`, never 0) in one open-addressed table: about 16 bytes a member,
// where a hash set of handles holds an entry of its own for each. Identities are never given twice, so a member whose
// object died stays a member until it is removed.
class IdentitySet {
public:
    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool Contains(std::uint64_t identity) const;

    // Both tell whether the set changed. Identity 0 (no object) is never a member.
    bool Add(std::uint64_t identity);
    bool Remove(std::uint64_t identity);
    // Gives the table's room back.
    void Clear();

private:
    static constexpr std::uint64_t EMPTY = 0;
    static constexpr std::uint64_t REMOVED = ~std::uint64_t{0};

    std::size_t HomeOf(std::uint64_t identity) const;
    // The slot that holds the identity, or the empty slot that ends its run.
    std::size_t Probe(std::uint64_t identity) const;
    void Rehash(std::size_t capacity);

    std::vector<std::uint64_t> slots;
    int count = 0;
    int taken = 0;  // members and the marks of removed ones
};

}  // namespace engine
