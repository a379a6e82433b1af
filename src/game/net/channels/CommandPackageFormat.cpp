/*
 * Turns a command package into bytes and back by spelling out one fixed object graph record by
 * record. Write emits the header and package object, then the list object, then the array of slots
 * followed by the command bodies, and ends with a closing record. Read walks the same sequence
 * with a Reader that throws at the first mismatch, so each Write helper has a Read helper that
 * must change with it. The objects refer to one another by number, and a reference comes before
 * the object it names.
 */
#include "game/net/channels/CommandPackageFormat.h"

#include <set>

#include "engine/reflect/Serializer.h"
#include "game/net/packages/CommandPackage.h"

namespace hollowmere {

namespace {

// Record kinds of the object-graph format, and the type codes of its members.
enum class Record : uint8_t {
    StreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};
enum class MemberKind : uint8_t { Primitive = 0, ObjectArray = 5, PrimitiveArray = 7, Class = 4 };
enum class Primitive : uint8_t { Byte = 2, Int32 = 8, UInt64 = 16 };
constexpr uint8_t JAGGED_ARRAY = 1;

// Objects are numbered in the order they are written. Commands take the numbers from 5 upwards, so
// the third command is object 7.
constexpr int32_t PACKAGE_OBJECT = 1;
constexpr int32_t LIBRARY = 2;
constexpr int32_t LIST_OBJECT = 3;
constexpr int32_t ITEMS_OBJECT = 4;
constexpr int32_t FIRST_COMMAND_OBJECT = 5;
// The smallest slot array; even an empty package is written with four slots.
constexpr int MIN_CAPACITY = 4;

constexpr std::string_view LIBRARY_NAME = "Hollowmere.Net";
constexpr std::string_view PACKAGE_CLASS = "Hollowmere.Net.CommandPackage";
constexpr std::string_view LIST_CLASS = "Hollowmere.Net.ByteArrayList";
// The order matters: member types and values are written in the same order as these names.
constexpr std::array<std::string_view, 2> PACKAGE_MEMBERS = {"packageId", "serializedCommands"};
constexpr std::array<std::string_view, 3> LIST_MEMBERS = {"_items", "_size", "_version"};

// Appends to a growing buffer. Nothing is checked here, so the callers are responsible for a valid
// order of records.
class Writer {
public:
    std::vector<uint8_t> bytes;

