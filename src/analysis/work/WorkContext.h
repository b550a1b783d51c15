#pragma once

#include <functional>
#include <stop_token>
#include <string_view>

#include "analysis/work/Executor.h"

namespace tovrin {

// What one job (a scan, a refresh, an export) hands to the core: the pool that all its parallel
// loops share, and the token that stops it. The core checks the token between files and between
// folders; a stopped job's result is never used, so it may end with whatever it has.
struct WorkContext {
    Executor& executor;
    std::stop_token stop = {};
    // Called before each folder is listed and each log file is read, on the thread that does it.
    // Empty in the program; tests hold the work here (a gate), count it, or change the folder.
    std::function<void(std::string_view path)> beforeEach = {};

    bool StopRequested() const { return stop.stop_requested(); }
    void Starting(std::string_view path) const
    {
        if (beforeEach)
            beforeEach(path);
    }
};

}  // namespace tovrin
