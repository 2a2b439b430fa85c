#pragma once
// Tells the player when an egg in a nest has finished incubating, through a local notification on
// the game's own channel. Nothing is scheduled ahead: the persistence manager's one-second egg
// tick asks for each notification at the moment it finds an egg ready.

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Singleton.h"

class KV_NotificationsManager : public Singleton<KV_NotificationsManager> {
public:
    static constexpr const char* kChannelId = "Korvalen";
    static constexpr const char* kChannelName = "Korvalen Channel";
    static constexpr const char* kChannelDescription = "Korvalen Notifications";
    static constexpr int kChannelImportance = 3;  // Default
    static constexpr const char* kSmallIcon = "egg_small";
    static constexpr Color kAccentColor{0.2f, 0.7f, 0.7f, 1.0f};

    std::string eggTitle = "Your egg is ready!";
    std::string eggBody = "An egg in your nests has finished incubating. Come and see who hatches!";

    void Awake() override { RegisterSingleton(); }
    /// First frame: registers the notification channel.
    void Start() override;

    /// Posts the egg-ready notification for an egg of that kind.
    void SendEggNotification(int eggID);
    /// The large icon of an egg kind ("common" for 1 and for any id outside 2..13).
    static std::string GetEggLargeIcon(int eggID);

private:
    void RegisterChannel();
    bool channelRegistered_ = false;
};
