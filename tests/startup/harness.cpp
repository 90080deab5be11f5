#include "tests/startup/harness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vh::wintest {

namespace {

// The per-user data folder of every test program built on the harness: a fresh temporary folder
// made before the first test, so that opening a save or load dialog never makes folders in the
// home of whoever runs the tests.
struct TemporaryDataHome {
  TemporaryDataHome() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "vh-data-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) return;
    path = pattern;
    ::setenv("XDG_DATA_HOME", path.c_str(), 1);
  }
  ~TemporaryDataHome() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};
const TemporaryDataHome dataHome;

}  // namespace

QApplication& app() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    auto* created = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return created;
  }();
  return *a;
}

void writeMap(const QString& path) {
  // Bands of colour that differ across the map, so a wrong copy shows.
  QImage map(3400, 3000, QImage::Format_RGB32);
  QPainter p(&map);
  for (int y = 0; y < 3000; y += 100)
    p.fillRect(0, y, 3400, 100, QColor((y / 100 * 37) % 256, (y / 100 * 91) % 256, 80));
  p.end();
  map.save(path, "JPG", 90);
}

QString dataFolder() {
  static QTemporaryDir dir;
  static bool made = false;
  if (!made) {
    made = true;
    writeMap(QDir(dir.path()).filePath("map.jpg"));
  }
  return dir.path();
}

Windows::Windows(QString dataDir) {
  app();
  music =
      std::make_unique<MusicStream>(musicPlayer, dataDir.toStdString(),
                                    [this](std::function<void()> t) { tasks.post(std::move(t)); });
  WindowServices s;
  s.dialogs = &dialogs;
  s.effects = &effects;
  s.music = music.get();
  s.endProgram = [this] { ++ended; };
  s.dataDir = dataDir;
  s.programDir = dataDir;
  title = std::make_unique<TitleWindow>(s);
}

Windows::~Windows() {
  title.reset();
}

bool Windows::start() {
  if (!title->load()) return false;
  title->show();
  return true;
}

void Windows::startNewGame() {
  QTest::mouseClick(title->button(1), Qt::LeftButton);
}

void Windows::ticks(int n) {
  for (int i = 0; i < n; ++i) main().timer1().fire();
}

void Windows::startIntoFirstWave() {
  startNewGame();
  ticks(20);
  main().timer2().fire();
}

std::vector<std::string> Windows::takeEffects() {
  std::vector<std::string> out;
  for (const std::string& e : effects.take())
    if (e.rfind("play ", 0) == 0) out.push_back(e);
  return out;
}

ProgramFolder::ProgramFolder() : previous_(QDir::currentPath()) {
  const char* src = std::getenv("VH_SOURCE_DIR");
  if (!dir_.isValid() || !src) return;
  assets_ = QDir(QString::fromLocal8Bit(src)).filePath("assets");
  for (const char* f : {"menu.mp3", "wpnFire1.mp3"})
    QFile::copy(QDir(assets_).filePath(f), path(f));
  ready_ = QDir::setCurrent(dir_.path());
}

ProgramFolder::~ProgramFolder() {
  QDir::setCurrent(previous_);
}

QString ProgramFolder::path(const char* file) const {
  return QDir(dir_.path()).filePath(QString::fromLatin1(file));
}

int runProgram(const ProgramOptions& options) {
  static int argc = 1;
  static char name[] = "vornhelm";
  static char* argv[] = {name, nullptr};
  return runVornhelm(argc, argv, options);
}

}  // namespace vh::wintest

// The font library keeps a cache for the life of the process, which the leak checker of the
// sanitizer build would report when the first text is laid out.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}
