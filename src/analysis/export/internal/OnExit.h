#pragma once

#include <utility>

namespace tovrin {

// Calls a function when the scope it stands in ends, however it ends: for what must happen after a
// failure too (a gate left, a turn passed on). The function must not throw.
template <typename Call>
class OnExit {
public:
    explicit OnExit(Call call) : call_(std::move(call)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { call_(); }

private:
    Call call_;
};

}  // namespace tovrin
