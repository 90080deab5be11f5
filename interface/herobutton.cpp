/*
 * Draws the button in two steps: the style paints it with an emptied caption, then the caption
 * goes on top, centred and word-wrapped, in the palette's colour for an enabled or disabled
 * button.
 */
#include "interface/herobutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vh {

void HeroButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  p.drawControl(QStyle::CE_PushButton, option);
  QString shown = caption;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QRect inside = rect().adjusted(4, 2, -4, -2);
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  p.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, shown);
}

}  // namespace vh
