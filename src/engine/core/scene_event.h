#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/core/action.h"

class SceneObject;
struct WiredListener;

/// One argument of a raise, as it is offered to listeners wired in data.
struct EventPayload {
    const void* value;
    const std::type_info* type;
};

/// The listeners that content wired to an event.
class WiredEvent {
public:
    /// What a wired listener calls.
    struct Target {
        Ref<SceneObject> object;
        std::string method;
    };

    std::vector<Target> WiredTargets() const;
    int WiredCount() const;

protected:
    using WiredList = std::shared_ptr<const std::vector<WiredListener>>;

    static void RaiseWired(const WiredList& listeners, std::initializer_list<EventPayload> payload);

    WiredList _wired;

private:
    friend struct WiredEventCodec;
};

/// A list of callbacks, raised over a snapshot: first those wired in data, then the others in the order added.
/// A listener may change the list or destroy the raiser; its exception reaches the raiser.
template <class... Args>
class SceneEvent : public WiredEvent {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) {
        if (!listener) return;
        auto& listeners = Edit();
        if (listeners.size() == listeners.capacity()) std::erase_if(listeners, [](const Listener& l) { return !l; });
        listeners.push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes every copy of the listener.
    void Remove(const Listener& listener) {
        if (_listeners) std::erase(Edit(), listener);
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) {
        Remove(Listener(owner, method));
    }
    /// Removes all listeners of one owner, lambdas included.
    void RemoveOwner(const Tracked* owner) {
        if (!_listeners) return;
        std::erase_if(Edit(), [life = LifetimeOf(owner)](const Listener& l) { return l.GetOwner() == life; });
    }
    /// Removes all listeners added by code; wired ones stay.
    void RemoveAll() { _listeners.reset(); }

    bool HasListeners() const { return _wired || (_listeners && !_listeners->empty()); }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        if (_wired) RaiseWired(WiredList(_wired), {EventPayload{&args, &typeid(Args)}...});
        if (!listeners) return;
        for (const Listener& listener : *listeners) listener(args...);
    }

private:
    /// The list for changing, copied first when a raise is walking it.
    std::vector<Listener>& Edit() {
        if (!_listeners) {
            _listeners = std::make_shared<std::vector<Listener>>();
        } else if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        }
        return *_listeners;
    }

    std::shared_ptr<std::vector<Listener>> _listeners;
};

extern template class SceneEvent<>;
