/*
 * Holds callbacks until a later Pump, judging each by both a pump count and a real time.
 */
#include "platform/services/AnswerQueue.h"

#include <utility>
#include <vector>

#include "platform/time/Time.h"

void AnswerQueue::Post(int frames, std::function<void()> answer) {
    // After pump 10, a request for 3 frames is due at pump 13; zero or negative counts as 1.
    pending_.push_back({pumps_ + uint64_t(frames < 1 ? 1 : frames), 0.0, std::move(answer)});
}

void AnswerQueue::PostAfterSeconds(double realSeconds, std::function<void()> answer) {
    pending_.push_back({pumps_ + 1, Time::unscaledTime() + realSeconds, std::move(answer)});
}

void AnswerQueue::Pump() {
    ++pumps_;
    std::vector<Entry> due;
    std::vector<Entry> later;
    const double now = Time::unscaledTime();
    for (Entry& e : pending_) (e.due <= pumps_ && e.dueTime <= now + 1e-9 ? due : later).push_back(std::move(e));
    // Swapped in before any answer runs, so answers posted meanwhile join the new list.
    pending_ = std::move(later);
    for (Entry& e : due) e.answer();
    // By index: a poll may add or remove polls.
    for (size_t i = 0; i < polls_.size(); ++i) polls_[i].second();
}

int AnswerQueue::AddPoll(std::function<void()> poll) {
    // Ids start at 1 and are not handed out again after removal.
    polls_.emplace_back(++lastPoll_, std::move(poll));
    return lastPoll_;
}

void AnswerQueue::RemovePoll(int id) {
    std::erase_if(polls_, [id](const auto& p) { return p.first == id; });
}
