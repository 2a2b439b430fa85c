#pragma once
// A textured solid of revolution: a profile curve (radius and height over t = 0 at the bottom to
// 1 at the top) turned around the y axis. Vertices come in `rings` rows from bottom to top, each of
// `columns` = segments + 1 vertices (the seam is doubled so u runs 0..1 without a jump); u goes
// around, v from bottom (0) to top (1), and u = 0.5 faces the viewer before any rotation.
//
// Besides the triangles the mesh carries what the egg visuals need: a smooth noise value per
// vertex (spread evenly over 0..1, so dissolving to d eats about that fraction of the shell), per
// triangle the largest of its vertices' values (it is gone once all three are), and a pattern of
// crack lines in u/v, each segment appearing from its own breaking level.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

class LatheMesh {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;  // outward, unit length
        Vector2 uv;
    };
    struct CrackSegment {
        Vector2 from, to;  // u/v
        float appearAt;    // breaking level from which it shows
    };
    /// Radius and height of the outline at t (0 bottom .. 1 top).
    using Profile = std::function<Vector2(float t)>;

    /// Turns `profile` around the y axis: `rings` >= 2 rows, `segments` >= 3 around.
    static LatheMesh Build(const Profile& profile, int rings, int segments);
    /// The egg: 1 unit high (y -0.5..0.5), about 0.73 wide, widest a little below the middle.
    static Vector2 EggProfile(float t);
    /// One egg mesh shared by every user, built on first use.
    static std::shared_ptr<const LatheMesh> Egg();

    int rings() const { return rings_; }
    int columns() const { return columns_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Three vertex indices per triangle; seen from outside each runs clockwise on the canvas.
    const std::vector<int>& indices() const { return indices_; }
    int triangleCount() const { return int(indices_.size() / 3); }
    const std::vector<float>& vertexNoise() const { return vertexNoise_; }
    const std::vector<float>& triangleNoise() const { return noise_; }
    const std::vector<CrackSegment>& cracks() const { return cracks_; }

    /// Point and outward normal on the surface at u/v (between the rings, linearly).
    Vector3 SurfacePoint(Vector2 uv) const;
    Vector3 SurfaceNormal(Vector2 uv) const;

private:
    struct Ring {
        float radius, height, normalRadius, normalHeight;
    };
    Ring RingAt(float v) const;
    void MakeNoise();
    void MakeCracks();

    int rings_ = 0, columns_ = 0;
    std::vector<Ring> profile_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<float> vertexNoise_;
    std::vector<float> noise_;
    std::vector<CrackSegment> cracks_;
};
