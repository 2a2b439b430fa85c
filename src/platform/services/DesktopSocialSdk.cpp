/*
 * Stands in for the social SDK with log lines. Activation and the tracking choice are logged at
 * once, while Init completes later through the answer queue.
 */
#include "platform/services/DesktopSocialSdk.h"

#include "platform/log/Log.h"

namespace {
const char* kSocialTag = "<b><color=blue>SOCIAL SDK ► </color></b>";
}

DesktopSocialSdk::DesktopSocialSdk(AnswerQueue& answers, int answerFrames)
    : answers_(answers), answerFrames_(answerFrames) {}

DesktopSocialSdk::~DesktopSocialSdk() { *alive_ = false; }

void DesktopSocialSdk::Init(std::function<void()> answer) {
    std::weak_ptr<bool> alive = alive_;
    answers_.Post(answerFrames_, [this, alive, answer = std::move(answer)] {
        // Tested before any member is touched, as the object may be gone by now. `initialized_` is
        // then set ahead of the callback, which therefore already sees IsInitialized() as true.
        if (auto a = alive.lock(); !a || !*a) return;
        initialized_ = true;
        Log(std::string(kSocialTag) + "initialised (desktop: nothing is sent)");
        if (answer) answer();
    });
}

void DesktopSocialSdk::ActivateApp() { Log(std::string(kSocialTag) + "app activation (desktop: nothing is sent)"); }

void DesktopSocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    Log(std::string(kSocialTag) + "advertiser tracking " + (enabled ? "allowed" : "refused") +
        " (desktop: nothing is sent)");
}
