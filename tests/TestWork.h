#pragma once

#include <unistd.h>

#include "analysis/work/ThreadPool.h"
#include "analysis/work/WorkContext.h"

namespace tovrin::test {

// The pool that the core's loops share in a test program, one worker per core as in the program.
// A child process forked by a test (to give up root) has none of the parent's workers, and the
// parent's pool is left as the fork found it: the child makes a pool of its own.
inline ThreadPool& TestPool()
{
    static pid_t owner = ::getpid();
    static ThreadPool* pool = new ThreadPool();
    if (::getpid() != owner) {
        owner = ::getpid();
        pool = new ThreadPool();
    }
    return *pool;
}

// A job on that pool that nobody stops.
inline WorkContext TestWork()
{
    return WorkContext{TestPool()};
}

}  // namespace tovrin::test
