/*
 * Packs a tree of values into bytes and reads it back. Each value is a head byte, its line, and
 * then just the parts that the head flags, with children following recursively behind their
 * counts. Whole numbers take seven bits a byte, signed ones after zigzag coding. `Write` and
 * `Read` must keep the same order of parts, since the bytes hold no offsets to find them by.
 */
#include "engine/data/data_bytes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// The first byte of a value: its kind in the low bits, then which of its parts follow.
constexpr std::uint8_t KIND_BITS = 0x07;
constexpr std::uint8_t HAS_INTEGER = 0x08;
constexpr std::uint8_t HAS_REAL = 0x10;
constexpr std::uint8_t HAS_TEXT = 0x20;
constexpr std::uint8_t HAS_FILE = 0x40;
constexpr std::uint8_t HAS_CHILDREN = 0x80;

/// Parsed text nests at most 128 deep; damaged bytes must not recurse without end.
constexpr int DEEPEST = 160;

// Moves the sign into the lowest bit, so that small negative numbers stay short too: 0, -1, 1, -2
// become 0, 1, 2, 3.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// For an odd value the right side is all ones and flips every bit: 3 gives 1 ^ -1, which is -2.
std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

}  // namespace

// The lowest seven bits go first, and the top bit of a byte says that more follow: 300 becomes
// 0xAC 0x02.
void DataNodeBytes::WriteCount(std::string& bytes, std::uint64_t count) {
    while (count >= 0x80) {
        bytes.push_back(static_cast<char>((count & 0x7f) | 0x80));
        count >>= 7;
    }
    bytes.push_back(static_cast<char>(count));
}

