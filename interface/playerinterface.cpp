// The controls of the side panels, the money panel, the MENU button and the in-game menu, each at
// its place with its caption, font and colour, and the routing of their keys and clicks.
#include "interface/playerinterface.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "interface/herobutton.h"
#include "interface/picturebox.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"

namespace vh {

namespace {

// Panel fonts: the small sans of the buttons and boxes, the larger bold of titles (pixel sizes, so
// the panels look the same whatever the screen's resolution).
QFont panelFont(int pixels = 11, bool bold = false) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The panels keep the light face of ordinary controls whatever the main window's own colours are.
QPalette panelPalette() {
  // QPalette derives the remaining roles, such as text and highlights, from this one button
  // colour.
  return QPalette(QColor(212, 208, 200));
}

// The information boxes' narrow face: their longest lines ("- 1000/1000 bullets in gun",
// "- Bullet damage: [15.5+7.75]") fit the 129-pixel boxes.
QFont infoFont() {
  // A stretch of 80 narrows the letters to 80 percent of their normal width while the height stays
  // at 10 pixels.
  QFont f = panelFont(10);
  f.setStretch(80);
  return f;
}

// Reads from the pictures compiled into the program as Qt resources. A file that is not there
// gives a null pixmap, not an error, so callers test isNull() to choose their fallback look.
QPixmap panelPicture(const char* file) {
  return QPixmap(QStringLiteral(":/pictures/") + QLatin1String(file));
}

// Where the hero buttons stand: rows of three, by hero number.
constexpr int kHeroGrid[7][3] = {{0, 1, 2},   {7, 9, 6},   {17, 19, 16}, {3, 14, 8},
                                 {4, 11, 18}, {5, 12, 10}, {15, 13, 20}};

// The minimap's box, which the main window keeps at the bottom-left corner.
constexpr int kMinimapLeft = 20;
// Measured from the window's bottom edge up to the minimap's top edge: in a window 600 pixels high
// the minimap starts at y = 430.
constexpr int kMinimapFromBottom = 170;
constexpr int kMinimapWidth = 170;

}  // namespace

PlayerInterface::PlayerInterface(QWidget* form1, Game& game, WidgetControls& controls,
                                 WindowOps& ops, const SheetSet& sheets)
    : form1_(form1), g_(game), ctl_(controls), ops_(ops), sheets_(sheets) {
  // The order matters: wire() finds the controls by name, so build() must have registered them
  // first. The labels over the minimap are created at (0, 0) and get their real place only from
  // placeMinimapLabels(), called once here and again whenever the window is shown or resized.
  build();
  wire();
  form1_->installEventFilter(this);
  placeMinimapLabels();
}

PlayerInterface::~PlayerInterface() {
  // Only the filter is taken off here. The controls are children of the window or of its panels,
  // so Qt deletes them along with their parents.
  if (form1_) form1_->removeEventFilter(this);
}

QWidget* PlayerInterface::menuPanel() const {
  return menu_;
}

// ---- Building -----------------------------------------------------------------------------------

namespace {

// Creates one control per call, gives it its place and object name, and registers it in ctl under
// the name by which wire(), eventFilter() and placeMinimapLabels() look it up later. A Maker owns
// nothing: the parent widget owns the control, so a builder can drop its Maker on return.
struct Maker {
  WidgetControls& ctl;

  // Without its artwork a panel still reads: `fallback` stands in for the picture.
  PictureBox* picture(QWidget* parent, const char* name, QRect at, const char* file = nullptr,
                      QColor fallback = QColor(226, 222, 212)) {
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    // Only a box standing directly on the top-level window needs the palette set. Boxes and
    // buttons inside a panel inherit it from the panel.
    if (parent && !parent->parentWidget()) p->setPalette(panelPalette());
    p->setGeometry(at);
    p->setFont(panelFont());
    // A box created without a file gets neither fill nor background here, so it stays see-through
    // unless the caller sets a fill.
    if (file) {
      const QPixmap pic = panelPicture(file);
      if (pic.isNull()) {
        p->setFill(fallback);
      } else {
        // The box is a pixel larger than its picture: a dark edge, as a border would be.
        p->setFill(QColor(48, 48, 48));
        p->setBackground(pic);
      }
    }
    ctl.add(name, p);
    return p;
  }

