#pragma once
// Answers of the platform services (sign-in, saved games, SDK start-up) arrive on the main thread a
// few frames after the request, the way a real provider's callbacks would. The queue is pumped once
// per frame, at the start of the frame.

#include <cstdint>
#include <functional>
#include <vector>

class AnswerQueue {
public:
    /// Runs `answer` at the pump `frames` pumps from now (at least the next one).
    void Post(int frames, std::function<void()> answer);
    /// Runs `answer` at the first pump once `realSeconds` of real time (Time::unscaledTime) have
    /// passed, and not before the next pump.
    void PostAfterSeconds(double realSeconds, std::function<void()> answer);
    /// One frame: runs every answer that is due, in the order they were posted. Answers posted
    /// while it runs wait for a later pump.
    void Pump();
    size_t Pending() const { return pending_.size(); }
    void Clear() { pending_.clear(); }

    /// Calls `poll` at every pump, after the answers due then: a service that keeps its own
    /// requests answers them from there, without posting (and allocating) one closure each.
    /// Returns the id RemovePoll takes.
    int AddPoll(std::function<void()> poll);
    void RemovePoll(int id);
    /// Pumps so far: the frame count the polled services measure their answers' delays in.
    uint64_t pumps() const { return pumps_; }

private:
    struct Entry {
        uint64_t due;
        double dueTime;  // real time; 0 for frame-counted answers
        std::function<void()> answer;
    };
    std::vector<Entry> pending_;
    uint64_t pumps_ = 0;
    std::vector<std::pair<int, std::function<void()>>> polls_;
    int lastPoll_ = 0;
};
