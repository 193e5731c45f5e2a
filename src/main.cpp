#include "common/Program.h"
#include "platform/Grafiksession.h"
#include "platform/Programstil.h"
#include "platform/Skaermgraens.h"
#include "trainer/FrmPluvo.h"

#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    const auto app = oeppnaGrafiksession(
        argc, argv, Program::Titel + " kan inte starta: det finns ingen grafisk skärm att visa programmet på.");
    app->setApplicationName("Pluvo");
    app->setOrganizationName("MOLVI Pluvo");
    app->setStyle(new Programstil);
    Skaermgraens::haallFoenstrenPaaSkaermen();

    // Qt's own dialog texts in Swedish.
    QTranslator qtSvenska;
    if (qtSvenska.load("qt_sv", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app->installTranslator(&qtSvenska);

    FrmPluvo foenster;
    foenster.Form_Load();
    QObject::connect(app.get(), &QApplication::lastWindowClosed, app.get(), &QApplication::quit);
    return app->exec();
}
