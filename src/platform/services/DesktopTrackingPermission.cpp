/*
 * Answers tracking requests through the queue, dropping those whose owner has been destroyed.
 */
#include "platform/services/DesktopTrackingPermission.h"

DesktopTrackingPermission::DesktopTrackingPermission(AnswerQueue& answers, int answerFrames)
    : answers_(answers), answerFrames_(answerFrames) {}

DesktopTrackingPermission::~DesktopTrackingPermission() { *alive_ = false; }

void DesktopTrackingPermission::Request(std::function<void(TrackingStatus)> done) {
    std::weak_ptr<bool> alive = alive_;
    answers_.Post(answerFrames_, [this, alive, done = std::move(done)] {
        if (auto a = alive.lock(); !a || !*a) return;
        // `answer` is read when the queued call runs, so a change made after Request still counts.
        status = answer;
        if (done) done(status);
    });
}
