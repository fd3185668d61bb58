// Questions of the arithmetic quiz over many seeds: operands by level, the right answer among four distinct
// ones, whole quotients, number writing and sizing, refills and level thresholds.
#include "minigames/quiz/math_question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "platform/core/random.h"

namespace {

using GameMath::Operation;

TEST(MathQuestion, LevelOneAsksOnlyAdditionsOfSmallNumbers) {
  // A fixed seed gives the same questions on each run, so a failure can be repeated.
  platform::Random::InitState(11);
  std::vector<float> temp;
  std::set<int> firsts;
  for (int i = 0; i < 500; ++i) {
    const GameMath::Question q = GameMath::BuildQuestion(1, temp);
    firsts.insert(q.A);
    ASSERT_EQ(q.operation, Operation::Add);
    EXPECT_GE(q.A, 0);
    EXPECT_LE(q.A, 9);
    EXPECT_GE(q.B, 1);
    EXPECT_LE(q.B, 9);
    // This covers the wrong answers too, where a small sum such as 0 + 1 leaves little room for a
    // near miss below it.
    for (float answer : q.answers) EXPECT_GE(answer, 0) << q.A << "+" << q.B << ": no negative answer";
  }
  // With 500 draws each of the ten values is expected about 50 times, so a missing one points to
  // the range and not to chance.
  EXPECT_EQ(firsts.size(), 10u) << "the first number takes every value from 0 to 9";
}

TEST(MathQuestion, TheRightAnswerIsAmongFourAndTheOthersDifferFromIt) {
  platform::Random::InitState(12);
  std::vector<float> temp;
  int divisions = 0, repeats = 0;
  std::set<int> rightButtons, multiplied;
  for (int level = 1; level <= 30; ++level) {
    for (int i = 0; i < 200; ++i) {
      const GameMath::Question q = GameMath::BuildQuestion(level, temp);
      ASSERT_GE(q.trueID, 0);
      ASSERT_LT(q.trueID, 4);
      // The answer is worked out again from the operands, so the stored answers are checked
      // against the arithmetic and not against themselves.
      const float expected = q.operation == Operation::Add        ? static_cast<float>(q.A + q.B)
                             : q.operation == Operation::Subtract ? static_cast<float>(q.A - q.B)
                             : q.operation == Operation::Multiply
                                 ? static_cast<float>(q.A * q.B)
                                 : static_cast<float>(q.A) / static_cast<float>(q.B);
      ASSERT_EQ(q.answers[static_cast<std::size_t>(q.trueID)], expected);
      // The right value may stand on one button only, or a player could pick it and still be
      // wrong.
      EXPECT_EQ(std::count(q.answers.begin(), q.answers.end(), expected), 1) << q.A << " " << q.B;
      rightButtons.insert(q.trueID);
      std::array<float, 4> sorted = q.answers;
      std::sort(sorted.begin(), sorted.end());
      // Sorting puts equal answers side by side, so {12, 9, 14, 14} counts as one repeat. A
      // question adds at most one, however many of its answers meet.
      repeats += std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
      if (q.operation == Operation::Divide) {
        ++divisions;
        EXPECT_EQ(q.A % q.B, 0);
      }
      if (q.operation == Operation::Subtract) {
        EXPECT_GE(q.A - q.B, 0);
      }
      if (q.operation == Operation::Multiply) multiplied.insert(q.A);
    }
  }
  // Makes sure the whole-quotient check above ran often enough to mean something among the 6000
  // questions.
  EXPECT_GT(divisions, 500);
  EXPECT_EQ(rightButtons.size(), 4u) << "the right answer comes on every button";
  EXPECT_GT(multiplied.size(), 20u) << "products of many numbers";
  // Each near miss goes on one button; a number on two buttons (two candidates that meet) stays rare.
  EXPECT_LT(repeats, 300);
}

TEST(MathQuestion, AnswersAreWrittenShortAndSizedByLength) {
  char buffer[24];
  struct Case {
    float value;
    const char* text;
    int size;
  };
  // The size follows the number of characters and not the value: "2.5" and "120" both have three
  // and get 140, while the minus sign moves "-1" from 210 to 200.
  for (const Case c : {Case{7, "7", 210}, Case{-1, "-1", 200}, Case{120, "120", 140}, Case{1024, "1024", 100},
                       Case{12345, "12345", 75}, Case{2.5f, "2.5", 140}}) {
    const std::size_t n = GameMath::WriteNumber(c.value, buffer, sizeof buffer);
    // The string is built from the returned length, so the check does not depend on a terminator
    // in the buffer.
    EXPECT_EQ(std::string(buffer, n), c.text);
    EXPECT_EQ(GameMath::FontSizeFor(c.text), c.size) << c.text;
  }
  GameMath::Question q;
  q.operation = Operation::Divide;
  q.A = 12;
  q.B = 3;
  // The length argument writes the buffer as it is evaluated, and the string copies from it only
  // afterwards, so it sees the new text and not the last number.
  EXPECT_EQ(std::string(buffer, GameMath::WriteExpression(q, buffer, sizeof buffer)), "12\u00F73");
}

TEST(MathQuestion, RefillsShrinkWithTheLevelAndThresholdsRaiseIt) {
  EXPECT_FLOAT_EQ(GameMath::RefillFor(1), 0.17f);
  // The checked values fit a fall of 0.007 per level: 0.17 - 24 * 0.007 = 0.002. The next level
  // goes below zero, so the result is not held at 0.
  EXPECT_NEAR(GameMath::RefillFor(25), 0.002f, 1e-6f);
  EXPECT_NEAR(GameMath::RefillFor(26), -0.005f, 1e-6f);
  const int thresholds[] = {50, 300, 500, 800, 1500, 2400};
  // Levels count from one and the array from zero, so level 1 reads the 50 in front.
  for (int level = 1; level <= 6; ++level) EXPECT_EQ(GameMath::LevelThreshold(level), thresholds[level - 1]);
}

}  // namespace
