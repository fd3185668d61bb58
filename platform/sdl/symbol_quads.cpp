// From the icon square to the face's plane.
#include "platform/sdl/symbol_quads.h"

#include <algorithm>

#include "platform/sdl/symbol_drawings.h"

namespace platform::sdl {
namespace {

// Turns the parts of a vector icon into quads on a plane. AddSymbol sizes the icon square from the
// face and passes a sink to DrawSymbol; for each part it receives, the sink scales the lengths,
// picks a colour and adds a shape to the batch. The sink keeps references and a raw paint pointer,
// so it must not outlive the call.
const Color kGold(1.0f, 0.8f, 0.24f, 1);
const Color kAmber(0.76f, 0.5f, 0.1f, 1);

class QuadSink final : public SymbolSink {
 public:
  QuadSink(QuadBatch& batch, const GlyphAtlas& atlas, const Mat4& model, Vec2 center, float unit, Color ink,
           Color face, float pad, const SymbolPaint* paint)
      : batch_(batch),
        atlas_(atlas),
        model_(model),
        center_(center),
        unit_(unit),
        ink_(ink),
        face_(face),
        pad_(pad),
        paint_(paint) {}

  void Add(const SymbolPart& part) override {
    // Copied because the part is const, while radius and line are lengths in icon units and must
    // grow with the half size.
    ShapeCut cut = part.cut;
    cut.radius *= unit_;
    cut.line *= unit_;
    batch_.AddShape(model_, center_ + part.center * unit_, part.half * unit_, part.radians, cut,
                    ColorOf(part.tone), atlas_.texture(), atlas_.whiteUv(), pad_);
  }

 private:
  // Cut-outs keep the face's own alpha: a clear face (a symbol inside a text) leaves them out.
  Color ColorOf(SymbolTone tone) const {
    if (tone == SymbolTone::Coat) return paint_ ? paint_->coat : ink_;
    if (tone == SymbolTone::Patch) return paint_ ? paint_->patch : face_;
    if (tone == SymbolTone::Lining) return paint_ ? paint_->lining : face_;
    if (tone == SymbolTone::Face) return face_;
    Color c = ink_;
    if (tone == SymbolTone::Gold) c = kGold;
    if (tone == SymbolTone::Amber) c = kAmber;
    // Gold and amber fade with the icon: ink alpha 0.5 gives gold at alpha 0.5.
    c.a = ink_.a;
    return c;
  }

  QuadBatch& batch_;
  const GlyphAtlas& atlas_;
  const Mat4& model_;
  Vec2 center_;
  float unit_;
  Color ink_, face_;
  float pad_;
  const SymbolPaint* paint_;
};

}  // namespace

void AddSymbol(QuadBatch& batch, const GlyphAtlas& atlas, const Mat4& model, PictureSymbol symbol,
               const UiRect& face, Color ink, Color faceColor, float pad, const SymbolPaint* paint) {
  const Vec2 size = face.size();
  // Half the square's side, as parts are placed from the centre: a 100 x 50 face gives 50 * 0.64 *
  // 0.5 = 16.
  const float unit = std::min(size.x, size.y) * kSymbolShare * 0.5f;
  QuadSink sink(batch, atlas, model, face.center(), unit, ink, faceColor, pad, paint);
  DrawSymbol(symbol, sink);
}

}  // namespace platform::sdl
