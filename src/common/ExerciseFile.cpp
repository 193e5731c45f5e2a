/*
 * Reads and writes exercise files as whole files. LaesOevningsfilRader loads the bytes through
 * HelaFiler with the size cap and decodes them with avkodaTextfil. When bounds are given, a first
 * pass may reject the file; otherwise a second pass takes the non-empty lines, asking about
 * conversion only when the first line is no header. LaesInOevningsfil parses at most
 * StoerstaAntalOevningsRader of those lines into rows. SkrivOevningsfil encodes the header and
 * each line with CR LF, and stops at the first line holding a line break or an uncodable character
 * before anything is written.
 */
#include "common/ExerciseFile.h"

#include "common/Ansi1252.h"
#include "common/ExerciseFormat.h"
#include "common/Program.h"
#include "common/TextConversion.h"
#include "common/TextFile.h"

#include <algorithm>

namespace {

const QByteArray kRadslut("\r\n");

// Gives the index of the first CR or LF, or -1 when there is none; "ab\ncd" gives 2.
qsizetype foerstaRadbrytning(const QString& rad)
{
    for (qsizetype i = 0; i < rad.size(); ++i) {
        if (rad[i] == u'\r' || rad[i] == u'\n')
            return i;
    }
    return -1;
}

// The first line of the file's text beyond the bounds, found before anything
// is taken or asked.
std::optional<RadUtanfoer> foerstaFilradUtanfoer(const QString& text, const Radgraenser& graenser)
{
    std::optional<RadUtanfoer> utanfoer;
    int rad = 0;
    qsizetype poster = 0;
    // rad counts every line of the file, while poster counts only the items (non-empty, not the
    // header). A header, an empty line and "x" give rad 3 and poster 1.
    foerVarjeRad(text, [&](QStringView innehaall) {
        ++rad;
        if (innehaall.isEmpty() || (rad == 1 && innehaall.startsWith(u'[')))
            return true;
        if (graenser.rymmer(innehaall.size(), ++poster))
            return true;
        utanfoer = RadUtanfoer{rad, innehaall.size()};
        // Returning false stops foerVarjeRad, so no line after the first one out of bounds is
        // scanned.
        return false;
    });
    return utanfoer;
}

}  // namespace

QString OevningsHuvud()
{
    return u'[' + Program::Titel + u' ' + QString::number(Program::Major) + u'.'
           + QString::number(Program::Minor) + u'.' + QString::number(Program::Revision) + u']';
}

OevningsfilRader LaesOevningsfilRader(const QString& soekvaeg, const FraagaOmKonvertering& fraaga,
                                      const std::optional<Radgraenser>& graenser)
{
    OevningsfilRader resultat;
    // On an open or read failure, or a file above StoerstaOevningsfil, the result has no rows and
    // konverterad stays false.
    HelaFiler::LaestFil fil = HelaFiler::laes(soekvaeg, StoerstaOevningsfil);
    resultat.status = fil.status;
    if (resultat.status != OevningsfilStatus::Laest)
        return resultat;

    const QString text = avkodaTextfil(fil.bytes);
    // A large file is not held twice while its lines are taken.
    fil.bytes.clear();
    // The bounds are tested before the conversion question, so a rejected file never asks the
    // teacher.
    if (graenser) {
        resultat.utanfoer = foerstaFilradUtanfoer(text, *graenser);
        if (resultat.utanfoer)
            return resultat;
    }
    bool foersta = true;
    foerVarjeRad(text, [&](QStringView rad) {
        // Only the first line decides. A line starting with '[' is dropped as the header; any
        // other line is kept as an item, and the question is asked once. An empty fraaga counts as
        // no.
        if (foersta) {
            foersta = false;
            if (rad.startsWith(u'['))
                return true;
            resultat.konverterad = fraaga && fraaga();
        }
        // Empty lines never become items, wherever they stand.
        if (!rad.isEmpty())
            resultat.rader.append(resultat.konverterad ? KonverteraFraanDos(rad.toString()) : rad.toString());
        return true;
    });
    return resultat;
}

InlaestOevning LaesInOevningsfil(const QString& soekvaeg, const FraagaOmKonvertering& fraaga)
{
    InlaestOevning resultat;
    const OevningsfilRader fil = LaesOevningsfilRader(soekvaeg, fraaga);
    resultat.status = fil.status;
    // Lines beyond the limit are dropped without a status change: a file of 1500 items gives 1000
    // rows.
    const qsizetype antal = std::min<qsizetype>(fil.rader.size(), StoerstaAntalOevningsRader);
    resultat.rader.reserve(antal);
    for (qsizetype i = 0; i < antal; ++i)
        resultat.rader.push_back(LaesInOevningTolkaRad(fil.rader[i]));
    return resultat;
}

OevningsfilSkrivning SkrivOevningsfil(const QString& soekvaeg, const QStringList& rader)
{
    OevningsfilSkrivning resultat;
    // The header goes through the same encoding as the lines, and every line, the last included,
    // ends in CR LF.
    QByteArray bytes = tillAnsi(OevningsHuvud()).bytes + kRadslut;
    for (int i = 0; i < rader.size(); ++i) {
        const QString& rad = rader[i];
        // A line break inside an entry would split it into two items.
        const qsizetype brytning = foerstaRadbrytning(rad);
        if (brytning >= 0) {
            resultat.fel = OevningsfilSkrivning::Fel::RadbrytningIRad;
            // tecken holds the break itself, CR or LF.
            resultat.tecken = rad.mid(brytning, 1);
            resultat.radIndex = i;
            return resultat;
        }
        const AnsiKodning kodad = tillAnsi(rad);
        if (!kodad.ok()) {
            resultat.fel = OevningsfilSkrivning::Fel::TeckenUtanKod;
            resultat.tecken = kodad.felTecken;
            resultat.radIndex = i;
            return resultat;
        }
        bytes += kodad.bytes + kRadslut;
    }

    // Nothing reaches the disk until every line has been encoded; on refusal, hinder comes from
    // the path and the byte count.
    if (!HelaFiler::skriv(soekvaeg, bytes)) {
        resultat.fel = OevningsfilSkrivning::Fel::KundeInteSkriva;
        resultat.hinder = HelaFiler::skrivhinder(soekvaeg, bytes.size());
    }
    return resultat;
}
