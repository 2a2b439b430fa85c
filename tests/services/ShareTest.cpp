/*
 * Checks where the score card is saved, first through the bare folder choice and then through a
 * whole game. The second test plays to the postgame scene, clicks the share button there and loads
 * the written picture back from the disk to measure it.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/KV_ShareManager.h"
#include "support/FlowWorld.h"

namespace {

TEST(Share, TheCardGoesToThePicturesFolderOnlyOnADesktopThatHasOne) {
    const std::filesystem::path pictures = "/home/p/Pictures", data = "/data";
    struct Case {
        bool desktop;
        std::optional<std::filesystem::path> pictures;
        std::filesystem::path folder;
    };
    // Both conditions are needed: a desktop without a pictures folder and a non-desktop with one
    // each fall back to `data`.
    const Case cases[] = {{true, pictures, pictures}, {true, std::nullopt, data}, {false, pictures, data}};
    for (const Case& c : cases) EXPECT_EQ(KV_ShareManager::ShareFolder(c.desktop, c.pictures, data), c.folder);
}

TEST(Share, TheShareButtonWritesTheScoreCardAsA1024By512Picture) {
    FlowWorld w(true);
    w.StartToHome();
    w.Game().Gameplay();
    w.Frames(1);
    // Set before Postgame(), since the card's text must already read "37" when that scene is up,
    // 90 frames later.
    w.Mode().currentScore = 37;
    w.Game().Postgame();
    w.Seconds(1.5);
    ASSERT_EQ(w.ContentScene(), "S_Postgame");
    KV_ShareManager& share = *FindObjectOfType<KV_ShareManager>();
    EXPECT_EQ(share.shareScoreTMP->text, "37");
    ASSERT_TRUE(w.rt.FindByPath("S_Postgame/UIPostgame/ShareButton")->GetComponent<Button>()->Click());
    EXPECT_FALSE(share.lastShared());  // drawn at the end of the frame
    w.Frames(1);
    ASSERT_TRUE(share.lastShared());
    EXPECT_EQ(*share.lastShared(), w.folder.path() / "shareScore.png");
    SDL_Surface* png = IMG_Load(share.lastShared()->string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1024);
    EXPECT_EQ(png->h, 512);
    SDL_FreeSurface(png);
    EXPECT_TRUE(share.savedMessageTMP->gameObject().activeSelf());
}

}  // namespace
