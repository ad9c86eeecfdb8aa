#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QWidget;

// Menus built from a table: each window lists its menus as rows, in the
// order they appear, each row naming the member that keeps its action.
namespace shell {

struct MenuRow {
  enum Kind {
    Menu,       // opens a drop-down menu; the rows after it go into it
    EndMenu,    // closes the innermost open menu
    Item,       // an item of the open menu
    Separator,  // a line in the open menu (it has a name, no caption)
    BarItem,    // an item that stands in the bar itself
  };
  Kind kind;
  QString caption;
  QString name;
  QAction** keep = nullptr;  // the window's member that receives the action
  std::function<void()> onClick = {};
  bool enabled = true;
};
using MenuTable = std::vector<MenuRow>;

// Builds the table's menus for window, which owns them, and hands each
// row's action (a menu's own action is its title) to the member the row
// names; handlers run in the window's lifetime. Returns the items of the
// menu bar in their order, for a bar to show or a child window to declare.
QList<QAction*> buildMenus(QWidget* window, const MenuTable& table);

// The names and captions a window gives to the shared Help menu and to the
// Donate and Make Money Online items.
struct LinkMenuNames {
  QString help = QStringLiteral("mnuHelp");
  QString helpCaption = QStringLiteral("&Help");
  QString online = QStringLiteral("mnuOnline");
  QString onlineCaption = QStringLiteral("&Online Help");
  QString visit = QStringLiteral("mnuVisit");
  QString visitCaption = QStringLiteral("&Visit Us Online");
  QString separator1 = QStringLiteral("mnuHelpSep1");
  QString update = QStringLiteral("mnuUpdate");
  QString updateCaption = QStringLiteral("Check for Software &Update");
  QString separator2 = QStringLiteral("mnuHelpSep2");
  QString about = QStringLiteral("mnuAbout");
  QString aboutCaption = QStringLiteral("&About Software");
  QString donate = QStringLiteral("mnuDonate");
  QString donateCaption = QStringLiteral("Donate");
  QString makeMoney = QStringLiteral("mnuMakeMoney");
  QString makeMoneyCaption = QStringLiteral("Make Money &Online");
};

// The actions of those rows in one window, whatever the window names them
// (null until the rows are built).
struct LinkMenus {
  QAction* help = nullptr;
  QAction* online = nullptr;
  QAction* visit = nullptr;
  QAction* separator1 = nullptr;
  QAction* update = nullptr;
  QAction* separator2 = nullptr;
  QAction* about = nullptr;
  QAction* donate = nullptr;
  QAction* makeMoney = nullptr;
};

// Appends to table the rows every mode window ends its menus with: Help
// with its four links (online help, home page, software update, About),
// Donate, and Make Money Online (switched off: nothing switches it on).
// Building the table hands the rows' actions to keep.
void addLinkMenus(MenuTable& table, const LinkMenuNames& names, LinkMenus& keep);

}  // namespace shell
