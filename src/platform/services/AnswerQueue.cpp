#include "platform/services/AnswerQueue.h"

#include <utility>

void AnswerQueue::Post(int frames, std::function<void()> answer) {
    pending_.push_back({pumps_ + uint64_t(frames < 1 ? 1 : frames), std::move(answer)});
}

void AnswerQueue::Pump() {
    ++pumps_;
    std::vector<Entry> due;
    std::vector<Entry> later;
    for (Entry& e : pending_) (e.due <= pumps_ ? due : later).push_back(std::move(e));
    pending_ = std::move(later);
    for (Entry& e : due) e.answer();
}
