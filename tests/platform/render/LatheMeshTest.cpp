/*
 * Checks a mesh made by turning a profile around the vertical axis, and the renderer that draws
 * it. The mesh tests look at vertices, normals and the egg's outline directly. The renderer tests
 * draw one egg per frame and judge it by its counts of drawn triangles and crack segments, or by
 * pixels from a screenshot. Changes to the transform or material show up in the counts and pixels
 * only after another Draw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL_image.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/LatheMesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace {

TEST(LatheMesh, RingsOfVerticesAroundTheAxisWithOutwardNormals) {
    const LatheMesh m = LatheMesh::Build(&LatheMesh::EggProfile, 9, 12);
    ASSERT_EQ(m.rings(), 9);
    // Twelve segments need 13 columns: the last repeats the first one's positions, so the texture
    // can run from u = 0 to u = 1 without wrapping back.
    ASSERT_EQ(m.columns(), 13);
    ASSERT_EQ(m.vertices().size(), size_t(9 * 13));
    // Two triangles per quad, except the ones that would be points at the poles.
    EXPECT_EQ(m.triangleCount(), 2 * 8 * 12 - 2 * 12);
    for (size_t i = 0; i < m.vertices().size(); ++i) {
        const auto& v = m.vertices()[i];
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // The normal is compared with the direction away from the axis. At the poles that
        // direction has no length, so the product is about 0 and the small tolerance lets it pass.
        EXPECT_GE(glm::dot(v.normal, Vector3(v.position.x, 0, v.position.z)), -1e-5f) << "outward, vertex " << i;
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
    }
    EXPECT_NEAR(m.vertices().front().normal.y, -1.0f, 1e-3f) << "bottom pole points down";
    EXPECT_NEAR(m.vertices().back().normal.y, 1.0f, 1e-3f) << "top pole points up";
    EXPECT_NEAR(m.vertices().front().position.y, -0.5f, 1e-5f);
    EXPECT_NEAR(m.vertices().back().position.y, 0.5f, 1e-5f);
    for (int ring = 0; ring < m.rings(); ++ring) {
        const auto& first = m.vertices()[size_t(ring * m.columns())];
        const auto& last = m.vertices()[size_t(ring * m.columns() + m.columns() - 1)];
        EXPECT_NEAR(glm::distance(first.position, last.position), 0.0f, 1e-5f) << "the seam closes";
    }
    // u = 0.5 of the middle ring faces the viewer (at -z).
    const auto& front = m.vertices()[size_t(4 * m.columns() + 6)];
    // Index 4 * 13 + 6 is ring 4 of 0..8 and column 6 of 0..12, hence u = 6 / 12.
    EXPECT_NEAR(front.uv.x, 0.5f, 1e-6f);
    EXPECT_LT(front.normal.z, -0.9f);
}

TEST(LatheMesh, EggIsWidestBelowItsMiddle) {
    float widest = 0, at = 0;
    for (int i = 0; i <= 100; ++i) {
        const Vector2 p = LatheMesh::EggProfile(float(i) / 100);
        // The profile gives the radius in x and the height in y, so the width checked below is
        // twice the largest x.
        if (p.x > widest) widest = p.x, at = p.y;
    }
    EXPECT_LT(at, 0.0f);
    EXPECT_NEAR(widest * 2, 0.73f, 0.01f);
}

// Front of the texture (u 0.25..0.75) red, back blue.
const char* const kFrontBack = R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="256">
  <rect width="512" height="256" fill="#0000ff"/><rect x="128" width="256" height="256" fill="#ff0000"/></svg>)";

// Draws one egg, scaled by 4, under a default camera at half render scale. The tests hold the same
// material the mesh uses, so setting a float on it changes the next Draw.
class MeshRendererTest : public ::testing::Test {
protected:
    MeshRendererTest() {
        renderer.SetRenderScale(0.5f);
        renderer.Open(true);
        Sprites::RegisterText("test/front_back.svg", kFrontBack);
        camera.backgroundColor = Color(0, 0, 0, 1);
        egg.transform.localScale = Vector3(4.0f);
        mesh.texture = "test/front_back.svg";
        mesh.material = material;
    }
    ~MeshRendererTest() override {
        std::error_code ec;
        std::filesystem::remove(shot, ec);
    }
    int Draw() {
        rt.Frame(1.0 / 60);
        return mesh.drawnTriangles();
    }
    /// Red and blue of the canvas point, from a screenshot.
    std::pair<int, int> Pixel(Vector2 canvas) {
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and can't be
        // used in a function that returns one.
        EXPECT_TRUE(renderer.SaveScreenshot(shot));
        SDL_Surface* loaded = IMG_Load(shot.string().c_str());
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // Halving the canvas point matches the render scale of 0.5. Pixel runs no frame itself, so
        // a test calls Draw first.
        const Uint32 p = static_cast<Uint32*>(s->pixels)[int(canvas.y / 2) * (s->pitch / 4) + int(canvas.x / 2)];
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        SDL_FreeSurface(s);
        return {r, b};
    }

    Runtime rt;
    Renderer& renderer = rt.Module<Renderer>();
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    GameObject& egg = GameObject::Create("Egg");
    MeshRenderer& mesh = egg.AddComponent<MeshRenderer>();
    std::shared_ptr<Material> material = std::make_shared<Material>("Egg");
    std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("korvalen-mesh-" + std::to_string(::getpid()) + ".png");
};

TEST_F(MeshRendererTest, FacesTurnedAwayAreNotDrawnWhateverTheRotation) {
    const int total = mesh.mesh->triangleCount();
    for (Vector3 euler : {Vector3(0, 0, 0), Vector3(0, 90, 0), Vector3(35, 200, 10), Vector3(90, 0, 0)}) {
        egg.transform.SetLocalEulerAngles(euler);
        const int drawn = Draw();
        // From any side about half of a closed shell faces away. The band of 40 to 60 percent
        // leaves room for coarse triangles at the outline.
        EXPECT_GT(drawn, total * 4 / 10) << euler.x << "," << euler.y << "," << euler.z;
        EXPECT_LT(drawn, total * 6 / 10) << euler.x << "," << euler.y << "," << euler.z;
    }
}

TEST_F(MeshRendererTest, SpinningAboutItsUpAxisShowsTheOtherSideOfTheTexture) {
    Draw();
    auto [r, b] = Pixel({540, 960});
    // The centre shows u = 0.5, inside the red band. The limits are loose because lighting darkens
    // the plain colours.
    EXPECT_GT(r, 100);
    EXPECT_LT(b, 30);
    egg.transform.Rotate({0, 180, 0});
    Draw();
    // After half a turn the seam at u = 0 and 1 faces the viewer, which is in the blue part.
    std::tie(r, b) = Pixel({540, 960});
    EXPECT_LT(r, 30);
    EXPECT_GT(b, 100);
}

TEST_F(MeshRendererTest, LitFromTheUpperLeft) {
    Draw();
    // Same distance from the centre, on the lit and on the shaded side.
    const auto lit = Pixel({540 - 200, 960 - 200}), shaded = Pixel({540 + 200, 960 + 200});
    // The whole visible front is red, so a difference in red between the two points comes from the
    // lighting and not the texture.
    EXPECT_GT(lit.first, shaded.first + 40);
}

TEST_F(MeshRendererTest, DissolveDiscardsTheShellAndCracksGrowWithTheBreakingLevel) {
    const int whole = Draw();
    material->SetFloat("_Dissolve", 0.5f);
    const int half = Draw();
    EXPECT_LT(half, whole * 8 / 10);
    EXPECT_GT(half, whole * 2 / 10);
    material->SetFloat("_Dissolve", 1.0f);
    EXPECT_EQ(Draw(), 0);

    // The shell has to be whole again before cracks are counted, since full dissolve left nothing
    // drawn.
    material->SetFloat("_Dissolve", 0.0f);
    int previous = 0;
    for (float level : {0.0f, 0.05f, 0.15f, 0.3f}) {
        material->SetFloat("BreakingLevel", level);
        Draw();
        if (level == 0.0f)
            EXPECT_EQ(mesh.drawnCrackSegments(), 0);
        else
            EXPECT_GT(mesh.drawnCrackSegments(), previous) << "level " << level;
        // Each level must beat the one before it, so the levels have to stay in rising order with
        // 0 first.
        previous = mesh.drawnCrackSegments();
    }
}

}  // namespace
