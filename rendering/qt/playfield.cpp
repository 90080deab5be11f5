/*
 * Carries the renderer's pictures to the screen and pointer input back to it. Changed rectangles
 * become widget updates, and the paint events copy from the renderer's images without starting any
 * drawing. Events that call for a full redraw set one pending flag and queue runDrawscreen on the
 * event loop, so the redraw runs after the current handler has returned. The minimap widget
 * repaints on the field's signal and passes pointer positions to the renderer.
 */
#include "rendering/qt/playfield.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindowStateChangeEvent>
#include <cmath>

#include "rendering/qt/pictures.h"

namespace vh {

PlayField::PlayField(Renderer& renderer, QWidget* parent) : QWidget(parent), renderer_(renderer) {
  // Under this attribute Qt does not clear the widget before painting, so paintEvent has to cover
  // the whole exposed region itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  renderer_.setListener(this);
  renderer_.setWindowSize(width(), height());
  // Modal dialogs and message boxes anywhere in the program: their closing uncovers the field.
  qApp->installEventFilter(this);
}

PlayField::~PlayField() {
  // The renderer is held by reference and may go on drawing; a listener left set would point at a
  // destroyed widget.
  renderer_.setListener(nullptr);
  if (qApp) qApp->removeEventFilter(this);
}

void PlayField::addCoveringChild(QWidget* child) {
  if (!child || covering_.contains(child)) return;
  // A QPointer turns null when its widget is destroyed; such entries are dropped here so the list
  // does not grow.
  covering_.removeAll(nullptr);
  covering_.append(child);
}

void PlayField::windowChanged(const Rect& r) {
  update(QRect(r.x, r.y, r.w, r.h));
}

void PlayField::minimapChanged() {
  emit minimapRedrawn();
}

void PlayField::requestDrawscreen() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(this, &PlayField::runDrawscreen, Qt::QueuedConnection);
}

void PlayField::runDrawscreen() {
  if (!pending_) return;
  // Cleared before the redraw runs, so that a request made during it queues another one instead of
  // being lost.
  pending_ = false;
  if (run_) {
    run_();
  } else {
    renderer_.drawscreen();
  }
}

void PlayField::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const Surface& front = renderer_.window();
  const QImage image = asImage(front);
  const QRect inside(0, 0, front.width(), front.height());
  for (const QRect& r : event->region()) {
    const QRect shown = r & inside;
    if (!shown.isEmpty()) p.drawImage(shown.topLeft(), image, shown);
    // Only a field larger than the front image (between a resize and its handling) has parts that
    // no copy reached; they stay black like the old window's background.
    const QRegion rest = QRegion(r).subtracted(QRegion(inside));
    for (const QRect& b : rest) p.fillRect(b, Qt::black);
  }
}

void PlayField::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  renderer_.setWindowSize(width(), height());
  requestDrawscreen();
}

void PlayField::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QWidget* top = window();
  // The field may sit in another top-level window than at the last show; the filter then moves
  // along.
  if (top != watchedWindow_) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = top;
    if (top != this) top->installEventFilter(this);
  }
  requestDrawscreen();
}

bool PlayField::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Hide: {
      auto* w = qobject_cast<QWidget*>(watched);
      // The filter sits on the application, so Hide also arrives for objects that are not widgets.
      if (!w) break;
      if (covering_.contains(QPointer<QWidget>(w))) {
        requestDrawscreen();
      } else if (w->isWindow() && w->isModal() && w != window()) {
        requestDrawscreen();
      }
      break;
    }
    case QEvent::Show:
    case QEvent::Resize:
      if (watched == watchedWindow_) requestDrawscreen();
      break;
    case QEvent::WindowStateChange:
      // Restored from being minimised: the field is shown anew.
      if (watched == watchedWindow_ && !watchedWindow_->isMinimized()) requestDrawscreen();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

MiniMap::MiniMap(Renderer& renderer, PlayField& field, QWidget* parent)
    : QWidget(parent), renderer_(renderer) {
  setFixedSize(kMinimapWidth, kMinimapHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The drag follows the pointer while `minimapdrag` says so, button held or not.
  setMouseTracking(true);
  connect(&field, &PlayField::minimapRedrawn, this, qOverload<>(&QWidget::update));
}

void MiniMap::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.drawImage(event->rect().topLeft(), asImage(renderer_.minimap()), event->rect());
}

namespace {
// The minimap pixel under the pointer.
double pixelOf(double v) {
  // Floor and not a cast: a drag just left of the box at -0.4 gives -1, where a cast would give 0.
  return std::floor(v);
}
}  // namespace

void MiniMap::mousePressEvent(QMouseEvent* event) {
  renderer_.minimapPress(pixelOf(event->position().x()), pixelOf(event->position().y()));
}

void MiniMap::mouseMoveEvent(QMouseEvent* event) {
  renderer_.minimapMove(pixelOf(event->position().x()), pixelOf(event->position().y()));
}

void MiniMap::mouseReleaseEvent(QMouseEvent*) {
  renderer_.minimapRelease();
}

}  // namespace vh
