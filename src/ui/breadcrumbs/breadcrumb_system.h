#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_event.h"

namespace Vornack::Breadcrumbs {

/// A leaf is off (0) or on (1); an inner node counts the leaves below it that are on.
struct BreadcrumbNode {
    bool IsLeaf() const { return nodes.empty(); }

    std::string key;
    int value = 0;
    BreadcrumbNode* parent = nullptr;
    std::vector<BreadcrumbNode*> nodes;
};

/// The tree behind the notification dots, addressed by paths like "Shop.Offers.Daily". Keys are unique in the whole
/// tree, and a leaf stays a leaf. A path that breaks these rules changes nothing.
class BreadcrumbSystem {
public:
    BreadcrumbSystem() = default;
    BreadcrumbSystem(const BreadcrumbSystem&) = delete;
    BreadcrumbSystem& operator=(const BreadcrumbSystem&) = delete;

    /// Switch a leaf on and off, making it first if need be.
    void Increment(const std::string& path) { Switch(MakeLeaf(path), true); }
    void Decrement(const std::string& path) { Switch(MakeLeaf(path), false); }
    void DisableUnder(const std::string& path);
    /// 0 when the path names no node.
    int GetValue(const std::string& path) const;

    SceneEvent<> OnLeafValueChanged;

private:
    using Keys = std::vector<std::string>;

    BreadcrumbNode* FindByKey(const std::string& key) const;
    BreadcrumbNode* FindByPath(const Keys& keys) const;
    bool CanCreate(const Keys& keys) const;
    void Create(const Keys& keys);
    BreadcrumbNode* MakeLeaf(const std::string& path);
    void Switch(BreadcrumbNode* leaf, bool on);
    void DisableUnder(BreadcrumbNode& node);

    std::vector<std::unique_ptr<BreadcrumbNode>> _cachedNodes;  ///< In the order made.
};

}  // namespace Vornack::Breadcrumbs
