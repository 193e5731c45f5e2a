#pragma once

#include <QString>

// A printout saved as a PDF file. Qt's PDF writer does not tell when the
// disk cuts its writes short, so the printout goes to a file of its own
// beside the chosen one and takes that file's place only once it is a whole
// PDF: a full disk leaves neither a broken file nor an old one spoilt.
class Utskriftsfil {
public:
    explicit Utskriftsfil(const QString& soekvaeg);
    // The file printed to goes, unless it has taken the chosen one's place.
    ~Utskriftsfil();
    Utskriftsfil(const Utskriftsfil&) = delete;
    Utskriftsfil& operator=(const Utskriftsfil&) = delete;

    // The file to print to; "" when none could be made (see Felorsak).
    QString Tempfil() const { return m_temp; }
    // Puts the printed file in the chosen one's place when it is whole and
    // on the disk; false, with the old file as it was, otherwise.
    bool LaeggPaaPlats();
    // Why the printout could not be saved, in the teacher's terms.
    QString Felorsak() const;

private:
    QString m_maal;
    QString m_temp;
};
