// The play field's drawing at full load on a 1920 x 1080 window: a full redraw, one game tick's
// drawing passes, and one plain full-frame copy for scale.
#include <benchmark/benchmark.h>

#include <memory>

#include "rendering/renderer.h"
#include "simulation/maptables.h"

namespace vh {
namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

// Sheets of the real sizes with a cell pattern, so masks and colours do real work.
void fillSheets(SheetSet& sheets) {
  for (int i = 0; i < kSheetCount; ++i) {
    Surface s(kSheetSizes[i].w, kSheetSizes[i].h, kBlack);
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) {
        const bool inside = (x % 50 - 25) * (x % 50 - 25) + (y % 50 - 25) * (y % 50 - 25) < 400;
        s.row(y)[x] = (i == kUnitMask || i == kZombieMask || i == kBurningMask)
                          ? (inside ? kBlack : kWhite)
                          : (inside ? rgb(i * 6, x & 0xFF, y & 0xFF) : kBlack);
      }
    sheets[i] = std::move(s);
  }
}

struct Scene {
  Game g;
  std::unique_ptr<Renderer> r;

  // allNodesInView: every node moved into the view (the worst case); otherwise nodes stand at
  // their places on the map and the view is centred as at a new game.
  explicit Scene(bool allNodesInView) {
    r = std::make_unique<Renderer>(g);
    g.draw = r.get();
    Surface map(3400, 3000);
    for (int y = 0; y < 3000; ++y)
      for (int x = 0; x < 3400; ++x) map.row(y)[x] = rgb(x & 0x7F, y & 0x7F, 40);
    r->setMap(std::move(map));
    fillSheets(r->sheets());
    r->createBackBuffer(kW, kH);
    r->setWindowSize(kW, kH);
    GameState& st = g.st;
    st.viewstate.viewx = 1700 - kW / 2;
    st.viewstate.viewy = 1524 - kH / 2;
    st.herobonuses.firedelay = 1;
    for (int n = 1; n <= kNodes; ++n) {
      st.unitname[n] = "Dulm";
      st.unitsheet[n] = 16 + n % 2;
      if (allNodesInView) {
        st.unitx[n] = int(st.viewstate.viewx) + 60 + (n % 15) * 125;
        st.unity[n] = int(st.viewstate.viewy) + 60 + (n / 15) * 100;
      } else {
        st.unitx[n] = nodepositions[n].x;
        st.unity[n] = nodepositions[n].y;
      }
      st.unitfacing[n] = n % 36;
      st.rightgun[n] = 2 * n - 1;
      st.leftgun[n] = 2 * n;
      st.guntype[2 * n - 1] = 1 + n % 3;
      st.gunmode[2 * n - 1] = 3;
      st.guntype[2 * n] = 2 + n % 3;
      st.gunmode[2 * n] = 2;
    }
    st.zombiecount = kMaxZombies;
    st.zombiebasehp = 40;
    for (int z = 1; z <= kMaxZombies; ++z) {
      st.zombietype[z] = 1 + z % 3;
      st.zombiex[z] = st.viewstate.viewx + 30 + (z * 97) % (kW - 60) + 0.25;
      st.zombiey[z] = st.viewstate.viewy + 30 + (z * 53) % (kH - 60) + 0.5;
      st.zombiehp[z] = z % 50;
      st.zombieburn[z] = z % 7 == 0 ? 0.3 : 0;
      st.zombiestep[z] = (z % 16) * 0.5;
      st.zombiefacing[z] = z % 36;
    }
    for (int w = 1; w <= kWalls; ++w) st.wallhp[w] = 20 * w;
    r->copyViewToBackBuffer(kW, kH);
  }

  // The drawing of one game tick: the zombie erase of the burning step, then the five passes.
  void tickDrawing() {
    GameState& st = g.st;
    for (int z = 1; z <= st.zombiecount; ++z)
      if (st.zombietype[z] > 0) r->eracezombie(z);
    for (int n = 1; n <= kNodes; ++n)
      if (!st.unitname[n].empty()) r->eracedulm(n);
    for (int n = 1; n <= kNodes; ++n)
      if (!st.unitname[n].empty()) r->drawdulmtobuffer(n);
    for (int z = 1; z <= st.zombiecount; ++z)
      if (st.zombietype[z] > 0) r->drawzombietobuffer(z);
    for (int n = 1; n <= kNodes; ++n)
      if (!st.unitname[n].empty()) r->drawdulm(n);
    for (int z = 1; z <= st.zombiecount; ++z)
      if (st.zombietype[z] != -1) r->drawzombie(z);
  }
};

void BM_Drawscreen(benchmark::State& state) {
  Scene s(state.range(0) != 0);
  for (auto _ : state) {
    s.r->drawscreen();
    benchmark::DoNotOptimize(s.r->window().data());
  }
}
BENCHMARK(BM_Drawscreen)->Arg(0)->Arg(1)->ArgName("allNodesInView")->Unit(benchmark::kMillisecond);

void BM_TickDrawing(benchmark::State& state) {
  Scene s(state.range(0) != 0);
  for (auto _ : state) {
    s.tickDrawing();
    benchmark::DoNotOptimize(s.r->window().data());
  }
}
BENCHMARK(BM_TickDrawing)->Arg(0)->Arg(1)->ArgName("allNodesInView")->Unit(benchmark::kMillisecond);

void BM_FullFrameCopy(benchmark::State& state) {
  Surface back(kW, kH, rgb(1, 2, 3)), window(kW, kH);
  for (auto _ : state) {
    blit(window, 0, 0, kW, kH, back, 0, 0, RasterOp::SrcCopy);
    benchmark::DoNotOptimize(window.data());
  }
}
BENCHMARK(BM_FullFrameCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh
