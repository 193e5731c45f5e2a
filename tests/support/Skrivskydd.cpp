/*
 * Makes a path read-only for as long as the object lives and restores it in the destructor. For an
 * ordinary user it clears the write bits and later puts back the permissions saved at
 * construction. For root it bind-mounts the path over itself and remounts it read-only, then
 * mounts the `utom` file back over its own place. The destructor detaches the inner mount before
 * the outer one.
 */
#include "support/Skrivskydd.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace TestSupport {

namespace {
constexpr QFileDevice::Permissions Skrivning =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
}

Skrivskydd::Skrivskydd(const QString& vaeg, const QString& utom)
    : m_vaeg(vaeg), m_raettigheter(QFile::permissions(vaeg))
{
    // Not root: permissions are enough. m_monterad stays false, so the destructor restores the
    // saved permissions.
    if (::geteuid() != 0) {
        QFile::setPermissions(vaeg, m_raettigheter & ~Skrivning);
        return;
    }
    const QByteArray namn = QFile::encodeName(vaeg);
    // The writable file is mounted back over the read-only one from a
    // handle taken before the folder's mount hides it.
    const int fil = utom.isEmpty() ? -1 : ::open(QFile::encodeName(utom).constData(), O_PATH | O_CLOEXEC);
    // Linux ignores MS_RDONLY on a fresh bind, so the bind comes first and a separate remount
    // makes it read-only.
    m_monterad = ::mount(namn.constData(), namn.constData(), nullptr, MS_BIND, nullptr) == 0;
    // When the bind succeeds but the remount fails, m_monterad is still true, so the destructor
    // removes the bind.
    if (!m_monterad || ::mount(nullptr, namn.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        fel = QStringLiteral("no read-only mount for root: ") + QString::fromLocal8Bit(std::strerror(errno));
    else if (fil >= 0
             && ::mount(QByteArray("/proc/self/fd/" + QByteArray::number(fil)).constData(),
                        QFile::encodeName(utom).constData(), nullptr, MS_BIND, nullptr) == 0)
        m_utom = utom;
    else if (!utom.isEmpty())
        fel = QStringLiteral("no writable mount of a file for root: ") + QString::fromLocal8Bit(std::strerror(errno));
    // The handle is no longer needed once its mount exists.
    if (fil >= 0)
        ::close(fil);
}

Skrivskydd::~Skrivskydd()
{
    // The file mount sits inside the folder mount, so it is detached first; MNT_DETACH lets an
    // unmount go through even while the path is in use.
    if (!m_utom.isEmpty())
        ::umount2(QFile::encodeName(m_utom).constData(), MNT_DETACH);
    if (m_monterad)
        ::umount2(QFile::encodeName(m_vaeg).constData(), MNT_DETACH);
    else
        QFile::setPermissions(m_vaeg, m_raettigheter);
}

}  // namespace TestSupport
