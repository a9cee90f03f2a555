// A short random shake around a rest position: a zigzag of jolts, travelled at constant speed,
// that ends where it began.
#pragma once

#include <vector>

class Shaker2d {
 public:
  struct Point {
    float x = 0;
    float y = 0;
  };

  void SetData(float duration, int jolt_count, float amplitude, float rest_x, float rest_y);
  void Start();
  void Update(float dt);

  // The position now. Asking past the last jolt is what ends the shake.
  Point GetPos();

  bool IsRunning() const { return running_; }
  bool IsEnded() const { return ended_; }

 private:
  struct Segment {
    Point start;
    Point difference;
    float length = 0;
    float duration = 0;
  };

  std::vector<Point> _PickJolts() const;

  Point rest_;
  float duration_ = 0;
  float amplitude_ = 0;
  int jolt_count_ = 0;
  bool running_ = false;
  bool ended_ = false;
  float clock_ = 0;
  std::vector<Segment> segments_;
};
