/*
 * Builds a whole 16-bit stereo WAVE file in memory, then writes it in one call. The put helpers
 * append the low byte first, as RIFF requires, whatever the machine's own byte order.
 */
#include "tools/audio/dsp.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace vh::audio {

namespace {

// Negative values go out in two's complement: -2 becomes FE FF.
void put16(std::vector<unsigned char>& out, int v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void putTag(std::vector<unsigned char>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// Clips instead of wrapping: 1.5 gives 32767, and -1.0 gives -32767.
int toPcm(double v) {
  double s = std::clamp(v, -1.0, 1.0) * 32767.0;
  return static_cast<int>(std::lrint(s));
}

}  // namespace

void writeWave(const std::string& path, const Buffer& left, const Buffer& right, int rate) {
  // The longer channel is cut to the length of the shorter one.
  const size_t frames = std::min(left.size(), right.size());
  const uint32_t dataBytes = static_cast<uint32_t>(frames * 4);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes, so 100 frames give 400 data bytes and 436
  // here.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 2);
  put32(out, static_cast<uint32_t>(rate));
  put32(out, static_cast<uint32_t>(rate * 4));
  put16(out, 4);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (size_t i = 0; i < frames; ++i) {
    put16(out, toPcm(left[i]));
    put16(out, toPcm(right[i]));
  }
  // The handle closes itself on the throw too; a null one is never passed to fclose.
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f || std::fwrite(out.data(), 1, out.size(), f.get()) != out.size())
    throw std::runtime_error("cannot write " + path);
}

}  // namespace vh::audio
