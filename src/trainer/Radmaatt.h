#pragma once

#include <QChar>
#include <QHash>
#include <QString>

class Etikett;

// A row's word or explanation measured as the training window lays it out:
// one auto-sizing label per character, side by side, in the letter font,
// at the size at which the whole text fits nine tenths of the window's
// width.
class Radmaatt {
public:
    // The smallest letter size, in points, a pupil is asked to read a text
    // at (shrinking in proportion has no lower end of its own): letters
    // about 11 pixels high on an ordinary screen, as small as a desktop
    // dialog's ordinary text.
    static constexpr double MinstaLaesbaraStorlek = 8;

    // Measures on `maetare`, a hidden auto-sizing label, in the font
    // `fontNamn`, from the letter size `ordStorlek` (points), for a window
    // `skaermBredd` twips wide.
    Radmaatt(Etikett& maetare, const QString& fontNamn, double ordStorlek, double skaermBredd);

    // The size the text is drawn at: the letter size, or less in proportion
    // where the text is wider than nine tenths of the window.
    double passadStorlek(const QString& text);

    // Whether the text can be read where it is drawn: its letters are no
    // smaller than the smallest readable size, and its labels side by side
    // lie within the window.
    bool laesbar(const QString& text);

private:
    void saettStorlek(double storlek);

    Etikett& m_maetare;
    double m_ordStorlek;
    double m_skaermBredd;
    // Label widths of the characters at the letter size, which most rows
    // are drawn at.
    QHash<QChar, double> m_bredderVidOrdStorlek;
};
