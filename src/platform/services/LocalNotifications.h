#pragma once
// Local notifications posted by the game itself, on channels it registers first.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/time/WallClock.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 1 min .. 3 default .. 4 high .. 5 max
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;  // resource names of the app's icons
    std::string largeIcon;
    WallClock::TimePoint fireTime{};
    Color color{1, 1, 1, 1};  // accent colour
    std::string channelId;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Posts a notification on a registered channel (an unknown channel is refused with a log line).
    virtual void Send(const LocalNotification& notification) = 0;
    /// Everything posted since start, oldest first.
    virtual const std::vector<LocalNotification>& Sent() const = 0;
    virtual const std::vector<NotificationChannel>& Channels() const = 0;
};
