// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fills up at the moment the game waits for it: while a FailingSync lives, every sync fails.
#pragma once

#include "store/files.h"

#include <cerrno>

// While it lives, every wait for the disk fails as a disk that fills up at that moment fails it.
class FailingSync {
public:
    explicit FailingSync(int error_number) : saved_(tessaloop::sync_to_disk)
    {
        reason = error_number;
        calls = 0;
        tessaloop::sync_to_disk = [](int, bool) {
            ++calls;
            errno = reason;
            return false;
        };
    }
    ~FailingSync() { tessaloop::sync_to_disk = saved_; }
    FailingSync(const FailingSync &) = delete;
    FailingSync &operator=(const FailingSync &) = delete;
    static inline int calls = 0;

private:
    static inline int reason = 0;
    tessaloop::SyncCall saved_;
};