    void Byte(uint8_t value) { bytes.push_back(value); }
    void Kind(Record record) { Byte(static_cast<uint8_t>(record)); }
    void Int32(int32_t value) { Unsigned(static_cast<uint32_t>(value), 4); }
    // Writes the lowest byte first, whatever the machine's own byte order: 0x0102 with a count of
    // 4 becomes 02 01 00 00.
    void Unsigned(uint64_t value, int count) {
        for (int index = 0; index < count; ++index) Byte(static_cast<uint8_t>(value >> (8 * index)));
    }
    // The length in groups of seven bits, the lowest first, then the text.
    void Text(std::string_view text) {
        // The high bit says that another length byte follows. A length of 200 is written as C8 01:
        // the low seven bits, 0x48, with the high bit set, then 200 >> 7 = 1. The loop tests at
        // its end, so an empty text still gets its one zero byte.
        size_t length = text.size();
        do {
            Byte(static_cast<uint8_t>((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            length >>= 7;
        } while (length > 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    // Ends after the member names; the caller must go on with the member types and the library
    // number, which differ for each class.
    void ClassHeader(int32_t objectId, std::string_view name, std::span<const std::string_view> members) {
        Kind(Record::ClassWithMembersAndTypes);
        Int32(objectId);
        Text(name);
        Int32(static_cast<int32_t>(members.size()));
        for (const std::string_view member : members) Text(member);
    }
    void Reference(int32_t objectId) {
        Kind(Record::MemberReference);
        Int32(objectId);
    }
};

// Walks forward over bytes it does not own, so they must outlive the reader and the views it hands
// out. Reads go through Need, which keeps position from passing the end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Remaining() const { return bytes.size() - position; }
    bool AtEnd() const { return position == bytes.size(); }

    uint8_t Byte() {
        Need(1);
        return bytes[position++];
    }
    uint64_t Unsigned(int count) {
        Need(static_cast<size_t>(count));
        uint64_t value = 0;
        // Widened before the shift, because a byte shifted by up to 56 bits would not fit an int.
        for (int index = 0; index < count; ++index) value |= uint64_t{bytes[position++]} << (8 * index);
        return value;
    }
    int32_t Int32() { return static_cast<int32_t>(Unsigned(4)); }
    std::span<const uint8_t> Bytes(size_t count) {
        Need(count);
        const std::span<const uint8_t> taken = bytes.subspan(position, count);
        position += count;
        return taken;
    }
    // Returns a view into the input, not a copy.
    std::string_view Text() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shift 28 belongs to the fifth length byte. If that one still announces another, the
            // text is refused, which bounds the loop on bad input.
            if (shift > 28) Fail("a text length that does not end");
            const uint8_t part = Byte();
            length |= size_t{part & 0x7fu} << shift;
            if ((part & 0x80) == 0) break;
        }
        const std::span<const uint8_t> text = Bytes(length);
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }

    void Expect(Record record) { ExpectByte(static_cast<uint8_t>(record), "a record"); }
    void ExpectByte(uint8_t value, std::string_view what) {
        if (Byte() != value) Fail(what);
    }
    void ExpectInt32(int32_t value, std::string_view what) {
        if (Int32() != value) Fail(what);
    }
    void ExpectText(std::string_view text, std::string_view what) {
        if (Text() != text) Fail(what);
    }
    void ExpectClassHeader(int32_t objectId, std::string_view name, std::span<const std::string_view> members) {
        Expect(Record::ClassWithMembersAndTypes);
        ExpectInt32(objectId, "an object id");
        ExpectText(name, "a class name");
        ExpectInt32(static_cast<int32_t>(members.size()), "a member count");
        for (const std::string_view member : members) ExpectText(member, "a member name");
    }
    // Returns the number unjudged; each caller decides which objects it accepts.
    int32_t Reference() {
        Expect(Record::MemberReference);
        return Int32();
    }

    [[noreturn]] static void Fail(std::string_view what) {
        throw SerializationException(Format("A command package with an unexpected {0}", what));
    }

private:
    void Need(size_t count) const {
        // Compares with what is left instead of adding to position, so a huge count cannot wrap
        // around and pass.
        if (count > Remaining()) throw SerializationException("A command package that ends too soon");
    }

    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// Doubles from the minimum until the commands fit: 0 and 4 give 4, 5 gives 8, and 9 gives 16.
int CapacityFor(int count) {
    int capacity = MIN_CAPACITY;
    while (capacity < count) capacity *= 2;
    return capacity;
}

// The type section lists the kinds of both members first and their details after: UInt64 for the
// id, then class name and library for the list. Of the two library numbers in a row, the first
// completes the list's type and the second belongs to the package class.
void WriteHeaderAndPackage(Writer& writer, uint64_t packageId) {
    writer.Kind(Record::StreamHeader);
    writer.Int32(PACKAGE_OBJECT);
    writer.Int32(-1);
    writer.Int32(1);
    writer.Int32(0);
    writer.Kind(Record::BinaryLibrary);
    writer.Int32(LIBRARY);
    writer.Text(LIBRARY_NAME);
    writer.ClassHeader(PACKAGE_OBJECT, PACKAGE_CLASS, PACKAGE_MEMBERS);
    writer.Byte(static_cast<uint8_t>(MemberKind::Primitive));
    writer.Byte(static_cast<uint8_t>(MemberKind::Class));
    writer.Byte(static_cast<uint8_t>(Primitive::UInt64));
    writer.Text(LIST_CLASS);
    writer.Int32(LIBRARY);
    writer.Int32(LIBRARY);
    writer.Unsigned(packageId, 8);
    writer.Reference(LIST_OBJECT);
}

// The object array needs no further type detail, so just the two numbers are followed up with
// Int32.
void WriteList(Writer& writer, int count) {
    writer.ClassHeader(LIST_OBJECT, LIST_CLASS, LIST_MEMBERS);
    writer.Byte(static_cast<uint8_t>(MemberKind::ObjectArray));
    writer.Byte(static_cast<uint8_t>(MemberKind::Primitive));
    writer.Byte(static_cast<uint8_t>(MemberKind::Primitive));
    writer.Byte(static_cast<uint8_t>(Primitive::Int32));
    writer.Byte(static_cast<uint8_t>(Primitive::Int32));
    writer.Int32(LIBRARY);
    writer.Reference(ITEMS_OBJECT);
    writer.Int32(count);
    writer.Int32(count);  // the list's change counter: one change for each command added
}

// Writes the slots first and the bodies after them. With five commands the capacity is 8:
// references to objects 5 to 9, one record for three empty slots, then five byte arrays in the
// same order.
void WriteItems(Writer& writer, const List<std::vector<uint8_t>>& commands) {
    const int capacity = CapacityFor(commands.Count());
    writer.Kind(Record::BinaryArray);
    writer.Int32(ITEMS_OBJECT);
    writer.Byte(JAGGED_ARRAY);
    writer.Int32(1);
    writer.Int32(capacity);
    writer.Byte(static_cast<uint8_t>(MemberKind::PrimitiveArray));
    writer.Byte(static_cast<uint8_t>(Primitive::Byte));
    for (int index = 0; index < commands.Count(); ++index) writer.Reference(FIRST_COMMAND_OBJECT + index);
    const int emptySlots = capacity - commands.Count();
    // The short record counts in a single byte, so it reaches 255. 300 commands leave 512 - 300 =
    // 212 empty slots and use it; 600 leave 1024 - 600 = 424 and need the long one. A full array
    // gets no record for empty slots.
    if (emptySlots > 255) {
        writer.Kind(Record::ObjectNullMultiple);
        writer.Int32(emptySlots);
    } else if (emptySlots > 0) {
        writer.Kind(Record::ObjectNullMultiple256);
        writer.Byte(static_cast<uint8_t>(emptySlots));
    }
    for (int index = 0; index < commands.Count(); ++index) {
        writer.Kind(Record::ArraySinglePrimitive);
        writer.Int32(FIRST_COMMAND_OBJECT + index);
        writer.Int32(static_cast<int32_t>(commands[index].size()));
        writer.Byte(static_cast<uint8_t>(Primitive::Byte));
        writer.bytes.insert(writer.bytes.end(), commands[index].begin(), commands[index].end());
    }
}

// Takes the fields in exactly the order of WriteHeaderAndPackage; the id is the one value here
// that may vary.
uint64_t ReadHeaderAndPackage(Reader& reader) {
    reader.Expect(Record::StreamHeader);
    reader.ExpectInt32(PACKAGE_OBJECT, "root");
    reader.ExpectInt32(-1, "header id");
    reader.ExpectInt32(1, "major version");
    reader.ExpectInt32(0, "minor version");
    reader.Expect(Record::BinaryLibrary);
    reader.ExpectInt32(LIBRARY, "library id");
    reader.ExpectText(LIBRARY_NAME, "library");
    reader.ExpectClassHeader(PACKAGE_OBJECT, PACKAGE_CLASS, PACKAGE_MEMBERS);
    reader.ExpectByte(static_cast<uint8_t>(MemberKind::Primitive), "member type");
    reader.ExpectByte(static_cast<uint8_t>(MemberKind::Class), "member type");
    reader.ExpectByte(static_cast<uint8_t>(Primitive::UInt64), "member type");
    reader.ExpectText(LIST_CLASS, "list class");
    reader.ExpectInt32(LIBRARY, "library id");
    reader.ExpectInt32(LIBRARY, "library id");
    const uint64_t packageId = reader.Unsigned(8);
    if (reader.Reference() != LIST_OBJECT) Reader::Fail("list reference");
    return packageId;
}

// Returns the number of commands, which ReadItemSlots then holds against the capacity.
int ReadList(Reader& reader) {
    reader.ExpectClassHeader(LIST_OBJECT, LIST_CLASS, LIST_MEMBERS);
    reader.ExpectByte(static_cast<uint8_t>(MemberKind::ObjectArray), "member type");
    reader.ExpectByte(static_cast<uint8_t>(MemberKind::Primitive), "member type");
    reader.ExpectByte(static_cast<uint8_t>(MemberKind::Primitive), "member type");
    reader.ExpectByte(static_cast<uint8_t>(Primitive::Int32), "member type");
    reader.ExpectByte(static_cast<uint8_t>(Primitive::Int32), "member type");
    reader.ExpectInt32(LIBRARY, "library id");
    if (reader.Reference() != ITEMS_OBJECT) Reader::Fail("items reference");
    const int32_t size = reader.Int32();
    reader.Int32();  // the change counter says nothing about the contents
    if (size < 0) Reader::Fail("list size");
    return size;
}

// The slots of the array: the first `size` name the commands that follow, the rest are empty.
List<int32_t> ReadItemSlots(Reader& reader, int size) {
    reader.Expect(Record::BinaryArray);
    reader.ExpectInt32(ITEMS_OBJECT, "array id");
    reader.ExpectByte(JAGGED_ARRAY, "array kind");
    reader.ExpectInt32(1, "array rank");
    // Since size is not negative, a negative capacity fails the first comparison and never reaches
    // the cast to an unsigned type.
    const int32_t capacity = reader.Int32();
    // Every slot takes at least one byte, so a capacity above what is left cannot be true.
    if (capacity < size || static_cast<size_t>(capacity) > reader.Remaining()) Reader::Fail("array length");
    reader.ExpectByte(static_cast<uint8_t>(MemberKind::PrimitiveArray), "array element type");
    reader.ExpectByte(static_cast<uint8_t>(Primitive::Byte), "array element type");
    List<int32_t> references;
    std::set<int32_t> seen;
    for (int slot = 0; slot < size; ++slot) {
        const int32_t objectId = reader.Reference();
        // Numbers up to 4 belong to the package, library, list and array, and two slots may not
        // share a command. The numbers need not be consecutive, although the writer makes them so.
        if (objectId <= ITEMS_OBJECT || !seen.insert(objectId).second) Reader::Fail("command reference");
        references.Add(objectId);
    }
    // Empty slots may be split over several records of three kinds. Another kind leaves count at 0
    // and fails, as does a count above the slots left, so each pass brings the loop nearer its
    // end.
    for (int64_t nulls = capacity - size; nulls > 0;) {
        const auto record = static_cast<Record>(reader.Byte());
        int64_t count = 0;
        if (record == Record::ObjectNull) count = 1;
        if (record == Record::ObjectNullMultiple256) count = reader.Byte();
        if (record == Record::ObjectNullMultiple) count = reader.Int32();
        if (count <= 0 || count > nulls) Reader::Fail("empty slot");
        nulls -= count;
    }
    return references;
}

// The bodies must follow in the order of their slots, because each one's number is compared with
// the next reference.
List<std::vector<uint8_t>> ReadCommands(Reader& reader, const List<int32_t>& references) {
    List<std::vector<uint8_t>> commands;
    for (const int32_t objectId : references.Items()) {
        reader.Expect(Record::ArraySinglePrimitive);
        reader.ExpectInt32(objectId, "command id");
        const int32_t length = reader.Int32();
        // Checked before the cast, which would turn a negative length into a huge one.
        if (length < 0) Reader::Fail("command length");
        reader.ExpectByte(static_cast<uint8_t>(Primitive::Byte), "command element type");
        const std::span<const uint8_t> command = reader.Bytes(static_cast<size_t>(length));
        // Copied out of the input, so the package does not depend on the received buffer.
        commands.Add({command.begin(), command.end()});
    }
    return commands;
}

}  // namespace

std::vector<uint8_t> CommandPackageFormat::Write(const CommandPackage& package) {
    Writer writer;
    WriteHeaderAndPackage(writer, package.packageId);
    WriteList(writer, package.serializedCommands.Count());
    WriteItems(writer, package.serializedCommands);
    writer.Kind(Record::MessageEnd);
    // The buffer is a member of a local object and would be copied without the explicit move.
    return std::move(writer.bytes);
}

// Each step starts where the last one stopped, so the order of these statements is part of the
// format. A failure at a later step throws, and the caller never gets a half-filled package.
Ref<CommandPackage> CommandPackageFormat::Read(std::span<const uint8_t> bytes) {
    Reader reader(bytes);
    const Ref<CommandPackage> package = New<CommandPackage>(ReadHeaderAndPackage(reader));
    const int size = ReadList(reader);
    const List<int32_t> references = ReadItemSlots(reader, size);
    package->serializedCommands = ReadCommands(reader, references);
    reader.Expect(Record::MessageEnd);
    // Bytes after the closing record are refused too.
    if (!reader.AtEnd()) Reader::Fail("end");
    return package;
}

}  // namespace hollowmere
