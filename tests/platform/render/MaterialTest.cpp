/*
 * Checks that a material built from authored properties returns those values, and that unset ones
 * give the caller's fallback, white for a colour or null for a texture.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"

namespace {

TEST(Material, StartsFromAuthoredPropertiesAndAnswersFallbacksForTheRest) {
    MaterialProperties authored;
    authored.shader = "Egg";
    authored.floats["BreakingLevel"] = 0.25f;
    authored.colors["EggBreakingColor"] = Color(0.2f, 0.1f, 0.0f, 1.0f);
    authored.textures["_MainTex"] = SpriteRef{"eggs/egg_3_texture.svg", {}};
    const Material m(authored);
    // The authored properties carry no separate name here, so the material takes its shader's.
    EXPECT_EQ(m.name(), "Egg");
    EXPECT_FLOAT_EQ(m.GetFloat("BreakingLevel"), 0.25f);
    EXPECT_TRUE(m.HasColor("EggBreakingColor"));
    ASSERT_NE(m.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(m.GetTexture("_MainTex")->path, "eggs/egg_3_texture.svg");
    EXPECT_FALSE(m.HasFloat("_Dissolve"));
    // The fallback is only returned, never stored, as the material is const.
    EXPECT_FLOAT_EQ(m.GetFloat("_Dissolve", 0.5f), 0.5f);
    EXPECT_EQ(m.GetColor("_Color"), Color(1.0f)) << "white when unset";
    EXPECT_EQ(m.GetTexture("_BaseMap"), nullptr);
}

}  // namespace
