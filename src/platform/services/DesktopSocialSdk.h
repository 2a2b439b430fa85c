#pragma once
// The social SDK on a desktop: there is no network to tell, so it only logs what a phone would send.

#include <memory>

#include "platform/services/AnswerQueue.h"
#include "platform/services/SocialSdk.h"

class DesktopSocialSdk : public SocialSdk {
public:
    DesktopSocialSdk(AnswerQueue& answers, int answerFrames);
    ~DesktopSocialSdk() override;

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> answer) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

private:
    AnswerQueue& answers_;
    int answerFrames_;
    bool initialized_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
