#include "startup/mainwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "assets/pictures.h"
#include "platform/qt/hold.h"
#include "rendering/qt/pictures.h"
#include "rendering/view.h"
#include "simulation/facing.h"
#include "simulation/heroes.h"
#include "simulation/tick.h"
#include "simulation/units.h"
#include "simulation/waves.h"
#include "state/numbers.h"
#include "startup/titlewindow.h"

namespace vh {

// simulation/guns.h and rendering/guntables.h both define the hand numbers, so this file, which
// needs the renderer, declares the one rule it calls from guns.h itself.
void givegun(Game& g, int z, int t, int e);

namespace {

QSize screenSize() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(800, 600);
}

}  // namespace

MainWindow::MainWindow(WindowServices services)
    : services_(std::move(services)),
      renderer_(game_),
      pool_(*services_.effects, services_.programDir.toStdString()),
      sounds_(pool_, bank_),
      mm_(*services_.music),
      gameMusic_(mm_, [this](double s) { hold(s); }) {
  setObjectName(QStringLiteral("Form1"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_QuitOnClose, false);
  game_.ctl = &ctl_;
  game_.draw = &renderer_;
  game_.sound = &sounds_;
  game_.host = this;

  ctl_.add("Form1", this);
  ctl_.addTimer("Timer1", &timer1_);
  ctl_.addTimer("Timer2", &timer2_);
  ctl_.addTimer("Timer3", &timer3_);
  ctl_.addTimer("holder", &holder_);
  timer1_.setHandler([this] { timer1Tick(game_); });
  timer2_.setHandler([this] { timer2Tick(game_); });
  timer3_.setHandler([this] { timer3Tick(game_); });
  makeHolder(holder_);

  // The play field fills the window under every other control; the minimap lies over it.
  field_ = new PlayField(renderer_, this);
  field_->setFocusPolicy(Qt::NoFocus);
  field_->installEventFilter(this);
  minimap_ = new MiniMap(renderer_, *field_, field_);
  minimap_->setFocusPolicy(Qt::ClickFocus);
  minimap_->installEventFilter(this);
  ctl_.add("Picture9", minimap_);

  pi_ = std::make_unique<PlayerInterface>(this, game_, ctl_, *this, renderer_.sheets());
  game_.panels = pi_.get();
  for (const char* p : {"Picture1", "Picture5", "Picture6", "Picture11", "Picture12", "Picture14"})
    field_->addCoveringChild(ctl_.widget(p));

  mm_.onFinished = [this] { gameMusic_.playbackFinished(); };

  timer3_.setInterval(3000);

  // The window opens filling the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(screen->availableGeometry());
  setWindowState(Qt::WindowMaximized);
}

MainWindow::~MainWindow() {
  for (WindowTimer* t : {&timer1_, &timer2_, &timer3_, &holder_}) t->setInterval(0);
  game_.panels = nullptr;
  // The child widgets go now, while the renderer, the controls and the panels' code that they use
  // are still alive (QWidget's own destructor would delete them only after our members).
  delete field_;
  field_ = nullptr;
  minimap_ = nullptr;
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
  pi_.reset();
}

bool MainWindow::load() {
  setPalette(QPalette(Qt::black));
  setAutoFillBackground(true);

  game_.rng.seedFromClock();
  game_.st.gameversion = "1.0";

  const QSize screen = screenSize();
  renderer_.createBackBuffer(screen.width(), screen.height());
  // The pictures are compiled into the program; a sheet that isn't there draws nothing.
  if (services_.sheets) {
    services_.sheets->take(renderer_.sheets());
  } else {
    loadSheets(renderer_.sheets());
  }
  Surface roads;
  if (loadPicture(panelResource("Picture9"), roads))
    renderer_.setMinimapBackground(std::move(roads));

  for (int n = 0; n <= 20; ++n) {
    const Hero& h = heroes[static_cast<std::size_t>(n)];
    ctl_.setCaption("Command28", std::string(h.surname) + "\r\n\r\n" + std::string(h.perk), n);
  }

  gameMusic_.musicoff = 0;

  if (!pool_.dsinit()) {
    dialogs().message(QStringLiteral("Vornhelm"), QString::fromLatin1(kSoundInitFailure),
                      Dialogs::Icon::None);
    endProgram();
    return false;
  }
  // The effect names play pool entries by slot number, so the slots fill a fresh pool in order.
  if (const std::optional<std::string> failed = loadSoundBank(pool_, bank_)) {
    dialogs().message(QStringLiteral("Sound missing"),
                      QStringLiteral("The sound file \"%1\" could not be loaded. The game will "
                                     "now close.")
                          .arg(pathForMessage(QString::fromStdString(*failed))),
                      Dialogs::Icon::Critical);
    endProgram();
    return false;
  }
  return true;
}

void MainWindow::endProgram() {
  if (ended_) return;
  ended_ = true;
  for (WindowTimer* t : {&timer1_, &timer2_, &timer3_}) t->setInterval(0);
  if (services_.endProgram) services_.endProgram();
}

// --- New game --------------------------------------------------------------------------------

MainWindow::Start MainWindow::startEvents(std::uint64_t generation) {
  processPendingEvents();
  // A start after a quit finds the in-game menu still open: its Load game or Quit may have been
  // pressed in there, and the start then leaves the player's choice alone.
  if (ended_ || isHidden()) return Start::abandoned;
  if (game_.generation != generation) return Start::replaced;
  return Start::goesOn;
}

MainWindow::Start MainWindow::loadforce() {
  const QString mapFile = QDir(services_.dataDir).filePath(QStringLiteral("map.jpg"));
  // The last game's map goes first: two maps at once would be 80 MB, and a failed load ends the
  // program anyway.
  renderer_.setMap(Surface());
  Surface map;
  if (!loadPicture(mapFile, map)) {
    dialogs().message(QStringLiteral("File missing"),
                      QStringLiteral("The map picture \"%1\" could not be loaded. The game will "
                                     "now close.")
                          .arg(pathForMessage(QDir::toNativeSeparators(
                              QFileInfo(mapFile).absoluteFilePath()))),
                      Dialogs::Icon::Critical);
    endProgram();
    return Start::abandoned;
  }
  renderer_.setMap(std::move(map));
  if (const Start s = startEvents(game_.generation); s != Start::goesOn) return s;

  // From here on the state becomes another game; a tick that is processing events stops when
  // they return.
  ++game_.generation;
  GameState& st = game_.st;
  st.viewstate.minimaptick = 0;
  st.viewstate.minimapdrag = 0;
  st.tickcount = 0;
  st.wavecountdown = 0;
  centreView();
  showMoneyAndWave();

  const QSize screen = screenSize();
  renderer_.copyViewToBackBuffer(screen.width(), screen.height());

  ctl_.setEnabled("Command33", true);
  ctl_.setEnabled("Command36", true);
  return Start::goesOn;
}

MainWindow::Start MainWindow::startusout() {
  GameState& st = game_.st;
  gameMusic_.start();

  st.viewstate.selnode = 0;
  st.viewstate.selwall = 0;
  // No panel of the previous game may act on this one's nodes and walls.
  hideSidePanels();
  calcbonuses(game_);

  st.money = 95;
  st.wave = 0;
  st.zombiecount = 0;
  for (int g = 1; g <= kGuns; ++g) st.guntype[g] = 0;
  for (int w = 1; w <= kWalls; ++w) st.wallhp[w] = 0;
  for (int n = 1; n <= kNodes; ++n) {
    st.unitname[n].clear();
    st.rightgun[n] = 2 * n - 1;
    st.leftgun[n] = 2 * n;
    st.unitfacing[n] = 0;
    st.unitwantfacing[n] = 0;
    Whole x = 0, y = 0;
    findab(n, x, y);
    st.unitx[n] = x;
    st.unity[n] = y;
  }

  pickmeadulm(game_, 1);
  Whole x = 0, y = 0;
  findab(1, x, y);
  st.unitx[1] = x;
  st.unity[1] = y;
  givegun(game_, 1, 0, 0);
  givegun(game_, 1, 0, 1);
  findd(game_, 1);

  calcbonuses(game_);

  showWaveCaption();
  showMoneyAndWave();
  if (const Start s = startEvents(game_.generation); s != Start::goesOn) return s;

  timer1_.setInterval(50);
  timer2_.setInterval(15000);
  return Start::goesOn;
}

// --- Helpers ---------------------------------------------------------------------------------

void MainWindow::showWaveCaption() {
  ctl_.setCaption("Form1", wavecaption(game_.st));
}

void MainWindow::showMoneyAndWave() {
  ctl_.setCaption("Label4", "[WAVE " + numberText(game_.st.wave) + "]");
  ctl_.setCaption("Label2", moneytext(game_.st.money));
}

void MainWindow::centreView() {
  ViewState& v = game_.st.viewstate;
  const ViewLimits lim = viewLimits(innerWidth(), innerHeight());
  v.viewx = lim.x.centredOn(1700, innerWidth());
  v.viewy = lim.y.centredOn(1524, innerHeight());
}

void MainWindow::hideSidePanels() {
  for (const char* p : {"Picture1", "Picture5", "Picture6", "Picture11", "Picture12"})
    ctl_.setVisible(p, false);
}

void MainWindow::copyViewToBackBuffer() {
  renderer_.copyViewToBackBuffer(innerWidth(), innerHeight());
}

void MainWindow::processEvents() {
  processPendingEvents();
}

void MainWindow::hold(double seconds) {
  vh::hold(holder_, seconds);
}

// --- Music -----------------------------------------------------------------------------------

void MainWindow::musicSwitch(bool on) {
  gameMusic_.check1Click(on ? CheckState::Ticked : CheckState::Unticked);
}

void MainWindow::quitToTitle() {
  mm_.command("close");
  if (title_) {
    title_->showAgain();
    title_->startmusic();
  }
  hide();
}

// --- Window events ---------------------------------------------------------------------------

bool MainWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) showWaveCaption();
  return QWidget::event(e);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  placeControls();
}

void MainWindow::placeControls() {
  field_->setGeometry(rect());
  minimap_->move(20, innerHeight() - 170);
  if (QWidget* menu = pi_->menuPanel()) {
    // Centred on the window; a half pixel falls to the left and top.
    const QSize m = menu->contentsRect().size();
    menu->move(static_cast<int>(intPart(innerWidth() / 2.0 - m.width() / 2.0)),
               static_cast<int>(intPart(innerHeight() / 2.0 - m.height() / 2.0)));
  }
}

void MainWindow::closeEvent(QCloseEvent* e) {
  mm_.command("stop");
  e->accept();
  endProgram();
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  pi_->keyDown(e->key());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  // The second press of a double click is a press as well.
  if (watched == field_ &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
    auto* me = static_cast<QMouseEvent*>(e);
    setFocus(Qt::MouseFocusReason);
    pi_->mouseDown(me->position().x(), me->position().y());
    return true;
  }
  if (watched == minimap_ && e->type() == QEvent::KeyPress) {
    pi_->keyDown(static_cast<QKeyEvent*>(e)->key());
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace vh
