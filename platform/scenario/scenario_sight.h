// What a player sees of an object: whether some of it shows on the screen, and where a tap on it lands. A
// widget is where the UI lays it out; any other object is where the main camera sees it.
#pragma once

#include <optional>
#include <string>

#include "platform/math/types.h"

namespace platform {

class Engine;
class GameObject;

enum class Sight { OnScreen, OffScreen, Inactive, NoCamera };

// On screen: the UI draws some of its widgets or its children's (not faded out) inside their clipping panels
// and the screen; or, for an object that is no widget, the bounds of one of its renderers (its own and its
// active children's, enabled and on a layer the main camera draws) reach into the main camera's view between
// its near and far planes; for an object with no renderer at all, its position does.
Sight SightOf(Engine& engine, const GameObject& go);

// The centre of a widget that shows, or the object's position through the main camera; nothing, with why in
// `why`, when a player could not tap there (it is inactive, off the screen, clipped or faded away, behind
// the camera, or there is no camera).
std::optional<Vec2> TapPointOf(Engine& engine, const GameObject& go, std::string& why);

}  // namespace platform
