/*
 * Starts the social, mobile kit and analytics managers on bare game objects and judges them mostly
 * by the lines they log. Each look through TakeLog also empties the log, so a check sees only what
 * was logged since the one before. The service state lives in PlatformServices rather than in the
 * managers, which lets a second manager find the SDK already started.
 */
#include <gtest/gtest.h>

#include "support/TestFolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/PlatformServices.h"
#include "services/KV_AnalyticsManager.h"
#include "services/KV_FacebookManager.h"
#include "services/KV_MobileKitManager.h"

namespace {

// An SDK whose start-up never succeeds.
class BrokenSdk : public SocialSdk {
public:
    bool IsInitialized() const override { return false; }
    // Answers at once, inside the call, while IsInitialized() still says false; the failure is
    // therefore logged before AddComponent returns and needs no frame.
    void Init(std::function<void()> answer) override { answer(); }
    void ActivateApp() override { ++activations; }
    void SetAdvertiserTrackingEnabled(bool) override {}
    int activations = 0;
};

class ServicesManagersTest : public ::testing::Test {
protected:
    ServicesManagersTest() {
        Logger::SetConsole(false);
        PlatformServices::Get().Configure({folder.path(), {}, false, 2, false, {}});
        // Drops the lines logged so far, so that a test starts counting from its own actions.
        Logger::TakeRecent();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(0.1);
    }
    Runtime rt;
    TestFolder folder{"korvalen-services"};
};

TEST_F(ServicesManagersTest, TheSocialSdkStartsOnceAndSignalsActivation) {
    auto& first = GameObject::Create("Social").AddComponent<KV_FacebookManager>();
    EXPECT_TRUE(Contains(TakeLog(), "Facebook => Initializing Facebook SDK..."));
    Frames(3);
    auto log = TakeLog();
    EXPECT_TRUE(Contains(log, "Facebook => Signal an App Activation Event"));
    EXPECT_TRUE(Contains(log, "app activation"));
    Object::Destroy(&first.gameObject());
    Frames(1);
    GameObject::Create("Social again").AddComponent<KV_FacebookManager>();
    EXPECT_TRUE(Contains(TakeLog(), "Facebook => Already initialized, signal an App Activation Event"));
}

TEST_F(ServicesManagersTest, AFailedSdkStartIsOnlyLogged) {
    auto sdk = std::make_unique<BrokenSdk>();
    // Taken before the move, because ownership passes to PlatformServices and `sdk` is null
    // afterwards.
    BrokenSdk* broken = sdk.get();
    PlatformServices::Get().Use(std::unique_ptr<SocialSdk>(std::move(sdk)));
    GameObject::Create("Social").AddComponent<KV_FacebookManager>();
    EXPECT_TRUE(Contains(TakeLog(), "Facebook => Failed to initialize the Facebook SDK"));
    EXPECT_EQ(broken->activations, 0);
}

TEST_F(ServicesManagersTest, TheMobileKitStartsOnceAndAnalyticsIsASingleton) {
    auto& kit = GameObject::Create("Kit").AddComponent<KV_MobileKitManager>();
    kit.Initialize();
    kit.Initialize();
    int starts = 0;
    // Adds 1 for each line with the mark, so a total of 1 shows that the repeated Initialize()
    // logged no second start.
    for (auto& line : TakeLog()) starts += line.find("MOBILE KIT") != std::string::npos;
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(PlatformServices::Get().mobileKit().IsRunning());

    auto& a = GameObject::Create("A").AddComponent<KV_AnalyticsManager>();
    GameObject::Create("B").AddComponent<KV_AnalyticsManager>();
    Frames(1);
    // The later component must not replace the first as the instance.
    EXPECT_EQ(KV_AnalyticsManager::instance, &a);
}

}  // namespace
