// The arithmetic quiz's pure rules: building a question for a level, how answers are written and sized, the
// bar a right answer refills and the score that raises the level.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace GameMath {

enum class Operation { Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };

struct Question {
  Operation operation = Operation::Add;
  int A = 0;
  int B = 0;
  float right = 0;
  // What the four buttons show, left to right; answers[trueID] is the right one.
  std::array<float, 4> answers{};
  int trueID = 0;
};

// Builds the question for `level` with the game's random numbers. `tempAnswers` is the candidate list,
// reused between questions.
Question BuildQuestion(int level, std::vector<float>& tempAnswers);

// "12÷3" into `out`; gives the written length.
std::size_t WriteExpression(const Question& question, char* out, std::size_t size);
// The shortest decimal form (whole numbers without a fraction) into `out`; gives the written length.
std::size_t WriteNumber(float value, char* out, std::size_t size);
// Answer text size by its length in characters.
int FontSizeFor(std::string_view text);

// What a right answer adds to the bar at `level` (negative from level 26 on).
inline float RefillFor(int level) {
  return 0.17f - 0.007f * static_cast<float>(level - 1);
}
// The score at which `level` moves on to the next one.
int LevelThreshold(int level);

}  // namespace GameMath
