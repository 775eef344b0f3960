#pragma once

#include "engine/data/data_node.h"

/// Builds a `DataNode` from the events of a parser.
class TreeAssembler {
public:
    static constexpr std::size_t DEEPEST = 128;

    explicit TreeAssembler(std::string_view file);

    /// Opens a list or a map; false when that nests too deeply.
    bool Open(DataNode container, int line = 0);
    /// Closes the innermost container and gives it in its final place.
    const DataNode& Close();
    /// Adds a value; in a map, a repeated key replaces the earlier one.
    const DataNode& Add(DataNode value, int line = 0);

    bool ExpectsKey() const { return !_open.empty() && _open.back().node.IsMap() && !_open.back().key; }
    bool HasKey(std::string_view key) const { return _open.back().node.Has(key); }
    void SetKey(std::string key) { _open.back().key = std::move(key); }

    DataNode TakeRoot() { return std::move(_root); }

private:
    struct Container {
        DataNode node;
        std::optional<std::string> key;
    };

    const DataNode& Place(DataNode value);

    const char* _file;
    std::vector<Container> _open;
    DataNode _root;
};
