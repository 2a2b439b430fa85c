/*
 * Plays the hatching scene from a placed egg to the way out. The egg goes into the save, its index
 * goes to the game mode, and the scene is opened; taps or keys then break one piece each until the
 * last one bursts the egg. Only that burst raises the dragon's shards, and the crowns are checked
 * after a further wait. Every case builds its own world, so that the shards and flags set for one
 * do not reach the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "collection/KV_EggOpeningEgg.h"
#include "collection/KV_EggOpeningManager.h"
#include "dragon/KV_Dragon.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/FlowWorld.h"

namespace {

// Indexes a copy of the platform's achievements by id. It is a snapshot, so it has to be taken
// after the events it is meant to show.
std::map<std::string, AchievementState> Achievements() {
    std::map<std::string, AchievementState> out;
    for (const AchievementState& a : PlatformServices::Get().gameServices().Achievements()) out[a.id] = a;
    return out;
}

// Takes the first match in database order and returns a reference into the database's own list. A
// rarity without dragons throws, so callers need no null check.
const KV_Dragon& FirstOfRarity(DragonRarity rarity) {
    for (const KV_Dragon& d : KV_Database::Get().dragons)
        if (d.rarity == rarity) return d;
    throw std::runtime_error("no dragon of that rarity");
}

// Press and release are queued in separate frames, so repeated calls count as separate presses.
// Each call uses up two frames.
void Key(FlowWorld& w, SDL_Keycode key) {
    Input::QueueKeyDown(key);
    w.Frames(1);
    Input::QueueKeyUp(key);
    w.Frames(1);
}

// Puts a ready egg holding `dragon` in nest 0 and opens it the way the nest screen does.
KV_EggOpeningManager& OpenEgg(FlowWorld& w, const KV_Dragon& dragon) {
    const KV_Egg* egg = KV_Database::Get().GetEgg(1);
    KV_EggItem& item = w.Save().eggItems.emplace_back(KV_EggItem{egg->id, 0, 0, dragon.id, false});
    (void)item;
    // The game mode refers to the egg by its position in the list, and the one just appended is
    // last. This is set before the scene opens.
    w.Mode().currentOpeningEgg = int(w.Save().eggItems.size()) - 1;
    w.Game().EggOpening();
    w.Seconds(1.0);
    EXPECT_EQ(w.ContentScene(), "S_EggOpening");
    auto* m = FindObjectOfType<KV_EggOpeningManager>();
    if (!m) throw std::runtime_error("no hatching scene");
    return *m;
}

TEST(EggHatching, EachTapBreaksAPieceAndTheLastBurstsTheEggIntoTheCollection) {
    struct Case {
        const char* name;
        DragonRarity rarity;
        int levelBefore;
        int levelAfter;
        int crowns;               // paid at the top level
        const char* levelUp;      // the level achievement, or none
        const char* rarityTitle;  // the rarity achievement
        const char* skillSuffix;  // the skill title's level
    };
    // Shards are the dragon's level here and stop at 10: the epic row goes from 9 to 10 and is
    // paid 475, while the mythic row stays at 10 and is still paid 3000. The rare row expects no
    // level achievement, because those begin at level 2.
    const Case cases[] = {
        {"a new rare dragon", DragonRarity::Rare, 0, 1, 0, nullptr, "Rare Korvalen", " I"},
        {"an owned dragon levels up", DragonRarity::Common, 4, 5, 0, "Level Up! 5", "Common Korvalen", " V"},
        {"an epic dragon reaches the top", DragonRarity::Epic, 9, 10, 475, "Level Up! 10", "Epic Korvalen", " MAX"},
        {"a mythic dragon already at the top", DragonRarity::Mythic, 10, 10, 3000, "Level Up! 10", "Mythic Korvalen",
         " MAX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowWorld w;
        w.StartToHome();
        const KV_Dragon& dragon = FirstOfRarity(c.rarity);
        w.Save().dragonPersistence[size_t(dragon.id - 1)].dragonShards = c.levelBefore;
        const int crownsBefore = w.Save().crowns;
        KV_EggOpeningManager& m = OpenEgg(w, dragon);
        ASSERT_TRUE(m.egg);
        const int pieces = m.egg->pieceCount();
        ASSERT_GE(pieces, 8) << "every stage of the cracking needs a tap";

        w.Tap(m.egg->CanvasCentre());  // a click or a touch on the egg
        EXPECT_EQ(m.egg->eggParticlesIndex, 1);
        w.Tap({540, 200});  // the sky above it is not the egg
        EXPECT_EQ(m.egg->eggParticlesIndex, 1);
        // With 8 pieces, the click on the egg was the first tap and these keys are taps 2 to 7,
        // which leaves one piece for Return.
        for (int tap = 2; tap < pieces; ++tap) Key(w, SDLK_SPACE);
        EXPECT_FALSE(m.isOpening) << "one piece is left";
        EXPECT_EQ(w.Save().GetDragonShards(dragon.id), c.levelBefore) << "nothing changes before the burst";
        Key(w, SDLK_RETURN);
        EXPECT_TRUE(m.isOpening);
        // The expected level depends on the piece count: 8 pieces give 0.25 + 0.03 * 8 = 0.49.
        EXPECT_NEAR(m.meshRenderer->material->GetFloat("BreakingLevel"), 0.25f + 0.03f * float(pieces), 1e-4f);
        Key(w, SDLK_SPACE);
        EXPECT_EQ(m.egg->eggParticlesIndex, pieces) << "taps after the last piece do nothing";

        EXPECT_EQ(w.Save().GetDragonShards(dragon.id), c.levelAfter);
        EXPECT_TRUE(w.Save().eggItems.empty()) << "the hatched egg leaves the egg list";
        EXPECT_EQ(w.Save().eggsOpened, 1);
        ASSERT_TRUE(m.skillName);
        const std::string title = m.skillName->text;
        // The leading space in the suffix matters: " V" does not match a title ending in " IV", as
        // a bare "V" would.
        EXPECT_EQ(title.substr(title.size() - std::string(c.skillSuffix).size()), c.skillSuffix);
        w.Seconds(3.0);  // the stars, and the crowns at the top level
        // Measured as a difference, so the starting balance does not matter.
        EXPECT_EQ(w.Save().crowns - crownsBefore, c.crowns);
        auto achievements = Achievements();
        EXPECT_TRUE(achievements[c.rarityTitle].unlocked);
        // Sweeps levels 2 to 10, so that a wrong extra unlock fails too. The null test comes first
        // because a std::string must not be compared with a null pointer.
        for (int level = 2; level <= 10; ++level) {
            const std::string id = "Level Up! " + std::to_string(level);
            EXPECT_EQ(achievements[id].unlocked, c.levelUp && id == c.levelUp) << id;
        }
        EXPECT_NEAR(achievements["Exotic Colleggtor"].percent, 4.0, 1e-9) << "1 of 25 eggs opened";
    }
}

TEST(EggHatching, BackLeadsToTheRateUsPromptTheFirstTimeThenToTheNest) {
    struct Case {
        bool seenRateUs;
        GameState state;
        const char* scene;
    };
    for (const Case& c : {Case{false, GameState::RateUs, "S_RateUs"}, Case{true, GameState::Nest, "S_Nest"}}) {
        SCOPED_TRACE(c.scene);
        FlowWorld w;
        w.StartToHome();
        w.Save().hasWatchedRateUsPopup = c.seenRateUs;
        KV_EggOpeningManager& m = OpenEgg(w, FirstOfRarity(DragonRarity::Common));
        // Pressed before the first tap; the second that follows gives a wrongly accepted press
        // time to change the state.
        Key(w, SDLK_ESCAPE);
        w.Seconds(1.0);
        EXPECT_EQ(w.State(), GameState::EggOpening) << "back waits for the hatch";
        for (int tap = 0; tap < m.egg->pieceCount(); ++tap) Key(w, SDLK_SPACE);
        w.Seconds(2.5);
        Key(w, SDLK_ESCAPE);
        Key(w, SDLK_ESCAPE);  // a second press leaves only once
        w.Seconds(1.0);
        EXPECT_EQ(w.State(), c.state);
        EXPECT_EQ(w.ContentScene(), c.scene);
        // Holds in both rows: in the first the flag has been set along the way, in the other it
        // was set beforehand.
        EXPECT_TRUE(w.Save().hasWatchedRateUsPopup);
    }
}

}  // namespace
