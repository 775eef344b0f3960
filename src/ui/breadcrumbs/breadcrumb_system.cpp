/*
 * Keeps the tree of counters behind the dots. Switching a leaf finds or makes its node, then
 * carries the change up to the root and tells the listeners. Nodes are found by key in one flat
 * list, and their parent links confirm the path.
 */
#include "ui/breadcrumbs/breadcrumb_system.h"

#include "engine/core/text.h"

namespace Vornack::Breadcrumbs {

int BreadcrumbSystem::GetValue(const std::string& path) const {
    const BreadcrumbNode* node = FindByPath(Split(path, '.'));
    return node ? node->value : 0;
}

void BreadcrumbSystem::DisableUnder(const std::string& path) {
    if (BreadcrumbNode* node = FindByPath(Split(path, '.'))) DisableUnder(*node);
}

void BreadcrumbSystem::DisableUnder(BreadcrumbNode& node) {
    if (node.IsLeaf()) Switch(&node, false);
    // A copy, as listeners may add nodes.
    for (BreadcrumbNode* child : std::vector(node.nodes)) DisableUnder(*child);
}

void BreadcrumbSystem::Switch(BreadcrumbNode* leaf, bool on) {
    if (!leaf || (leaf->value > 0) == on) return;
    // With Daily and Weekly both lit under Shop.Offers, Offers and Shop hold 2; switching Daily
    // off leaves 1 in each. Listeners are told after the loop, so they read finished counts.
    for (BreadcrumbNode* node = leaf; node; node = node->parent) node->value += on ? 1 : -1;
    OnLeafValueChanged.Raise();
}

BreadcrumbNode* BreadcrumbSystem::MakeLeaf(const std::string& path) {
    const Keys keys = Split(path, '.');
    if (!FindByPath(keys) && CanCreate(keys)) Create(keys);
    BreadcrumbNode* node = FindByPath(keys);
    // A path that ends at an inner node gives null, which Switch ignores, so counts are never set
    // directly.
    return node && node->IsLeaf() ? node : nullptr;
}

BreadcrumbNode* BreadcrumbSystem::FindByKey(const std::string& key) const {
    const auto found = std::ranges::find(_cachedNodes, key, &BreadcrumbNode::key);
    return found == _cachedNodes.end() ? nullptr : found->get();
}

BreadcrumbNode* BreadcrumbSystem::FindByPath(const Keys& keys) const {
    if (keys.empty()) return nullptr;
    // A lone key must be a root's; a longer path may start anywhere.
    const auto isRootOfKey = [&](const auto& node) { return !node->parent && node->key == keys[0]; };
    if (keys.size() == 1 && std::ranges::none_of(_cachedNodes, isRootOfKey)) return nullptr;

    BreadcrumbNode* node = FindByKey(keys[0]);
    for (size_t i = 1; node && i < keys.size(); ++i) {
        // The key is searched in the whole list, so the parent check is what rejects a node from
        // another branch.
        BreadcrumbNode* child = FindByKey(keys[i]);
        node = child && child->parent == node ? child : nullptr;
    }
    return node;
}

bool BreadcrumbSystem::CanCreate(const Keys& keys) const {
    if (keys.empty() || std::ranges::count(keys, "") > 0) return false;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const BreadcrumbNode* node = FindByKey(keys[i]);
        if (!node) return true;
        // A leaf's value is its own switch, so it may not gain children: with Shop.Offers a leaf,
        // Shop.Offers.Daily is refused.
        if (node->IsLeaf()) return false;
    }
    return true;
}

void BreadcrumbSystem::Create(const Keys& keys) {
    BreadcrumbNode* parent = nullptr;
    auto key = keys.begin();
    // Walks past the nodes that exist: if Shop and Offers do, parent ends at Offers and only Daily
    // is made.
    for (; keys.size() > 1 && key != keys.end() && FindByKey(*key); ++key) parent = FindByKey(*key);
    for (; key != keys.end(); ++key) {
        // Each node has its own allocation, so the raw parent and child pointers stay valid when
        // the list grows.
        BreadcrumbNode* node = _cachedNodes.emplace_back(std::make_unique<BreadcrumbNode>()).get();
        node->key = *key;
        node->parent = parent;
        if (parent) parent->nodes.push_back(node);
        parent = node;
    }
}

}  // namespace Vornack::Breadcrumbs
