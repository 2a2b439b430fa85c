/*
 * Checks the red and the blue score flag in a running gameplay scene. Enabling a flag must show
 * its marker with the texture of its colour; disabling it must hide the marker, write the matching
 * translated line to the HUD and play one sound. Each row builds its own FlowWorld.
 */
#include <gtest/gtest.h>

#include "flow/KV_ScoreFlagDisplay.h"
#include "flow/KV_UIGameplay.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "support/FlowWorld.h"

namespace {

TEST(ScoreFlagDisplay, ShowsItsFlagAndAnnouncesTheMatchingBestWhenTaken) {
    struct Row {
        bool isRed;
        const char* texture;
        const char* announcement;
    };
    for (const Row& row : {Row{true, "misc/flag_red.svg", "S_HOME.GAMEPLAY.HIGHSCORE"},
                           Row{false, "misc/flag_blue.svg", "S_HOME.GAMEPLAY.DRAGON_SCORE"}}) {
        SCOPED_TRACE(row.texture);
        FlowWorld w;
        w.StartToHome();
        // The flag takes its HUD reference as it is added, so gameplay is entered before the flag
        // is made.
        w.Game().Gameplay();
        w.Frames(1);
        GameObject& root = w.rt.ActiveScene().CreateGameObject("ScoreFlag");
        KV_ScoreFlagDisplay& flag = root.AddComponent<KV_ScoreFlagDisplay>();
        GameObject& marker = w.rt.ActiveScene().CreateGameObject("Marker", &root.transform);
        flag.meshRenderer = &marker.AddComponent<MeshRenderer>();
        // Hidden first, so that the check after EnableFlag proves the flag switched the marker on.
        marker.SetActive(false);
        ASSERT_TRUE(flag.UIGameplay) << "the flag finds the HUD when made";

        flag.EnableFlag(row.isRed);
        EXPECT_TRUE(marker.activeSelf());
        ASSERT_NE(flag.meshRenderer->material->GetTexture("_MainTex"), nullptr);
        EXPECT_EQ(flag.meshRenderer->material->GetTexture("_MainTex")->path, row.texture);

        const AudioSource* sound = KV_AudioManager::instance->soundSource;
        // Compared as a difference, because the source may have played sounds before this point.
        const int plays = sound->playCount();
        flag.DisableFlag();
        EXPECT_FALSE(marker.activeSelf());
        EXPECT_EQ(flag.UIGameplay->newHighscoreTMP->text, Localization::Translate(row.announcement));
        EXPECT_EQ(sound->playCount() - plays, 1);
        EXPECT_EQ(sound->lastPlayed()->name(), "chest_wood_break");
    }
}

}  // namespace
