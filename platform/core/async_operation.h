// AsyncOperation: a background scene load whose progress the game polls once per frame.
#pragma once

namespace platform {

class AsyncOperation {
 public:
  // 0 to 0.9 while loading; holds at 0.9 until activation is allowed; 1 once the scene is active.
  float progress() const { return progress_; }
  bool isDone() const { return isDone_; }
  // While false the load waits at 0.9 and the current scene stays.
  bool allowSceneActivation = true;
  // Kept for callers that set it; loads here are not prioritised against each other.
  int priority = 0;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool isDone_ = false;
};

}  // namespace platform
