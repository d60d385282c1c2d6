// Geometry helpers: rectangle intersection and affine arithmetic.
#include "engine/core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& o) const {
    float x0 = std::max(minX(), o.minX());
    float y0 = std::max(minY(), o.minY());
    float x1 = std::min(maxX(), o.maxX());
    float y1 = std::min(maxY(), o.maxY());
    // Rectangles that only share an edge count as disjoint: x ranges 0..10 and 10..20 give a zero
    // size.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Affine Affine::rotation(float degrees) {
    // Negated because a positive angle in this matrix turns counterclockwise with y up. For 90
    // degrees, (1, 0) maps to (0, -1).
    float r = -degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(r);
    float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// Order matters: translation(10, 0) * scaling(2, 2) sends x = 1 to 12, the reverse order to 22.
Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
            b * m.c + d * m.d,         a * m.tx + c * m.ty + tx,  b * m.tx + d * m.ty + ty};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a zero scale, has no inverse and yields the
    // identity.
    if (det == 0) return {};
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Affine::applyToRect(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme one.
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                 apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace engine