  QPushButton* button(QWidget* parent, const char* name, QRect at, const QString& caption,
                      bool enabled = true, int index = -1) {
    // An index of 0 or more makes a hero button. Such buttons share one registered name and differ
    // by index: hero 7 is registered as Command28 with index 7, while its object name is
    // Command28_7. The default of -1 stands for a button that is alone under its name.
    QPushButton* b = index >= 0 ? new HeroButton(parent) : new QPushButton(parent);
    b->setObjectName(index >= 0 ? QStringLiteral("%1_%2").arg(name).arg(index) : name);
    b->setGeometry(at);
    b->setText(caption);
    b->setEnabled(enabled);
    // Inside a dialog, an auto-default button could be pressed by Enter without being clicked.
    b->setAutoDefault(false);
    ctl.add(name, b, index);
    return b;
  }

  QGroupBox* frame(QWidget* parent, const char* name, QRect at, const QString& caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setGeometry(at);
    // Without this the panel's picture would show through between the controls of the frame.
    f->setAutoFillBackground(true);
    ctl.add(name, f);
    return f;
  }

  QLabel* label(QWidget* parent, const char* name, QRect at, const QString& caption,
                const QFont& font, const QColor& colour, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(at);
    // Game text (a name read from a file) must never render as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    l->setFont(font);
    l->setAlignment(align);
    // QLabel draws plain text in the WindowText colour, so changing that one role on a copy of the
    // palette leaves the others as inherited.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    ctl.add(name, l);
    return l;
  }
};

}  // namespace

void PlayerInterface::build() {
  // The builders do not depend on one another, and the final stacking does not follow from their
  // order, since placeMinimapLabels() raises the panels and labels afterwards.
  buildMoneyPanel();
  buildUnitPanel();
  buildBuyPanel();
  buildTrapPanel();
  buildHeroPanel();
  buildWallPanel();
  buildMenu();
}

void PlayerInterface::buildUnitPanel() {
  Maker m{ctl_};
  PictureBox* panel = m.picture(form1_, "Picture1", QRect(24, 80, 161, 409), "panel-Picture1.png");
  // Hidden before its children are added. They stay out of sight with it, and those not hidden
  // themselves appear when the panel is shown.
  panel->hide();
  PictureBox* portrait = m.picture(panel, "Picture2", QRect(10, 8, 50, 50));
  portrait->setFill(Qt::black);
  m.label(panel, "Label1", QRect(56, 8, 105, 17), QString(), panelFont(13, true), QColor(192, 0, 0),
          Qt::AlignHCenter | Qt::AlignTop);
  QLabel* perk = m.label(panel, "Label6", QRect(60, 24, 97, 41), QString(), panelFont(11, true),
                         Qt::black, Qt::AlignHCenter | Qt::AlignTop);
  perk->setWordWrap(true);

  for (const Hand& h : hands) {
    // Each hand gets two frames on the same rectangle, one with the buy buttons and one with the
    // gun's information and upgrades. Both start hidden, and at most one should be shown at a
    // time, because they cover each other.
    const bool left = h.e == kLeftHand;
    const QRect place = left ? QRect(8, 64, 145, 153) : QRect(8, 216, 145, 153);
    const QString title = left ? QStringLiteral("Left hand") : QStringLiteral("Right hand");
    // The std::string supplies the terminated text that the char pointer needs. It is a temporary
    // that ends with the full statement, so the pointer must not be used after the call.
    QGroupBox* buy = m.frame(panel, std::string(h.frameEmpty).c_str(), place, title);
    buy->hide();
    for (int i = 0; i < 4; ++i) {
      // The result is used without a test, so each kind in a hand's buy table must be one that
      // gunKind() knows.
      const GunKind* k = gunKind(h.buy[i].kind);
      // The rows step by 24 while a button is 25 high, so neighbours overlap by one pixel and
      // their borders merge. The four start at y = 32, 56, 80 and 104, and the last ends at 129,
      // inside the frame's 153.
      m.button(buy, std::string(h.buy[i].button).c_str(), QRect(8, 32 + 24 * i, 129, 25),
               QStringLiteral("Buy ") + QString::fromUtf8(k->name.data(), k->name.size()), false);
    }
    QGroupBox* armed = m.frame(panel, std::string(h.frameArmed).c_str(), place, title);
    armed->hide();
    // Replaces the ordinary panel font that picture() has just set, since the lines printed here
    // are too long for it.
    m.picture(armed, std::string(h.infoBox).c_str(), QRect(8, 24, 129, 49))->setFont(infoFont());
    m.button(armed, std::string(h.sale).c_str(), QRect(8, 80, 65, 25), QStringLiteral("Sell"));
    m.button(armed, std::string(h.modeToggle).c_str(), QRect(72, 80, 65, 25),
             QStringLiteral("[Burst]"))
        ->hide();
    m.button(armed, std::string(h.ammoUpgrade).c_str(), QRect(8, 112, 129, 17),
             QStringLiteral("+ ammo"), false);
    m.button(armed, std::string(h.damageUpgrade).c_str(), QRect(8, 128, 129, 17),
             QStringLiteral("+ damage"), false);
  }
  m.button(panel, "Command10", QRect(8, 376, 89, 21), QStringLiteral("Sell for $"), false);
  m.button(panel, "Command1", QRect(104, 376, 49, 21), QStringLiteral("close"));
}

void PlayerInterface::buildBuyPanel() {
  Maker m{ctl_};
  PictureBox* panel = m.picture(form1_, "Picture5", QRect(24, 80, 161, 169), "panel-Picture5.png");
  panel->hide();
  // The four purchases start disabled; only the close button can be pressed as built.
  m.button(panel, "Command13", QRect(8, 12, 145, 25), QStringLiteral("Buy dulm"), false);
  m.button(panel, "Command27", QRect(8, 42, 145, 25), QStringLiteral("Buy HERO"), false);
  m.button(panel, "Command20", QRect(8, 72, 145, 25), QStringLiteral("Buy Moltov spill"), false);
  m.button(panel, "Command25", QRect(8, 102, 145, 25), QStringLiteral("Buy Caltrops"), false);
  m.button(panel, "Command14", QRect(104, 136, 49, 21), QStringLiteral("close"));
}

void PlayerInterface::buildTrapPanel() {
  Maker m{ctl_};
  PictureBox* panel = m.picture(form1_, "Picture6", QRect(24, 80, 161, 217), "panel-Picture6.png");
  panel->hide();
  m.picture(panel, "Picture7", QRect(24, 8, 110, 50))->setFill(Qt::black);
  QGroupBox* frame =
      m.frame(panel, "Frame8", QRect(8, 64, 145, 113), QStringLiteral("Moltov spill"));
  // At 41 pixels this box is lower than the 49-pixel gun boxes, but has the same width and so the
  // same narrow font.
  m.picture(frame, "Picture8", QRect(8, 24, 129, 41))->setFont(infoFont());
  m.button(frame, "Command23", QRect(8, 72, 129, 17), QStringLiteral("+ damage"), false);
  m.button(frame, "Command24", QRect(8, 88, 129, 17), QStringLiteral("+ fuel"), false);
  m.button(panel, "Command21", QRect(8, 184, 89, 21), QStringLiteral("Sell for $"));
  m.button(panel, "Command22", QRect(104, 184, 49, 21), QStringLiteral("close"));
}

void PlayerInterface::buildHeroPanel() {
  Maker m{ctl_};
  PictureBox* panel = m.picture(form1_, "Picture11", QRect(24, 80, 473, 409));
  panel->setFill(QColor(64, 64, 64));
  panel->hide();
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 3; ++col) {
      // The grid gives the hero number and the loop gives the place: row 1, column 2 holds hero 6,
      // at x = 8 + 304 = 312 and y = 8 + 56 = 64. The number becomes the button's index, so
      // rearranging the grid moves the buttons without changing which hero each one buys.
      const int n = kHeroGrid[row][col];
      const Hero& h = heroes[n];
      // Surname, an empty line, then the perk. The texts are converted with their explicit sizes,
      // so they need no terminating zero.
      const QString caption = QString::fromUtf8(h.surname.data(), h.surname.size()) +
                              QStringLiteral("\r\n\r\n") +
                              QString::fromUtf8(h.perk.data(), h.perk.size());
      m.button(panel, "Command28", QRect(8 + 152 * col, 8 + 56 * row, 153, 57), caption, false, n);
    }
  }
}

