/*
 * Delivers notifications to registered channels, through libnotify or as log lines. The first
 * RegisterChannel or Send settles the backend for the object's whole life, and the destructor
 * shuts libnotify down only if it was started here. A channel has to be registered before a Send
 * that names it, or the notification is dropped.
 */
#include "platform/services/DesktopNotifications.h"

#include <cstdlib>

#include <libnotify/notify.h>

#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {
const char* kNotificationTag = "<b><color=cyan>NOTIFICATION ► </color></b>";
}

DesktopNotifications::DesktopNotifications(bool useDesktop, fs::path iconFolder)
    : useDesktop_(useDesktop), iconFolder_(std::move(iconFolder)) {}

DesktopNotifications::~DesktopNotifications() {
    if (backend_ == Backend::Desktop) notify_uninit();
}

void DesktopNotifications::ChooseBackend() {
    if (backend_ != Backend::Unknown) return;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The order of the tests matters: notify_init runs only when the desktop is wanted and a bus
    // address is set. If it fails, the choice of Log is final and is not retried.
    backend_ = useDesktop_ && bus && *bus && notify_init("Korvalen") ? Backend::Desktop : Backend::Log;
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    ChooseBackend();
    // A known id is overwritten in place, which keeps ids unique and the channels in the order
    // they were first registered.
    for (auto& c : channels_)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels_.push_back(channel);
}

std::string DesktopNotifications::IconFor(const std::string& name) const {
    std::error_code ec;
    for (const char* ext : {".png", ".svg"}) {
        fs::path p = iconFolder_ / (name + ext);
        // The path is made absolute because the process that draws the notification need not share
        // this one's working folder.
        if (!iconFolder_.empty() && fs::exists(p, ec)) return fs::absolute(p, ec).string();
    }
    return name;
}

bool DesktopNotifications::ShowOnDesktop(const LocalNotification& n, const NotificationChannel& channel) {
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), IconFor(n.largeIcon).c_str());
    if (!shown) return false;
    // Importance 5 and above is critical, 3 and 4 are normal, and 2 or less is low.
    NotifyUrgency urgency = channel.importance >= 5   ? NOTIFY_URGENCY_CRITICAL
                            : channel.importance >= 3 ? NOTIFY_URGENCY_NORMAL
                                                      : NOTIFY_URGENCY_LOW;
    notify_notification_set_urgency(shown, urgency);
    notify_notification_set_category(shown, channel.id.c_str());
    GError* error = nullptr;
    bool ok = notify_notification_show(shown, &error);
    if (error) {
        Log(std::string(kNotificationTag) + "the desktop refused the notification: " + error->message,
            LogLevel::Warning);
        g_error_free(error);
        ok = false;
    }
    // This reference is ours to release whether or not showing worked; the error, when set, is
    // freed separately above.
    g_object_unref(G_OBJECT(shown));
    return ok;
}

void DesktopNotifications::Send(const LocalNotification& n) {
    ChooseBackend();
    const NotificationChannel* channel = nullptr;
    for (auto& c : channels_)
        if (c.id == n.channelId) channel = &c;
    if (!channel) {
        Log(std::string(kNotificationTag) + "no channel \"" + n.channelId + "\" is registered; \"" + n.title +
                "\" is dropped",
            LogLevel::Warning);
        return;
    }
    // Recorded before delivery, so a notification the desktop refuses is still in Sent(), while
    // one without a channel is not.
    sent_.push_back(n);
    if (backend_ == Backend::Desktop && ShowOnDesktop(n, *channel)) return;
    Log(std::string(kNotificationTag) + "[" + channel->name + "] " + n.title + " — " + n.text + " (icon " +
        n.largeIcon + ")");
}
