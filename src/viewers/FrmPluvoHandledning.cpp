/*
 * Loads the guide text from the program's resources into the shared full-screen viewer, whose menu
 * holds only printing and closing.
 */
#include "viewers/FrmPluvoHandledning.h"

#include "platform/Textruta.h"

#include <QFile>

namespace {

// The guide text as the program ships it.
QString Handledningstext()
{
    QFile fil(QStringLiteral(":/texts/handledning.txt"));
    // If the resource cannot be opened, the guide shows an empty box.
    if (!fil.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(fil.readAll());
}

}  // namespace

FrmPluvoHandledning::FrmPluvoHandledning(QWidget* parent, TextSpeaker* roest)
    : TextVisare(parent, roest, QStringLiteral("Pluvo - Handledning"))
{
    setObjectName("frmPluvoHandledning");
    laeggTillUtskriftOchStaeng();
    txtHandledning->setPlainText(Handledningstext());
}
