#pragma once
// The user's permission to be tracked across apps, on platforms that ask for it before
// advertising starts.

#include <array>
#include <functional>

#include "platform/core/EnumNames.h"

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

inline constexpr std::array<EnumName<TrackingStatus>, 4> kTrackingStatusNames{{
    {TrackingStatus::NotDetermined, "NotDetermined"},
    {TrackingStatus::Restricted, "Restricted"},
    {TrackingStatus::Denied, "Denied"},
    {TrackingStatus::Authorized, "Authorized"},
}};

class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;
    /// What the user has decided so far.
    virtual TrackingStatus Status() const = 0;
    /// Asks the user; `answer` runs later, on the main thread, with the new status.
    virtual void Request(std::function<void(TrackingStatus)> answer) = 0;
};
