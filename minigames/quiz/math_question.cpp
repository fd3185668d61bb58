// Question building for the arithmetic quiz.
#include "minigames/quiz/math_question.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/random.h"

namespace GameMath {
namespace {

// Exact float comparison is enough here, because the candidates are whole numbers converted from
// int.
bool Contains(const std::vector<float>& list, float value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

const char* SignOf(Operation operation) {
  switch (operation) {
    case Operation::Add:
      return "+";
    case Operation::Subtract:
      return "-";
    case Operation::Multiply:
      return "\u00D7";
    case Operation::Divide:
      return "\u00F7";
  }
  // Reached only by a value outside the four enumerators; it gives WriteExpression a printable
  // string rather than running off the end.
  return "?";
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two-byte "÷" counts as
  // one character.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

// Each case must push exactly four candidates with the right answer first: the code after the
// switch takes the front as the answer and deals the other three to the remaining buttons.
Question BuildQuestion(int level, std::vector<float>& tempAnswers) {
  using platform::Random;
  tempAnswers.clear();
  Question q;
  // The integer Range leaves out its upper bound, so level 1 draws only Add and later levels draw
  // from all four operations.
  q.operation = static_cast<Operation>(level == 1 ? Random::Range(1, 2) : Random::Range(1, 5));
  const int a = Random::Range(5 * level - 5, 5 * level + 5);
  switch (q.operation) {
    case Operation::Add: {
      q.A = a;
      q.B = Random::Range(1, 5 * level + 5);
      const int r = q.A + q.B;
      tempAnswers.push_back(static_cast<float>(r));
      if (q.A - q.B >= 0) {
        tempAnswers.push_back(static_cast<float>(q.A - q.B));
      } else {
        // With A = 0 the difference B - A equals the sum, so 2 * r replaces it. For 0 + 1 the
        // candidates become 1, 2, then 3 because r + 1 is already taken, then 0.
        tempAnswers.push_back(static_cast<float>(q.B - q.A == r ? 2 * r : q.B - q.A));
      }
      tempAnswers.push_back(
          static_cast<float>(Contains(tempAnswers, static_cast<float>(r + 1)) ? r + 2 : r + 1));
      tempAnswers.push_back(static_cast<float>(r - 1));
      break;
    }
    case Operation::Subtract: {
      q.A = a;
      // B runs from 1 to a, so the result is never negative, though the wrong answer r - 1 is -1
      // when B equals A. This needs a to be at least 1, which holds because subtraction starts at
      // level 2, where a is at least 5.
      q.B = Random::Range(1, a + 1);
      const int r = q.A - q.B;
      for (int v : {r, r + 1, r - 1, q.A + q.B}) tempAnswers.push_back(static_cast<float>(v));
      break;
    }
    case Operation::Multiply: {
      q.A = a;
      q.B = Random::Range(1, 2 * level + 1);
      const int r = q.A * q.B;
      for (int v : {r, r + q.B, r - 1, r + 1}) tempAnswers.push_back(static_cast<float>(v));
      break;
    }
    case Operation::Divide: {
      const int x = Random::Range(1, 2 * level + 1);
      const int y = Random::Range(1, 2 * level + 1);
      // The dividend is built from the quotient and the divisor, so the division comes out whole
      // and the divisor is never 0: x = 4 and y = 3 ask 12÷3.
      q.A = x * y;
      q.B = y;
      const int r = x;
      tempAnswers.push_back(static_cast<float>(r));
      tempAnswers.push_back(static_cast<float>(q.A - q.B == r ? q.A + q.B : q.A - q.B));
      tempAnswers.push_back(static_cast<float>(r + 1));
      tempAnswers.push_back(static_cast<float>(q.A * q.B == r ? 2 * r : q.A * q.B));
      break;
    }
  }
  q.right = tempAnswers.front();
  q.trueID = Random::Range(0, 4);
  tempAnswers.erase(tempAnswers.begin());
  for (int i = 0; i < 4; ++i) {
    if (i == q.trueID) {
      q.answers[static_cast<std::size_t>(i)] = q.right;
      continue;
    }
    // Wrong answers are drawn without replacement. The list shrinks from three entries to none, so
    // Range is never asked for an index into an empty list.
    const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(tempAnswers.size())));
    q.answers[static_cast<std::size_t>(i)] = tempAnswers[pick];
    tempAnswers.erase(tempAnswers.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return q;
}

std::size_t WriteExpression(const Question& question, char* out, std::size_t size) {
  const int n = std::snprintf(out, size, "%d%s%d", question.A, SignOf(question.operation), question.B);
  // snprintf reports the length the full text would need, so a cut text is clamped to what fits
  // before the terminator. The size must be at least 1.
  return n < 0 ? 0 : std::min(static_cast<std::size_t>(n), size - 1);
}

std::size_t WriteNumber(float value, char* out, std::size_t size) {
  // The 2e9 limit keeps the cast in range even where long has 32 bits. NaN and infinity fail this
  // test and go to snprintf.
  if (std::nearbyint(value) == value && std::fabs(value) < 2e9f) {
    // to_chars writes no terminator, so callers must rely on the returned length.
    return static_cast<std::size_t>(std::to_chars(out, out + size, static_cast<long>(value)).ptr - out);
  }
  const int n = std::snprintf(out, size, "%g", static_cast<double>(value));
  return n < 0 ? 0 : std::min(static_cast<std::size_t>(n), size - 1);
}

int FontSizeFor(std::string_view text) {
  switch (Utf8Length(text)) {
    case 1:
      return 210;
    case 2:
      return 200;
    case 3:
      return 140;
    case 4:
      return 100;
    default:
      return 75;
  }
}

int LevelThreshold(int level) {
  switch (level) {
    case 1:
      return 50;
    case 2:
      return 300;
    case 3:
      return 500;
    default:
      // Level 4 needs 800 and level 5 needs 1500. The formula would give -100, 0 and 300 for
      // levels 1 to 3, hence their own cases.
      return level * (level - 2) * 100;
  }
}

}  // namespace GameMath
