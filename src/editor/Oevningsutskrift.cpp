/*
 * Prints an exercise list on paper. SkrivUtOevning shows the printer dialog, fixes one item order,
 * sets the font and item size, and measures the widest item to lay out column pages. It then hands
 * skrivKopia to the printer's SkrivKopior. skrivKopia walks that order and prints a header each
 * time placering moves to another page. skrivSidhuvud prints the header at its own size and then
 * restores the item size.
 */
#include "editor/Oevningsutskrift.h"

#include "common/ModPluvo.h"
#include "common/Program.h"
#include "common/TextConversion.h"
#include "editor/FrmOptions1.h"
#include "editor/Oevningssidor.h"
#include "platform/MessageBox.h"
#include "platform/Skrivare.h"
#include "platform/Timglas.h"

#include <QRandomGenerator>

namespace {

constexpr double RubrikStorlek = 10;

// The item size of each print size setting; another value keeps the
// printer's size.
void saettUtskriftsstorlek(Skrivare& skrivare, int storlek)
{
    // Settings 0, 1 and 2 give item sizes 10, 18 and 26; any other value leaves the size the
    // printer already has.
    switch (storlek) {
    case 0: skrivare.SaettStorlek(10); break;
    case 1: skrivare.SaettStorlek(18); break;
    case 2: skrivare.SaettStorlek(26); break;
    default: break;
    }
}

void skrivSidhuvud(Skrivare& skrivare, const Kolumnsida& sida, const QString& filnamn, int nummer)
{
    // The item size is saved here and put back on the last line, so items printed after a header
    // keep their own size instead of RubrikStorlek.
    const double storlek = skrivare.TeckenStorlek();
    skrivare.SaettStorlek(RubrikStorlek);
    const QString sidtext = "Sidan " + QString::number(nummer) + " av " + QString::number(sida.sidor);
    skrivare.CurrentX = sida.marginal;
    skrivare.CurrentY = skrivare.TextHeight(filnamn);
    skrivare.Print(filnamn);
    // The page number is right-aligned: the page width less the margin and the text's own width
    // gives its left edge.
    skrivare.CurrentX = skrivare.ScaleWidth() - sida.marginal - skrivare.TextWidth(sidtext);
    skrivare.CurrentY = skrivare.TextHeight(sidtext);
    skrivare.Print(sidtext);
    skrivare.SaettStorlek(storlek);
}

bool skrivKopia(Skrivare& skrivare, const Kolumnsida& sida, const QStringList& rader,
                const QList<int>& ordning, const QString& filnamn)
{
    // Starting at 0, the first page change prints its header with no NySida before it; only later
    // changes start a new page first, and a refused NySida ends the copy with false.
    int sidnummer = 0;
    for (int k = 0; k < ordning.size(); ++k) {
        const Placering plats = placering(sida, k);
        if (plats.sida != sidnummer) {
            if (sidnummer > 0 && !skrivare.NySida())
                return false;
            sidnummer = plats.sida;
            skrivSidhuvud(skrivare, sida, filnamn, sidnummer);
        }
        skrivare.CurrentX = plats.x;
        skrivare.CurrentY = plats.y;
        // Placement follows the position k in the order, not the item's index, so a shuffled order
        // still fills the columns from the start.
        skrivare.Print(rader[ordning[k]]);
    }
    return true;
}

}  // namespace

void SkrivUtOevning(QWidget* aegare, const QString& aktuellFil, const QStringList& rader,
                    const QString& teckensnitt)
{
    // A job without items would come out as a blank page.
    if (rader.isEmpty())
        return;
    Skrivare skrivare;
    // A cancelled printer dialog ends here with nothing printed.
    if (!skrivare.VisaDialog(aegare))
        return;
    Timglas timglas;
    // The hourglass is turned off around each message box and back on after it, so it never shows
    // while the teacher must answer.
    timglas.paa();

    const ModPluvo& m = modPluvo();
    // One order for the whole command, so every copy is the same.
    const QList<int> ordning = utskriftsordning(int(rader.size()), m.UtskriftOrdning == 0,
                                                [] { return QRandomGenerator::global()->generateDouble(); });

    skrivare.SaettTeckensnitt(teckensnitt);
    saettUtskriftsstorlek(skrivare, m.UtskriftStorlek);
    // Widths are measured in the printer's font and size, set just above, so the widest item is
    // the widest as printed, not the one with the most characters.
    QString bredast;
    for (const QString& rad : rader) {
        if (skrivare.TextWidth(bredast) < skrivare.TextWidth(rad))
            bredast = rad;
    }
    const Kolumnsida sida = beraeknaKolumnsida(skrivare.ScaleWidth(), skrivare.ScaleHeight(),
                                               skrivare.TextWidth(bredast), skrivare.TextHeight(bredast),
                                               int(rader.size()));
    // Lines that are too wide only bring a notice; printing then goes on.
    if (sida.foerBred) {
        timglas.av();
        MsgBox(QStringLiteral("Övningen innehåller rad/er som är för lång/a.\r\nDessa rader avkortas"),
               MsgKnappar::Ok, MsgIkon::Information, Program::Titel);
        timglas.paa();
    }

    const QString filnamn = HaemtaFilnamn(aktuellFil).toLower();
    // When a copy fails, the message carries SkrivarFelNummer and whatever cause the printer adds.
    if (!skrivare.SkrivKopior(filnamn, [&] { return skrivKopia(skrivare, sida, rader, ordning, filnamn); })) {
        timglas.av();
        MsgBox(skrivare.MedFelorsak("Problem vid utskrift\r\n(Fel: " + QString::number(SkrivarFelNummer) + ")"),
               MsgKnappar::Ok, MsgIkon::Information, QStringLiteral("Utskrift"));
    }
}

void VisaUtskriftsinstaellningar(QWidget* aegare)
{
    FrmOptions1 installning(aegare);
    installning.exec();
}
