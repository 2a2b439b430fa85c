#pragma once
// A desktop has no tracking prompt and nothing here follows the player across apps: the status
// starts undecided and a request answers a few frames later with `answer` (Denied unless a test
// sets another), which becomes the status.

#include <memory>

#include "platform/services/AnswerQueue.h"
#include "platform/services/TrackingPermission.h"

class DesktopTrackingPermission : public TrackingPermission {
public:
    DesktopTrackingPermission(AnswerQueue& answers, int answerFrames);
    ~DesktopTrackingPermission() override;

    TrackingStatus status = TrackingStatus::NotDetermined;
    TrackingStatus answer = TrackingStatus::Denied;

    TrackingStatus Status() const override { return status; }
    void Request(std::function<void(TrackingStatus)> done) override;

private:
    AnswerQueue& answers_;
    int answerFrames_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
