// Each symbol's shapes. Strokes are capsules, so joints and ends come out round: one look for every icon.
#include "platform/sdl/symbol_drawings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace platform::sdl {
namespace {

using T = SymbolTone;

// Radians in one degree: multiply to get radians, divide to get degrees back.
constexpr float kDegrees = 3.14159265f / 180.0f;

// Positive degrees turn counter-clockwise, as y points up: (0, 1) turned by 90 is (-1, 0), to the
// left. The angles given to Pen follow the same sense.
Vec2 Turned(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Turns drawing calls into parts and passes each one to the sink at once. Nothing is sorted, so a
// Face cut-out must come after the ink it cuts. The pen holds only a reference, so the sink has to
// outlive it.
class Pen {
 public:
  explicit Pen(SymbolSink& sink) : sink_(sink) {}

  // A box whose corner radius equals its half size has no straight sides left, which makes it a
  // circle.
  void Disc(Vec2 c, float r, T tone = T::Ink) { Part(c, {r, r}, 0, {QuadShape::Box, r}, tone); }
  void Ring(Vec2 c, float r, float width, T tone = T::Ink) {
    Part(c, {r, r}, 0, {QuadShape::Box, r, 0, width}, tone);
  }
  void Bar(Vec2 c, Vec2 half, float round, float degrees = 0, T tone = T::Ink) {
    Part(c, half, degrees, {QuadShape::Box, round}, tone);
  }
  void Frame(Vec2 c, Vec2 half, float round, float width, T tone = T::Ink) {
    Part(c, half, 0, {QuadShape::Box, round, 0, width}, tone);
  }
  // The box is longer than the segment by half a width at each end, so the round caps are centred
  // on `a` and `b`. From (0, 0) to (0, 0.5) at width 0.14, the half size is (0.32, 0.07), turned
  // by 90. Equal points give a plain disc.
  void Stroke(Vec2 a, Vec2 b, float width, T tone = T::Ink) {
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float w = width * 0.5f;
    // Back to degrees, because Part turns its angle into radians again.
    Part((a + b) * 0.5f, {length * 0.5f + w, w}, std::atan2(d.y, d.x) / kDegrees, {QuadShape::Box, w}, tone);
  }
  // Neighbouring strokes share a point and both have a round cap there, so the corner is filled
  // without a join of its own. A single point draws nothing.
  void Path(std::initializer_list<Vec2> points, float width, T tone = T::Ink) {
    const Vec2* previous = nullptr;
    for (const Vec2& p : points) {
      if (previous) Stroke(*previous, p, width, tone);
      previous = &p;
    }
  }
  // Apex up before the turn (-90 points it right).
  void Triangle(Vec2 c, Vec2 half, float degrees, float round = 0.06f, T tone = T::Ink) {
    Part(c, half, degrees, {QuadShape::Triangle, round}, tone);
  }
  // The rounding grows with `r`, so a small star keeps the look of a large one; `inner` is passed
  // on unscaled.
  void Star(Vec2 c, float r, float inner, T tone = T::Ink) {
    Part(c, {r, r}, 0, {QuadShape::Star, 0.05f * r, inner}, tone);
  }
  void Heart(Vec2 c, Vec2 half, T tone = T::Ink) { Part(c, half, 0, {QuadShape::Heart}, tone); }
  // Along the circle of radius `r`, its middle `facing` degrees round from straight up, `open` each way.
  void Arc(Vec2 c, float r, float width, float facing, float open, T tone = T::Ink) {
    // `r` is the middle of the line, so the box needs another half width to hold its outer edge.
    // `open` is converted here because Part converts only the turn.
    const float w = width * 0.5f;
    Part(c, {r + w, r + w}, facing, {QuadShape::Arc, w, open * kDegrees}, tone);
  }
  void Crescent(Vec2 c, float r, float cut, float degrees, T tone = T::Ink) {
    Part(c, {r, r}, degrees, {QuadShape::Crescent, 0, cut}, tone);
  }
  // An arrow head at `tip`, pointing `degrees` round from straight up.
  void Head(Vec2 tip, float size, float degrees, T tone = T::Ink) {
    // The triangle is placed by its centre, half its height behind the tip. For tip (0.78, 0.32),
    // size 0.5 and -90 degrees, the centre is (0.53, 0.32) and the apex lands back on 0.78.
    Triangle(tip - Turned({0, size * 0.5f}, degrees), {size * 0.6f, size * 0.5f}, degrees, 0.04f, tone);
  }
  // The plush pet seen from the front: head with ears, body, feet and two eyes cut out.
  void Pet(Vec2 c, float scale, float tilt, T tone = T::Ink) {
    // Scales and tilts about the pet's own origin before moving to `c`. Discs look the same at any
    // angle, so turning their centres is enough. The feet end 0.91 * scale below `c` when there is
    // no tilt, which is what places the pet on a platform.
    const auto at = [&](Vec2 p) { return c + Turned(p * scale, tilt); };
    for (float side : {-1.0f, 1.0f}) {
      Disc(at({side * 0.33f, 0.62f}), 0.17f * scale, tone);
      Disc(at({side * 0.2f, -0.76f}), 0.15f * scale, tone);
    }
    Disc(at({0, -0.38f}), 0.38f * scale, tone);
    Disc(at({0, 0.25f}), 0.45f * scale, tone);
    for (float side : {-1.0f, 1.0f}) Disc(at({side * 0.16f, 0.3f}), 0.07f * scale, T::Face);
  }

 private:
  void Part(Vec2 c, Vec2 half, float degrees, ShapeCut cut, T tone) {
    // The one place where a part's turn becomes radians; the methods above must pass degrees.
    sink_.Add(SymbolPart{c, half, degrees * kDegrees, cut, tone});
  }

  SymbolSink& sink_;
};

// The offset turns with the arrow, so the triangle sits 0.08 towards its apex in whichever
// direction it points.
void Play(Pen& p, float degrees) {
  p.Triangle(Turned({0, 0.08f}, degrees), {0.7f, 0.62f}, degrees, 0.1f);
}

void Settings(Pen& p) {
  for (int k = 0; k < 8; ++k) {
    const float angle = static_cast<float>(k) * 45.0f;
    // Each tooth is moved out and turned by the same angle, so it stays radial. It reaches from
    // 0.5 to 0.86, with its inner end overlapping the ring.
    p.Bar(Turned({0, 0.68f}, angle), {0.15f, 0.18f}, 0.05f, angle);
  }
  p.Ring({0, 0}, 0.62f, 0.32f);
}

void Help(Pen& p) {
  p.Arc({0, 0.3f}, 0.36f, 0.22f, -40, 125);
  // The first point lies on the arc's circle, about 0.35 from its centre, so the hook runs into
  // the stem without a step.
  p.Path({{0.27f, 0.07f}, {0.0f, -0.12f}, {0.0f, -0.3f}}, 0.22f);
  p.Disc({0, -0.7f}, 0.14f);
}

void Camera(Pen& p) {
  p.Bar({-0.3f, 0.5f}, {0.28f, 0.14f}, 0.06f);
  p.Bar({0, -0.1f}, {0.88f, 0.56f}, 0.16f);
  // The Face disc must come between the body and the inner lens: it leaves a clear band 0.14 wide
  // around the ink disc drawn next.
  p.Disc({0, -0.1f}, 0.4f, T::Face);
  p.Disc({0, -0.1f}, 0.26f);
  p.Disc({0.6f, 0.26f}, 0.09f, T::Face);
}

void Dice(Pen& p) {
  p.Bar({0, 0}, {0.82f, 0.82f}, 0.24f);
  for (Vec2 pip : {Vec2(-0.4f, 0.4f), Vec2(0.4f, 0.4f), Vec2(0, 0), Vec2(-0.4f, -0.4f), Vec2(0.4f, -0.4f)})
    p.Disc(pip, 0.14f, T::Face);
}

void Coin(Pen& p) {
  // Larger discs go first: the gold one leaves 0.14 of this ink showing as the rim.
  p.Disc({0, 0}, 0.9f);
  p.Disc({0, 0}, 0.76f, T::Gold);
  p.Ring({0, 0}, 0.6f, 0.08f, T::Amber);
  p.Star({0, -0.03f}, 0.36f, 0.48f, T::Amber);
}

void Music(Pen& p) {
  p.Stroke({-0.22f, -0.52f}, {-0.22f, 0.58f}, 0.13f);
  // The second note is the first moved by (0.88, 0.16), and the beam rises by the same step. Move
  // one note alone and the beam misses its stem.
  p.Stroke({0.66f, -0.36f}, {0.66f, 0.74f}, 0.13f);
  p.Stroke({-0.22f, 0.62f}, {0.66f, 0.78f}, 0.26f);
  p.Disc({-0.46f, -0.56f}, 0.27f);
  p.Disc({0.42f, -0.4f}, 0.27f);
}

void Home(Pen& p) {
  p.Bar({0.45f, 0.5f}, {0.1f, 0.2f}, 0.03f);
  p.Triangle({0, 0.36f}, {0.92f, 0.46f}, 0, 0.08f);
  p.Bar({0, -0.38f}, {0.62f, 0.46f}, 0.06f);
  // The door's foot is at -0.84, level with the wall's, so the cut is open at the bottom.
  p.Bar({0, -0.52f}, {0.16f, 0.32f}, 0.08f, 0, T::Face);
}

void Share(Pen& p) {
  const Vec2 top{0.5f, 0.55f}, middle{-0.5f, 0}, bottom{0.5f, -0.55f};
  p.Stroke(middle, top, 0.14f);
  p.Stroke(middle, bottom, 0.14f);
  for (Vec2 node : {top, middle, bottom}) p.Disc(node, 0.25f);
}

void Sun(Pen& p) {
  for (int k = 0; k < 8; ++k) {
    const float angle = static_cast<float>(k) * 45.0f;
    // With its cap a ray starts at 0.545, which leaves a gap of about 0.1 to the disc.
    p.Stroke(Turned({0, 0.62f}, angle), Turned({0, 0.86f}, angle), 0.15f);
  }
  p.Disc({0, 0}, 0.44f);
}

void Cloud(Pen& p) {
  p.Disc({-0.38f, -0.12f}, 0.34f);
  p.Disc({0.08f, 0.12f}, 0.46f);
  p.Disc({0.48f, -0.16f}, 0.3f);
  // Its lower edge is at -0.46, the same as that of the two outer discs, giving the cloud a flat
  // base.
  p.Bar({0.04f, -0.3f}, {0.74f, 0.16f}, 0.16f);
}

void Clock(Pen& p) {
  p.Ring({0, 0}, 0.86f, 0.16f);
  p.Stroke({0, 0}, {0, 0.5f}, 0.14f);
  p.Stroke({0, 0}, {0.36f, -0.14f}, 0.14f);
}

void Swap(Pen& p) {
  // The shaft runs on past the head's base at x 0.28, so no gap shows. The lower arrow is this one
  // turned by 180 degrees.
  p.Stroke({-0.7f, 0.32f}, {0.3f, 0.32f}, 0.16f);
  p.Head({0.78f, 0.32f}, 0.5f, -90);
  p.Stroke({0.7f, -0.32f}, {-0.3f, -0.32f}, 0.16f);
  p.Head({-0.78f, -0.32f}, 0.5f, 90);
}

void Hand(Pen& p) {
  const float fingers[4][2] = {{-0.33f, 0.42f}, {-0.1f, 0.62f}, {0.13f, 0.58f}, {0.36f, 0.4f}};
  // Fingers start at -0.1, inside the palm, whose top is at 0.06, so only their tips stand apart.
  for (const auto& f : fingers) p.Stroke({f[0], -0.1f}, {f[0], f[1]}, 0.2f);
  p.Stroke({-0.36f, -0.34f}, {-0.68f, 0.02f}, 0.2f);
  p.Bar({0.01f, -0.34f}, {0.44f, 0.4f}, 0.22f);
  // The wave: two strokes of motion beside the hand.
  p.Arc({0.1f, -0.05f}, 0.68f, 0.08f, -62, 14);
  p.Arc({0.1f, -0.05f}, 0.84f, 0.08f, -62, 10);
}

void Dance(Pen& p) {
  p.Pet({-0.22f, -0.02f}, 0.78f, 14);
  p.Stroke({0.62f, 0.18f}, {0.62f, 0.8f}, 0.09f);
  p.Stroke({0.62f, 0.8f}, {0.86f, 0.66f}, 0.11f);
  p.Disc({0.5f, 0.16f}, 0.15f);
}

void Jump(Pen& p) {
  // At this scale the feet end near -0.43, just above the short strokes that mark the leap from
  // the ground.
  p.Pet({0, 0.24f}, 0.74f, 0);
  p.Stroke({-0.8f, -0.86f}, {0.8f, -0.86f}, 0.12f);
  for (float x : {-0.3f, 0.0f, 0.3f}) p.Stroke({x, -0.52f}, {x, -0.68f}, 0.08f);
}

void Wink(Pen& p) {
  p.Disc({0, 0}, 0.86f);
  p.Disc({-0.3f, 0.2f}, 0.13f, T::Face);
  p.Arc({0.3f, 0.1f}, 0.16f, 0.1f, 0, 70, T::Face);
  p.Arc({0, 0.05f}, 0.46f, 0.11f, 180, 55, T::Face);
}

void Spin(Pen& p) {
  // Runs from 170 down to -90 degrees, ending at (0.62, 0). The head's base is at y 0.08, so the
  // two overlap.
  p.Arc({0, 0}, 0.62f, 0.17f, 40, 130);
  // The head goes on past the arc's clockwise end (at -90 degrees), pointing along the turn.
  p.Head({0.62f, -0.42f}, 0.5f, 180);
}

void Car(Pen& p) {
  p.Bar({-0.08f, 0.22f}, {0.46f, 0.28f}, 0.2f);
  p.Bar({-0.08f, 0.26f}, {0.33f, 0.15f}, 0.08f, 0, T::Face);
  p.Bar({0, -0.2f}, {0.92f, 0.3f}, 0.16f);
  for (float x : {-0.5f, 0.5f}) {
    // A wider Face disc under each wheel cuts an arch into the body, leaving 0.07 clear around the
    // tyre.
    p.Disc({x, -0.48f}, 0.3f, T::Face);
    p.Disc({x, -0.48f}, 0.23f);
  }
}

void Cards(Pen& p) {
  p.Bar({-0.26f, -0.02f}, {0.44f, 0.64f}, 0.12f, 14);
  // The front card's shape, 0.08 larger on each side, clears a gap in the card behind. It needs
  // the same centre and turn as the ink card below, or the gap becomes uneven.
  p.Bar({0.22f, 0.0f}, {0.5f, 0.7f}, 0.14f, -10, T::Face);
  p.Bar({0.22f, 0.0f}, {0.42f, 0.62f}, 0.1f, -10);
  p.Heart({0.22f, 0.0f}, {0.25f, 0.24f}, T::Face);
}

void Lines(Pen& p) {
  p.Path({{-0.6f, -0.55f}, {-0.6f, 0.5f}, {0.6f, 0.5f}, {0.6f, -0.2f}}, 0.18f);
  p.Disc({-0.6f, -0.55f}, 0.26f);
  p.Disc({0.6f, -0.2f}, 0.26f);
}

void Hop(Pen& p) {
  // The pet over a lane: its dashed middle line and its edge.
  for (float x : {-0.62f, 0.0f, 0.62f}) p.Bar({x, -0.5f}, {0.2f, 0.07f}, 0.07f);
  p.Stroke({-0.86f, -0.84f}, {0.86f, -0.84f}, 0.12f);
  p.Pet({0, 0.4f}, 0.56f, 0);
}

void Turn(Pen& p) {
  p.Path({{-0.4f, -0.85f}, {-0.4f, 0.22f}, {0.3f, 0.22f}}, 0.24f);
  p.Head({0.86f, 0.22f}, 0.64f, -90);
}

void Bricks(Pen& p) {
  for (float x : {-0.45f, 0.45f}) p.Bar({x, 0.66f}, {0.4f, 0.14f}, 0.05f);
  // Both rows leave 0.1 between bricks, and the different counts keep their joints from lining up.
  for (float x : {-0.68f, 0.0f, 0.68f}) p.Bar({x, 0.3f}, {0.29f, 0.14f}, 0.05f);
  p.Disc({0.22f, -0.28f}, 0.14f);
  p.Bar({0, -0.74f}, {0.5f, 0.09f}, 0.09f);
}

void Jumper(Pen& p) {
  // From the low platform up onto the high one.
  p.Bar({-0.52f, -0.74f}, {0.36f, 0.09f}, 0.06f);
  p.Bar({0.5f, -0.1f}, {0.38f, 0.09f}, 0.06f);
  // Rises from just above the low platform, near (-0.51, -0.62), to the near end of the high one,
  // near (0.21, -0.06).
  p.Arc({0.16f, -0.74f}, 0.68f, 0.08f, 38, 42);
  p.Pet({0.5f, 0.36f}, 0.42f, 0);
}

void Quiz(Pen& p) {
  // `w` is the line width and `s` half a sign's length. The diagonal signs use 0.75 of `s` on each
  // axis, about 1.06 `s` along the slope, so they match the straight ones.
  constexpr float w = 0.14f, s = 0.26f;
  p.Stroke({-0.45f - s, 0.45f}, {-0.45f + s, 0.45f}, w);
  p.Stroke({-0.45f, 0.45f - s}, {-0.45f, 0.45f + s}, w);
  p.Stroke({0.45f - s, 0.45f}, {0.45f + s, 0.45f}, w);
  p.Stroke({-0.45f - s * 0.75f, -0.45f - s * 0.75f}, {-0.45f + s * 0.75f, -0.45f + s * 0.75f}, w);
  p.Stroke({-0.45f - s * 0.75f, -0.45f + s * 0.75f}, {-0.45f + s * 0.75f, -0.45f - s * 0.75f}, w);
  p.Stroke({0.45f - s, -0.45f}, {0.45f + s, -0.45f}, w);
  p.Disc({0.45f, -0.45f + s * 0.8f}, 0.09f);
  p.Disc({0.45f, -0.45f - s * 0.8f}, 0.09f);
}

void Cup(Pen& p) {
  for (float x : {-0.3f, 0.05f}) p.Arc({x, 0.62f}, 0.16f, 0.09f, -90, 60);
  // The ring's left part disappears into the cup's body, which ends at x 0.4; what remains is the
  // handle.
  p.Ring({0.5f, -0.12f}, 0.26f, 0.1f);
  p.Bar({-0.1f, -0.12f}, {0.5f, 0.36f}, 0.2f);
  p.Bar({-0.1f, 0.2f}, {0.5f, 0.06f}, 0.04f);
  p.Bar({-0.1f, -0.62f}, {0.78f, 0.08f}, 0.08f);
}

void Plane(Pen& p) {
  // A folded dart seen from above, nose up and to the right, its middle fold cut in.
  p.Triangle({0.02f, 0.02f}, {0.46f, 0.86f}, -55, 0.04f);
  // Rises about 35 degrees from level, which is the triangle's -55 from straight up. Turn both
  // together.
  p.Stroke({-0.5f, -0.36f}, {0.56f, 0.38f}, 0.07f, T::Face);
  p.Stroke({-0.74f, -0.76f}, {-0.42f, -0.54f}, 0.08f);
}

void Berry(Pen& p) {
  p.Stroke({0.02f, 0.28f}, {0.26f, 0.78f}, 0.1f);
  p.Bar({0.46f, 0.68f}, {0.26f, 0.12f}, 0.12f, 20);
  for (Vec2 at : {Vec2(-0.36f, -0.08f), Vec2(0.36f, -0.08f), Vec2(0, -0.5f)}) {
    p.Disc(at, 0.34f);
    // The berries overlap, but each highlight lies clear of the discs drawn after it.
    p.Disc(at + Vec2(-0.1f, 0.1f), 0.08f, T::Face);
  }
}

void Maze(Pen& p) {
  p.Frame({0, 0}, {0.86f, 0.86f}, 0.1f, 0.14f);
  // Inner walls start on the frame's own edge, at y 0.86 or -0.86, so they join it without a gap.
  p.Path({{-0.5f, 0.86f}, {-0.5f, 0.44f}, {0.36f, 0.44f}}, 0.14f);
  p.Path({{0.5f, -0.86f}, {0.5f, -0.44f}, {-0.36f, -0.44f}, {-0.36f, 0.0f}, {0.18f, 0.0f}}, 0.14f);
}

void Paw(Pen& p) {
  p.Bar({0, -0.36f}, {0.44f, 0.36f}, 0.34f);
  const float toes[4][2] = {{-0.62f, 0.12f}, {-0.24f, 0.52f}, {0.24f, 0.52f}, {0.62f, 0.12f}};
  for (const auto& t : toes) p.Disc({t[0], t[1]}, 0.2f);
}

void Leaf(Pen& p) {
  p.Bar({0.02f, 0.06f}, {0.42f, 0.74f}, 0.42f, -35);
  // Follows the blade's lean of 35 degrees; the stalk then starts where this cut ends, in ink.
  p.Stroke({-0.36f, -0.5f}, {0.36f, 0.54f}, 0.08f, T::Face);
  p.Stroke({-0.62f, -0.88f}, {-0.36f, -0.5f}, 0.1f);
}

// A plush's ears, mirrored about the middle: the right one's centre, half size and lean (degrees, negative
// to the right); equal halves make a round ear. `lining` is the share of the ear its inside takes.
struct Ears {
  // In icon coordinates, not relative to the head: moving or resizing the head leaves the ears
  // where they are.
  Vec2 center, half;
  float lean, lining;
};

// A plush's head from the front in its paint, outlined in ink as the coin is: the ears lined, the head with
// its muzzle patch, the eyes, the nose and a smile.
void PlushHead(Pen& p, Vec2 head, float r, const Ears& ears) {
  constexpr float kOutline = 0.08f;
  const auto ear = [&](float side, Vec2 half, T tone) {
    // Mirrors both position and lean. Rounding by the smaller half makes a long ear a capsule and
    // an equal-sided one a disc.
    p.Bar({side * ears.center.x, ears.center.y}, half, std::min(half.x, half.y), side * ears.lean, tone);
  };
  // Ink for both ears and the head goes down before any paint. The ears' coat then covers the
  // head's outline where they meet, so the line runs only around the joined silhouette.
  for (float side : {-1.0f, 1.0f}) ear(side, ears.half + Vec2(kOutline), T::Ink);
  p.Disc(head, r + kOutline, T::Ink);
  for (float side : {-1.0f, 1.0f}) {
    ear(side, ears.half, T::Coat);
    ear(side, ears.half * ears.lining, T::Lining);
  }
  // Painted after the ears, so it hides the lower ends of their coat and lining.
  p.Disc(head, r, T::Coat);
  // Features are placed and sized as shares of `r`, so one face fits either head. The patch must
  // come before the nose and smile, which lie on it; its top stops just below the eyes.
  p.Bar(head + Vec2(0, -0.4f * r), {0.5f * r, 0.36f * r}, 0.36f * r, 0, T::Patch);
  for (float side : {-1.0f, 1.0f}) p.Disc(head + Vec2(side * 0.38f, 0.1f) * r, 0.13f * r);
  p.Triangle(head + Vec2(0, -0.24f * r), {0.16f * r, 0.11f * r}, 180, 0.04f);
  p.Arc(head + Vec2(0, -0.36f * r), 0.16f * r, 0.05f, 180, 60);
}

}  // namespace

// The order of calls within a case is the order of painting. There is no default case, so a value
// without a case adds nothing, the same as None.
void DrawSymbol(PictureSymbol symbol, SymbolSink& sink) {
  Pen p(sink);
  switch (symbol) {
    case PictureSymbol::None:
      break;
    case PictureSymbol::Close:
      p.Stroke({-0.62f, -0.62f}, {0.62f, 0.62f}, 0.28f);
      p.Stroke({-0.62f, 0.62f}, {0.62f, -0.62f}, 0.28f);
      break;
    case PictureSymbol::Pause:
      p.Bar({-0.32f, 0}, {0.16f, 0.66f}, 0.08f);
      p.Bar({0.32f, 0}, {0.16f, 0.66f}, 0.08f);
      break;
    case PictureSymbol::Play:
      // The shared triangle points up at 0, so -90 turns it right and 90 left.
      Play(p, -90);
      break;
    case PictureSymbol::Back:
      Play(p, 90);
      break;
    case PictureSymbol::Up:
      Play(p, 0);
      break;
    case PictureSymbol::Down:
      Play(p, 180);
      break;
    case PictureSymbol::Heart:
      p.Heart({0, -0.02f}, {0.84f, 0.78f});
      break;
    case PictureSymbol::Star:
      p.Star({0, -0.06f}, 0.92f, 0.46f);
      break;
    case PictureSymbol::Coin:
      Coin(p);
      break;
    case PictureSymbol::Music:
      Music(p);
      break;
    case PictureSymbol::Settings:
      Settings(p);
      break;
    case PictureSymbol::Home:
      Home(p);
      break;
    case PictureSymbol::Share:
      Share(p);
      break;
    case PictureSymbol::Check:
      p.Path({{-0.62f, 0.02f}, {-0.2f, -0.44f}, {0.64f, 0.5f}}, 0.28f);
      break;
    case PictureSymbol::Sun:
      Sun(p);
      break;
    case PictureSymbol::Moon:
      p.Crescent({-0.06f, 0}, 0.84f, 0.82f, 30);
      break;
    case PictureSymbol::Cloud:
      Cloud(p);
      break;
    case PictureSymbol::Help:
      Help(p);
      break;
    case PictureSymbol::More:
      for (float x : {-0.58f, 0.0f, 0.58f}) p.Disc({x, 0}, 0.18f);
      break;
    case PictureSymbol::Flag:
      p.Stroke({-0.55f, -0.86f}, {-0.55f, 0.8f}, 0.15f);
      // Turned by -90, its half height of 0.6 lies along x: the flag runs from -0.58, on the pole,
      // to 0.62, and from 0 to 0.8 in height.
      p.Triangle({0.02f, 0.4f}, {0.4f, 0.6f}, -90, 0.05f);
      break;
    case PictureSymbol::Clock:
      Clock(p);
      break;
    case PictureSymbol::Swap:
      Swap(p);
      break;
    case PictureSymbol::Camera:
      Camera(p);
      break;
    case PictureSymbol::Dice:
      Dice(p);
      break;
    case PictureSymbol::Hand:
      Hand(p);
      break;
    case PictureSymbol::Dance:
      Dance(p);
      break;
    case PictureSymbol::Jump:
      Jump(p);
      break;
    case PictureSymbol::Wink:
      Wink(p);
      break;
    case PictureSymbol::Spin:
      Spin(p);
      break;
    case PictureSymbol::Car:
      Car(p);
      break;
    case PictureSymbol::Cards:
      Cards(p);
      break;
    case PictureSymbol::Lines:
      Lines(p);
      break;
    case PictureSymbol::Hop:
      Hop(p);
      break;
    case PictureSymbol::Turn:
      Turn(p);
      break;
    case PictureSymbol::Bricks:
      Bricks(p);
      break;
    case PictureSymbol::Jumper:
      Jumper(p);
      break;
    case PictureSymbol::Quiz:
      Quiz(p);
      break;
    case PictureSymbol::Cup:
      Cup(p);
      break;
    case PictureSymbol::Plane:
      Plane(p);
      break;
    case PictureSymbol::Berry:
      Berry(p);
      break;
    case PictureSymbol::Maze:
      Maze(p);
      break;
    case PictureSymbol::Paw:
      Paw(p);
      break;
    case PictureSymbol::Leaf:
      Leaf(p);
      break;
    case PictureSymbol::LongEaredPlush:
      // With the outline, the ears reach about 0.94 and the chin -0.96, so a larger head or longer
      // ears would leave the icon square.
      PlushHead(p, {0, -0.3f}, 0.58f, {{0.26f, 0.42f}, {0.17f, 0.44f}, -12, 0.5f});
      break;
    case PictureSymbol::RoundEaredPlush:
      PlushHead(p, {0, -0.12f}, 0.74f, {{0.54f, 0.4f}, {0.26f, 0.26f}, 0, 0.52f});
      break;
  }
}

}  // namespace platform::sdl
