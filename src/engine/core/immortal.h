#pragma once

/// Holds process-wide state that is never destructed, so that the order of static destructors cannot matter.
template <class T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    T value;
};

/// The one process-wide instance of a module's private state.
template <class T>
T& ProcessWide() {
    static Immortal<T> instance;
    return instance.value;
}
