// The platform jumper's enumerations: the events a game raises and the kinds of platform.
#pragma once

namespace GameJump {

enum class GameEvent { Start = 0, Paused = 1, GameOver = 2 };

// Landing on a platform scores 1, 2 or 3 by its type.
enum class PlatformType { One = 0, Two = 1, Three = 2 };

}  // namespace GameJump
