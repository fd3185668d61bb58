// The touchable test: the UI first (it covers the scene), then a ray through the main camera.
#include "platform/sdl/pointer_cursor.h"

#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

namespace platform::sdl {
namespace {

// As far as the game's own touch rays reach.
constexpr float kRayLength = 800;

}  // namespace

bool IsTouchable(Engine& engine, Vec2 screen, int layerMask) {
  UiSystem& ui = engine.System<UiSystem>();
  if (RectWidget* engineUi = ui.Raycast(screen, UiFamily::Engine)) {
    return FindEngineUiHandlerObject(&engineUi->gameObject()) != nullptr;
  }
  // A toolkit widget takes the pointer only when a button, slider or listener turned its hit box on.
  if (ui.Raycast(screen, UiFamily::Toolkit)) return true;
  if (layerMask == 0) return false;
  Camera* camera = Camera::main(engine);
  if (!camera) return false;
  RaycastHit hit;
  return Physics::Raycast(engine, camera->ScreenPointToRay(screen), kRayLength, layerMask, hit);
}

PointerCursor::~PointerCursor() {
  if (handCursor_) SDL_FreeCursor(handCursor_);
  if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
}

void PointerCursor::Update(Engine& engine, Vec2 screen, int layerMask) {
  Show(IsTouchable(engine, screen, layerMask));
}

void PointerCursor::Reset() {
  Show(false);
}

void PointerCursor::Show(bool hand) {
  if (hand == hand_) return;
  SDL_Cursor*& cursor = hand ? handCursor_ : arrowCursor_;
  if (!cursor) cursor = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  // Drivers without cursors (offscreen) give none; the state still follows, for the tests.
  if (cursor) SDL_SetCursor(cursor);
  hand_ = hand;
}

}  // namespace platform::sdl
