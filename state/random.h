// The game's one random generator. The rules count draws and their order, so every draw of the game
// (spawning, routes, blood, sounds, look-around) comes from here, whether or not anything is drawn
// or heard. Tests replace the sequence with a script.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace vh {

class Random {
 public:
  Random() = default;

  // Seeds from the clock; done once when the main window loads.
  void seedFromClock();
  void seed(std::uint64_t s);

  // A real uniform in [0, 1).
  double rnd();

  // A whole number 0..n-1: the integer part of a draw times n.
  int below(int n);

  // Tests: the next draws come from `values` (each in [0, 1)) before the generator resumes.
  void script(std::deque<double> values) { script_ = std::move(values); }
  std::size_t scriptLeft() const { return script_.size(); }
  std::uint64_t draws() const { return draws_; }

 private:
  std::mt19937_64 engine_{0x5eedULL};
  std::deque<double> script_;
  std::uint64_t draws_ = 0;
};

}  // namespace vh
