#pragma once

#include <QStringList>
#include <QWidget>

namespace TestSupport {

// The texts a window shows that hold an English word: its title, labels,
// buttons, group and tab titles, column headers, the entries of its lists
// and choice boxes, tool tips and the entries of its menus. Each of its
// tabs is clicked in turn, so that every page is seen.
QStringList engelskaTexter(QWidget& foenster);

}  // namespace TestSupport
