#pragma once

#include <utility>
#include <variant>

#include "analysis/work/Failure.h"

namespace tovrin {

// The value of a job that is done.
struct Done {
    bool operator==(const Done&) const = default;
};

// What every entry point of the core that can fail as a whole gives back: its value, or the
// Failure that ended it. Failures of a single log never get here: they leave that log out.
template <typename T>
class Result {
public:
    Result(T value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    bool Ok() const { return std::holds_alternative<T>(outcome_); }
    bool WasStopped() const { return !Ok() && Error().WasStopped(); }

    T& Value() { return std::get<T>(outcome_); }
    const T& Value() const { return std::get<T>(outcome_); }
    const Failure& Error() const { return std::get<Failure>(outcome_); }

private:
    std::variant<T, Failure> outcome_;
};

}  // namespace tovrin
