#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/shared.h"

/// Identifies a member function, so that a listener can be removed by owner and method.
struct MethodKey {
    MethodKey() = default;
    template <class Method>
    explicit MethodKey(Method method) {
        static_assert(sizeof(Method) <= sizeof(words));
        std::memcpy(words.data(), &method, sizeof(Method));
    }
    bool operator==(const MethodKey&) const = default;

    std::array<std::uintptr_t, 2> words{};
};

/// A callback that names its owner and is skipped once the owner is gone: `{this, &Door::Open}` or
/// `{this, [this](int count) { ... }}`. The function may leave out all of the arguments. Calling an empty action does
/// nothing.
template <class... Args>
class Action {
    template <class Function>
    static constexpr bool CALLABLE = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class Owner, class Function>
        requires(!std::is_member_pointer_v<Function> && CALLABLE<Function>)
    Action(Owner* owner, Function function) : _owner(LifetimeOf(owner)) {
        static_assert(std::is_base_of_v<Tracked, Owner> || std::is_abstract_v<Owner>, "the owner must be Tracked");
        if (owner) Store(std::move(function));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Action(Owner* owner, Method method)
        : Action(owner, [owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                  (owner->*method)(std::forward<Args>(args)...);
              } else {
                  (owner->*method)();
              }
          }) {
        _method = MethodKey(method);
    }

    template <class Owner, class Function>
    Action(const Ref<Owner>& owner, Function function) : Action(owner.Get(), std::move(function)) {}
    template <class Owner, class Function>
    Action(const Shared<Owner>& owner, Function function) : Action(owner.Get(), std::move(function)) {}

    /// A callback without an owner, for functions that capture nothing that can die.
    template <class Function>
    static Action Unowned(Function function) {
        Action action;
        action.Store(std::move(function));
        return action;
    }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _function;  // The call may overwrite or destroy this action.
        (*running)(std::forward<Args>(args)...);
    }

    /// True when a call would run something.
    explicit operator bool() const { return _function && !_owner.Ended(); }

    Lifetime GetOwner() const { return _owner; }
    /// Equal when one is a copy of the other, or both name the same method of the same owner.
    bool operator==(const Action& other) const {
        return _function == other._function ||
               (_method != MethodKey() && _method == other._method && _owner == other._owner);
    }

private:
    using Stored = std::function<void(Args...)>;

    template <class Function>
    void Store(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            _function = std::make_shared<Stored>(Stored(std::move(function)));
        } else {
            Store([inner = std::move(function)](Args...) mutable { inner(); });
        }
    }

    std::shared_ptr<Stored> _function;
    Lifetime _owner;
    MethodKey _method;
};

extern template class Action<>;
