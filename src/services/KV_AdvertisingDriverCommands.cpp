/*
 * Lets the driver steer rewarded videos and read back their state, and read the last link opened.
 * Ads first applies the fields present in the command, then builds its reply from the manager and
 * the platform's video service, so the reply shows the state after the changes. Requests for a
 * video go through the manager, while outcomes, modes and closing act on the desktop service
 * directly.
 */
#include "services/KV_AdvertisingDriverCommands.h"

#include "platform/driver/Driver.h"
#include "platform/services/DesktopRewardedVideos.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/VideoCard.h"
#include "services/KV_AdvertisingManager.h"

using Json = nlohmann::json;

namespace {

// Null when the platform's video service is another implementation; a plain state query still
// works then.
DesktopRewardedVideos* Desktop() {
    return dynamic_cast<DesktopRewardedVideos*>(&PlatformServices::Get().rewardedVideos());
}

DesktopRewardedVideos& DesktopOrThrow() {
    if (DesktopRewardedVideos* d = Desktop()) return *d;
    throw DriverError("the rewarded videos are not the desktop's");
}

// Never returns empty: an unknown name throws. The optional only matches what the service keeps,
// where empty means no outcome is set.
std::optional<VideoResult> Outcome(const std::string& name) {
    if (name == "finish") return VideoResult::Finished;
    if (name == "skip") return VideoResult::Skipped;
    if (name == "fail") return VideoResult::Failed;
    throw DriverError("\"next\" is finish, skip or fail");
}

std::string OutcomeName(VideoResult r) {
    return r == VideoResult::Finished ? "finish" : r == VideoResult::Skipped ? "skip" : "fail";
}

// The fields are applied in a fixed order, whatever their order in the command: next, mode, show,
// close. One command can thus set an outcome and then ask for the video it applies to. An error
// does not undo earlier fields: a valid "next" with a bad "mode" throws with the outcome already
// set.
Json Ads(const Json& c) {
    if (c.contains("next")) {
        if (!c["next"].is_string()) throw DriverError("\"next\" is finish, skip or fail");
        DesktopOrThrow().SetNextOutcome(Outcome(c["next"].get<std::string>()));
    }
    if (c.contains("mode")) {
        // A value that is not a string becomes empty here, so it gets the same error as an unknown
        // name.
        auto mode =
            c["mode"].is_string() ? EnumFromString(c["mode"].get<std::string>(), kDesktopVideoModeNames) : std::nullopt;
        if (!mode) throw DriverError("\"mode\" is ready, never-ready, fail or skip");
        DesktopOrThrow().SetMode(*mode);
    }
    if (c.contains("show")) {
        auto type =
            c["show"].is_string() ? EnumFromString(c["show"].get<std::string>(), kAdRewardTypeNames) : std::nullopt;
        if (!type) throw DriverError("\"show\" is Revive, DuplicateCrowns, StoreCounter, AccelerateEgg or FreeEgg");
        if (!KV_AdvertisingManager::instance) throw DriverError("the advertising manager is not running");
        KV_AdvertisingManager::instance->ShowRewardedVideo(*type);
    }
    if (c.contains("close")) {
        if (!c["close"].is_boolean()) throw DriverError("\"close\" is true or false");
        // With false nothing is closed and the desktop service is not needed.
        if (c["close"].get<bool>() && !DesktopOrThrow().CloseVideo()) throw DriverError("no video is showing");
    }

    // The manager may be missing; its fields then read false, an empty string or null.
    const KV_AdvertisingManager* manager = KV_AdvertisingManager::instance;
    RewardedVideos& service = PlatformServices::Get().rewardedVideos();
    Json out{{"initialized", service.IsInitialized()},
             {"ready", manager ? manager->IsRewardedVideoReady() : false},
             {"placement", manager ? manager->rewardedVideo : std::string()},
             {"currentAdType",
              manager ? Json(std::string(EnumToString(manager->currentAdType, kAdRewardTypeNames))) : Json()},
             {"lastRequested", Json()}};
    // Stays null until a reward has been requested.
    if (manager && manager->lastRequestedType())
        out["lastRequested"] = std::string(EnumToString(*manager->lastRequestedType(), kAdRewardTypeNames));
    if (const DesktopRewardedVideos* d = Desktop()) {
        out["mode"] = std::string(EnumToString(d->mode(), kDesktopVideoModeNames));
        out["next"] = d->nextOutcome() ? Json(OutcomeName(*d->nextOutcome())) : Json();
        out["showing"] = d->IsShowing();
        // Present only while there is a card to count down.
        if (const VideoCard* card = d->card()) out["secondsLeft"] = card->SecondsLeft();
    } else {
        // Without the desktop service "showing" is still given, but "mode", "next" and
        // "secondsLeft" are left out.
        out["showing"] = false;
    }
    return out;
}

}  // namespace

void RegisterAdvertisingDriverCommands(Driver& driver) {
    driver.Register("ads", Ads,
                    "rewarded videos: state; \"next\":finish|skip|fail for the next video, \"mode\", \"show\":REWARD "
                    "(asks as a screen would), \"close\":true");
    driver.Register(
        "link",
        [](const Json&) {
            return Json{{"last", PlatformServices::Get().links().LastLink()}};
        },
        "the last web or mail link the game asked the desktop to open");
}
