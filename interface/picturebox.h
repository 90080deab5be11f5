// A picture box as the panels use it: a fixed background picture (or colour) under whatever is
// copied or printed into it. What is printed stays until the next cls(), like a box that keeps its
// drawing; the printed lines are also kept as text so the panels can be checked without pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace vh {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void setBackground(const QPixmap& picture) {
    background_ = picture;
    update();
  }
  void setFill(const QColor& colour) {
    fill_ = colour;
    update();
  }
  void setTextColour(const QColor& colour) { ink_ = colour; }

  // Clears everything copied or printed; the print position goes back to the top left.
  void cls();
  // Where the next print starts, in the box's pixels.
  void setPrintPosition(int x, int y) {
    printX_ = x;
    printY_ = y;
  }
  // Prints one line at the print position and moves it to the start of the next line.
  void print(const QString& line);
  // A plain copy of part of a picture into the box.
  void copyFrom(const QImage& source, const QRect& from, const QPoint& to);

  // The lines printed since the last cls().
  const QStringList& lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // A press on a panel belongs to the panel, never to the play field beneath it.
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void ensureDrawing();

  QPixmap background_;
  QColor fill_ = Qt::transparent;
  QColor ink_ = Qt::black;
  QImage drawing_;
  QStringList lines_;
  int printX_ = 0;
  int printY_ = 0;
};

}  // namespace vh
