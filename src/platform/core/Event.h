#pragma once
// A multicast event. Handlers are called in subscription order. Handlers may subscribe and
// unsubscribe: one unsubscribed while an Invoke runs is not called by it any more (its owner may be
// going away), one subscribed waits for the next Invoke. Invoking allocates nothing.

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
        // While handlers run, the list they run from must not move: newcomers wait aside.
        (depth_ > 0 ? pending_ : handlers_).push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    void Unsubscribe(Token token) {
        if (token == 0) return;
        if (std::erase_if(pending_, [token](const Entry& e) { return e.token == token; }) > 0) return;
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->token == token) {
                // A running handler may be unsubscribing itself: only mark it until the calls end.
                if (depth_ > 0)
                    it->token = 0;
                else
                    handlers_.erase(it);
                return;
            }
    }
    bool HasSubscribers() const { return SubscriberCount() > 0; }
    size_t SubscriberCount() const {
        size_t n = pending_.size();
        for (const Entry& e : handlers_) n += e.token != 0;
        return n;
    }
    void Clear() {
        pending_.clear();
        if (depth_ == 0) {
            handlers_.clear();
            return;
        }
        for (Entry& e : handlers_) e.token = 0;
    }

    void Invoke(Args... args) const {
        ++depth_;
        const size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i)
            if (handlers_[i].token != 0) handlers_[i].handler(args...);
        if (--depth_ == 0) Settle();
    }

private:
    struct Entry {
        Token token;  ///< 0: unsubscribed while handlers were running
        Handler handler;
    };
    // Invoke is const for its callers; the bookkeeping of changes made during it is not.
    void Settle() const {
        std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; });
        for (Entry& e : pending_) handlers_.push_back(std::move(e));
        pending_.clear();
    }
    mutable std::vector<Entry> handlers_;
    mutable std::vector<Entry> pending_;
    mutable int depth_ = 0;
    Token lastToken_ = 0;
};
