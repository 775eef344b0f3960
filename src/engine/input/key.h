#pragma once

#include "engine/core/enum.h"

/// The keys that the game and its text fields can ask about. `Escape` is also a phone's back button. Shift and Control
/// are told apart by side; `Alt` and `Command` (the system key) stand for either side.
// clang-format off
ENUM(Key,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, Alt, Command,
    Minus, Equals, Comma);
// clang-format on

/// How many keys there are.
inline constexpr int KEY_COUNT = static_cast<int>(Key::Comma) + 1;
