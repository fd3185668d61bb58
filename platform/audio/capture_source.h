// CaptureSource: where the microphone's sound comes from (a simulated room in tests and headless runs, the
// desktop's capture device). The microphone pulls from it every frame, in step with the engine clock.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

class CaptureSource {
 public:
  virtual ~CaptureSource() = default;
  // The capture devices it offers; the first is the default device.
  virtual std::span<const std::string> devices() const = 0;
  // A recording starts on `device` (one of devices()) at `rate` samples per second; false when it cannot.
  virtual bool Open(std::string_view device, int rate) {
    (void)device;
    (void)rate;
    return true;
  }
  // The recording ended.
  virtual void Close() {}
  // Fills `out` with the next out.size() mono samples at `rate` samples per second (the open recording's);
  // silence for whatever it does not have.
  virtual void Read(std::span<float> out, int rate) = 0;
  // `seconds` of sound pass while nothing records.
  virtual void Skip(double seconds) { (void)seconds; }
};

}  // namespace platform
