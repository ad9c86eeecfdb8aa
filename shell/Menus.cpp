/*
 * Turns a flat MenuTable into Qt menus by walking its rows with a stack of open menus. A Menu row
 * pushes a new menu, EndMenu pops it, Item and Separator rows go into the innermost open menu, and
 * BarItem rows stand in the bar. addLinkMenus only appends rows, so its actions exist only after
 * buildMenus runs on the table.
 */
#include "shell/Menus.h"

#include <QAction>
#include <QMenu>

#include "shell/ShellWindows.h"
#include "shell/modHelp.h"

namespace shell {

QList<QAction*> buildMenus(QWidget* window, const MenuTable& table) {
  QList<QAction*> bar;
  // The stack of open menus. While it is empty, a Menu row makes a top-level menu owned by window;
  // otherwise the new menu becomes a submenu of the one on top.
  std::vector<QMenu*> open;
  const auto name = [](QAction* a, const QString& objectName) {
    a->setObjectName(objectName);
    return a;
  };
  for (const MenuRow& row : table) {
    QAction* a = nullptr;
    switch (row.kind) {
      case MenuRow::Menu: {
        QMenu* m;
        if (open.empty()) {
          m = new QMenu(row.caption, window);
          bar << m->menuAction();
        } else {
          m = open.back()->addMenu(row.caption);
        }
        open.push_back(m);
        a = name(m->menuAction(), row.name);
        break;
      }
      case MenuRow::EndMenu:
        // An EndMenu with nothing open, and Item or Separator rows outside any menu, are skipped
        // whole: their keep stays as it was and no handler is connected.
        if (!open.empty()) open.pop_back();
        continue;
      case MenuRow::Item:
        if (open.empty()) continue;
        a = name(open.back()->addAction(row.caption), row.name);
        break;
      case MenuRow::Separator:
        if (open.empty()) continue;
        a = name(open.back()->addSeparator(), row.name);
        break;
      case MenuRow::BarItem:
        a = name(new QAction(row.caption, window), row.name);
        bar << a;
        break;
    }
    if (row.keep) *row.keep = a;
    // The window is the context object, so the connection ends when the window is destroyed.
    if (row.onClick) QObject::connect(a, &QAction::triggered, window, row.onClick);
    a->setEnabled(row.enabled);
  }
  return bar;
}

void addLinkMenus(MenuTable& table, const LinkMenuNames& n, LinkMenus& keep) {
  table.insert(
      table.end(),
      {
          {MenuRow::Menu, n.helpCaption, n.help, &keep.help},
          {MenuRow::Item, n.onlineCaption, n.online, &keep.online, [] { modHelp::GoToHelpPage(); }},
          {MenuRow::Item, n.visitCaption, n.visit, &keep.visit, [] { modHelp::GoToHomePage(); }},
          {MenuRow::Separator, QString(), n.separator1, &keep.separator1},
          {MenuRow::Item, n.updateCaption, n.update, &keep.update,
           [] { modHelp::GoToDownloadPage(); }},
          {MenuRow::Separator, QString(), n.separator2, &keep.separator2},
          {MenuRow::Item, n.aboutCaption, n.about, &keep.about, [] { showAboutBox(); }},
          {MenuRow::EndMenu, QString(), QString()},
          {MenuRow::BarItem, n.donateCaption, n.donate, &keep.donate,
           [] { modHelp::GoToDonatePage(); }},
          {MenuRow::BarItem, n.makeMoneyCaption, n.makeMoney, &keep.makeMoney,
           [] { modHelp::GoToFullyBrandedPage(); }, false},
      });
}

}  // namespace shell
