/*
 * Checks exercise rows against RedigerarGraenser and words the refusal, and maps an exercise line
 * back to the text line it came from.
 */
#include "editor/Radgraenser.h"

#include "common/TextConversion.h"
#include "common/TextFile.h"

#include <QLocale>

namespace {

// Swedish digit groups: "4 194 304".
QString tal(qsizetype n)
{
    return QLocale(QLocale::Swedish).toString(qlonglong(n));
}

}  // namespace

std::optional<int> foerstaRadUtanfoer(const QStringList& rader)
{
    for (int i = 0; i < rader.size(); ++i) {
        // Passing i + 1 as the row count means a row fails either by its length or by lying past
        // the row limit.
        if (!RedigerarGraenser.rymmer(rader[i].size(), i + 1))
            return i;
    }
    return std::nullopt;
}

QString radUtanfoerText(int rad, qsizetype laengd, const QString& var, const QString& aatgaerd)
{
    QString text = (rad > 0 ? "Rad " + tal(rad) : QStringLiteral("Raden")) + var;
    // A row longer than laengstaRad is blamed on its length; otherwise the only reason left is the
    // row count.
    if (laengd > RedigerarGraenser.laengstaRad)
        text += QStringLiteral(" är för lång: %1 tecken.\r\nEn rad får ha högst %2 tecken.")
                    .arg(tal(laengd), tal(RedigerarGraenser.laengstaRad));
    else
        text += QStringLiteral(" får inte plats.\r\nEn övning får ha högst %1 rader.")
                    .arg(tal(RedigerarGraenser.flestaRader));
    return aatgaerd.isEmpty() ? text : text + "\r\n" + aatgaerd;
}

int textradFoer(const QString& text, int index)
{
    int rad = 0;
    int hittad = 0;
    int kvar = index;
    foerVarjeRad(text, [&](QStringView innehaall) {
        ++rad;
        if (innehaall.isEmpty() || KonverteraRad(innehaall.toString()).isEmpty() || kvar-- > 0)
            return true;
        hittad = rad;
        return false;
    });
    return hittad;
}
