// The main window's effect files and the buffer slots each one fills, in load order.
#pragma once

#include <array>
#include <string_view>

namespace vh {

struct SoundFile {
  std::string_view file;  // relative to the program's folder
  int firstSlot;
  int lastSlot;
};

inline constexpr int kSoundSlots = 61;

inline constexpr std::array<SoundFile, 20> soundfiles{{
    {"sounds/out.wav", 0, 1},
    {"sounds/overheat.wav", 2, 3},
    {"sounds/rifel.wav", 4, 10},
    {"sounds/s.wav", 11, 17},
    {"sounds/hit1.wav", 18, 25},
    {"sounds/DulmCreve1.wav", 26, 27},
    {"sounds/DulmCreve2.wav", 28, 29},
    {"sounds/DulmCreve3.wav", 30, 31},
    {"sounds/clip.wav", 32, 33},
    {"sounds/gun.wav", 34, 40},
    {"sounds/MONSTER3.WAV", 41, 42},
    {"sounds/MONSTER4.WAV", 43, 44},
    {"sounds/MONSTER5.WAV", 45, 46},
    {"sounds/Sniper.wav", 47, 48},
    {"sounds/douille3.wav", 49, 50},
    {"sounds/cocktailmolotov.wav", 51, 52},
    {"sounds/Shotgun.wav", 53, 54},
    {"sounds/wall.wav", 55, 56},
    {"sounds/beep.wav", 57, 58},
    {"sounds/loser.wav", 59, 60},
}};

}  // namespace vh
