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

// On screen: a widget's rectangle overlaps the screen, or the bounds of one of the object's drawn renderers
// (its own and its active children's, on layers the main camera draws; its position when it has none)
// reach into the main camera's view, between its near and far planes.
Sight SightOf(Engine& engine, const GameObject& go);

// The centre of a widget, or the object's position through the main camera; nothing, with why in `why`, when
// a player could not tap there (it is inactive, off the screen or behind the camera, or there is no camera).
std::optional<Vec2> TapPointOf(Engine& engine, const GameObject& go, std::string& why);

}  // namespace platform
