// What the page tells its scripts (the browser test, a player's console): the scene, the figures of the
// frames, the notices shown, what the pet's voice did, where an object is on the page, whether an animator
// is (or since a watch began, was) in a state, and a setting's stored value. Read from JavaScript with
// Module.ccall: "pompom_page_state", "pompom_point" (object), "pompom_in_state" (object, state),
// "pompom_watch" (object, state) then "pompom_seen", and "pompom_pref" (key).
#pragma once

namespace platform {
class Session;
}
namespace platform::sdl {
class Desktop;
}

namespace app {

// The session and window the page plays in; both live as long as the page.
void WatchPageState(const platform::Session& session, platform::sdl::Desktop& desktop);
// After each frame, with the milliseconds the frame's work took.
void PageFrameDone(double workMs);

}  // namespace app
