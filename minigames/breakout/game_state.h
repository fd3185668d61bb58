// The brick breaker's states, in the order a game goes through them.
#pragma once

enum class GameState { NotStarted = 0, Playing = 1, Completed = 2, Failed = 3 };
