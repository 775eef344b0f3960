#pragma once

/// Starts this program again, in the same process, with the C library's allocator asked to back its heap with huge
/// pages, unless it already is: the game's objects are small and scattered over a heap of a hundred megabytes or more,
/// and each frame visits them all, so that with four-kilobyte pages most of a frame's misses are misses of the address
/// translation. Call it first thing in `main`, before any thread starts. Where the program cannot start again it goes
/// on as it is; an allocator that knows no such setting ignores it.
void RestartWithHugePageHeap(char** arguments);
