#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/collection_ext.h"

/// Components by world position, for finding the nearest one. Items keep their insertion order.
/// Positions are snapshots: `UpdatePositions` and every removal read them again and drop destroyed items. The nodes
/// are made from the snapshot at the first search after it, in the order of the items, as they would have been made
/// at once: a tree that is rebuilt every physics step is searched in few of them.
template <class T>
class KdTree {
public:
    int Count() const { return CollectionExt::Count(_items); }
    /// Throws for a key outside the tree.
    Ref<T> Item(int key) const { return CollectionExt::ElementAt(_items, key); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::vector<Ref<T>> ToList() const { return _items; }

    /// An absent item is ignored.
    void Add(Ref<T> item) {
        if (!item) return;
        _unplaced.push_back(item->GetTransform()->Position());
        _items.push_back(item);
    }
    void AddAll(const std::vector<Ref<T>>& items) {
        for (const Ref<T>& item : items) Add(item);
    }

    void Remove(Ref<T> item) {
        CollectionExt::Remove(_items, item);
        UpdatePositions();
    }
    void RemoveAt(int index) {
        if (!CollectionExt::HasIndex(_items, index)) throw std::out_of_range("index");
        _items.erase(_items.begin() + index);
        UpdatePositions();
    }
    template <class Match>
    void RemoveAll(Match match) {
        std::erase_if(_items, Present(match));
        UpdatePositions();
    }
    void Clear() {
        _items.clear();
        _nodes.clear();
        _unplaced.clear();
    }

    void UpdatePositions() {
        CollectionExt::RemoveNulls(_items);
        _nodes.clear();
        _unplaced.clear();
        for (const Ref<T>& item : _items) _unplaced.push_back(item->GetTransform()->Position());
    }
    /// At most `rate` times a second of game time.
    void UpdatePositions(float rate) {
        if (Time::Now() - _lastUpdate < 1 / rate) return;
        _lastUpdate = Time::Now();
        UpdatePositions();
    }

    /// A match is given a `Ref<T>`, never an absent one.
    template <class Match>
    Ref<T> Find(Match match) const {
        return CollectionExt::FirstOrValue(_items, Present(match));
    }
    template <class Match>
    KdTree FindAll(Match match) const {
        KdTree found;
        for (const Ref<T>& item : _items) {
            if (item && match(item)) found.Add(item);
        }
        return found;
    }
    template <class Match>
    int CountAll(Match match) const {
        return static_cast<int>(std::ranges::count_if(_items, Present(match)));
    }

    /// The nearest match that does not stand at the position itself. The match must not use the tree.
    template <class Match>
    Ref<T> FindClosest(Vector3 position, Match match) const {
        Place();
        Ref<T> best;
        float bestDistance = Math::FLOAT_MAX;
        _open.assign(_nodes.empty() ? 0 : 1, 0);
        for (std::size_t next = 0; next < _open.size(); ++next) {
            const KdNode& node = _nodes[_open[next]];
            const Ref<T>& item = _items[_open[next]];
            const float distance = SqrDistance(position, node.position);
            if (position != node.position && item && match(item) && distance < bestDistance) {
                best = item;
                bestDistance = distance;
            }
            const float offset = position[node.axis] - node.position[node.axis];
            const int nearChild = offset < 0 ? node.left : node.right;
            const int farChild = offset < 0 ? node.right : node.left;
            if (nearChild != NONE) _open.push_back(nearChild);
            if (farChild != NONE && offset * offset < bestDistance) _open.push_back(farChild);
        }
        return best;
    }

private:
    static constexpr int NONE = -1;

    struct KdNode {
        Vector3 position;
        int axis = 0;
        int left = NONE;  ///< Strictly smaller on the axis.
        int right = NONE;
    };

    template <class Match>
    static auto Present(Match& match) {
        return [&match](const Ref<T>& item) { return item && match(item); };
    }

    /// Makes the nodes of the positions taken since the last search.
    void Place() const {
        for (const Vector3& position : _unplaced) Insert(position);
        _unplaced.clear();
    }

    void Insert(Vector3 position) const {
        int axis = 0;
        int root = _nodes.empty() ? NONE : 0;
        int* link = &root;
        while (*link != NONE) {
            KdNode& parent = _nodes[*link];
            link = position[parent.axis] < parent.position[parent.axis] ? &parent.left : &parent.right;
            axis = (parent.axis + 1) % 3;
        }
        *link = CollectionExt::Count(_nodes);
        _nodes.push_back({position, axis});
    }

    std::vector<Ref<T>> _items;
    mutable std::vector<KdNode> _nodes;      ///< One for each item but the unplaced; the first is the root.
    mutable std::vector<Vector3> _unplaced;  ///< The positions of the last items, for nodes not yet made.
    mutable std::vector<int> _open;          ///< The search's queue, kept so that searching allocates nothing.
    float _lastUpdate = -1;
};
