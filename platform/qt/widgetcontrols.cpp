/*
 * Looks up widgets by name and index, and timers by name, and passes each state query or change on
 * to the one found. A name that isn't registered is no error: changes do nothing, and queries
 * answer false, 0 or an empty text. The two free functions choose the property that holds a
 * caption by the widget's real type.
 */
#include "platform/qt/widgetcontrols.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vh {

QWidget* WidgetControls::widget(std::string_view name, int index) const {
  // The index is part of the key, so a control added with the default -1 isn't found under 0.
  auto it = widgets_.find(std::pair<std::string, int>{std::string(name), index});
  return it == widgets_.end() ? nullptr : it->second;
}

WindowTimer* WidgetControls::timer(std::string_view name) const {
  auto it = timers_.find(name);
  return it == timers_.end() ? nullptr : it->second;
}

bool WidgetControls::visible(std::string_view name, int index) const {
  const QWidget* w = widget(name, index);
  // A shown child of a hidden panel still counts as visible, which isVisible() would deny.
  return w && !w->isHidden();
}

void WidgetControls::setVisible(std::string_view name, bool on, int index) {
  if (QWidget* w = widget(name, index)) w->setVisible(on);
}

bool WidgetControls::enabled(std::string_view name, int index) const {
  const QWidget* w = widget(name, index);
  // The control's own flag, as with Visible: a button inside a disabled frame keeps its own.
  return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

void WidgetControls::setEnabled(std::string_view name, bool on, int index) {
  if (QWidget* w = widget(name, index)) w->setEnabled(on);
}

std::string WidgetControls::caption(std::string_view name, int index) const {
  const QWidget* w = widget(name, index);
  return w ? widgetCaption(w).toStdString() : std::string();
}

void WidgetControls::setCaption(std::string_view name, std::string_view text, int index) {
  if (QWidget* w = widget(name, index))
    setWidgetCaption(w, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int WidgetControls::interval(std::string_view name) const {
  const WindowTimer* t = timer(name);
  // A caller can't tell a missing timer from a stopped one, as both give 0.
  return t ? t->interval() : 0;
}

void WidgetControls::setInterval(std::string_view name, int ms) {
  if (WindowTimer* t = timer(name)) t->setInterval(ms);
}

// Check boxes and push buttons both match the first cast. The widget must not be null, since the
// last fallback dereferences it.
QString widgetCaption(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* f = qobject_cast<const QGroupBox*>(w)) return f->title();
  return w->windowTitle();
}

void setWidgetCaption(QWidget* w, const QString& text) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(text);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    // Game text (a hero's name from a save file) must never render as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
  } else if (auto* f = qobject_cast<QGroupBox*>(w)) {
    f->setTitle(text);
  } else {
    w->setWindowTitle(text);
  }
}

}  // namespace vh
