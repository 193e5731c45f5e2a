#include "viewers/Visningstext.h"

#include "common/TextFile.h"

namespace {

// Characters of a paragraph: laid out in well under a millisecond.
constexpr qsizetype StyckeLaengd = 1000;

}  // namespace

QString visningstext(const QString& text)
{
    QString visad;
    visad.reserve(text.size() + text.size() / StyckeLaengd + 1);
    qsizetype iStycket = 0;
    foerVarjeRad(text, [&](QStringView rad) {
        while (rad.size() > StyckeLaengd) {
            // A character of two code units stays whole.
            const qsizetype bit = rad[StyckeLaengd].isLowSurrogate() ? StyckeLaengd - 1 : StyckeLaengd;
            visad += rad.first(bit);
            visad += u'\n';
            iStycket = 0;
            rad = rad.sliced(bit);
        }
        visad += rad;
        iStycket += rad.size() + 1;
        if (iStycket < StyckeLaengd) {
            visad += QChar(QChar::LineSeparator);
        } else {
            visad += u'\n';
            iStycket = 0;
        }
        return true;
    });
    return visad;
}
