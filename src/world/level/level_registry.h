#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "world/level/level_element.h"

/// The elements that take part in one pass, in ascending execution order; among equals the newest comes first.
///
/// A member that has nothing to do until something happens to it may rest: the pass passes over it, at the cost of a
/// look at a flag of its own, until it wakes or until the level's measure (the player's travel) reaches the value it
/// rests until. It keeps its place in the order meanwhile, and one woken during a run is called in that run if its
/// place comes later. A member that joins is awake.
///
/// A run goes through the places of those that were awake when the rests last changed, while no rest changes and the
/// measure stays short of the nearest value that a member rests until; from a change on, it looks at the flag of
/// every member still to come. So a pass of many resting members and few awake ones costs little more than the
/// awake ones.
template <class Member>
class OrderedPass {
public:
    static constexpr double FOREVER = std::numeric_limits<double>::infinity();

    /// An absent member is ignored.
    void Add(Ref<Member> member, int order) {
        if (!member) return;
        std::uint32_t slot = 0;
        if (_freeSlots.empty()) {
            slot = static_cast<std::uint32_t>(_restUntil.size());
            _restUntil.push_back(AWAKE);
        } else {
            slot = _freeSlots.back();
            _freeSlots.pop_back();
            _restUntil[slot] = AWAKE;
        }
        _slots[member.GetLifetime().Id()] = {slot, order};
        _ordered.insert(std::ranges::lower_bound(_ordered, order, {}, &Entry::order), {member, order, slot});
        ++_changes;
        ++_restChanges;
    }

    void Remove(Ref<Member> member) {
        if (!member) return;
        const auto found = _slots.find(member.GetLifetime().Id());
        if (found == _slots.end()) return;
        // A removed member that a running pass still holds is called as before; its slot is free once no run holds it.
        const auto [slot, order] = found->second;
        SetRest(slot, AWAKE);
        (_running ? _slotsFreedInRun : _freeSlots).push_back(slot);
        _slots.erase(found);
        // A member is listed once, among those of its order, where the oldest come last: a level that goes takes its
        // elements out oldest first, each found at once from the end of its order's run.
        const auto [first, last] = std::ranges::equal_range(_ordered, order, {}, &Entry::order);
        const auto listed = std::find_if(std::make_reverse_iterator(last), std::make_reverse_iterator(first),
                                         [&](const Entry& entry) { return entry.slot == slot; });
        if (listed != std::make_reverse_iterator(first)) _ordered.erase(std::prev(listed.base()));
        ++_changes;
    }

    /// Passes over the member of that lifetime until `Wake`, or until the measure given to `Run` reaches `until`.
    /// Does nothing for one that is not a member.
    void Rest(Lifetime member, double until = FOREVER) {
        if (const auto found = _slots.find(member.Id()); found != _slots.end()) SetRest(found->second.slot, until);
    }
    void Wake(Lifetime member) { Rest(member, AWAKE); }
    bool Resting(Lifetime member, double measure = NO_MEASURE) const {
        const auto found = _slots.find(member.Id());
        return found != _slots.end() && measure < _restUntil[found->second.slot];
    }

    /// Calls those that were members at the start and are awake when their turn comes, unless they have been
    /// destroyed since. `measure` is read at each turn.
    template <class Call>
    void Run(Call call, const double& measure = NO_MEASURE) {
        const auto turn = [&](const Entry& entry) {
            if (measure < _restUntil[entry.slot]) return;
            if (Member* member = entry.member.Get()) call(*member);
        };
        // A run within a run goes over a copy of its own, leaving the outer run its members and the places of the
        // awake among them.
        if (_running) {
            const std::vector<Entry> members = _ordered;
            for (const Entry& entry : members) turn(entry);
            return;
        }
        if (std::exchange(_workingChanges, _changes) != _changes) {
            _working = _ordered;
            _awakeRests = ~_restChanges;
        }
        // The places of the awake, worked out again once a rest has changed or the measure may have woken one.
        if (_awakeRests != _restChanges || !(measure < _nearestWake)) FindAwake(measure);
        _running = true;
        // The run ends however it is left: a member's call may throw, to the level's hook, which logs it and plays on.
        const RunEnd end{*this};
        const std::uint64_t rests = _restChanges;
        const auto holds = [&] { return _restChanges == rests && measure < _nearestWake; };
        std::size_t next = 0;  // The first place not yet passed.
        for (const std::uint32_t place : _awake) {
            if (!holds()) break;
            turn(_working[place]);
            next = place + 1;
        }
        if (!holds()) {
            for (std::size_t place = next; place < _working.size(); ++place) turn(_working[place]);
        }
    }

