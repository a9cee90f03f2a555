// A story event that arrived with a reply and waits in the controller
// until the screen that shows the reply's result plays it.
#pragma once

class EventScenePlayer {
 public:
  virtual ~EventScenePlayer() = default;

  virtual void Play() = 0;
  // Non-zero once the event has ended.
  virtual int ProcLogic() = 0;
};
