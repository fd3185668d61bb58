// The objects scripts name: @Name is any live object of that name, active or not; @Parent/Child is the child
// reached by that path of names from an object named as its first part, so an inactive child can be named.
#pragma once

#include <string_view>

namespace platform {

class Engine;
class GameObject;

// `path` without its '@'. The first match in creation order, in the active scene then among the objects kept
// through scene switches; objects being destroyed are not found.
GameObject* FindScenarioObject(Engine& engine, std::string_view path);

}  // namespace platform
