/*
 * Builds the logbook file's name and text from one clock reading, and recognizes such a text by
 * its title line.
 */
#include "common/LoggbokFil.h"

#include "common/Program.h"
#include "platform/Clock.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString rubrikrad()
{
    return Program::Titel + " - Loggbok";
}

}  // namespace

QString loggbokFilnamn(const QDateTime& tidpunkt, int nummer)
{
    QString datum = Klocka::Datum(tidpunkt);
    QString tid = Klocka::Tid(tidpunkt);
    const QString tillaegg = nummer > 1 ? "_" + QString::number(nummer) : QString();
    // The dashes and colons are removed from date and time; a suffix such as "_2" appears only for
    // nummer above 1.
    return datum.remove('-') + "_" + tid.remove(':') + tillaegg + ".slf";
}

QString loggbokFilInnehaall(const QString& loggbok, const QDateTime& tidpunkt)
{
    return rubrikrad() + CRLF + Klocka::Datum(tidpunkt) + " - " +
           Klocka::Tid(tidpunkt) + CRLF + CRLF + loggbok + CRLF + CRLF;
}

bool aerLoggbokFil(const QString& text)
{
    const QString rubrik = rubrikrad();
    if (!text.startsWith(rubrik))
        return false;
    const qsizetype slut = rubrik.size();
    // The title must be followed by the end of the text or a line break, so a first line that
    // merely begins with the title is refused.
    return text.size() == slut || text[slut] == u'\r' || text[slut] == u'\n';
}
