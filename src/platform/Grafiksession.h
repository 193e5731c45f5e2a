#pragma once

#include <QApplication>
#include <QString>

#include <memory>

// The program's QApplication, on the window system Qt picks. Where it finds
// none it can show windows on (no X server answering, a Wayland session
// without Qt's Wayland plugin, a platform named in QT_QPA_PLATFORM that cannot
// start), Qt would end the program with its own abort and a page of English:
// instead `utanSkaerm` is printed on one line and the program ends with exit
// code 1. Qt's messages from a start that succeeds are printed as before.
std::unique_ptr<QApplication> oeppnaGrafiksession(int& argc, char** argv, const QString& utanSkaerm);
