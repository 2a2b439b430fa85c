#include "platform/render/LatheMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

/// A small private random stream: the mesh looks the same in every run and never disturbs the
/// game's seeded random source.
class Stream {
public:
    explicit Stream(uint32_t seed) : s_(seed ? seed : 1u) {}
    float Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return float(s_ >> 8) / float(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    uint32_t s_;
};

float Lattice(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// Smooth value noise that wraps every `period` cells on x (around the egg).
float ValueNoise(float x, float y, int period) {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto at = [period](int xi, int yi) { return Lattice(((xi % period) + period) % period, yi); };
    float top = Math::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), fx);
    float bottom = Math::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return Math::LerpUnclamped(top, bottom, fy);
}

}  // namespace

Vector2 LatheMesh::EggProfile(float t) {
    const float a = Math::Pi * Math::Clamp01(t);
    // A sphere squeezed at the top: the cosine term widens the lower half and narrows the upper.
    return {0.36f * std::sin(a) * (1.0f + 0.14f * std::cos(a)), -0.5f * std::cos(a)};
}

std::shared_ptr<const LatheMesh> LatheMesh::Egg() {
    static const std::shared_ptr<const LatheMesh> egg =
        std::make_shared<const LatheMesh>(Build(&LatheMesh::EggProfile, 41, 64));
    return egg;
}

LatheMesh LatheMesh::Build(const Profile& profile, int rings, int segments) {
    LatheMesh m;
    m.rings_ = std::max(2, rings);
    segments = std::max(3, segments);
    m.columns_ = segments + 1;
    const float dt = 1e-3f;
    for (int i = 0; i < m.rings_; ++i) {
        const float t = float(i) / float(m.rings_ - 1);
        const Vector2 p = profile(t);
        const Vector2 tangent = profile(std::min(1.0f, t + dt)) - profile(std::max(0.0f, t - dt));
        Vector2 n{tangent.y, -tangent.x};  // outward for a profile that rises with t
        const float len = glm::length(n);
        n = len > 0 ? n / len : Vector2(1, 0);
        m.profile_.push_back({std::max(0.0f, p.x), p.y, n.x, n.y});
    }
    for (int i = 0; i < m.rings_; ++i) {
        const Ring& r = m.profile_[size_t(i)];
        for (int j = 0; j < m.columns_; ++j) {
            const Vector2 uv{float(j) / float(segments), float(i) / float(m.rings_ - 1)};
            const float phi = 2.0f * Math::Pi * uv.x - 1.5f * Math::Pi;
            const float c = std::cos(phi), s = std::sin(phi);
            m.vertices_.push_back({{r.radius * c, r.height, r.radius * s},
                                   glm::normalize(Vector3(r.normalRadius * c, r.normalHeight, r.normalRadius * s)),
                                   uv});
        }
    }
    for (int i = 0; i + 1 < m.rings_; ++i) {
        const bool bottomPole = m.profile_[size_t(i)].radius < 1e-6f;
        const bool topPole = m.profile_[size_t(i + 1)].radius < 1e-6f;
        for (int j = 0; j < segments; ++j) {
            const int a = i * m.columns_ + j, b = a + m.columns_, c = a + 1, d = b + 1;
            if (!bottomPole) m.indices_.insert(m.indices_.end(), {a, b, c});
            if (!topPole) m.indices_.insert(m.indices_.end(), {c, b, d});
        }
    }
    m.MakeNoise();
    m.MakeCracks();
    return m;
}

