// Tests reach the scenario runner beside the harness, in platform::testing.
#pragma once

#include "platform/scenario/scenario_runner.h"

namespace platform::testing {

using platform::ScenarioRunner;

}  // namespace platform::testing
