/*
 * Shows six pictures stacked in one place, one visible at a time, beside a column of five buttons,
 * and hands over to a main window that it owns. The constructor builds the widgets and starts
 * decoding the later pictures on another thread; load() then creates the main window, collects
 * those pictures and resets the view. The two game buttons go through beginGame() and hide this
 * window afterwards. Closing clears loaded_, which makes showAgain() run load() again.
 */
#include "startup/titlewindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QPixmap>
#include <QScopedValueRollback>

#include "assets/pictures.h"
#include "platform/qt/hold.h"

namespace vh {

namespace {

// The window's inner area for an outer size of 864 x 587 with a common frame and title bar.
constexpr int kInnerWidth = 856;
constexpr int kInnerHeight = 553;
constexpr int kButtonWidth = 177;
constexpr int kButtonHeight = 25;

// A slide that can't be read shows black.
QImage slideImage(int i) {
  QImage p(slideResource(i));
  if (p.isNull()) {
    p = QImage(640, 480, QImage::Format_RGB32);
    p.fill(Qt::black);
  }
  return p;
}

}  // namespace

TitleWindow::TitleWindow(WindowServices services)
    : services_(std::move(services)),
      mm_(*services_.music),
      titleMusic_(mm_, [this](double s) { hold(s); }) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Vornhelm                  Vostrane + Brell  QRT 215"));
  // Qt doesn't count this window when it looks for the last one closed; closeEvent() decides
  // whether the program ends.
  setAttribute(Qt::WA_QuitOnClose, false);
  setPalette(QPalette(Qt::black));
  setAutoFillBackground(true);
  resize(kInnerWidth, kInnerHeight);

  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Picture1_%1").arg(i));
    if (i == 0) l->setPixmap(QPixmap::fromImage(slideImage(i)));
    l->setGeometry(0, 0, 640, 480);
    l->setVisible(i == 0);
    slides_[static_cast<std::size_t>(i)] = l;
  }
  // The thread makes only QImage objects, since QPixmap belongs to the GUI thread; finishSlides()
  // converts them there. Slide i sits at index i - 1, so slide 5 is images[4].
  laterSlides_ = std::async(std::launch::async, [] {
    std::array<QImage, 5> images;
    for (int i = 1; i < 6; ++i) images[static_cast<std::size_t>(i - 1)] = slideImage(i);
    return images;
  });
  const char* captions[5] = {"Start new game", "Load existing game", "Credits", "Instructions",
                             "Exit game"};
  for (int n = 0; n < 5; ++n) {
    auto* b = new QPushButton(QString::fromLatin1(captions[n]), this);
    b->setObjectName(QStringLiteral("Command%1").arg(n + 1));
    b->resize(kButtonWidth, kButtonHeight);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(64, 64, 64); color: white; border: 1px solid "
        "rgb(110, 110, 110); }"
        "QPushButton:pressed { background-color: rgb(40, 40, 40); }"));
    buttons_[static_cast<std::size_t>(n)] = b;
  }
  connect(buttons_[0], &QPushButton::clicked, this, &TitleWindow::startNewGame);
  connect(buttons_[1], &QPushButton::clicked, this, &TitleWindow::loadExistingGame);
  connect(buttons_[2], &QPushButton::clicked, this, &TitleWindow::credits);
  connect(buttons_[3], &QPushButton::clicked, this, &TitleWindow::instructions);
  connect(buttons_[4], &QPushButton::clicked, this, &TitleWindow::exitGame);

  makeHolder(holder_);
  mm_.onFinished = [this] { titleMusic_.playbackFinished(); };
}

TitleWindow::~TitleWindow() {
  if (laterSlides_.valid()) laterSlides_.wait();
  holder_.setInterval(0);
  // Members die in reverse order of declaration, so main_ would otherwise outlive the buttons,
  // timer and music here, while holding the pointer it got from setTitleWindow().
  main_.reset();
}

void TitleWindow::finishSlides() {
  // get() below empties the future, so a repeated load() returns here; the first call blocks until
  // decoding is done.
  if (!laterSlides_.valid()) return;
  const std::array<QImage, 5> images = laterSlides_.get();
  for (int i = 1; i < 6; ++i)
    slides_[static_cast<std::size_t>(i)]->setPixmap(
        QPixmap::fromImage(images[static_cast<std::size_t>(i - 1)]));
}

