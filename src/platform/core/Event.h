#pragma once
// A multicast event. Handlers are called in subscription order; subscribing or unsubscribing from
// inside a handler is safe (the change applies from the next Invoke).

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Subscribe(Handler handler) {
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    void Unsubscribe(Token token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->token == token) {
                handlers_.erase(it);
                return;
            }
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    size_t SubscriberCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};
