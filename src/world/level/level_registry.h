#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "world/level/level_element.h"

/// The elements that take part in one pass, in ascending execution order; among equals the newest comes first.
template <class Member>
class OrderedPass {
public:
    /// An absent member is ignored.
    void Add(Ref<Member> member, int order) {
        if (member) _ordered.insert(std::ranges::lower_bound(_ordered, order, {}, &Entry::order), {member, order});
    }

    void Remove(Ref<Member> member) {
        if (member) std::erase_if(_ordered, [&](const Entry& entry) { return entry.member == member; });
    }

    /// Calls those that were members at the start, unless they have been destroyed since.
    template <class Call>
    void Run(Call call) {
        _working = _ordered;
        for (const Entry& entry : _working) {
            if (Member* member = entry.member.Get()) call(*member);
        }
    }

    std::vector<Ref<Member>> Members() const {
        std::vector<Ref<Member>> members;
        for (const Entry& entry : _ordered) {
            if (entry.member) members.push_back(entry.member);
        }
        return members;
    }

private:
    struct Entry {
        Ref<Member> member;
        int order;
    };

    std::vector<Entry> _ordered;
    std::vector<Entry> _working;  ///< Kept, so that a pass allocates nothing.
};

/// The elements of a level, sorted into its passes.
class LevelRegistry {
public:
    void Add(Ref<LevelElement> element);
    void Remove(Ref<LevelElement> element);

    OrderedPass<LevelElement> levelElements;
    OrderedPass<ISetup> setupElements;
    OrderedPass<IUpdate> updateElements;
    OrderedPass<ILateStep> lateStepElements;
    OrderedPass<IFixedStep> fixedStepElements;

private:
    std::unordered_set<Ref<LevelElement>> _registered;
};