    /// Whether a run is under way: a run begun within it goes over a copy of the members at its own start.
    bool Running() const { return _running; }

    std::vector<Ref<Member>> Members() const {
        std::vector<Ref<Member>> members;
        for (const Entry& entry : _ordered) {
            if (entry.member) members.push_back(entry.member);
        }
        return members;
    }

private:
    static constexpr double AWAKE = -std::numeric_limits<double>::infinity();
    static constexpr double NO_MEASURE = 0;

    /// Ends the run that began with it, freeing the slots of the members removed meanwhile.
    struct RunEnd {
        explicit RunEnd(OrderedPass& pass) : pass(pass) {}
        RunEnd(const RunEnd&) = delete;
        RunEnd& operator=(const RunEnd&) = delete;
        ~RunEnd() {
            pass._running = false;
            pass._freeSlots.insert(pass._freeSlots.end(), pass._slotsFreedInRun.begin(), pass._slotsFreedInRun.end());
            pass._slotsFreedInRun.clear();
        }

        OrderedPass& pass;
    };

    void SetRest(std::uint32_t slot, double until) {
        // By the bits, so that a rest until the same value changes nothing; -0 and 0, or two NaNs, count as changes.
        if (std::bit_cast<std::uint64_t>(std::exchange(_restUntil[slot], until)) != std::bit_cast<std::uint64_t>(until))
            ++_restChanges;
    }

    void FindAwake(double measure) {
        _awake.clear();
        _nearestWake = FOREVER;
        for (std::uint32_t place = 0; place < _working.size(); ++place) {
            const double until = _restUntil[_working[place].slot];
            if (!(measure < until)) {
                _awake.push_back(place);
            } else if (until < _nearestWake) {
                _nearestWake = until;
            }
        }
        _awakeRests = _restChanges;
    }

    struct Entry {
        Ref<Member> member;
        int order;
        std::uint32_t slot;
    };

    std::vector<Entry> _ordered;
    /// The members as the last run began, kept while they stay the same, so that a pass allocates and copies nothing.
    std::vector<Entry> _working;
    std::uint64_t _changes = 0;
    std::uint64_t _workingChanges = ~std::uint64_t{0};
    bool _running = false;
    /// By slot: the measure until which the member rests; `AWAKE` for one that does not.
    std::vector<double> _restUntil;
    /// Grows with every change of `_restUntil` and of the members.
    std::uint64_t _restChanges = 0;
    /// The places in `_working` of the members that were awake at `_restChanges` of this value, with the measure then.
    std::vector<std::uint32_t> _awake;
    std::uint64_t _awakeRests = ~std::uint64_t{0};
    /// The least value that one of the others rests until, above the measure then; a run whose measure reaches it
    /// may have to wake some.
    double _nearestWake = FOREVER;
    /// A member's slot and its order.
    struct Place {
        std::uint32_t slot;
        int order;
    };
    std::unordered_map<std::uint64_t, Place> _slots;  ///< By the member's lifetime.
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _slotsFreedInRun;
};

/// The elements of a level, sorted into its passes.
class LevelRegistry {
public:
    void Add(Ref<LevelElement> element);
    void Remove(Ref<LevelElement> element);
    /// In the pass's terms; an element that is not in the pass is left alone.
    void Rest(const LevelElement& element, ElementPass pass, double until);
    void Wake(const LevelElement& element, ElementPass pass);

    OrderedPass<LevelElement> levelElements;
    OrderedPass<ISetup> setupElements;
    OrderedPass<IUpdate> updateElements;
    OrderedPass<ILateStep> lateStepElements;
    OrderedPass<IFixedStep> fixedStepElements;

private:
    std::unordered_set<Ref<LevelElement>> _registered;
};
