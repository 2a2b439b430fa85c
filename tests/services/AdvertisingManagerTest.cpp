/*
 * Tests how the advertising manager turns video results into rewards, log lines and saves, using
 * fakes that record calls and answer only when told to. The fixture installs the fakes, creates
 * the manager, registers one owner for each of five reward types and then initializes it. A test
 * usually requests a video, ends it with a chosen result and looks at the owners' counters and the
 * log. The log is emptied by each TakeLog call, so every check sees only the lines since the
 * previous one.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "persistence/PersistenceWorld.h"
#include "platform/services/DesktopTrackingPermission.h"
#include "services/KV_AdvertisingManager.h"

namespace {

// The tag ends in a space and the messages begin with one, so the expected lines have two spaces
// between them.
const std::string kTag = "ADVERTISING ► ";

// A service the test drives by hand: it answers nothing by itself.
class FakeVideos : public RewardedVideos {
public:
    void Initialize(const std::string& gameId, bool test) override {
        gameIds.push_back(gameId);
        testMode = test;
    }
    bool IsInitialized() const override { return initialized; }
    // An empty placement is never ready, so a manager that forgot to set its placement would be
    // refused.
    bool IsReady(const std::string& placement) const override { return initialized && isReady && !placement.empty(); }
    void Show(const std::string& placement) override { shown.push_back(placement); }
    void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override {
        metaData.push_back(category + "." + key + "=" + value);
    }
    // Reports the result for the most recently shown placement, or for an empty name if nothing
    // was shown. The manager hears it through the finished signal, just as it would from a real
    // service.
    void End(VideoResult result) { finished.Invoke(shown.empty() ? "" : shown.back(), result); }

    bool initialized = true;
    bool isReady = true;
    bool testMode = false;
    std::vector<std::string> gameIds, shown, metaData;
};

class RecordingSocial : public SocialSdk {
public:
    bool IsInitialized() const override { return true; }
    // Answers within the call, so no frames have to pass before the SDK counts as started.
    void Init(std::function<void()> answer) override { answer(); }
    void ActivateApp() override {}
    void SetAdvertiserTrackingEnabled(bool enabled) override { tracking.push_back(enabled); }
    std::vector<bool> tracking;
};

// A screen standing in for the revive, post-game, store and nest screens.
struct FakeOwner {
    Component* component = nullptr;
    int watched = 0, skipped = 0;
    KV_AdvertisingManager::RewardOwner Handlers() {
        // The handlers capture this owner's address, so it must stay where it is for as long as
        // they are registered. The fixture's array and the test's local variable both do.
        return {component, [this] { ++watched; }, [this] { ++skipped; }};
    }
};

class AdvertisingManagerTest : public ::testing::Test {
protected:
    // The order matters: the fakes go in before the manager is created and initialized, so it
    // talks to them from the start. The owners are registered before Initialize, and the log is
    // emptied last so that start-up lines don't reach the tests.
    AdvertisingManagerTest() {
        auto v = std::make_unique<FakeVideos>();
        // The raw pointer is taken before the move, because PlatformServices owns the fake from
        // then on.
        videos = v.get();
        PlatformServices::Get().Use(std::unique_ptr<RewardedVideos>(std::move(v)));
        auto s = std::make_unique<RecordingSocial>();
        social = s.get();
        PlatformServices::Get().Use(std::unique_ptr<SocialSdk>(std::move(s)));
        ads = &GameObject::Create("Advertising").AddComponent<KV_AdvertisingManager>();
        world.StartUp(false);
        // The index doubles as the reward type: owner 0 is the revive screen and owner 4 the free
        // egg screen.
        for (size_t i = 0; i < owners.size(); ++i) {
            owners[i].component = &GameObject::Create("Screen " + std::to_string(i)).AddComponent<Component>();
            ads->SetRewardOwner(AdRewardType(i), owners[i].Handlers());
        }
        ads->Initialize();
        TakeLog();
    }

    // Declared first, so the persistence world is already built when the constructor body replaces
    // services and creates objects.
    PersistenceWorld world;
    FakeVideos* videos = nullptr;
    RecordingSocial* social = nullptr;
    KV_AdvertisingManager* ads = nullptr;
    std::array<FakeOwner, 5> owners;
};

TEST_F(AdvertisingManagerTest, StartsWithTheAndroidIdsAndLogsWhatTheServiceSays) {
    // Exactly one id also shows that the fixture's start-up initialized the service once.
    EXPECT_EQ(videos->gameIds, std::vector<std::string>{"korvalen-desktop"});
    EXPECT_TRUE(videos->testMode);
    EXPECT_EQ(ads->rewardedVideo, "Rewarded_Android");
    videos->ready.Invoke();
    videos->error.Invoke("no network");
    videos->started.Invoke("Rewarded_Android");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{kTag + " Advertisement is ready to play!",
                                                   kTag + " Advertisement Error: no network",
                                                   kTag + " Advertisement started playing!"}));
    // A second Initialize must not subscribe again, or the single ready signal below would be
    // logged twice.
    ads->Initialize();
    videos->ready.Invoke();
    EXPECT_EQ(TakeLog().size(), 1u) << "listening once, however often it starts";
}

TEST_F(AdvertisingManagerTest, ARefusedRequestIsLoggedAndChangesNothing) {
    struct Case {
        bool initialized, ready;
        const char* line;
    };
    // In the first case the fake's IsReady is false as well, since it depends on initialization.
    // The expected line therefore shows that initialization is checked before readiness.
    for (const Case c : {Case{false, true, " Advertisement is not initialized yet!"},
                         Case{true, false, " Advertisement not ready yet! Try again later..."}}) {
        videos->initialized = c.initialized;
        videos->isReady = c.ready;
        // Set to a type other than the requested one, so that a refused request overwriting it
        // would be noticed.
        ads->currentAdType = AdRewardType::StoreCounter;
        ads->ShowRewardedVideo(AdRewardType::Revive);
        EXPECT_EQ(TakeLog(), std::vector<std::string>{kTag + c.line});
        EXPECT_TRUE(videos->shown.empty());
        EXPECT_EQ(ads->currentAdType, AdRewardType::StoreCounter);
        // The last requested type does change on a refusal; only the current type is kept.
        EXPECT_EQ(ads->lastRequestedType(), AdRewardType::Revive);
    }
    for (const FakeOwner& o : owners) EXPECT_EQ(o.watched + o.skipped, 0);
}

TEST_F(AdvertisingManagerTest, AFinishedVideoPaysItsOwnerAndSaves) {
    const char* lines[] = {" Advertisement watched! - REVIVE PLAYER", " Advertisement watched! - DUPLICATE CROWNS",
                           " Advertisement watched! - STORE COUNTER", " Advertisement watched! - ACCELERATE EGG",
                           " Advertisement watched! - FREE EGG"};
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        ads->ShowRewardedVideo(AdRewardType(type));
        ASSERT_EQ(videos->shown.back(), "Rewarded_Android");
        videos->End(VideoResult::Finished);
        auto log = TakeLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), kTag + lines[type]);
        EXPECT_TRUE(Contains(log, "Save LOCAL data"));
        // The counters build up over the loop: after type 2, owners 0 to 2 have one reward each
        // and owners 3 and 4 still have none. A reward paid to the wrong owner or paid twice
        // breaks the pattern.
        for (int o = 0; o < 5; ++o) EXPECT_EQ(owners[size_t(o)].watched, o <= type ? 1 : 0);
    }
    for (const FakeOwner& o : owners) EXPECT_EQ(o.skipped, 0);

    // With no owner (the screen has gone) the video still counts and saves.
    ads->ClearRewardOwner(AdRewardType::FreeEgg, *owners[4].component);
    ads->ShowRewardedVideo(AdRewardType::FreeEgg);
    videos->End(VideoResult::Finished);
    EXPECT_TRUE(Contains(TakeLog(), "Save LOCAL data"));
    // Still 1 from the loop above, so the cleared owner was not called again.
    EXPECT_EQ(owners[4].watched, 1);
}

TEST_F(AdvertisingManagerTest, ASkippedOrFailedVideoGivesNothingButEndsARevive) {
    for (VideoResult result : {VideoResult::Skipped, VideoResult::Failed}) {
        for (int type = 0; type < 5; ++type) {
            SCOPED_TRACE(type);
            // The count carries over between results, so the check compares with the value just
            // before this video. Owner 0 ends at 2, one for the skip and one for the failure.
            const int before = owners[0].skipped;
            ads->ShowRewardedVideo(AdRewardType(type));
            videos->End(result);
            const char* line = result == VideoResult::Skipped ? " Advertisement skipped!" : " Advertisement failed!";
            // The whole log must equal this one line, which is how a stray save would be caught.
            EXPECT_EQ(TakeLog(), std::vector<std::string>{kTag + line}) << "and no save";
            EXPECT_EQ(owners[0].skipped, before + (type == 0 ? 1 : 0)) << "only the revive screen hears it";
        }
    }
    for (const FakeOwner& o : owners) EXPECT_EQ(o.watched, 0);
    for (size_t o = 1; o < owners.size(); ++o) EXPECT_EQ(owners[o].skipped, 0);
}

TEST_F(AdvertisingManagerTest, ALaterOwnerReplacesTheEarlierAndAStaleOneCannotClearIt) {
    FakeOwner later{&GameObject::Create("Reloaded revive screen").AddComponent<Component>()};
    ads->SetRewardOwner(AdRewardType::Revive, later.Handlers());
    // Clearing names the component that asks for it. It does not match the registered owner here,
    // so the newer registration stays.
    ads->ClearRewardOwner(AdRewardType::Revive, *owners[0].component);  // the old screen hides after
    ads->ShowRewardedVideo(AdRewardType::Revive);
    videos->End(VideoResult::Finished);
    EXPECT_EQ(later.watched, 1);
    EXPECT_EQ(owners[0].watched, 0);

    // This time the component matches, so the registration is removed and the skip below reaches
    // nobody.
    ads->ClearRewardOwner(AdRewardType::Revive, *later.component);
    ads->ShowRewardedVideo(AdRewardType::Revive);
    videos->End(VideoResult::Skipped);
    EXPECT_EQ(later.skipped, 0) << "given back: nobody owns the revive any more";
}

// Runs the permission flow for each starting status and answer. The question is asked only while
// the status is undetermined, and the video service starts once there is a decision, whether it is
// yes or no.
TEST_F(AdvertisingManagerTest, TrackingPermissionDecidesConsentAndTheSocialTracking) {
    struct Case {
        TrackingStatus status, answer;
        bool asked, starts, consentWithheld;
        std::vector<bool> socialTracking;
    };
    // Reading the fourth row: undetermined, then authorized, means the question was asked, videos
    // start, consent is not withheld and social tracking is told true. In the first row permission
    // already existed, so nothing is asked and the social SDK gets no call. In the last row the
    // answer decides nothing, so nothing starts.
    const Case cases[] = {
        {TrackingStatus::Authorized, TrackingStatus::Authorized, false, true, false, {}},
        {TrackingStatus::Denied, TrackingStatus::Denied, false, true, true, {false}},
        {TrackingStatus::Restricted, TrackingStatus::Restricted, false, true, true, {false}},
        {TrackingStatus::NotDetermined, TrackingStatus::Authorized, true, true, false, {true}},
        {TrackingStatus::NotDetermined, TrackingStatus::Denied, true, true, true, {false}},
        {TrackingStatus::NotDetermined, TrackingStatus::NotDetermined, true, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumToString(c.status, kTrackingStatusNames)) + " then " +
                     std::string(EnumToString(c.answer, kTrackingStatusNames)));
        // The cast to a reference throws if another permission service is installed, so the test
        // cannot carry on with the wrong one.
        auto& permission = dynamic_cast<DesktopTrackingPermission&>(PlatformServices::Get().tracking());
        permission.status = c.status;
        permission.answer = c.answer;
        // All cases share one fixture, so the records are emptied and the placement is put back to
        // its Android value; otherwise the previous case's results would count for this one.
        videos->gameIds.clear();
        videos->metaData.clear();
        social->tracking.clear();
        ads->rewardedVideo = "Rewarded_Android";
        ads->gameIdIOS = "korvalen-ios";

        ads->IOS14AppTrackingAuthorization();
        // The answer may arrive after the call returns, so a few frames pass before anything is
        // checked.
        world.Frames(3);
        auto log = TakeLog();
        // Compared with the flag in both directions: the line must be present when the question
        // was asked and absent when it was not.
        EXPECT_EQ(Contains(log, "Tracking authorization request completed with result: " +
                                    std::string(EnumToString(c.answer, kTrackingStatusNames))),
                  c.asked);
        EXPECT_EQ(videos->gameIds, c.starts ? std::vector<std::string>{"korvalen-ios"} : std::vector<std::string>{});
        EXPECT_EQ(ads->rewardedVideo, c.starts ? "Rewarded_iOS" : "Rewarded_Android");
        EXPECT_EQ(videos->metaData,
                  c.consentWithheld ? std::vector<std::string>{"gdpr.consent=false"} : std::vector<std::string>{});
        EXPECT_EQ(social->tracking, c.socialTracking);
    }
}

}  // namespace
