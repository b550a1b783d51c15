#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace tovrin {

// A change notification: listeners receive the sender and the name of the property that was set.
// Subscribing and unsubscribing are safe from any thread, each one atomic replacement of the
// listener list; a notification runs on the setter's thread and sees the list of that moment.
template <typename Sender>
class PropertyChangedEvent {
public:
    using Listener = std::function<void(Sender&, std::string_view propertyName)>;
    using Token = std::uint64_t;

    PropertyChangedEvent() = default;
    PropertyChangedEvent(const PropertyChangedEvent&) = delete;
    PropertyChangedEvent& operator=(const PropertyChangedEvent&) = delete;

    Token Subscribe(Listener listener)
    {
        const Token token = nextToken_.fetch_add(1, std::memory_order_relaxed);
        // Copied, not moved: a lost race runs the change again.
        Replace([&](Entries& entries) { entries.emplace_back(token, listener); });
        return token;
    }

    void Unsubscribe(Token token)
    {
        Replace([&](Entries& entries) { std::erase_if(entries, [&](const auto& e) { return e.first == token; }); });
    }

    void Raise(Sender& sender, std::string_view propertyName) const
    {
        const std::shared_ptr<const Entries> entries = entries_.load();
        if (!entries)
            return;
        for (const auto& entry : *entries)
            entry.second(sender, propertyName);
    }

private:
    using Entries = std::vector<std::pair<Token, Listener>>;

    template <typename Change>
    void Replace(Change&& change)
    {
        std::shared_ptr<const Entries> current = entries_.load();
        for (;;) {
            auto next = current ? std::make_shared<Entries>(*current) : std::make_shared<Entries>();
            change(*next);
            std::shared_ptr<const Entries> replacement = next->empty() ? nullptr : std::move(next);
            if (entries_.compare_exchange_weak(current, replacement))
                return;
        }
    }

    std::atomic<std::shared_ptr<const Entries>> entries_;
    std::atomic<Token> nextToken_{1};
};

}  // namespace tovrin
