#include "rendering/qt/pictures.h"

#include <QImageReader>
#include <QResource>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace vh {

Surface toSurface(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Surface s(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::uint32_t* out = s.row(y);
    for (int x = 0; x < rgb.width(); ++x) out[x] = line[x] | kOpaque;
  }
  return s;
}

QImage asImage(const Surface& surface) {
  if (surface.empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(surface.data()), surface.width(), surface.height(),
                qsizetype(surface.width()) * 4, QImage::Format_RGB32);
}

namespace {

// Decodes the picture at `path` straight into a surface of its size: the decoders write into an
// image of the right size and format in place, so the pictures (the map alone is 40 MB) never sit
// in memory twice. Pictures decoded in another format are converted.
std::optional<Surface> decode(const QString& path) {
  QImageReader reader(path);
  const QSize size = reader.size();
  if (size.isValid() && !size.isEmpty()) {
    Surface s(size.width(), size.height());
    QImage target(reinterpret_cast<uchar*>(s.data()), s.width(), s.height(),
                  qsizetype(s.width()) * 4, QImage::Format_RGB32);
    if (!reader.read(&target)) return std::nullopt;
    if (target.constBits() == reinterpret_cast<const uchar*>(s.data()) &&
        target.format() == QImage::Format_RGB32) {
      std::uint32_t* px = s.data();
      const std::size_t n = std::size_t(s.width()) * std::size_t(s.height());
      for (std::size_t i = 0; i < n; ++i) px[i] |= kOpaque;
      return s;
    }
    if (target.isNull()) return std::nullopt;
    return toSurface(target);
  }
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return toSurface(image);
}

// The sheets are read from the program's resources once; afterwards their pages of the program file
// (18 MB) would stay resident for nothing. The kernel is asked to reclaim the pages they span; a
// later read brings them back from the file, and a kernel without the request keeps them.
void reclaimResourcePages(const QStringList& paths) {
  std::uintptr_t begin = UINTPTR_MAX, end = 0;
  for (const QString& path : paths) {
    if (!path.startsWith(QLatin1Char(':'))) continue;
    const QResource r(path);
    if (!r.isValid() || r.size() <= 0 || !r.data()) continue;
    const auto at = reinterpret_cast<std::uintptr_t>(r.data());
    begin = std::min(begin, at);
    end = std::max(end, at + static_cast<std::uintptr_t>(r.size()));
  }
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (end <= begin || page == 0 || (page & (page - 1)) != 0) return;
  const std::uintptr_t first = begin & ~(page - 1);
  const std::uintptr_t last = (end + page - 1) & ~(page - 1);
  madvise(reinterpret_cast<void*>(first), last - first, MADV_PAGEOUT);
}

}  // namespace

SheetLoader::SheetLoader(QString prefix) : prefix_(std::move(prefix)) {
  // The largest sheets go first, so that no worker is left with a big one at the end.
  for (int i = 0; i < kSheetCount; ++i) order_[static_cast<std::size_t>(i)] = i;
  std::stable_sort(order_.begin(), order_.end(), [](int a, int b) {
    const auto area = [](int i) {
      return kSheetSizes[static_cast<std::size_t>(i)].w * kSheetSizes[static_cast<std::size_t>(i)].h;
    };
    return area(a) > area(b);
  });
  // One processor stays free for the thread that builds the windows meanwhile.
  const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 8);
  for (int w = 0; w < workers; ++w) pool_.emplace_back([this] { work(); });
}

SheetLoader::~SheetLoader() {
  join();
}

void SheetLoader::work() {
  // Each worker fills only the sheets it took.
  for (int k = next_++; k < kSheetCount; k = next_++) {
    const int i = order_[static_cast<std::size_t>(k)];
    std::optional<Surface> s = decode(prefix_ + QStringLiteral("data%1.png").arg(i));
    missing_[static_cast<std::size_t>(i)] = !s;
    sheets_[static_cast<std::size_t>(i)] = s ? std::move(*s) : Surface();
  }
}

void SheetLoader::join() {
  if (pool_.empty()) return;
  for (std::thread& t : pool_) t.join();
  pool_.clear();
  QStringList paths;
  for (int i = 0; i < kSheetCount; ++i) paths << prefix_ + QStringLiteral("data%1.png").arg(i);
  reclaimResourcePages(paths);
}

QStringList SheetLoader::take(SheetSet& sheets) {
  join();
  sheets = std::move(sheets_);
  sheets_ = SheetSet();
  QStringList problems;
  for (int i = 0; i < kSheetCount; ++i) {
    if (missing_[static_cast<std::size_t>(i)])
      problems << QStringLiteral("%1data%2.png is missing or unreadable").arg(prefix_).arg(i);
  }
  for (const std::string& p : checkSheetSizes(sheets)) {
    const QString line = QString::fromStdString(p);
    // A missing sheet is already reported by name.
    const int index = line.mid(5, line.indexOf(')') - 5).toInt();
    if (!sheets[index].empty()) problems << line;
  }
  missing_.fill(1);
  return problems;
}

QStringList loadSheets(SheetSet& sheets, const QString& prefix) {
  SheetLoader loader(prefix);
  return loader.take(sheets);
}

bool loadPicture(const QString& path, Surface& out) {
  std::optional<Surface> s = decode(path);
  if (!s) return false;
  out = std::move(*s);
  return true;
}

}  // namespace vh
