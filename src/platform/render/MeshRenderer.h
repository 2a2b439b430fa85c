#pragma once
// Draws a textured lathe mesh (the 3D eggs) in the world: the Transform's full rotation turns it
// in 3D (spin it with transform.Rotate about its own up and right axes), the camera projects it
// straight down the z axis, faces turned away are skipped, the rest are drawn back to front and
// lit from one direction by their normals.
//
// Reads from its material (when set):
//   "BreakingLevel" (0 = whole): crack lines grow over the shell as it rises (about 0.55 shows
//                   nearly all of them); their colour is "EggBreakingColor" (dark when unset).
//   "_Dissolve"     (0 = solid, 1 = gone): about that fraction of the shell melts away in soft
//                   blotches (fully dissolved triangles are discarded) with a glowing rim of
//                   colour "_EggColor" (white when unset).
//   "_Color"        multiplies the texture.
// Faces turned away are drawn only through the holes of a dissolving shell, as its shaded inside.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/LatheMesh.h"
#include "platform/render/Sprites.h"
#include "platform/render/WorldRenderer.h"

class MeshRenderer : public WorldRenderer {
public:
    MeshRenderer() : mesh(LatheMesh::Egg()) {}

    std::shared_ptr<const LatheMesh> mesh;
    /// Wrapped texture (u around, v bottom to top), a sprite path; when empty, the material's
    /// "_MainTex" texture, and without that plain `color`.
    std::string texture;
    KeyColours keys;
    Color color{1.0f};
    /// Towards the light, in world space (the viewer is at -z).
    Vector3 lightDirection{-0.45f, 0.6f, -0.66f};
    /// Brightness of faces turned away from the light.
    float ambient = 0.5f;

    /// Outside triangles drawn by the last Draw (tests, benchmarks).
    int drawnTriangles() const { return drawnTriangles_; }
    int drawnCrackSegments() const { return drawnCracks_; }

    void Draw(SDL_Renderer* renderer, const CameraView& view) override;

private:
    void DrawCracks(SDL_Renderer* renderer, const CameraView& view, const glm::mat4& model,
                    const glm::mat3& normalMatrix, float level);

    std::vector<Vector3> world_;
    std::vector<float> light_;
    std::vector<Vector2> canvas_;
    std::vector<std::pair<float, int>> order_;  // (depth, triangle)
    std::vector<SDL_Vertex> shell_, rim_;
    int drawnTriangles_ = 0, drawnCracks_ = 0;
};
