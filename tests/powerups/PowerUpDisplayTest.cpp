/*
 * Builds a power-up slot in a fresh world for each row and draws from it 20 times, checking which
 * power-up a given dragon skill and chance lead to. The skill reaches the slot through the game
 * mode's current dragon, and the slot picks from a list of pointers to shared records. After the
 * draws, the sprite and the aura colours must match the picked record, and disabling must
 * deactivate the slot object.
 */
#include <gtest/gtest.h>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "powerups/KV_PowerUp.h"
#include "powerups/KV_PowerUpDisplay.h"

namespace {

struct DisplayRow {
    int skill;
    float chance;  // the skill's primary value
    int shown;     // the power-up id the slot takes
};

TEST(KV_PowerUpDisplay, ASkillForcesItsPowerUpWhenItsChanceHoldsElseTheWeightsChoose) {
    // The first record carries all the weight, so a weighted pick always takes it.
    KV_PowerUp records[4];
    // The order matters: the id at index 0 gets all the weight, so LuckyCharm as a result means
    // the weights chose, and any other id means the skill forced it.
    const int ids[] = {KV_PowerUp::LuckyCharm, KV_PowerUp::DragonChilli, KV_PowerUp::CosmicStars,
                       KV_PowerUp::DragonHeart};
    for (int i = 0; i < 4; ++i) {
        records[i].id = ids[i];
        records[i].chance = i == 0 ? 10 : 0;
        records[i].sprite.path = "powerups/powerup_" + std::to_string(ids[i]) + ".svg";
        // The colours vary with the index (red is 0.2 for the third record), so an aura coloured
        // from the wrong record is noticed.
        records[i].primaryColor = Color(0.1f * float(i), 0.5f, 0.2f, 1.0f);
        records[i].secondaryColor = Color(0.9f, 0.1f * float(i), 0.3f, 1.0f);
    }
    // A chance of 100 is meant to hold on each draw and -1 on none. Skill 65 appears with both, so
    // only the chance separates those two results.
    const DisplayRow rows[] = {
        {65, 100.0f, KV_PowerUp::CosmicStars}, {12, 100.0f, KV_PowerUp::DragonChilli},
        {41, 100.0f, KV_PowerUp::DragonHeart}, {65, -1.0f, KV_PowerUp::LuckyCharm},
        {7, 100.0f, KV_PowerUp::LuckyCharm},  // a skill that forces nothing
    };
    Logger::SetConsole(false);
    for (const DisplayRow& row : rows) {
        Runtime rt;
        Random::InitState(3);
        KV_Skill skill;
        skill.id = row.skill;
        skill.activateCondition = ActivateCondition::WhenCalculatingPowerUpChances;
        // With equal ends the skill's range shrinks to one value, so the chance is exactly the one
        // in the row.
        skill.minValuePrimary = skill.maxValuePrimary = row.chance;
        KV_Dragon dragon;
        dragon.id = 1;
        dragon.skill = &skill;
        Scene& scene = rt.BaseScene();
        scene.CreateGameObject("GameMode").AddComponent<KV_GameMode>().currentDragon = &dragon;
        GameObject& slot = scene.CreateGameObject("PowerUp");
        GameObject::Create("Picture", &slot.transform).AddComponent<SpriteRenderer>();
        auto& display = slot.AddComponent<KV_PowerUpDisplay>();
        // The slot keeps pointers, so the records live outside the loop and outlast each row's
        // world.
        for (const KV_PowerUp& p : records) display.powerUps.push_back(&p);
        rt.Frame(1.0f / 60.0f);
        for (int draw = 0; draw < 20; ++draw) {
            display.EnablePowerUp();
            ASSERT_NE(display.powerUp, nullptr);
            EXPECT_EQ(display.powerUp->id, row.shown) << "skill " << row.skill << " at " << row.chance;
        }
        EXPECT_TRUE(slot.activeSelf());
        EXPECT_EQ(display.spriteRenderer->sprite, display.powerUp->sprite.path);
        // startColor.a is a whole colour here, not an alpha value. The primary aura is compared as
        // a Vector3, by red, green and blue without alpha; the secondary one is compared in full.
        EXPECT_EQ(Vector3(display.primaryAuraParticles->startColor.a), Vector3(display.powerUp->primaryColor));
        EXPECT_EQ(display.secondaryAuraParticles->startColor.a, display.powerUp->secondaryColor);
        EXPECT_TRUE(display.powerUpAuraParticles->isPlaying());
        display.DisablePowerUp();
        EXPECT_FALSE(slot.activeSelf());
    }
}

}  // namespace
