/*
 * Steps the fixture's scene frame by frame and reads back what the camera, the tweens and the
 * particle systems have become. Tweens and particles move on only when frames run, so each test
 * builds a scene, triggers an effect, advances a chosen time and then checks. Build replaces the
 * whole runtime, so cameras, components and other scene pointers have to be fetched again after
 * each call.
 */
#include "DragonFixture.h"
#include "dragon/KV_CameraShake.h"
#include "dragon/KV_DeathParticlesSystem.h"
#include "dragon/KV_FireBreathManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "presentation/KV_TweenIds.h"

namespace dragon_test {
namespace {

TEST_F(DragonTest, TheViewSlidesOntoTheDragonThenLeadsItInTheRun) {
    Build(ControllerType::Tap);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->followOffset.x, 9.0f) << "the intro starts with the dragon off to the left";
    Seconds(2.1f);
    EXPECT_NEAR(camera->followOffset.x, 0.0f, 1e-3f);
    // Tap leaves canStart alone, whereas StartRun would force it, so this touch relies on the
    // intro having run to its end.
    Tap();
    Seconds(1.1f);
    EXPECT_NEAR(camera->followOffset.x, 1.0f, 1e-3f);
}

TEST_F(DragonTest, ThePunchZoomGivesWayToAPowerUpZoom) {
    for (bool zooming : {false, true}) {
        Build(ControllerType::Tap);
        Camera* camera = Camera::main();
        // Stands in for a power-up's zoom: what matters is the CameraOrthoSize id, which the punch
        // zoom has to notice and then not start its own OrthoSize tween.
        if (zooming)
            Tween::To([camera] { return camera->orthographicSize; },
                      [camera](float s) { camera->orthographicSize = s; }, 6.0f, 2.0f)
                .SetId(TweenId::CameraOrthoSize);
        FindObjectOfType<KV_CameraShake>()->CameraOrthoShake(1.0f, 1.0f);
        EXPECT_EQ(TweenManager::Get().IsTweening(TweenId::OrthoSize), !zooming);
        Frame(2);
        if (!zooming) {
            // A smaller orthographic size shows less of the world, so a value below 4.5 means the
            // view has moved in.
            EXPECT_LT(camera->orthographicSize, 4.5f) << "zoomed in, springing back";
        }
    }
}

TEST_F(DragonTest, ShakesInQuickSuccessionRestartInsteadOfStacking) {
    Build(ControllerType::Tap);
    auto* shake = FindObjectOfType<KV_CameraShake>();
    shake->MediumCameraShake();
    Frame(10);
    // Taken while the first shake is still running. A second shake added on top would raise the
    // count; one that replaces the first leaves it as it was.
    const int running = TweenManager::Get().ActiveCount();
    shake->MediumCameraShake();
    EXPECT_EQ(TweenManager::Get().ActiveCount(), running);
    Seconds(1.1f);
    // Compared exactly, because an offset left over from an interrupted shake would keep the
    // camera displaced.
    EXPECT_EQ(Camera::main()->positionShake, Vector3(0.0f)) << "each shake ends where it began";
}

TEST_F(DragonTest, DeathBonesTakeTheDragonsColoursAndWingsOnlyWhenWinged) {
    // The two colours differ in red, green and blue, so a swap between the ends of the start
    // colour would show. There, a and b are the two colours, not alpha and blue.
    record.primaryColor = {0.9f, 0.2f, 0.1f, 1.0f};
    record.secondaryColor = {1.0f, 0.8f, 0.3f, 1.0f};
    for (bool winged : {true, false}) {
        record.isWinged = winged;
        Build(ControllerType::Tap);
        auto* death = FindObjectOfType<KV_DeathParticlesSystem>(true);
        ASSERT_NE(death, nullptr);
        EXPECT_EQ(death->coloredBonesParticles->startColor.a, record.primaryColor);
        EXPECT_EQ(death->coloredBonesParticles->startColor.b, record.secondaryColor);
        EXPECT_FALSE(death->deathParticles->gameObject().activeSelf()) << "hidden until the death";
        EXPECT_EQ(death->wingsParticles->gameObject().activeSelf(), winged);

        StartRun();
        Frame(5);
        // No tower exists in this scene, so the height of 9 alone has to cause the death. The x is
        // kept so that only the height changes.
        PlaceDragon({Position().x, 9.0f, 0.0f});
        Frame(3);
        EXPECT_GT(death->coloredBonesParticles->particleCount(), 0);
        EXPECT_EQ(death->wingsParticles->particleCount() > 0, winged);
        EXPECT_NEAR(death->deathParticles->transform().position().y, 9.0f, 0.2f) << "the burst is where it died";
    }
}

TEST_F(DragonTest, TheFireBreathLeavesTheMouthTheWayTheDragonFaces) {
    Build(ControllerType::Tap);
    auto* fire = FindObjectOfType<KV_FireBreathManager>();
    fire->PlayFireBreath(3.0f);
    StartRun();
    Frame(10);
    const ParticleSystem& flames = *fire->fireBreathParticles;
    ASSERT_GT(flames.particleCount(), 0);
    EXPECT_NEAR(glm::distance(fire->transform().position(), dragon->mouth->transform.position()), 0.0f, 0.05f);
    // Both directions have length 1, so a dot product above 0.8 keeps each flame within about 37
    // degrees of the dragon's heading.
    for (const Particle& p : flames.particles())
        EXPECT_GT(glm::dot(glm::normalize(p.velocity), Vector2(dragon->transform().right())), 0.8f);
    fire->StopFireBreath();
    Seconds(1.0f);
    EXPECT_EQ(flames.particleCount(), 0) << "no new flames; the old ones burn out";
}

}  // namespace
}  // namespace dragon_test
