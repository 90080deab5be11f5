#include "platform/qt/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace vh {

namespace {
const char* kFilter = "Saved games (*.sav);;All files (*)";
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

QString QtDialogs::saveFileName() {
  QFileDialog dlg(parent_, "Save game", QString(), kFilter);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setDefaultSuffix("sav");
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

QString QtDialogs::openFileName() {
  QFileDialog dlg(parent_, "Load game", QString(), kFilter);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

}  // namespace vh
