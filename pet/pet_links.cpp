// The process-wide links, empty until the scenes layer fills them.
#include "pet/pet_links.h"

std::function<bool()> PetLinks::isVideoAdReady2;
std::function<void()> PetLinks::resetCameraAnim;
