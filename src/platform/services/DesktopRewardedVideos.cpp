/*
 * Simulates rewarded videos as a cycle: Initialize starts a load, a finished load sets the ready
 * flag, Show uses it up, and the card's end or a failure starts the next load. Events reach
 * listeners through the answer queue, except `ready`, which fires straight from the load's own
 * timer. Callbacks may still be waiting when this object is destroyed, so they check the shared
 * alive flag before using it.
 */
#include "platform/services/DesktopRewardedVideos.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/VideoCard.h"

DesktopRewardedVideos::DesktopRewardedVideos(AnswerQueue& answers, int answerFrames, DesktopVideoMode mode)
    : answers_(answers), answerFrames_(answerFrames), mode_(mode) {}

DesktopRewardedVideos::~DesktopRewardedVideos() {
    *alive_ = false;
    // The alive flag is already false here, so a result the card reports from now on is ignored.
    // The card is touched only while the Runtime still exists.
    if (VideoCard* c = card_.Get(); c && Runtime::Exists()) {
        c->gameObject().SetActive(false);
        Object::Destroy(&c->gameObject());
    }
}

void DesktopRewardedVideos::Later(std::function<void()> answer) {
    // A weak pointer lets the queued answer notice that the owner is gone without keeping the flag
    // alive itself.
    std::weak_ptr<bool> alive = alive_;
    answers_.Post(answerFrames_, [alive, answer = std::move(answer)] {
        if (auto a = alive.lock(); a && *a) answer();
    });
}

void DesktopRewardedVideos::Initialize(const std::string& gameId, bool testMode) {
    // Calls made while the first is pending or after it has completed are ignored, so the first
    // gameId and testMode stay.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    Later([this] {
        initializing_ = false;
        initialized_ = true;
        LoadVideo(kFirstReadySeconds);
    });
}

void DesktopRewardedVideos::LoadVideo(double seconds) {
    // Each load takes a new number and counts only while it is the newest. If load 1 is pending,
    // switching to NeverReady raises the counter to 2 and switching back starts load 3; when load
    // 1 arrives, 1 differs from 3 and it does nothing.
    const int load = ++load_;
    std::weak_ptr<bool> alive = alive_;
    answers_.PostAfterSeconds(seconds, [this, alive, load] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (load != load_ || mode_ == DesktopVideoMode::NeverReady || ready_ || IsShowing()) return;
        ready_ = true;
        ready.Invoke();
    });
}

bool DesktopRewardedVideos::IsReady(const std::string& placement) const {
    return initialized_ && ready_ && !placement.empty();
}

// Leaving NeverReady starts no load while a card is showing, because CardEnded will, nor before
// initialisation, whose answer does.
void DesktopRewardedVideos::SetMode(DesktopVideoMode mode) {
    const DesktopVideoMode before = mode_;
    mode_ = mode;
    if (mode == DesktopVideoMode::NeverReady) {
        ready_ = false;
        ++load_;  // a load under way is dropped
    } else if (before == DesktopVideoMode::NeverReady && initialized_ && !IsShowing()) {
        LoadVideo(kNextReadySeconds);
    }
}

void DesktopRewardedVideos::Show(const std::string& placement) {
    // This refusal raises only an error, with no `finished`; the refusal for a placement that is
    // not ready raises both, error first.
    if (IsShowing()) {
        Later([this] { error.Invoke("A video is already showing"); });
        return;
    }
    if (!IsReady(placement)) {
        Later([this, placement] {
            error.Invoke("Placement '" + placement + "' is not ready");
            finished.Invoke(placement, VideoResult::Failed);
        });
        return;
    }
    ready_ = false;
    VideoResult outcome = mode_ == DesktopVideoMode::Fail   ? VideoResult::Failed
                          : mode_ == DesktopVideoMode::Skip ? VideoResult::Skipped
                                                            : VideoResult::Finished;
    // The one-time outcome beats the mode and is then cleared. A Show refused above returns
    // earlier and leaves it in place for the next video.
    if (next_) outcome = *next_;
    next_.reset();

    if (outcome == VideoResult::Failed) {
        Later([this, placement] {
            error.Invoke("The video of placement '" + placement + "' could not be played");
            finished.Invoke(placement, VideoResult::Failed);
        });
        LoadVideo(kNextReadySeconds);
        return;
    }
    // A skipped video closes at 2 of its 5 seconds, any other at the full 5.
    const float closesAt = outcome == VideoResult::Skipped ? kSkipAfterSeconds : kVideoSeconds;
    std::weak_ptr<bool> alive = alive_;
    card_ = &VideoCard::Open(kVideoSeconds, closesAt, [this, alive, placement](VideoResult result) {
        if (auto a = alive.lock(); a && *a) CardEnded(placement, result);
    });
    Later([this, placement] { started.Invoke(placement); });
}

void DesktopRewardedVideos::CardEnded(const std::string& placement, VideoResult result) {
    // Dropped before the new load is started, since a load that arrives while IsShowing() is true
    // is discarded.
    card_.Reset();
    Later([this, placement, result] { finished.Invoke(placement, result); });
    LoadVideo(kNextReadySeconds);
}

VideoCard* DesktopRewardedVideos::card() const { return card_.Get(); }

bool DesktopRewardedVideos::CloseVideo() {
    VideoCard* c = card_.Get();
    if (!c) return false;
    c->Close();
    return true;
}

void DesktopRewardedVideos::SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
    metaData_[category + "." + key] = value;
}
