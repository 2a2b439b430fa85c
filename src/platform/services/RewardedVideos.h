#pragma once
// The platform's rewarded-video advertising service: initialise it once with the game's id at the
// service, then show a video of a placement when one is ready. Everything it has to say (ready,
// errors, a video starting and ending) arrives later through the events, on the main thread, in
// the order the service sends it.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"

/// How a shown video ended.
enum class VideoResult { Finished, Skipped, Failed };

inline constexpr std::array<EnumName<VideoResult>, 3> kVideoResultNames{{
    {VideoResult::Finished, "Finished"},
    {VideoResult::Skipped, "Skipped"},
    {VideoResult::Failed, "Failed"},
}};

class RewardedVideos {
public:
    virtual ~RewardedVideos() = default;

    /// Starts the service for `gameId` (test mode shows test videos only). Videos become ready
    /// some time after; a second call while started or starting does nothing.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    /// Whether a video of `placement` can be shown now. A shown video uses the placement up until
    /// the service has another one ready.
    virtual bool IsReady(const std::string& placement) const = 0;
    /// Shows a video of `placement`: started, then finished with its result. A placement that is
    /// not ready answers with an error and a Failed finish.
    virtual void Show(const std::string& placement) = 0;
    /// Consent and similar settings the service reads ("gdpr", "consent", "false").
    virtual void SetMetaData(const std::string& category, const std::string& key, const std::string& value) = 0;

    /// Videos became ready to show (raised each time the service has one again).
    Event<> ready;
    /// The service's error message.
    Event<const std::string&> error;
    /// A video of the placement began playing.
    Event<const std::string&> started;
    /// A video of the placement ended.
    Event<const std::string&, VideoResult> finished;
};
