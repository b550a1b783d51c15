#pragma once

#include <string>

namespace tovrin {

// Why a job of the core gave no value: it failed, with a message for the user, or it was stopped
// because nobody will use its result.
struct Failure {
    enum class Kind { Error, Stopped };

    Kind Reason = Kind::Error;
    std::string Message;

    static Failure Error(std::string message) { return {Kind::Error, std::move(message)}; }
    static Failure Stopped() { return {Kind::Stopped, {}}; }
    // The exception being handled, in words for the user ("there is not enough memory").
    static Failure FromCurrentException();

    bool WasStopped() const { return Reason == Kind::Stopped; }

    bool operator==(const Failure&) const = default;
};

}  // namespace tovrin
