// Empty gun-frame tables that let the drawing build before the generated tables exist. Every
// lookup writes nothing.
#include "rendering/gunframes.h"

namespace vh {

#define VH_STANDIN(name)                                                                     \
  void name(double, double, std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&,      \
            std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&) {}
VH_STANDIN(minigunframeright)
VH_STANDIN(minigunframeleft)
VH_STANDIN(mp5frameright)
VH_STANDIN(mp5frameleft)
VH_STANDIN(pulseframeright)
VH_STANDIN(pulseframeleft)
VH_STANDIN(sniperframeleft)
VH_STANDIN(shotgunframeright)
#undef VH_STANDIN

}  // namespace vh