void PlayerInterface::buildWallPanel() {
  Maker m{ctl_};
  PictureBox* panel =
      m.picture(form1_, "Picture12", QRect(24, 80, 161, 169), "panel-Picture12.png");
  panel->hide();
  PictureBox* hp =
      m.picture(panel, "Picture13", QRect(8, 8, 145, 57), "panel-Picture13.png", Qt::black);
  // Colour and font are read at each print(), so they must be set before the first line is
  // printed; text already drawn would keep its old look.
  hp->setTextColour(QColor(128, 255, 128));
  hp->setFont(panelFont(16, true));
  m.button(panel, "Command29", QRect(8, 72, 145, 25), QStringLiteral("Buy wall"), false);
  m.button(panel, "Command30", QRect(8, 100, 145, 25), QStringLiteral("Improve wall 60 pts"),
           false);
  m.button(panel, "Command31", QRect(8, 136, 89, 21), QStringLiteral("Sell wall"));
  m.button(panel, "Command32", QRect(104, 136, 49, 21), QStringLiteral("close"));
}

void PlayerInterface::buildMenu() {
  Maker m{ctl_};
  PictureBox* panel = m.picture(form1_, "Picture14", QRect(0, 0, 161, 297), "panel-Picture14.png");
  panel->hide();
  // menuPanel() hands out this pointer, so it is null or unset until the menu has been built.
  menu_ = panel;
  PictureBox* title = m.picture(panel, "Picture15", QRect(20, 8, 120, 30), "panel-Picture15.png",
                                QColor(128, 16, 16));
  // The title must be able to take the focus, because keys typed while it has it are what
  // eventFilter() passes to cheatKey(). A plain widget accepts no focus by default.
  title->setFocusPolicy(Qt::StrongFocus);
  m.label(panel, "Label8", QRect(8, 42, 145, 20), QStringLiteral("MENU"), panelFont(13, true),
          Qt::black, Qt::AlignCenter);
  auto* cheat = new QLineEdit(panel);
  cheat->setObjectName("Text1");
  cheat->setGeometry(8, 66, 145, 21);
  cheat->setAlignment(Qt::AlignCenter);
  cheat->setFont(panelFont());
  cheat->setText(QStringLiteral("ENTER CHEAT"));
  cheat->hide();
  // Maker has no call for a line edit or a check box, so these two are named and registered by
  // hand. Without the registration wire() would not find them.
  ctl_.add("Text1", cheat);
  m.button(panel, "Command33", QRect(24, 96, 113, 29), QStringLiteral("Save game"));
  m.button(panel, "Command34", QRect(24, 132, 113, 29), QStringLiteral("Load game"));
  m.button(panel, "Command35", QRect(24, 168, 113, 29), QStringLiteral("Quit"));
  auto* music = new QCheckBox(QStringLiteral("Enable game music"), panel);
  music->setObjectName("Check1");
  music->setGeometry(16, 210, 137, 21);
  music->setChecked(true);
  music->setFont(panelFont());
  ctl_.add("Check1", music);
  m.button(panel, "Command36", QRect(104, 264, 49, 21), QStringLiteral("close"));
}

