// Drawing the widgets of both UI families.
#include "platform/sdl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/sdl/sprite_look.h"
#include "platform/sdl/symbol_quads.h"
#include "platform/sdl/text_layout.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_widget.h"

namespace platform::sdl {
namespace {

// Textures nobody drew for this many frames are let go.
constexpr std::int64_t kForgetAfterFrames = 120;

// Compares ownership, not addresses: a new buffer placed where a freed one was does not match the
// old entry. Contents are not compared either, so changed pixels need a new buffer to be uploaded.
bool SamePixels(const std::weak_ptr<const std::vector<std::uint8_t>>& a,
                const std::shared_ptr<const std::vector<std::uint8_t>>& b) {
  return !a.owner_before(b) && !b.owner_before(a) && !a.expired();
}
}  // namespace

UiPass::~UiPass() {
  for (Upload& u : uploads_) glDeleteTextures(1, &u.texture);
}

// Looks the buffer up among the earlier uploads and creates a texture only on a miss. A hit renews
// lastUsed, which keeps Draw from deleting the texture. `pixels` must not be null, and the size
// matters only at the first upload.
GLuint UiPass::TextureFor(const std::shared_ptr<const std::vector<std::uint8_t>>& pixels, int width,
                          int height) {
  for (Upload& u : uploads_) {
    if (SamePixels(u.pixels, pixels)) {
      u.lastUsed = frame_;
      return u.texture;
    }
  }
  Upload u;
  // Held weakly, so the cache does not keep the game's buffer alive.
  u.pixels = pixels;
  u.lastUsed = frame_;
  glGenTextures(1, &u.texture);
  glBindTexture(GL_TEXTURE_2D, u.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Row 0 of the game's buffer is the bottom row, which is where texture coordinate 0 samples.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
  // Only level 0 is uploaded, so the filter must not be one that reads mipmaps, as GL's default
  // does.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  uploads_.push_back(u);
  return u.texture;
}

void UiPass::ApplyClip(const UiRect& clip, const Viewport& viewport) {
  if (clip == clip_) return;
  // The scissor acts when quads are drawn, not when they are added, so those waiting must go out
  // under the old clip. Items in a row with the same clip share a batch.
  quads_.Flush();
  clip_ = clip;
  if (clip == UiRect::Everything()) {
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    return;
  }
  const UiRect screen{Vec2(0), Vec2(static_cast<float>(viewport.width), static_cast<float>(viewport.height))};
  const UiRect c = clip.Intersect(screen);
  const int x = static_cast<int>(std::floor(c.min.x)), y = static_cast<int>(std::floor(c.min.y));
  // Rounds outwards to keep partly covered pixels: 10.4 to 20.2 gives x = 10 and w = 11. A clip
  // off the screen could come out negative, which glScissor rejects, so it is held at 0.
  const int w = std::max(0, static_cast<int>(std::ceil(c.max.x)) - x);
  const int h = std::max(0, static_cast<int>(std::ceil(c.max.y)) - y);
  glScissor(viewport.x + x, viewport.y + y, w, h);
}

void UiPass::DrawPicture(const UiDrawItem& item, const Mat4& model, std::string_view name,
                         PictureSymbol symbol, const SymbolPaint* paint, bool filled, float fill,
                         float scale) {
  UiRect rect = item.rect;
  // Taken before the fill cuts the rectangle, so the rounding and the symbol limit below do not
  // change as a bar fills.
  const Vec2 size = rect.size();
  if (filled) {
    // Tall bars fill upwards, the others from the left.
    const float f = std::clamp(fill, 0.0f, 1.0f);
    // A 10 x 40 bar at 0.25 is cut to 10 high; one exactly twice as tall as wide still fills from
    // the left.
    if (size.y > size.x * 2) {
      rect.max.y = rect.min.y + size.y * f;
    } else {
      rect.max.x = rect.min.x + size.x * f;
    }
    // At fill 0 the symbol is left out as well.
    if (rect.empty()) return;
  }
  const Vec2 uv = atlas_.whiteUv();
  // Without a sprite name the picture is a plain rectangle, and its symbol is not drawn.
  if (name.empty()) {
    quads_.Add(model, rect.min, rect.max, uv, uv, item.color, atlas_.texture(), TextureMode::Coverage);
    return;
  }
  const Color base = SpriteBaseColor(name) * item.color;
  const float side = std::min(size.x, size.y);
  // The last argument is 15% of the shorter side, at most 16 * scale: at scale 1, a 200 x 60
  // picture passes 9.
  quads_.Add(model, rect.min, rect.max, uv, uv, base, atlas_.texture(), TextureMode::Coverage,
             std::min(side * 0.15f, 16 * scale));
  // Symbols on anything up to a large button: big backgrounds stay plain.
  if (symbol != PictureSymbol::None && std::max(size.x, size.y) <= 300 * scale) {
    Color ink = ContrastColor(base);
    // Lets the symbol fade together with its picture.
    ink.a = base.a;
    if (!paint) {
      // Uses the item's full rectangle, not the cut one, so the icon stays whole and in place
      // while the picture fills.
      AddSymbol(quads_, atlas_, model, symbol, item.rect, ink, base, 1);
      return;
    }
    const SymbolPaint tinted{paint->coat * item.color, paint->patch * item.color, paint->lining * item.color};
    AddSymbol(quads_, atlas_, model, symbol, item.rect, ink, base, 1, &tinted);
  }
}

void UiPass::DrawItem(const UiDrawItem& item, float scale) {
  Mat4 model(1);
  if (item.rotation != 0) {
    const Vec3 c(item.rect.center(), 0);
    // Read from right to left: moves the centre to the origin, turns, then moves it back, so the
    // item spins in place.
    model = glm::translate(Mat4(1), c) * glm::rotate(Mat4(1), glm::radians(item.rotation), Vec3(0, 0, 1)) *
            glm::translate(Mat4(1), -c);
  }
  const RectWidget& w = *item.widget;
  // The casts below are unchecked and rely on kind() naming the widget's real class.
  switch (w.kind()) {
    case WidgetKind::Label: {
      const auto& label = static_cast<const UILabel&>(w);
      // Rectangles here are already in screen pixels, so pixelsPerUnit keeps its default of 1;
      // only the font size needs the scale.
      TextBlock block{
          item.rect, static_cast<float>(label.fontSize) * scale, 0, HAlign::Center, VAlign::Middle, true};
      SplitAlignment(label.alignment, block.h, block.v);
      DrawText(quads_, atlas_, model, label.text, block, item.color);
      break;
    }
    case WidgetKind::Text: {
      const auto& text = static_cast<const Text&>(w);
      TextBlock block{item.rect, static_cast<float>(text.fontSize) * scale, 0, HAlign::Left, VAlign::Top,
                      true};
      SplitAlignment(text.alignment, block.h, block.v);
      DrawText(quads_, atlas_, model, text.text, block, item.color);
      break;
    }
    case WidgetKind::Sprite: {
      const auto& sprite = static_cast<const UISprite&>(w);
      DrawPicture(item, model, sprite.spriteName, sprite.symbol,
                  sprite.symbolPaint ? &*sprite.symbolPaint : nullptr, sprite.type == SpriteType::Filled,
                  sprite.fillAmount(), scale);
      break;
    }
    case WidgetKind::Image: {
      const auto& image = static_cast<const UiImage&>(w);
      DrawPicture(item, model, image.spriteName, image.symbol, nullptr, image.type == ImageType::Filled,
                  image.fillAmount(), scale);
      break;
    }
    case WidgetKind::Texture: {
      const auto& texture = static_cast<const UITexture&>(w);
      // The game's own pixels win over the texture name and the symbol.
      if (texture.pixels()) {
        const GLuint id = TextureFor(texture.pixels(), texture.pixelWidth(), texture.pixelHeight());
        quads_.Add(model, item.rect.min, item.rect.max, Vec2(0), Vec2(1), item.color, id, TextureMode::Rgba);
      } else {
        DrawPicture(item, model, texture.textureName, texture.symbol, nullptr, false, 1, scale);
      }
      break;
    }
    default:
      break;
  }
}

void UiPass::DrawFocusRing(const UiFocus& focus, float scale) {
  UiRect rect;
  if (!focus.RingRect(rect)) return;
  // A bright band on a dark one, a little outside what it marks: seen on light and dark screens alike.
  const float gap = 6 * scale, dark = 8 * scale, bright = 4 * scale;
  // At scale 1 the outer edge lies 6 + 8 = 14 pixels beyond the marked rectangle.
  const Vec2 half = rect.size() * 0.5f + Vec2(gap + dark);
  const float radius = std::min(std::min(half.x, half.y), 18 * scale);
  const Vec2 uv = atlas_.whiteUv();
  quads_.AddShape(Mat4(1), rect.center(), half, 0, ShapeCut{QuadShape::Box, radius, 0, dark},
                  Color(0.12f, 0.1f, 0.2f, 0.9f), atlas_.texture(), uv, 1);
  // Insets the bright band by (8 - 4) / 2 = 2 at scale 1, leaving 2 pixels of dark on both sides
  // of it. The radius shrinks by the same amount to keep the corners concentric.
  const Vec2 inner = half - Vec2(0.5f * (dark - bright));
  quads_.AddShape(Mat4(1), rect.center(), inner, 0,
                  ShapeCut{QuadShape::Box, radius - 0.5f * (dark - bright), 0, bright},
                  Color(1.0f, 0.84f, 0.1f, 1), atlas_.texture(), uv, 1);
}

// Collects the items, drops stale textures, then paints in list order, later items over earlier
// ones. The depth and blend settings are not put back, so whatever draws next must set its own.
void UiPass::Draw(Engine& engine, const Viewport& viewport) {
  ++frame_;
  UiSystem& ui = engine.System<UiSystem>();
  ui.CollectDrawList(items_);
  // Runs before the empty-list return, so textures are also freed while no widget shows. One last
  // used in frame 10 survives frame 130 and goes in frame 131.
  std::erase_if(uploads_, [this](const Upload& u) {
    const bool stale = frame_ - u.lastUsed > kForgetAfterFrames;
    if (stale) glDeleteTextures(1, &u.texture);
    return stale;
  });
  if (items_.empty()) return;
  const float scale = ui.canvasScale();
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  clip_ = UiRect{Vec2(1), Vec2(0)};  // forces the first ApplyClip to set the scissor
  quads_.SetMatrix(
      glm::ortho(0.0f, static_cast<float>(viewport.width), 0.0f, static_cast<float>(viewport.height)));
  for (const UiDrawItem& item : items_) {
    if (!item.widget) continue;
    ApplyClip(item.clip, viewport);
    DrawItem(item, scale);
  }
  // Lifts the last item's clip, so no panel cuts off the focus ring.
  ApplyClip(UiRect::Everything(), viewport);
  DrawFocusRing(engine.System<UiFocus>(), scale);
  quads_.Flush();
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

}  // namespace platform::sdl
