#include "engine/physics/PieceVerdict.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <limits>

namespace engine::physics {

namespace {

// How far b's vertices lie at least beyond the face of a that separates them most (the polygons'
// cores, without their skin). Above 0 they are apart by no less than that; below 0 no face
// separates them, and they go on overlapping while they move less than its size.
float FaceSeparation(const b2PolygonShape& a, const b2Transform& xa, const b2PolygonShape& b,
                     const b2Transform& xb) {
    const b2Transform x = b2MulT(xb, xa);  // a in b's frame
    float best = -std::numeric_limits<float>::max();
    for (int i = 0; i < a.m_count; ++i) {
        const b2Vec2 n = b2Mul(x.q, a.m_normals[i]);
        const b2Vec2 v = b2Mul(x, a.m_vertices[i]);
        float least = std::numeric_limits<float>::max();
        for (int j = 0; j < b.m_count; ++j) least = std::min(least, b2Dot(n, b.m_vertices[j] - v));
        best = std::max(best, least);
    }
    return best;
}

// A measured gap (negative: overlap) as a verdict; `touching` is what a clear overlap means.
PieceVerdict Judge(float gap, PieceVerdict touching, float& out) {
    if (gap > kSlack) {
        out = gap;
        return PieceVerdict::Apart;
    }
    if (gap < -kSlack) {
        out = -gap;
        return touching;
    }
    return PieceVerdict::Unsure;
}

PieceVerdict CirclePolygon(const b2CircleShape& c, const b2Transform& xc, const b2PolygonShape& p,
                           const b2Transform& xp, float& out) {
    const b2Vec2 centre = b2MulT(xp, b2Mul(xc, c.m_p));
    const float r = c.m_radius + p.m_radius;
    float face = -std::numeric_limits<float>::max();
    for (int i = 0; i < p.m_count; ++i)
        face = std::max(face, b2Dot(p.m_normals[i], centre - p.m_vertices[i]));
    if (face <= 0) return Judge(face - r, PieceVerdict::Touching, out);  // the centre lies inside the core
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < p.m_count; ++i) {
        const b2Vec2 v = p.m_vertices[i], e = p.m_vertices[(i + 1) % p.m_count] - v;
        const float t = std::clamp(b2Dot(centre - v, e) / std::max(b2Dot(e, e), b2_epsilon), 0.0f, 1.0f);
        nearest = std::min(nearest, (centre - (v + t * e)).Length());
    }
    return Judge(nearest - r, PieceVerdict::Touching, out);
}

}  // namespace

PieceVerdict JudgePieces(const b2Shape* sa, const b2Transform& xa, const b2Shape* sb, const b2Transform& xb,
                         float& out) {
    const bool circleA = sa->GetType() == b2Shape::e_circle, circleB = sb->GetType() == b2Shape::e_circle;
    const bool polyA = sa->GetType() == b2Shape::e_polygon, polyB = sb->GetType() == b2Shape::e_polygon;
    if (circleA && circleB) {
        const auto& ca = static_cast<const b2CircleShape&>(*sa);
        const auto& cb = static_cast<const b2CircleShape&>(*sb);
        const float d = (b2Mul(xa, ca.m_p) - b2Mul(xb, cb.m_p)).Length();
        return Judge(d - ca.m_radius - cb.m_radius, PieceVerdict::Touching, out);
    }
    if (circleA && polyB)
        return CirclePolygon(static_cast<const b2CircleShape&>(*sa), xa,
                             static_cast<const b2PolygonShape&>(*sb), xb, out);
    if (polyA && circleB)
        return CirclePolygon(static_cast<const b2CircleShape&>(*sb), xb,
                             static_cast<const b2PolygonShape&>(*sa), xa, out);
    if (polyA && polyB) {
        // The face that separates the cores most: a lower bound of their distance when they are
        // apart, and when it separates nothing they overlap at least that deep.
        const auto& pa = static_cast<const b2PolygonShape&>(*sa);
        const auto& pb = static_cast<const b2PolygonShape&>(*sb);
        const float sep = std::max(FaceSeparation(pa, xa, pb, xb), FaceSeparation(pb, xb, pa, xa));
        if (sep < 0) return Judge(sep, PieceVerdict::Touching, out);
        return Judge(sep - pa.m_radius - pb.m_radius, PieceVerdict::Unsure, out);  // apart, or unsure
    }
    return PieceVerdict::Unsure;
}

}  // namespace engine::physics
