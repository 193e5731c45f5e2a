#include "platform/Utskriftsfil.h"

#include "platform/HelaFiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// A printout needs at least this much room: a disk with less free is full
// for it (a write refused for want of room leaves next to nothing free).
constexpr qint64 NaestanFull = 64 * 1024;

// A PDF ends with "startxref", the offset of its cross-reference table, and
// "%%EOF". The table stands at that offset only when every byte before it
// reached the file, so this tells a whole file from a cut-off one.
bool aerHelPdf(const QString& soekvaeg)
{
    QFile fil(soekvaeg);
    if (!fil.open(QIODevice::ReadOnly) || fil.size() < 32 || !fil.seek(std::max<qint64>(0, fil.size() - 1024)))
        return false;
    const QByteArray slut = fil.readAll().trimmed();
    const qsizetype start = slut.lastIndexOf("startxref");
    if (!slut.endsWith("%%EOF") || start < 0)
        return false;
    bool tal = false;
    const qint64 tabell = slut.mid(start + 9).chopped(5).trimmed().toLongLong(&tal);
    return tal && tabell >= 0 && fil.seek(tabell) && fil.read(4) == "xref";
}

// On the disk itself, not only in its cache, before it replaces anything.
bool paaDisken(const QString& soekvaeg)
{
    QFile fil(soekvaeg);
    return fil.open(QIODevice::ReadOnly) && ::fsync(fil.handle()) == 0;
}

}  // namespace

Utskriftsfil::Utskriftsfil(const QString& soekvaeg)
{
    // Printed through a link, the file it leads to is replaced, as a write
    // through it would.
    const QFileInfo fil(soekvaeg);
    m_maal = fil.isSymLink() && !fil.canonicalFilePath().isEmpty() ? fil.canonicalFilePath() : soekvaeg;
    // A write-protected PDF stays, as writing into it would fail.
    if (QFileInfo::exists(m_maal) && !QFileInfo(m_maal).isWritable())
        return;
    const QFileInfo maal(m_maal);
    for (int foersoek = 0; foersoek < 16; ++foersoek) {
        // Short, so that it fits beside a name as long as the disk allows.
        const QString namn =
            maal.dir().filePath(".utskrift-" + QString::number(QRandomGenerator::global()->generate(), 16));
        QFile ny(namn);
        // NewOnly: a name already there is never written over.
        if (ny.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temp = namn;
            return;
        }
        if (!QFileInfo(namn).exists() && !QFileInfo(namn).isSymLink())
            return;
    }
}

Utskriftsfil::~Utskriftsfil()
{
    if (!m_temp.isEmpty())
        QFile::remove(m_temp);
}

bool Utskriftsfil::LaeggPaaPlats()
{
    if (m_temp.isEmpty() || !aerHelPdf(m_temp) || !paaDisken(m_temp))
        return false;
    if (QFileInfo::exists(m_maal))
        QFile::setPermissions(m_temp, QFile::permissions(m_maal));
    // rename() replaces the old file in one step.
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_maal).constData()) != 0)
        return false;
    m_temp.clear();
    return true;
}

QString Utskriftsfil::Felorsak() const
{
    const QString hinder = HelaFiler::skrivhinderText(HelaFiler::skrivhinder(m_maal, NaestanFull), m_maal);
    return hinder.isEmpty() ? QDir::toNativeSeparators(m_maal) + QString::fromUtf8(" kunde inte sparas.") : hinder;
}
