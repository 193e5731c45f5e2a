/*
 * Turns file bytes into text and walks that text line by line. avkodaTextfil picks the decoding:
 * with a UTF-8 byte order mark, UTF-8 without the mark; for valid UTF-8 holding at least one
 * multi-byte sequence, UTF-8; otherwise fraanAnsi. foerVarjeRad hands each line to a callback, and
 * delaIRader collects the lines into a list.
 */
#include "common/TextFile.h"

#include "common/Ansi1252.h"

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool aerFortsaettning(unsigned char b)
{
    // Continuation bytes have the form 10xxxxxx.
    return (b & 0xC0) == 0x80;
}

}  // namespace

bool aerGiltigUtf8(const QByteArray& bytes, bool& harFlerbyte)
{
    harFlerbyte = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int foeljande;
        char32_t kod;
        char32_t minsta;
        // C0, C1, F5 to FF and a stray continuation byte can never start a sequence, so they fail
        // here.
        if (b >= 0xC2 && b <= 0xDF) {
            foeljande = 1; kod = b & 0x1F; minsta = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            foeljande = 2; kod = b & 0x0F; minsta = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            foeljande = 3; kod = b & 0x07; minsta = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the bytes fails.
        if (n - i - 1 < foeljande)
            return false;
        for (int k = 1; k <= foeljande; ++k) {
            if (!aerFortsaettning(p[i + k]))
                return false;
            kod = (kod << 6) | (p[i + k] & 0x3F);
        }
        // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and values above
        // 0x10FFFF.
        if (kod < minsta || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        harFlerbyte = true;
        i += foeljande + 1;
    }
    return true;
}

QString avkodaTextfil(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return QString::fromUtf8(bytes.constData() + kUtf8Bom.size(), bytes.size() - kUtf8Bom.size());
    bool harFlerbyte = false;
    // Pure ASCII is valid but has no multi-byte sequence, so it goes to fraanAnsi.
    if (aerGiltigUtf8(bytes, harFlerbyte) && harFlerbyte)
        return QString::fromUtf8(bytes);
    return fraanAnsi(bytes);
}

QStringList delaIRader(const QString& text)
{
    QStringList rader;
    foerVarjeRad(text, [&rader](QStringView rad) {
        rader.append(rad.toString());
        return true;
    });
    return rader;
}

void foerVarjeRad(const QString& text, const std::function<bool(QStringView rad)>& rad)
{
    const QStringView hela(text);
    qsizetype boerjan = 0;
    const qsizetype n = hela.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = hela[i];
        if (c != u'\r' && c != u'\n')
            continue;
        if (!rad(hela.sliced(boerjan, i - boerjan)))
            return;
        // CR LF ends one line, while a lone CR or LF each end one: "a\r\rb" gives "a", "" and "b".
        if (c == u'\r' && i + 1 < n && hela[i + 1] == u'\n')
            ++i;
        boerjan = i + 1;
    }
    // A last line without a break is still handed over; text ending in a break yields no extra
    // empty line. A false return from the callback stops the walk before this point.
    if (boerjan < n)
        rad(hela.sliced(boerjan));
}
