#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/data_node.h"

/// A compact binary form of parsed values that keeps everything a parse gives: kinds, numbers, the spelling of
/// scalars, the order of keys and the line of every value. Reading it back is far cheaper than parsing the text.
struct DataNodeBytes {
    static void Write(std::string& bytes, const DataNode& node);
    /// The same bytes without the lines and files: what tells two values apart, and nothing of where they were
    /// written. Cheaper than JSON as a key of values; `Read` does not read it.
    static void WriteValue(std::string& bytes, const DataNode& node);
    /// Reads a value that `Write` wrote at `position` and moves past it. Values take `file` as their location's file.
    /// False on bytes that end early or do not hold a value; `position` is then unspecified.
    static bool Read(std::string_view bytes, std::size_t& position, const char* file, DataNode& node);

    /// The same value as written: what `==` compares, and also the kind and spelling of numbers and the lines.
    static bool Identical(const DataNode& a, const DataNode& b);

    static void WriteCount(std::string& bytes, std::uint64_t count);
    static bool ReadCount(std::string_view bytes, std::size_t& position, std::uint64_t& count);
    static void WriteText(std::string& bytes, std::string_view text);
    static bool ReadText(std::string_view bytes, std::size_t& position, std::string_view& text);

private:
    static void Write(std::string& bytes, const DataNode& node, bool located);
    static bool Read(std::string_view bytes, std::size_t& position, const char* file, DataNode& node, int depth);
};
