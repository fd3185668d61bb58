// Opening an SDL audio device the way playback and capture both want it: 48 kHz floats in 10 ms buffers.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// Opens the default playback (`capture` false) or capture device with `channels` channels; 0 on failure
// (SDL_GetError says why). `have` receives what the device actually runs at.
inline SDL_AudioDeviceID OpenFloatAudio(bool capture, int channels, SDL_AudioCallback callback,
                                        void* userdata, SDL_AudioSpec& have) {
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(channels);
  // 10 ms a buffer: short, and a whole number of milliseconds for drivers that pace themselves by sleeping.
  want.samples = 480;
  want.callback = callback;
  want.userdata = userdata;
  return SDL_OpenAudioDevice(nullptr, capture ? 1 : 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
}

}  // namespace platform::sdl
