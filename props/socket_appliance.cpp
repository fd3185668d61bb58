// The socket appliance.
#include "props/socket_appliance.h"

#include "platform/anim/animator.h"
#include "platform/core/log.h"

// Flips isOn on each tap and makes the appliance object and the socket picture follow it. The
// object is activated before its animator gets the trigger.
void SocketAppliance::ClickDiantai() {
  isOn = !isOn;
  if (platform::GameObject* part = diantaiObj.get()) part->SetActive(isOn);
  if (isOn) {
    if (platform::Animator* animator = diantaiAnim.get()) animator->SetTrigger("Play");
  }
  const std::size_t picture = isOn ? 1 : 0;
  platform::SpriteRenderer* socket = socketSR.get();
  // A list with one picture covers only off; switching on then logs a warning and keeps the old
  // picture.
  if (socket && picture < scoketSprites.size()) {
    socket->sprite = scoketSprites[picture];
  } else if (socket) {
    platform::Log::Warning(gameObject().name + ": the socket has no picture " + std::to_string(picture));
  }
}

const platform::OperationTable* SocketAppliance::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(SocketAppliance, ClickDiantai)};
  return &table;
}
