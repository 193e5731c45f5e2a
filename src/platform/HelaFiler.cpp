#include "platform/HelaFiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace HelaFiler {

namespace {

// The room the disk has left for this account in the folder; unknown
// counts as plenty.
qint64 ledigPlats(const QString& mapp)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(mapp).constData(), &disk) != 0)
        return std::numeric_limits<qint64>::max();
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

// A file that is written in place: no new file can be made beside it, but
// the file itself may be changed (a shared folder can be set up so).
bool skrivsPaaPlats(const QFileInfo& fil)
{
    return !QFileInfo(fil.absolutePath()).isWritable() && fil.isFile() && fil.isWritable();
}

// Sets room for `storlek` bytes aside for the open file `fd` (`fil` is its
// state), so that writing them cannot run out of it; false on a full disk
// or past the size limit. Nothing of the file's contents changes here.
bool taPlats(int fd, const struct stat& fil, const QString& mapp, qint64 storlek)
{
    rlimit graens{};
    if (::getrlimit(RLIMIT_FSIZE, &graens) == 0 && graens.rlim_cur != RLIM_INFINITY
        && rlim_t(storlek) > graens.rlim_cur)
        return false;
    if (storlek == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, storlek) == 0)
        return true;
    if (errno != EOPNOTSUPP)
        return false;
    // A file system that sets nothing aside: the room it has left must do.
    return storlek - qint64(fil.st_blocks) * 512 <= ledigPlats(mapp);
}

// Writes the file over from its start and cuts it after the new bytes.
bool skrivPaaPlats(const QString& soekvaeg, const QByteArray& bytes)
{
    // Non-blocking, so that a pipe put in the file's place cannot hold the
    // program up; it is then refused as no regular file.
    const int fd = ::open(QFile::encodeName(soekvaeg).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    QFile fil;
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                    && taPlats(fd, info, QFileInfo(soekvaeg).absolutePath(), bytes.size())
                    && fil.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
                    && fil.write(bytes) == bytes.size() && ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
    fil.close();
    return ::close(fd) == 0 && ok;
}

}  // namespace

LaestFil laes(const QString& soekvaeg, qint64 stoersta)
{
    LaestFil resultat;
    if (soekvaeg.isEmpty() || !QFileInfo(soekvaeg).isFile())
        return resultat;
    QFile fil(soekvaeg);
    if (!fil.open(QIODevice::ReadOnly))
        return resultat;
    resultat.status = Laesning::KundeInteLaesas;
    if (fil.size() > stoersta)
        return resultat;
    // The size may have grown since it was asked: never read past the bound.
    resultat.bytes = fil.read(stoersta + 1);
    if (fil.error() != QFileDevice::NoError || resultat.bytes.size() > stoersta) {
        resultat.bytes.clear();
        return resultat;
    }
    resultat.status = Laesning::Laest;
    return resultat;
}

bool skriv(const QString& soekvaeg, const QByteArray& bytes)
{
    // Unbuffered, so a write the disk cuts short (full, or over a size
    // limit) shows as a short count here instead of vanishing in a flush
    // that commit() would not report, which would leave a cut-off file.
    QSaveFile fil(soekvaeg);
    if (!fil.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return skrivsPaaPlats(QFileInfo(soekvaeg)) && skrivPaaPlats(soekvaeg, bytes);
    return fil.write(bytes) == bytes.size() && fil.commit();
}

Skrivhinder skrivhinder(const QString& soekvaeg, qint64 storlek)
{
    const QFileInfo fil(soekvaeg);
    const QFileInfo mapp(fil.absolutePath());
    if (!mapp.isDir())
        return Skrivhinder::MappenSaknas;
    if (!mapp.isWritable() && !skrivsPaaPlats(fil))
        return Skrivhinder::MappenSkrivskyddad;
    if (fil.exists() && !fil.isWritable())
        return Skrivhinder::FilenSkrivskyddad;
    if (ledigPlats(mapp.filePath()) < storlek)
        return Skrivhinder::DiskenFull;
    return Skrivhinder::Okaent;
}

QString skrivhinderText(Skrivhinder hinder, const QString& soekvaeg)
{
    const QString mapp = QDir::toNativeSeparators(QFileInfo(soekvaeg).absolutePath());
    switch (hinder) {
    case Skrivhinder::MappenSaknas:
        return "Mappen " + mapp + " finns inte.";
    case Skrivhinder::MappenSkrivskyddad:
        return QString::fromUtf8("Det går inte att spara i mappen ") + mapp + ".";
    case Skrivhinder::FilenSkrivskyddad:
        return QDir::toNativeSeparators(soekvaeg) + QString::fromUtf8(" är skrivskyddad.");
    case Skrivhinder::DiskenFull:
        return "Disken med mappen " + mapp + QString::fromUtf8(" är full.");
    case Skrivhinder::Okaent:
        break;
    }
    return QString();
}

NyFil skrivNy(const QString& soekvaeg, const QByteArray& bytes)
{
    // O_EXCL fails on any name already there, a link pointing anywhere
    // included, so nothing is ever written through or over it.
    const int fd = ::open(QFile::encodeName(soekvaeg).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? NyFil::NamnetTaget : NyFil::Misslyckades;
    QFile fil;
    bool ok = fil.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    if (!ok)
        ::close(fd);
    // On the disk before it counts as written, as a replaced file is.
    ok = ok && fil.write(bytes) == bytes.size() && ::fsync(fd) == 0;
    fil.close();
    if (ok && fil.error() == QFileDevice::NoError)
        return NyFil::Skriven;
    // The name is ours alone: what was begun under it goes.
    QFile::remove(soekvaeg);
    return NyFil::Misslyckades;
}

}  // namespace HelaFiler