bool TitleWindow::load() {
  // Set before the work, so a showAgain() that arrives while the main window loads doesn't start a
  // second load.
  loaded_ = true;
  // The first reference to the main window creates it, hidden, and runs its load step.
  if (!main_) {
    main_ = std::make_unique<MainWindow>(services_);
    main_->setTitleWindow(this);
    if (!main_->load()) return false;
  }
  finishSlides();
  main_->setPalette(QPalette(Qt::black));
  // A window loaded again after being closed starts as designed: the title picture alone.
  for (int i = 0; i < 6; ++i) slides_[static_cast<std::size_t>(i)]->setVisible(i == 0);
  buttons_[3]->setText(QStringLiteral("Instructions"));
  slide_ = 0;
  startmusic();
  layoutButtons();
  return true;
}

void TitleWindow::showAgain() {
  if (!loaded_ && !load()) return;
  show();
}

void TitleWindow::startmusic() {
  titleMusic_.startmusic();
}

void TitleWindow::hold(double seconds) {
  vh::hold(holder_, seconds);
}

void TitleWindow::layoutButtons() {
  // At 856 x 553, left is 656 and mid 276: the upper four buttons land at y 76, 106, 136 and 166,
  // the last at 426. The pictures end at x 640.
  const int left = width() - 200;
  const int mid = height() / 2;
  const int offsets[5] = {-200, -170, -140, -110, 150};
  for (int n = 0; n < 5; ++n) buttons_[static_cast<std::size_t>(n)]->move(left, mid + offsets[n]);
}

void TitleWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Qt holds back a hidden widget's resize event until it is shown, so the constructor's resize()
  // arrives once buttons_ is filled.
  if (height() >= 20) layoutButtons();
}

void TitleWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  // With no main window on screen, closing this one ends the program.
  if (!main_ || main_->isHidden()) {
    if (main_)
      main_->endProgram();
    else if (services_.endProgram)
      services_.endProgram();
    return;
  }
  // Only this window closes; showing it again loads it again.
  loaded_ = false;
}

// Needs main_, so load() must have run. Each later step runs only while the result is still
// goesOn.
MainWindow::Start TitleWindow::beginGame() {
  mm_.command("close");
  main_->show();
  main_->activateWindow();
  main_->controls().setEnabled("Command33", true);
  main_->controls().setEnabled("Command36", true);
  MainWindow::Start s = main_->loadforce();
  if (s == MainWindow::Start::goesOn) s = main_->startusout();
  // A game loaded meanwhile was drawn by its load and is left as that left it.
  if (s == MainWindow::Start::goesOn) main_->renderer().drawscreen();
  return s;
}

void TitleWindow::startNewGame() {
  if (starting_) return;
  // Resets starting_ on every way out, early returns included.
  const QScopedValueRollback<bool> busy(starting_, true);
  // An abandoned start leaves the title window on screen.
  if (beginGame() == MainWindow::Start::abandoned) return;
  hide();
}

void TitleWindow::loadExistingGame() {
  if (starting_) return;
  const QScopedValueRollback<bool> busy(starting_, true);
  const MainWindow::Start s = beginGame();
  if (s == MainWindow::Start::abandoned) return;
  // The player already chose a game to load from the in-game menu during the start.
  if (s == MainWindow::Start::goesOn) {
    main_->loadgame();
    if (main_->ended()) return;
  }
  hide();
}

void TitleWindow::credits() {
  if (starting_) return;
  slide_ = 0;
  buttons_[3]->setText(QStringLiteral("Instructions"));
  // isHidden() tells this label's own state, where isVisible() would also depend on the window. A
  // second click brings the title picture back.
  if (!slides_[5]->isHidden()) {
    slides_[5]->hide();
    slides_[0]->show();
  } else {
    for (int i = 0; i <= 4; ++i) slides_[static_cast<std::size_t>(i)]->hide();
    slides_[5]->show();
  }
}

void TitleWindow::instructions() {
  if (starting_) return;
  if (!slides_[5]->isHidden()) slides_[5]->hide();
  slides_[static_cast<std::size_t>(slide_)]->hide();
  // Clicks run 0, 1, 2, 3, 4 and back to 0. After credits() slide_ is 0, so the first page
  // follows.
  slide_ = slide_ + 1;
  if (slide_ == 5) {
    slide_ = 0;
    buttons_[3]->setText(QStringLiteral("Instructions"));
  }
  if (slide_ > 0) buttons_[3]->setText(QStringLiteral("Instructions  -NEXT-"));
  // On slide 4 both conditions hold, so this must come second to replace the -NEXT- text.
  if (slide_ == 4) buttons_[3]->setText(QStringLiteral("Instructions  -END-"));
  slides_[static_cast<std::size_t>(slide_)]->show();
}

void TitleWindow::exitGame() {
  if (starting_) return;
  mm_.command("close");
  if (main_) {
    main_->endProgram();
  } else if (services_.endProgram) {
    services_.endProgram();
  }
}

}  // namespace vh
