/*
 * Shows messages, questions and file choices as modal Qt boxes owned by one parent window, and
 * works out the saved-games folder and shortened paths. Each dialog method builds its box on the
 * stack and blocks in exec until the player answers. File choices come back as a path, empty when
 * cancelled.
 */
#include "platform/qt/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace vh {

namespace {
const char* kFilter = "Saved games (*.sav);;All files (*)";
}

QString savedGamesFolder() {
  // The generic location with the game's own name, so the folder does not depend on what the
  // program file happens to be called.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // Joined to an empty location, the path would be relative and land in the working directory.
  if (!data.isEmpty()) {
    const QString saves = QDir(data).filePath(QStringLiteral("vornhelm/saves"));
    if (QDir().mkpath(saves)) return saves;
  }
  return QDir::homePath();
}

QString pathForMessage(const QString& path) {
  // 20 characters, 1 for the ellipsis and 39 make 60, so the result never exceeds kMost.
  constexpr qsizetype kMost = 60, kStart = 20, kEnd = kMost - kStart - 1;
  if (path.size() <= kMost) return path;
  QString start = path.left(kStart);
  // Cuts back to just after the last folder break; a slash at 0 is passed over, as it would leave
  // only the root.
  if (const qsizetype slash = start.lastIndexOf(u'/'); slash > 0) start.truncate(slash + 1);
  QString end = path.right(kEnd);
  // The end then begins at its first slash. A slash that is the last character is ignored, and a
  // file name over 39 characters loses its beginning.
  if (const qsizetype slash = end.indexOf(u'/'); slash >= 0 && slash + 1 < end.size())
    end.remove(0, slash);
  // Never half a character outside the basic plane.
  if (start.back().isHighSurrogate()) start.chop(1);
  if (end.front().isLowSurrogate()) end.remove(0, 1);
  return start + QChar(0x2026) + end;
}

void QtDialogs::message(const QString& title, const QString& text, Icon icon) {
  QMessageBox::Icon qi = QMessageBox::NoIcon;
  switch (icon) {
    case Icon::None: break;
    case Icon::Information: qi = QMessageBox::Information; break;
    case Icon::Exclamation: qi = QMessageBox::Warning; break;
    case Icon::Critical: qi = QMessageBox::Critical; break;
  }
  QMessageBox box(qi, title, text, QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtDialogs::confirm(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent_);
  box.setTextFormat(Qt::PlainText);
  // Closing the box without an answer is not a No.
  return box.exec() != QMessageBox::No;
}

QString QtDialogs::saveFileName(const QString& folder) {
  QFileDialog dlg(parent_, "Save game", folder, kFilter);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  // Added only when the typed name has no suffix of its own.
  dlg.setDefaultSuffix("sav");
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

QString QtDialogs::openFileName(const QString& folder) {
  QFileDialog dlg(parent_, "Load game", folder, kFilter);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

}  // namespace vh
