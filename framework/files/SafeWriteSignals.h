// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>

// What a safe write running on another thread shows of itself to the thread that waits
// for it, and how that thread stops it.
struct CSafeWriteSignals {
    // Another save holds the file's lock: the write waits for it.
    std::atomic<bool> waitingForLock{false};
    // Set by the waiting thread: a write still waiting for the lock gives up and writes
    // nothing.
    std::atomic<bool> cancel{false};
};
