/*
 * Keeps a transparent image the size of the widget, which cls, print and copyFrom draw into and
 * paintEvent lays over the fill and the background picture. Every drawing call runs ensureDrawing
 * first, so the image follows the widget's size. The drawing calls end with update(), which only
 * queues a repaint.
 */
#include "interface/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace vh {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::ensureDrawing() {
  if (drawing_.size() == size()) return;
  // At least one pixel each way, because a QImage with a zero side is null and cannot be painted
  // on. Shrinking crops the old drawing for good.
  QImage next(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  next.fill(Qt::transparent);
  if (!drawing_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, drawing_);
  }
  drawing_ = next;
}

void PictureBox::cls() {
  ensureDrawing();
  drawing_.fill(Qt::transparent);
  lines_.clear();
  printX_ = 0;
  printY_ = 0;
  update();
}

void PictureBox::print(const QString& line) {
  ensureDrawing();
  lines_ << line;
  const QFontMetrics fm(font());
  {
    QPainter p(&drawing_);
    p.setFont(font());
    p.setPen(ink_);
    p.drawText(printX_, printY_ + fm.ascent(), line);
  }
  printY_ += fm.height();
  printX_ = 0;
  update();
}

void PictureBox::copyFrom(const QImage& source, const QRect& from, const QPoint& to) {
  ensureDrawing();
  if (!source.isNull()) {
    QPainter p(&drawing_);
    // Source mode replaces alpha too, so transparent pixels of the source erase what lay there
    // instead of letting it show through.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(to, source, from);
  }
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (fill_.alpha() > 0) p.fillRect(rect(), fill_);
  if (!background_.isNull()) p.drawPixmap(0, 0, background_);
  if (!drawing_.isNull()) p.drawImage(0, 0, drawing_);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ensureDrawing();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  e->accept();
}

}  // namespace vh
