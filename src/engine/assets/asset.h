#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/data/described.h"

/// Base of authored, shared data. It is held through `Asset<T>` and may be changed at run time.
class AssetObject : public Described {
public:
    /// The last segment of the address without ".asset", unless the data gives an `assetName`.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Empty for an asset made by code or written in place.
    const std::string& Address() const { return _address; }

private:
    friend class Assets;

    std::string _name;
    std::string _address;
};

/// The address of an asset, template or scene that is loaded only when it is asked for.
struct AssetReference {
    explicit operator bool() const { return !address.empty(); }
    bool operator==(const AssetReference&) const = default;

    std::string address;
};
