#pragma once

/// The keys that the game and its text fields can ask about. `Escape` is also a phone's back button.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    Space, Return, Escape, Tab, Backspace, Delete, Shift, Control,
};
// clang-format on
