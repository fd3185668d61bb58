// The simulated native helpers: who hears an installed-app answer, chains of checks, app starts and shares.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/services.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Asks the simulated helpers about apps and writes down what the packageChecked handlers hear.
// IsInstalled sends its answer through that callback list, either inside the call or, with
// deferAnswers set, when DeliverPending runs. Tests add handlers directly or through Listen, and
// compare the shared heard list to see who was told and in which order. App starts and shares are
// read back from the helper's own records, the log and the toasts.
class SimulatedNativeUtilityTest : public ::testing::Test {
 protected:
  testing::Harness h;
  // This and the two references after it are each made from the member before, so the order of
  // declaration matters.
  Services& services = h.engine().System<Services>();
  SimulatedNativeUtility& native = services.simulatedNative();
  CallbackList<const PackageCheckResult&>& checked = native.packageChecked();
  std::vector<std::string> heard;

  CallbackHandle Listen(std::string name) {
    // The name is captured by value because the handler outlives this call.
    return checked.Add([this, name](const PackageCheckResult& r) {
      heard.push_back(name + " " + std::string(r.package) + (r.installed ? " yes" : " no"));
    });
  }
};

TEST_F(SimulatedNativeUtilityTest, AnAnswerReachesExactlyTheHandlersRegisteredAtThatMoment) {
  native.SetInstalled("app.one", true);
  const CallbackHandle a = Listen("a");
  checked.Add([this](const PackageCheckResult&) {
    heard.push_back("b");
    // The first answer makes heard two long, "a" then "b", so "c" is added once. On the second
    // answer "b" makes it three long and no further handler joins.
    if (heard.size() == 2) Listen("c");  // joins during the answer: hears the next one only
  });
  native.IsInstalled("app.one");
  Listen("d");
  checked.Remove(a);
  // This app was never set as installed, so the answer is "no". By now "a" is gone, while "c" and
  // "d" have joined.
  native.IsInstalled("app.two");

  EXPECT_EQ(heard, (std::vector<std::string>{"a app.one yes", "b", "b", "c app.two no", "d app.two no"}));
  EXPECT_EQ(native.queries(), (std::vector<std::string>{"app.one", "app.two"}));
}

TEST_F(SimulatedNativeUtilityTest, ChecksStartedFromInsideAnAnswerVisitThePackagesOneAfterAnother) {
  // Like the hub's install markers: each answer unregisters its handler and starts the next check.
  const std::vector<std::string> packages{"app.a", "app.b", "app.c"};
  native.SetInstalled("app.b", true);
  std::vector<CallbackHandle> handles(packages.size());
  std::function<void(std::size_t)> check = [&](std::size_t i) {
    if (i == packages.size()) return;
    // Added before the question is asked, because the answer arrives inside IsInstalled and the
    // handler needs its handle to be stored by then.
    handles[i] = checked.Add([&, i](const PackageCheckResult& r) {
      heard.push_back(std::to_string(i) + " " + std::string(r.package) + (r.installed ? " yes" : " no"));
      // Must come before the next check, or this handler would hear the next package as well. It
      // still reads its captures afterwards, so the list has to keep a handler alive until it
      // returns, even when removed.
      checked.Remove(handles[i]);
      check(i + 1);
    });
    native.IsInstalled(packages[i]);
  };
  check(0);

  EXPECT_EQ(heard, (std::vector<std::string>{"0 app.a no", "1 app.b yes", "2 app.c no"}));
  EXPECT_TRUE(checked.empty());
}

TEST_F(SimulatedNativeUtilityTest, DeferredAnswersWaitForDeliveryAndQuestionsAskedMeanwhileWaitForTheNext) {
  native.deferAnswers = true;
  native.SetInstalled("app.b", true);
  checked.Add([this](const PackageCheckResult& r) {
    heard.push_back(std::string(r.package) + (r.installed ? " yes" : " no"));
    // Asked in the middle of a delivery: the batch keeps its two answers and this one is queued,
    // which is why one is still pending afterwards.
    if (r.package == "app.a") native.IsInstalled("app.c");
  });
  native.IsInstalled("app.a");
  native.IsInstalled("app.b");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(native.pendingAnswers(), 2);
  EXPECT_EQ(native.DeliverPending(), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"app.a no", "app.b yes"}));
  EXPECT_EQ(native.pendingAnswers(), 1);
  EXPECT_EQ(native.DeliverPending(), 1);
  EXPECT_EQ(heard.back(), "app.c no");
  EXPECT_EQ(native.DeliverPending(), 0);
}

TEST_F(SimulatedNativeUtilityTest, AppStartsAndSharesAreRecordedAndASharePopsUpAToast) {
  native.SetInstalled("app.here", true);
  native.StartApp("app.here");
  EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
  native.StartApp("app.gone");
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Cannot start an app that is not installed"));
  // The failed start is recorded as well; the list holds requests, not successes.
  EXPECT_EQ(native.startedApps(), (std::vector<std::string>{"app.here", "app.gone"}));

  native.Share("Share to Friends", "Look at my pet", "/tmp/shot.png");
  ASSERT_EQ(native.shares().size(), 1u);
  EXPECT_EQ(native.shares()[0].imagePath, "/tmp/shot.png");
  // A single toast also shows that the two app starts raised none.
  ASSERT_EQ(services.toasts().items().size(), 1u);
  EXPECT_EQ(services.toasts().items()[0].kind, ToastKind::Share);
  EXPECT_EQ(services.toasts().items()[0].text, "Share to Friends (with a picture): Look at my pet")
      << "the sheet shows a picture, never its path";
  // The game's own store link reads as the game's name, not its identifier.
  native.Share("Share to Friends", "Get it: market://details?id=" + h.engine().application.identifier, "");
  // No time has passed since the first share, so its toast is still there and the new one follows
  // it.
  EXPECT_EQ(services.toasts().items()[1].text, "Share to Friends: Get it: the store page of Pompom");

  h.engine().time.timeScale = 0;  // toasts go by the unscaled clock
  h.StepSeconds(services.toasts().lifetime + 0.1);
  EXPECT_TRUE(services.toasts().items().empty());
}

}  // namespace
}  // namespace platform
