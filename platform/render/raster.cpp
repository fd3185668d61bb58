// Near/far clipping, then edge-function filling of each triangle's pixels.
#include "platform/render/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// A triangle clipped by two planes has at most five corners.
struct Polygon {
  std::array<Vec4, 8> v;
  int count = 0;
};

// Keeps the part of `in` where dot(plane, v) >= 0.
Polygon ClipAgainst(const Polygon& in, const Vec4& plane) {
  // Corners come out in the order they went in, so the result is still a loop around the shape. An
  // empty input skips the loop, which also keeps the modulo below from dividing by zero.
  Polygon out;
  for (int i = 0; i < in.count; ++i) {
    const Vec4& p = in.v[static_cast<std::size_t>(i)];
    const Vec4& q = in.v[static_cast<std::size_t>((i + 1) % in.count)];
    const float dp = glm::dot(plane, p), dq = glm::dot(plane, q);
    if (dp >= 0) out.v[static_cast<std::size_t>(out.count++)] = p;
    // The ends lie on opposite sides, so dp - dq cannot be zero and the new corner sits where the
    // distance reaches 0: with dp = 3 and dq = -1 it is 0.75 of the way from p to q.
    if ((dp >= 0) != (dq >= 0)) out.v[static_cast<std::size_t>(out.count++)] = p + (q - p) * (dp / (dp - dq));
  }
  return out;
}

// Twice the signed area of the triangle a, b, (x, y): for a = (0, 0), b = (4, 0) and the point (0,
// 3) it is 12, and for (0, -3) it is -12.
float Edge(const Vec3& a, const Vec3& b, float x, float y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

}  // namespace

SoftwareRaster::SoftwareRaster(Image& image)
    : image_(image),
      depth_(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()),
             std::numeric_limits<float>::infinity()) {}

void SoftwareRaster::Clear(Color color) {
  image_.Fill(ToRgba8(color));
  std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity());
}

void SoftwareRaster::DrawTriangle(const Vec4& a, const Vec4& b, const Vec4& c, Color color, bool blend) {
  Polygon poly;
  poly.v[0] = a;
  poly.v[1] = b;
  poly.v[2] = c;
  poly.count = 3;
  poly = ClipAgainst(poly, Vec4(0, 0, 1, 1));   // near: z >= -w
  poly = ClipAgainst(poly, Vec4(0, 0, -1, 1));  // far: z <= w
  if (poly.count < 3) return;
  std::array<Vec3, 8> screen;
  const float w = static_cast<float>(image_.width()), h = static_cast<float>(image_.height());
  for (int i = 0; i < poly.count; ++i) {
    const Vec4& v = poly.v[static_cast<std::size_t>(i)];
    // Passing both planes implies w >= 0, so this mainly stops w = 0 from reaching the divide. The
    // whole polygon is dropped.
    if (v.w <= 0) return;
    const Vec3 ndc = Vec3(v) / v.w;
    screen[static_cast<std::size_t>(i)] = Vec3((ndc.x + 1) * 0.5f * w, (ndc.y + 1) * 0.5f * h, ndc.z);
  }
  // A fan around corner 0, which works because clipping keeps the polygon convex; five corners
  // give three triangles.
  for (int i = 1; i + 1 < poly.count; ++i) {
    const Vec3 tri[3] = {screen[0], screen[static_cast<std::size_t>(i)],
                         screen[static_cast<std::size_t>(i + 1)]};
    Fill(tri, color, blend);
  }
}

void SoftwareRaster::Fill(const Vec3* s, Color color, bool blend) {
  // Signed by winding. Dividing the edge values by it makes the weights positive inside for either
  // winding.
  const float area = Edge(s[0], s[1], s[2].x, s[2].y);
  if (std::fabs(area) < 1e-12f) return;
  const int width = image_.width(), height = image_.height();
  // The sides of the view are not clipped earlier, so the box is cut to the image here. A triangle
  // wholly to one side leaves an empty range.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
  const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
  const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
  const Rgba8 solid = ToRgba8(color);
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const int channels = image_.channels();
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    // Screen y grows upwards while image rows run downwards, so y = 0 lands in the last row; the
    // depth row is flipped the same way.
    std::uint8_t* row = image_.Row(height - 1 - y);
    float* depthRow =
        depth_.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
    for (int x = x0; x <= x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float w0 = Edge(s[1], s[2], px, py) / area;
      const float w1 = Edge(s[2], s[0], px, py) / area;
      const float w2 = 1.0f - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      const float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
      float& stored = depthRow[x];
      std::uint8_t* p = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(channels);
      if (!blend) {
        // On equal depth the first opaque triangle stays.
        if (!(z < stored)) continue;
        stored = z;
        p[0] = solid.r;
        p[1] = solid.g;
        p[2] = solid.b;
        if (channels == 4) p[3] = 255;
      } else {
        // Equal depth passes here, so a blended shape lying exactly on an opaque surface still
        // shows.
        if (z > stored) continue;
        const auto mix = [alpha](std::uint8_t dst, std::uint8_t src) {
          // With alpha 0.25, a source of 200 over 100 gives 125.
          return static_cast<std::uint8_t>(std::lround(src * alpha + dst * (1.0f - alpha)));
        };
        p[0] = mix(p[0], solid.r);
        p[1] = mix(p[1], solid.g);
        p[2] = mix(p[2], solid.b);
        if (channels == 4) p[3] = mix(p[3], 255);
      }
    }
  }
}

}  // namespace platform
