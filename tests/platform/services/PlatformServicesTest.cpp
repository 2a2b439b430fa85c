/*
 * Configures the shared platform services as a desktop run would and checks which providers
 * result. Answers are delivered by the runtime's frames here, not by pumping a queue by hand.
 */
#include <gtest/gtest.h>

#include "support/TestFolder.h"
#include "platform/core/Runtime.h"
#include "platform/services/FolderSavedGames.h"
#include "platform/services/PlatformServices.h"

namespace {

TEST(PlatformServices, DesktopProvidersFollowTheOptionsAndAnswerDuringFrames) {
    Logger::SetConsole(false);
    TestFolder folder("korvalen-platform-services");
    Runtime rt;
    PlatformServices& ps = PlatformServices::Get();
    ps.Configure({folder.path(), {}, true, 2, false, {}});
    int failed = 0;
    ps.gameServices().signInFailed.Subscribe([&] { ++failed; });
    ps.gameServices().Initialize();
    rt.Frame(0.1);
    EXPECT_EQ(failed, 0);
    // The configured delay is 2, so the refusal arrives in the second frame and not in the first.
    rt.Frame(0.1);
    EXPECT_EQ(failed, 1) << "--signed-out: the sign-in answer is a failure";
    EXPECT_FALSE(ps.gameServices().IsInitialized());

    auto* cloud = dynamic_cast<FolderSavedGames*>(&ps.savedGames());
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->folder(), folder / "cloud") << "the cloud lives in the data folder by default";
    // Configuring again puts new settings in force, so the store is fetched afresh instead of
    // through the earlier pointer.
    ps.Configure({folder.path(), folder / "elsewhere", false, 1, false, {}});
    EXPECT_EQ(dynamic_cast<FolderSavedGames&>(ps.savedGames()).folder(), folder / "elsewhere");
}

}  // namespace
