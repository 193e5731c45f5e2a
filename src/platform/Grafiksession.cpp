#include "platform/Grafiksession.h"

#include <QMutex>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

QString felUtanSkaerm;
QMutex kvarhaallnaLaas;
QStringList kvarhaallna;

// Qt ends a start without a usable platform with a fatal message, after
// warnings of its own about each platform it tried: those wait until the
// start is over.
void haallKvar(QtMsgType typ, const QMessageLogContext& sammanhang, const QString& text)
{
    if (typ == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(felUtanSkaerm));
        std::_Exit(1);
    }
    const QMutexLocker laas(&kvarhaallnaLaas);
    kvarhaallna << qFormatLogMessage(typ, sammanhang, text);
}

}  // namespace

std::unique_ptr<QApplication> oeppnaGrafiksession(int& argc, char** argv, const QString& utanSkaerm)
{
    felUtanSkaerm = utanSkaerm;
    const QtMessageHandler tidigare = qInstallMessageHandler(haallKvar);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(tidigare);
    const QMutexLocker laas(&kvarhaallnaLaas);
    for (const QString& meddelande : std::as_const(kvarhaallna))
        std::fprintf(stderr, "%s\n", qUtf8Printable(meddelande));
    kvarhaallna.clear();
    return app;
}
