// The eight gun-frame tables: for each gun kind and hand, where each picture and its mask lie in the
// gun's sheet and where the picture goes inside the 150 x 150 gun box around the unit. The entries
// are generated with the gun sheets (tools/) and compiled in from gunframes_data.cpp.
#pragma once

#include <array>
#include <cstdint>

namespace vh {

struct GunFrame {
  std::int16_t colourx, coloury, framewidth, frameheight, maskx, masky, offsetx, offsety;
};

// [animrow 0..5][facing 0..35]
using GunFrameTable = std::array<std::array<GunFrame, 36>, 6>;

extern const GunFrameTable kMinigunFrameRight;  // data(2)
extern const GunFrameTable kMinigunFrameLeft;   // data(3)
extern const GunFrameTable kMp5FrameRight;      // data(4)
extern const GunFrameTable kMp5FrameLeft;       // data(5)
extern const GunFrameTable kPulseFrameRight;    // data(6)
extern const GunFrameTable kPulseFrameLeft;     // data(18)
extern const GunFrameTable kSniperFrameLeft;    // data(19)
extern const GunFrameTable kShotgunFrameRight;  // data(23)

// The lookups: animrow and facing are compared by numeric value; anything but a whole animrow 0..5
// and a whole facing 0..35 writes nothing and leaves the eight outputs as they were.
#define VH_GUNFRAME_LOOKUP(name)                                                                  \
  void name(double animrow, double facing, std::int16_t& colourx, std::int16_t& coloury,          \
            std::int16_t& framewidth, std::int16_t& frameheight, std::int16_t& maskx,             \
            std::int16_t& masky, std::int16_t& offsetx, std::int16_t& offsety)
VH_GUNFRAME_LOOKUP(minigunframeright);
VH_GUNFRAME_LOOKUP(minigunframeleft);
VH_GUNFRAME_LOOKUP(mp5frameright);
VH_GUNFRAME_LOOKUP(mp5frameleft);
VH_GUNFRAME_LOOKUP(pulseframeright);
VH_GUNFRAME_LOOKUP(pulseframeleft);
VH_GUNFRAME_LOOKUP(sniperframeleft);
VH_GUNFRAME_LOOKUP(shotgunframeright);
#undef VH_GUNFRAME_LOOKUP

}  // namespace vh
