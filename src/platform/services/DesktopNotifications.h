#pragma once
// Local notifications on a desktop: shown through libnotify when a session bus exists
// (DBUS_SESSION_BUS_ADDRESS is set and notify_init works), otherwise written as a log line. Either
// way every notification is kept in Sent(), so tests and the driver can see what was posted.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/LocalNotifications.h"

class DesktopNotifications : public LocalNotifications {
public:
    /// `useDesktop` false: never touch the session bus (tests, headless runs). Icons are looked up
    /// as "<iconFolder>/<name>.png" or ".svg"; a name with no file is passed on as an icon name.
    DesktopNotifications(bool useDesktop, std::filesystem::path iconFolder);
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const LocalNotification& notification) override;
    const std::vector<LocalNotification>& Sent() const override { return sent_; }
    const std::vector<NotificationChannel>& Channels() const override { return channels_; }

    /// True once libnotify has been started successfully.
    bool onDesktop() const { return backend_ == Backend::Desktop; }

private:
    enum class Backend { Unknown, Desktop, Log };
    void ChooseBackend();
    std::string IconFor(const std::string& name) const;
    bool ShowOnDesktop(const LocalNotification& n, const NotificationChannel& channel);

    bool useDesktop_;
    std::filesystem::path iconFolder_;
    Backend backend_ = Backend::Unknown;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> sent_;
};
