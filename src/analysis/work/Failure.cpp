/*
 * Converts the exception being handled into an error Failure.
 */
#include "analysis/work/Failure.h"

#include <exception>
#include <new>

namespace tovrin {

Failure Failure::FromCurrentException()
{
    try {
        // Rethrows the active exception to match its type; callable only while one is being
        // handled.
        throw;
    } catch (const std::bad_alloc&) {
        return Error("there is not enough memory");
    } catch (const std::exception& e) {
        return Error(e.what());
    } catch (...) {
        return Error("an unexpected error occurred");
    }
}

}  // namespace tovrin