void PlayerInterface::buildMoneyPanel() {
  Maker m{ctl_};
  // This button stands directly on the window and not in a panel, so it has to be given the light
  // palette itself.
  m.button(form1_, "Command37", QRect(0, 0, 57, 23), QStringLiteral("MENU"))
      ->setPalette(panelPalette());
  PictureBox* money = m.picture(form1_, "Picture10", QRect(24, 24, 161, 56), "panel-Picture10.png");
  // A click on the money panel gives it the focus, after which eventFilter() sends its keys to
  // keyDown() as it does for the MENU button.
  money->setFocusPolicy(Qt::ClickFocus);
  // The money sits inside the picture's thin black frame; without the picture, on black.
  const bool framed = !panelPicture("panel-Picture10.png").isNull();
  QLabel* cash =
      m.label(money, "Label2", QRect(10, 9, 141, 20), QStringLiteral("$ "), panelFont(16, true),
              framed ? QColor(0, 112, 0) : QColor(128, 255, 128), Qt::AlignCenter);
  if (!framed) {
    cash->setAutoFillBackground(true);
    // Copied from the label after its text colour was set, so the light green stays and only the
    // background turns black. The background is painted only because auto-fill is switched on.
    QPalette pal = cash->palette();
    pal.setColor(QPalette::Window, Qt::black);
    cash->setPalette(pal);
  }
  m.label(money, "Label4", QRect(10, 29, 141, 16), QStringLiteral("[WAVE ]"), panelFont(12, true),
          Qt::black, Qt::AlignCenter);
  QLabel* until =
      m.label(form1_, "Label3", QRect(0, 0, 124, 16), QStringLiteral("Time till next wave:"),
              panelFont(11), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
  QLabel* countdown = m.label(form1_, "Label5", QRect(0, 0, 40, 16), QString(), panelFont(11, true),
                              Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
  QLabel* paused =
      m.label(form1_, "Label7", QRect(0, 0, kMinimapWidth, 20), QStringLiteral("PAUSED"),
              panelFont(16, true), QColor(255, 64, 64), Qt::AlignCenter);
  paused->hide();
  // Both lie over the minimap, whose presses they must not take.
  until->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The countdown is created at (0, 0) like the other two, and gets its place over the minimap in
  // placeMinimapLabels().
  countdown->setAttribute(Qt::WA_TransparentForMouseEvents);
  paused->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlayerInterface::placeMinimapLabels() {
  // With a window height of 600, top is 430: PAUSED goes to y = 495 and the wave texts to y = 580.
  // The caption starts at x = 24 and is 124 wide, so it ends at 148, exactly where the countdown
  // begins. Changing one width or offset means changing the other.
  const int top = form1_->height() - kMinimapFromBottom;
  if (QWidget* w = ctl_.widget("Label7")) w->move(kMinimapLeft, top + 65);
  if (QWidget* w = ctl_.widget("Label3")) w->move(kMinimapLeft + 4, top + 150);
  if (QWidget* w = ctl_.widget("Label5")) w->move(kMinimapLeft + 128, top + 150);
  // Above the play field and the minimap, whichever the main window created last; the menu on top.
  for (const char* name : {"Picture10", "Command37", "Label3", "Label5", "Label7", "Picture1",
                           "Picture5", "Picture6", "Picture11", "Picture12", "Picture14"}) {
    // Each raise() puts the widget above all its siblings, so the last name in the list ends on
    // top. Children move with their panel and need no entry of their own.
    if (QWidget* w = ctl_.widget(name)) w->raise();
  }
}

// ---- Wiring ------------------------------------------------------------------------------------

void PlayerInterface::connectClick(const char* name, std::function<void()> handler) {
  // A name that is not registered, or belongs to something other than a push button, is passed
  // over silently, so a misspelt name shows up only as a dead button. With this as the context
  // object, the connection ends when the interface is destroyed.
  if (auto* b = qobject_cast<QPushButton*>(ctl_.widget(name)))
    connect(b, &QPushButton::clicked, this, std::move(handler));
}

void PlayerInterface::wire() {
  for (const Hand& h : hands) {
    // The hand and the gun kind are copied into locals and captured by value, because the handlers
    // run long after the loop has finished.
    const int e = h.e;
    for (const auto& buy : h.buy) {
      const int kind = buy.kind;
      if (auto* b = qobject_cast<QPushButton*>(ctl_.widget(buy.button)))
        connect(b, &QPushButton::clicked, this, [this, e, kind] { buyGun(e, kind); });
    }
    // Connects one button to a member function that takes the hand, so both hands share the same
    // four handlers. The outer lambda captures by reference but is used only within this pass; the
    // inner one, which lives on, holds copies.
    const auto on = [&](std::string_view name, auto fn) {
      if (auto* b = qobject_cast<QPushButton*>(ctl_.widget(name)))
        connect(b, &QPushButton::clicked, this, [this, e, fn] { (this->*fn)(e); });
    };
    on(h.ammoUpgrade, &PlayerInterface::upgradeAmmo);
    on(h.damageUpgrade, &PlayerInterface::upgradeDamage);
    on(h.modeToggle, &PlayerInterface::toggleMode);
    on(h.sale, &PlayerInterface::sellGun);
  }
  connectClick("Command10", [this] { sellUnit(); });
  connectClick("Command13", [this] { buyDulm(); });
  connectClick("Command27", [this] { openHeroPanel(); });
  // The hero numbers 0 to 20 fill the 21 cells of kHeroGrid, each once. The index given at
  // creation finds the button again, wherever it stands.
  for (int n = 0; n <= 20; ++n) {
    if (auto* b = qobject_cast<QPushButton*>(ctl_.widget("Command28", n)))
      connect(b, &QPushButton::clicked, this, [this, n] { buyHero(n); });
  }
  // Both traps go through one handler; true means the Moltov spill and false the caltrops.
  connectClick("Command20", [this] { buyTrap(true); });
  connectClick("Command25", [this] { buyTrap(false); });
  connectClick("Command21", [this] { sellTrap(); });
  connectClick("Command23", [this] { upgradeTrapStrength(); });
  connectClick("Command24", [this] { upgradeTrapCharge(); });
  connectClick("Command29", [this] { buildWall(); });
  connectClick("Command30", [this] { improveWall(); });
  connectClick("Command31", [this] { sellWall(); });
  connectClick("Command37", [this] { openMenu(); });
  connectClick("Command33", [this] { ops_.savegame(); });
  connectClick("Command34", [this] { loadFromMenu(); });
  connectClick("Command35", [this] { quitFromMenu(); });
  connectClick("Command36", [this] { closeMenu(); });
  // The close buttons of the side panels.
  for (auto [button, panel] :
       {std::pair{"Command1", "Picture1"}, std::pair{"Command14", "Picture5"},
        std::pair{"Command22", "Picture6"}, std::pair{"Command32", "Picture12"}}) {
    // These four panels just disappear with a beep. The menu is not among them, since its close
    // button goes through closeMenu().
    if (auto* b = qobject_cast<QPushButton*>(ctl_.widget(button))) {
      // A copy for the handler to keep: a structured binding cannot itself be captured by a lambda
      // in C++17, and the string lives as long as the connection.
      const std::string p = panel;
      connect(b, &QPushButton::clicked, this, [this, p] {
        ctl_.setVisible(p, false);
        playsound(g_, "beep");
      });
    }
  }
  // clicked comes only from the user's own action, unlike toggled, so ticking the box from code
  // does not call musicSwitch().
  if (auto* music = qobject_cast<QCheckBox*>(ctl_.widget("Check1")))
    connect(music, &QCheckBox::clicked, this, [this](bool ticked) { ops_.musicSwitch(ticked); });
  // The field needs a filter of its own so that Enter can be caught before the line edit handles
  // it.
  if (auto* cheat = qobject_cast<QLineEdit*>(ctl_.widget("Text1"))) cheat->installEventFilter(this);

  for (const char* name : {"Command37", "Picture10", "Picture15", "Picture1", "Picture5",
                           "Picture6", "Picture11", "Picture12", "Picture14"}) {
    // Filtering the panel is enough for its buttons as well: a key that a child ignores is passed
    // on to its parent, and so arrives at the panel's filter.
    if (QWidget* w = ctl_.widget(name)) w->installEventFilter(this);
  }
}

// ---- Keys ---------------------------------------------------------------------------------------

bool PlayerInterface::eventFilter(QObject* watched, QEvent* event) {
  // The window is only observed: returning false lets it handle its own events as usual. By the
  // time a resize event arrives the widget already has its new size, so height() is current.
  if (watched == form1_) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) placeMinimapLabels();
    return false;
  }
  // From here on only key presses matter; clicks, painting and focus changes go on to the control
  // untouched.
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = key->key();
  // Focus moves by Tab as the platform does; it is no key of the game.
  if (code == Qt::Key_Tab || code == Qt::Key_Backtab) return false;
  QWidget* w = qobject_cast<QWidget*>(watched);
  if (w == ctl_.widget("Command37") || w == ctl_.widget("Picture10")) {
    keyDown(code);
    // Space still presses the focused MENU button; nothing else may move the focus or reach
    // the main window a second time.
    return code != Qt::Key_Space;
  }
  // Every key is consumed while the title has the focus, whether or not cheatKey() makes use of
  // it.
  if (w == ctl_.widget("Picture15")) {
    cheatKey(code);
    return true;
  }
  if (w == ctl_.widget("Text1")) {
    // Both the main Enter key and the one on the number pad submit the text. Other keys return
    // false so that the field can edit with them; those it ignores travel up to the menu panel and
    // are stopped by the last return.
    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
      tryCheat();
      return true;
    }
    return false;
  }
  // A key that a panel's control left unhandled stops at its panel: keys on panels, frames and
  // their buttons are never play-field keys.
  return true;
}

}  // namespace vh
