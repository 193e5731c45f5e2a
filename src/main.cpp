/*
 * Starts the program. It opens the graphics session with a Swedish no-screen message, names the
 * application, and sets its style, window bounds and Swedish Qt texts. It then loads the main
 * window and runs until the last window closes.
 */
#include "common/Program.h"
#include "platform/Grafiksession.h"
#include "platform/Programstil.h"
#include "platform/QtPaaSvenska.h"
#include "platform/Skaermgraens.h"
#include "trainer/FrmPluvo.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const auto app = oeppnaGrafiksession(
        argc, argv, Program::Titel + " kan inte starta: det finns ingen grafisk skärm att visa programmet på.");
    app->setApplicationName("Pluvo");
    app->setOrganizationName("MOLVI Pluvo");
    app->setStyle(new Programstil);
    Skaermgraens::haallFoenstrenPaaSkaermen();
    installeraQtPaaSvenska();

    FrmPluvo foenster;
    foenster.Form_Load();
    QObject::connect(app.get(), &QApplication::lastWindowClosed, app.get(), &QApplication::quit);
    return app->exec();
}
