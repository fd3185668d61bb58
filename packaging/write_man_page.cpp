// Prints pompom(6) from the executable's option table (run by the build).
#include <iostream>

#include "app/man_page.h"
#include "app/option_table.h"

int main() {
  CLI::App cli{app::kProgramSummary};
  app::AppOptions options;
  app::AddOptions(cli, options);
  std::cout << app::ManPage(cli);
}
