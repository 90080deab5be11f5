// The play field: the widget that shows the window's front image, and the minimap widget.
//
// A Qt widget may paint only inside its paint event, while the drawing copies to the window at any
// moment. So the drawing copies into the renderer's front image, which holds exactly what the play
// field shows, and reports each changed rectangle; the play field asks Qt to repaint those
// rectangles and paints them from the image. It never runs game code while painting.
//
// A full redraw (`drawscreen`) is requested wherever a window that keeps no picture of its own
// would have to be repainted: when the main window is shown, resized or restored, when a child that
// covers the play field (a side panel, the menu) is hidden, and after a modal dialog or message box
// closes. Requests are deferred to the event loop and coalesced into one redraw; the play field's
// own repaints never raise one.
//
// Use by the main window:
//   Renderer renderer(game);              // game.draw = &renderer
//   loadSheets(renderer.sheets());        // ":/pictures/data<N>.png", sizes checked
//   PlayField* field = new PlayField(renderer, mainWindow);   // fills the main window's inner area
//   MiniMap* minimap = new MiniMap(renderer, *field, field);  // at (20, H - 170), over the field
//   field->addCoveringChild(panel);       // every side panel and the in-game menu
//   field->setDrawscreen([&] { ... });    // optional: what a request runs (default drawscreen)
//   // after a dialog that Qt does not show as a modal widget (e.g. a native file dialog):
//   field->requestDrawscreen();
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "rendering/renderer.h"

namespace vh {

class PlayField : public QWidget, public RenderListener {
  Q_OBJECT

 public:
  explicit PlayField(Renderer& renderer, QWidget* parent = nullptr);
  ~PlayField() override;

  // Hiding this widget (a side panel, the menu) asks for a full redraw.
  void addCoveringChild(QWidget* child);
  // What a full-redraw request runs; by default the renderer's drawscreen.
  void setDrawscreen(std::function<void()> run) { run_ = std::move(run); }
  bool drawscreenPending() const { return pending_; }

  // RenderListener
  void windowChanged(const Rect& r) override;
  void minimapChanged() override;

 public slots:
  // One deferred full redraw; further requests before it runs are merged into it.
  void requestDrawscreen();

 signals:
  void minimapRedrawn();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void runDrawscreen();
  void requestRepaints();

  Renderer& renderer_;
  std::function<void()> run_;
  bool pending_ = false;
  QWidget* watchedWindow_ = nullptr;
  QList<QPointer<QWidget>> covering_;
  // Rectangles changed since the last repaint request: a tick presents hundreds of squares, which
  // reach Qt as one request when control returns to the event loop.
  QList<QRect> dirty_;
};

// The minimap box: 170 x 166, shows the renderer's minimap image; press, drag and release move the
// view. Its image persists between redraws, so uncovering it needs no call.
class MiniMap : public QWidget {
  Q_OBJECT

 public:
  MiniMap(Renderer& renderer, PlayField& field, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Renderer& renderer_;
};

}  // namespace vh
