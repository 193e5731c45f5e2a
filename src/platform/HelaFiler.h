#pragma once

#include <QByteArray>
#include <QString>

// Files read and written as a whole. Reading takes only regular files of a
// bounded size, so a pipe, a device or a runaway file can never hold the
// program up; writing replaces a file only once every byte is on the disk
// (or, where its folder takes no new file, writes it over once the room is
// set aside), or makes a new file and never touches one that is already
// there.
namespace HelaFiler {

enum class Laesning {
    Laest,             // the whole file is in `bytes`
    KundeInteOeppnas,  // missing, not a regular file, or no access
    KundeInteLaesas,   // opened, but larger than allowed or the read failed
};

struct LaestFil {
    Laesning status = Laesning::KundeInteOeppnas;
    QByteArray bytes;
};

LaestFil laes(const QString& soekvaeg, qint64 stoersta);

// Writes `bytes` as the file's whole contents, into a new file that then
// takes the name: on any failure (no access, a full disk, a size limit) an
// existing file is left as it was and no partial file is left behind.
// Where the folder takes no new file but the file itself may be changed, it
// is written over in place, once the disk has set the room aside: a full
// disk or a size limit still leaves it as it was, but a disk that fails in
// the middle of the write leaves it part new, part old.
bool skriv(const QString& soekvaeg, const QByteArray& bytes);

// What the folder, the file and the disk show that stops a write of
// `storlek` bytes, asked once it has failed so that the user can be told why.
enum class Skrivhinder {
    Okaent,              // nothing they show (a size limit, a failing disk)
    MappenSaknas,
    MappenSkrivskyddad,  // files cannot be made in it, nor the file changed
    FilenSkrivskyddad,
    DiskenFull,          // less room left than the bytes need
};
Skrivhinder skrivhinder(const QString& soekvaeg, qint64 storlek);
// The hinder in the teacher's terms; empty when neither the folder, the
// file nor the disk's room shows why (a size limit, a failing disk).
QString skrivhinderText(Skrivhinder hinder, const QString& soekvaeg);

enum class NyFil {
    Skriven,
    NamnetTaget,   // something, even a link, already has the name
    Misslyckades,  // nothing is left at the name
};

// Writes `bytes` as a new file. The name is taken on the disk in one step,
// so of two programs writing the same name at once only one gets it.
NyFil skrivNy(const QString& soekvaeg, const QByteArray& bytes);

}  // namespace HelaFiler
