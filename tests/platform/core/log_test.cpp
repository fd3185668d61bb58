// The log keeps its last lines and counts every line written, so a reader can tell which lines came after a
// point it noted, however many were dropped since.
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Log, KeepsTheLastLinesAndCountsEveryLineWritten) {
  Log::Clear();
  Log::Info("first");
  const std::uint64_t mark = Log::Written();
  EXPECT_EQ(mark, 1u);
  for (std::size_t i = 0; i < Log::kMaxKept; ++i) Log::Info("line " + std::to_string(i));
  EXPECT_EQ(Log::Written() - mark, Log::kMaxKept);
  EXPECT_EQ(Log::Lines().size(), Log::kMaxKept);
  EXPECT_EQ(Log::Lines().front().text, "line 0") << "the oldest went first";
  EXPECT_FALSE(Log::Contains("first"));
  Log::Clear();
  EXPECT_EQ(Log::Written(), 0u);
  EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
}  // namespace platform
