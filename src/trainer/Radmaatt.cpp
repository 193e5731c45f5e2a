#include "trainer/Radmaatt.h"

#include "common/Etikett.h"
#include "common/Twips.h"

Radmaatt::Radmaatt(Etikett& maetare, const QString& fontNamn, double ordStorlek, double skaermBredd)
    : m_maetare(maetare), m_ordStorlek(ordStorlek), m_skaermBredd(skaermBredd)
{
    m_maetare.setEnkelFont(fontNamn, ordStorlek);
}

// The label's font changes only when the size does: each change loads a font.
void Radmaatt::saettStorlek(double storlek)
{
    if (m_maetare.FontSize() != storlek)
        m_maetare.setFontSize(storlek);
}

double Radmaatt::passadStorlek(const QString& text)
{
    saettStorlek(m_ordStorlek);
    m_maetare.setCaption(text);
    const double bredd = Twips::Width(&m_maetare);
    const double graens = m_skaermBredd * 9 / 10;
    return bredd > graens ? m_ordStorlek * graens / bredd : m_ordStorlek;
}

bool Radmaatt::laesbar(const QString& text)
{
    // A text with more characters than the window has pixels across would
    // have characters under a pixel wide; it is not measured at all, so a
    // word of a hundred thousand letters costs nothing.
    if (text.size() > m_skaermBredd / Twips::PerPixel)
        return false;
    const double storlek = passadStorlek(text);
    if (storlek < MinstaLaesbaraStorlek)
        return false;

    // Each label takes whole pixels around its character, so side by side
    // they come out wider than the text measured whole: the last of them
    // must still lie within the window.
    saettStorlek(storlek);
    QHash<QChar, double> andraBredder;
    QHash<QChar, double>& bredder = storlek == m_ordStorlek ? m_bredderVidOrdStorlek : andraBredder;
    double bredd = 0;
    for (const QChar tecken : text) {
        auto it = bredder.constFind(tecken);
        if (it == bredder.constEnd()) {
            m_maetare.setCaption(QString(tecken));
            it = bredder.insert(tecken, Twips::Width(&m_maetare));
        }
        bredd += *it;
    }
    return bredd <= m_skaermBredd;
}
