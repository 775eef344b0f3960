#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content.h"
#include "engine/data/data_node.h"

/// A fault in animation notation.
struct NotationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads one entry of a document and reports its fault with its place, so that the others are still read.
template <class Function>
void ReadEntry(const DataNode::Entry& entry, Function&& read) {
    if (entry.value.IsNull()) return;
    try {
        read();
    } catch (const NotationError& error) {
        Content::ReportError(entry.value.location, entry.key + ": " + error.what());
    }
}

/// The blank-separated words of a value, taken from the front. What is missing throws a `NotationError`.
class Words {
public:
    explicit Words(std::string_view text);
    /// A list counts as the words of its items.
    static Words Of(const DataNode& value);

    bool Done() const { return _next == _words.size(); }
    /// Empty at the end.
    std::string_view Peek() const { return Done() ? std::string_view() : _words[_next]; }
    bool AtNumber() const;

    std::string Take();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// "true" and "false" count as 1 and 0.
    float TakeNumber();
    void ExpectEnd() const;

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};