void LatheMesh::MakeNoise() {
    const size_t n = vertices_.size();
    std::vector<float> raw(n);
    for (size_t i = 0; i < n; ++i) {
        // Each pole is one point: all its vertices share the value of its first one.
        const int ring = int(i) / columns_;
        const bool pole = profile_[size_t(ring)].radius < 1e-6f;
        const Vector2 uv = pole ? Vector2(0.0f, vertices_[i].uv.y) : vertices_[i].uv;
        raw[i] = 0.7f * ValueNoise(uv.x * 7, uv.y * 5, 7) + 0.3f * ValueNoise(uv.x * 16, uv.y * 11, 16);
    }
    // Ranks instead of raw values: dissolving to d eats a fraction d of the shell.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return raw[a] < raw[b]; });
    vertexNoise_.assign(n, 0.0f);
    for (size_t rank = 0; rank < n; ++rank) vertexNoise_[order[rank]] = (float(rank) + 0.5f) / float(n);
    noise_.clear();
    for (size_t t = 0; t + 2 < indices_.size(); t += 3)
        noise_.push_back(std::max({vertexNoise_[size_t(indices_[t])], vertexNoise_[size_t(indices_[t + 1])],
                                   vertexNoise_[size_t(indices_[t + 2])]}));
}

void LatheMesh::MakeCracks() {
    // Cracks start around the widest band and zigzag sideways; each grows one segment at a time as
    // the breaking level rises, and branches appear later than their trunk.
    Stream rng(0xc7ac);
    constexpr int kTrunks = 8, kSteps = 10;
    const float circumference = 2.0f * Math::Pi * 0.36f;  // u units are this much longer than v units
    for (int c = 0; c < kTrunks; ++c) {
        // The first cracks open on the side that faces the viewer, later ones further round.
        const float side = (c % 2 ? -1.0f : 1.0f) * float((c + 1) / 2);
        Vector2 p{0.5f + (side + rng.Range(-0.3f, 0.3f)) / kTrunks, rng.Range(0.42f, 0.68f)};
        float heading = rng.Next() < 0.5f ? 0.0f : Math::Pi;
        heading += rng.Range(-0.6f, 0.6f);
        const float start = 0.01f + 0.05f * float(c);
        for (int k = 0; k < kSteps; ++k) {
            const float turn = heading + rng.Range(-0.9f, 0.9f);
            const float step = rng.Range(0.035f, 0.06f);
            Vector2 q = p + Vector2(std::cos(turn) * step / circumference, std::sin(turn) * step);
            q.y = std::clamp(q.y, 0.12f, 0.9f);
            cracks_.push_back({p, q, start + 0.012f * float(k)});
            if (k == 3 || k == 6) {  // a short branch off the trunk
                Vector2 b = q;
                float bend = turn + (rng.Next() < 0.5f ? 1.2f : -1.2f);
                for (int s = 0; s < 3; ++s) {
                    Vector2 e = b + Vector2(std::cos(bend) * 0.035f / circumference, std::sin(bend) * 0.035f);
                    e.y = std::clamp(e.y, 0.12f, 0.9f);
                    cracks_.push_back({b, e, start + 0.06f + 0.015f * float(s)});
                    b = e;
                    bend += rng.Range(-0.7f, 0.7f);
                }
            }
            p = q;
        }
    }
}

LatheMesh::Ring LatheMesh::RingAt(float v) const {
    const float f = Math::Clamp01(v) * float(rings_ - 1);
    const size_t i = std::min(size_t(f), size_t(rings_ - 2));
    const float t = f - float(i);
    const Ring &a = profile_[i], &b = profile_[i + 1];
    return {Math::LerpUnclamped(a.radius, b.radius, t), Math::LerpUnclamped(a.height, b.height, t),
            Math::LerpUnclamped(a.normalRadius, b.normalRadius, t),
            Math::LerpUnclamped(a.normalHeight, b.normalHeight, t)};
}

Vector3 LatheMesh::SurfacePoint(Vector2 uv) const {
    const Ring r = RingAt(uv.y);
    const float phi = 2.0f * Math::Pi * uv.x - 1.5f * Math::Pi;
    return {r.radius * std::cos(phi), r.height, r.radius * std::sin(phi)};
}

Vector3 LatheMesh::SurfaceNormal(Vector2 uv) const {
    const Ring r = RingAt(uv.y);
    const float phi = 2.0f * Math::Pi * uv.x - 1.5f * Math::Pi;
    return glm::normalize(Vector3(r.normalRadius * std::cos(phi), r.normalHeight, r.normalRadius * std::sin(phi)));
}
