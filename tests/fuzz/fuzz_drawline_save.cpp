// The draw-line save readers on any bytes, in both forms: records whose ids pass the checks, or none with
// a reason.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "minigames/drawline/save_file.h"
#include "minigames/drawline/save_file_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  for (const bool xml : {false, true}) {
    std::string error;
    const auto records = xml ? GameDrawLine::save_file::DecodeXml(bytes, error)
                             : GameDrawLine::save_file::DecodeBinary(bytes, error);
    if (!records) {
      if (error.empty()) std::abort();
      continue;
    }
    GameDrawLine::save_file::RecordChecks checks;
    for (const GameDrawLine::MissionData& m : *records) {
      if (!checks.Accept(m, error)) std::abort();
    }
  }
  return 0;
}
