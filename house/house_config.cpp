// The house's default configuration.
#include "house/house_config.h"

namespace scenes {

const HouseConfig& DefaultHouseConfig() {
  static const HouseConfig config;
  return config;
}

}  // namespace scenes
