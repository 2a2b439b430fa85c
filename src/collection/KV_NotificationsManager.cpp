/*
 * Registers the notification channel at most once per object and posts the egg-ready message on
 * it. The first frame and each send go through the same guarded registration, so whichever comes
 * first registers the channel and later calls return at once.
 */
#include "collection/KV_NotificationsManager.h"

#include "platform/services/PlatformServices.h"
#include "platform/time/WallClock.h"

void KV_NotificationsManager::Start() { RegisterChannel(); }

void KV_NotificationsManager::RegisterChannel() {
    if (channelRegistered_) return;
    PlatformServices::Get().notifications().RegisterChannel(
        {kChannelId, kChannelName, kChannelDescription, kChannelImportance});
    channelRegistered_ = true;
}

void KV_NotificationsManager::SendEggNotification(int eggID) {
    RegisterChannel();  // an egg may be ready before the first frame has passed
    LocalNotification n;
    n.title = eggTitle;
    n.text = eggBody;
    n.smallIcon = kSmallIcon;
    n.largeIcon = GetEggLargeIcon(eggID);
    n.fireTime = WallClock::Now();
    n.color = kAccentColor;
    n.channelId = kChannelId;
    PlatformServices::Get().notifications().Send(n);
}

std::string KV_NotificationsManager::GetEggLargeIcon(int eggID) {
    // Ids 2 to 6 give rarity names and 7 to 13 type names, so egg 9 yields "feathered". A new egg
    // kind needs its own case, or its notification shows the common icon.
    switch (eggID) {
        case 2:
            return "uncommon";
        case 3:
            return "rare";
        case 4:
            return "epic";
        case 5:
            return "legendary";
        case 6:
            return "mythic";
        case 7:
            return "western";
        case 8:
            return "leviathan";
        case 9:
            return "feathered";
        case 10:
            return "eastern";
        case 11:
            return "mountain";
        case 12:
            return "fairy";
        case 13:
            return "cosmic";
        default:
            return "common";
    }
}
