#pragma once

#include "analysis/work/ThreadPool.h"
#include "analysis/work/WorkContext.h"

namespace tovrin::test {

// The pool that the core's loops share in a test program, one worker per core as in the program.
inline ThreadPool& TestPool()
{
    static ThreadPool pool;
    return pool;
}

// A job on that pool that nobody stops.
inline WorkContext TestWork()
{
    return WorkContext{TestPool()};
}

}  // namespace tovrin::test
