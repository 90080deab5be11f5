// Message boxes and file dialogs behind one interface, so tests answer them without blocking.
// While a real one is open, window events (timer ticks included) go on being processed.
#pragma once

#include <QString>
#include <QWidget>

namespace vh {

class Dialogs {
 public:
  enum class Icon { None, Information, Exclamation, Critical };
  virtual ~Dialogs() = default;
  // A message with one OK button.
  virtual void message(const QString& title, const QString& text, Icon icon) = 0;
  // A Yes/No question without an icon; true unless the answer was No.
  virtual bool confirm(const QString& title, const QString& text) = 0;
  // The chosen path, empty when nothing was chosen; the dialog starts in `folder`.
  virtual QString saveFileName(const QString& folder) = 0;
  virtual QString openFileName(const QString& folder) = 0;
};

// The player's own folder for saved games, under the per-user data folder ($XDG_DATA_HOME, else
// ~/.local/share), made when missing. The game's own folder may not be the player's to write. When
// the folder can't be made: the home folder.
QString savedGamesFolder();

// A path short enough for a message box, which would otherwise break a long one at every folder
// into a box taller than the screen: whole up to 60 characters, else its start and its end around
// an ellipsis, cut at folders where the ends hold some, so the file's name stays.
QString pathForMessage(const QString& path);

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent) : parent_(parent) {}
  // The window the boxes and dialogs belong to (the main window once it exists).
  void setParent(QWidget* parent) { parent_ = parent; }
  void message(const QString& title, const QString& text, Icon icon) override;
  bool confirm(const QString& title, const QString& text) override;
  QString saveFileName(const QString& folder) override;
  QString openFileName(const QString& folder) override;

 private:
  QWidget* parent_;
};

}  // namespace vh