// Takes at most ten bytes, enough for 64 bits. False when the bytes run out or the tenth still
// announces another; `position` has moved by then.
bool DataNodeBytes::ReadCount(std::string_view bytes, std::size_t& position, std::uint64_t& count) {
    count = 0;
    for (int shift = 0; shift < 64 && position < bytes.size(); shift += 7) {
        const auto byte = static_cast<std::uint8_t>(bytes[position++]);
        count |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

void DataNodeBytes::WriteText(std::string& bytes, std::string_view text) {
    WriteCount(bytes, text.size());
    bytes.append(text);
}

// `text` is a view into `bytes` and lasts no longer than that buffer.
bool DataNodeBytes::ReadText(std::string_view bytes, std::size_t& position, std::string_view& text) {
    std::uint64_t size = 0;
    // Comparing with the bytes left cannot overflow, as `position + size` could with a huge
    // damaged size.
    if (!ReadCount(bytes, position, size) || size > bytes.size() - position) return false;
    text = bytes.substr(position, size);
    position += size;
    return true;
}

void DataNodeBytes::Write(std::string& bytes, const DataNode& node) {
    Write(bytes, node, true);
}

void DataNodeBytes::WriteValue(std::string& bytes, const DataNode& node) {
    Write(bytes, node, false);
}

void DataNodeBytes::Write(std::string& bytes, const DataNode& node, bool located) {
    const bool children = !node._items.empty() || !node._entries.empty();
    std::uint8_t head = static_cast<std::uint8_t>(node._kind);
    if (node._integer != 0) head |= HAS_INTEGER;
    // Minus zero compares equal to 0, so without the sign test it would come back as plus zero.
    if (node._real != 0 || std::signbit(node._real)) head |= HAS_REAL;
    if (!node._text.empty()) head |= HAS_TEXT;
    // One bit stands for the file; its name is not written, and the caller of `Read` supplies it.
    if (located && node.location.file) head |= HAS_FILE;
    if (children) head |= HAS_CHILDREN;
    bytes.push_back(static_cast<char>(head));
    // Written even when the line is 0, which gives each located value the two bytes that `Read`
    // counts on when it checks the number of children.
    if (located) WriteCount(bytes, ZigZag(node.location.line));
    if (node._integer != 0) WriteCount(bytes, ZigZag(node._integer));
    if (head & HAS_REAL) {
        const auto bits = std::bit_cast<std::uint64_t>(node._real);
        // Lowest byte first, whatever the byte order of the machine.
        for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<char>(bits >> shift));
    }
    if (!node._text.empty()) WriteText(bytes, node._text);
    if (!children) return;
    // Both counts are written even if one of the two is 0, because `Read` expects both once
    // `HAS_CHILDREN` is set.
    WriteCount(bytes, node._items.size());
    for (const DataNode& item : node._items) Write(bytes, item, located);
    WriteCount(bytes, node._entries.size());
    for (const DataNode::Entry& entry : node._entries) {
        WriteText(bytes, entry.key);
        Write(bytes, entry.value, located);
    }
}

// Pass a fresh `node`: an integer, real or child list that the head does not flag is left as it
// was, not cleared.
bool DataNodeBytes::Read(std::string_view bytes, std::size_t& position, const char* file, DataNode& node) {
    return Read(bytes, position, file, node, 0);
}

bool DataNodeBytes::Read(std::string_view bytes, std::size_t& position, const char* file, DataNode& node, int depth) {
    if (position >= bytes.size() || depth > DEEPEST) return false;
    const auto head = static_cast<std::uint8_t>(bytes[position++]);
    // Three bits can hold 7, but the last kind, `Map`, is 6.
    if ((head & KIND_BITS) > static_cast<std::uint8_t>(DataNode::Kind::Map)) return false;
    node._kind = static_cast<DataNode::Kind>(head & KIND_BITS);
    std::uint64_t value = 0;
    if (!ReadCount(bytes, position, value)) return false;
    node.location = {(head & HAS_FILE) ? file : nullptr, static_cast<int>(UnZigZag(value))};
    if (head & HAS_INTEGER) {
        if (!ReadCount(bytes, position, value)) return false;
        node._integer = UnZigZag(value);
    }
    if (head & HAS_REAL) {
        if (bytes.size() - position < sizeof(std::uint64_t)) return false;
        std::uint64_t bits = 0;
        for (int shift = 0; shift < 64; shift += 8)
            bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[position++])} << shift;
        node._real = std::bit_cast<double>(bits);
    }
    std::string_view text;
    if ((head & HAS_TEXT) && !ReadText(bytes, position, text)) return false;
    // Copies the text, so the tree does not depend on the buffer after the read. Without the flag
    // the view is empty and clears the text.
    node._text = text;
    if (!(head & HAS_CHILDREN)) return true;
    // Each value takes at least two bytes, so a count beyond the bytes left is damage.
    if (!ReadCount(bytes, position, value) || value > bytes.size() - position) return false;
    node._items.resize(value);
    for (DataNode& item : node._items) {
        if (!Read(bytes, position, file, item, depth + 1)) return false;
    }
    if (!ReadCount(bytes, position, value) || value > bytes.size() - position) return false;
    node._entries.resize(value);
    for (DataNode::Entry& entry : node._entries) {
        if (!ReadText(bytes, position, text)) return false;
        entry.key = text;
        if (!Read(bytes, position, file, entry.value, depth + 1)) return false;
    }
    return true;
}

bool DataNodeBytes::Identical(const DataNode& a, const DataNode& b) {
    // Equal pointers settle most cases cheaply; the names are compared for files kept at different
    // addresses.
    const auto sameFile = [](const char* x, const char* y) { return x == y || (x && y && std::strcmp(x, y) == 0); };
    const auto sameEntry = [](const DataNode::Entry& x, const DataNode::Entry& y) {
        return x.key == y.key && Identical(x.value, y.value);
    };
    // Reals are compared by their bits, which tells 0 from minus zero and lets a NaN match itself,
    // unlike `==` on doubles.
    return a._kind == b._kind && a._integer == b._integer &&
           std::bit_cast<std::uint64_t>(a._real) == std::bit_cast<std::uint64_t>(b._real) && a._text == b._text &&
           a.location.line == b.location.line && sameFile(a.location.file, b.location.file) &&
           std::ranges::equal(a._items, b._items, Identical) && std::ranges::equal(a._entries, b._entries, sameEntry);
}
