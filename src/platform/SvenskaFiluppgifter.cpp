/*
 * Wraps a QFileSystemModel and rewrites the shown text of its size, type and date columns in
 * Swedish; every other role, column or source passes through unchanged. Type names come from the
 * Swedish comment in the desktop's MIME XML file. They are looked up once per path and then served
 * from m_typer.
 */
#include "platform/SvenskaFiluppgifter.h"

#include <QFile>
#include <QFileSystemModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

// QFileSystemModel's column numbers; column 0, the name, is left as it is.
enum Kolumn { Storlek = 1, Typ = 2, Aendrad = 3 };

const QLocale& svenska()
{
    static const QLocale s(QLocale::Swedish, QLocale::Sweden);
    return s;
}

// The Swedish name of a kind of file from the desktop's own list of kinds,
// which Qt reads in the system's language only; the English one where the
// list has no Swedish.
QString svenskBeskrivning(const QMimeType& typ)
{
    QFile fil(QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime/" + typ.name() + ".xml"));
    if (fil.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&fil);
        while (!xml.atEnd()) {
            // The first comment element with xml:lang "sv" wins; a missing file or a list without
            // one falls through to Qt's own description.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"comment"
                && xml.attributes().value(QStringLiteral("xml:lang")) == u"sv")
                return xml.readElementText();
        }
    }
    return typ.comment();
}

}  // namespace

QVariant SvenskaFiluppgifter::data(const QModelIndex& index, int role) const
{
    const auto* filer = qobject_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex kaella = mapToSource(index);
    // Only display text is rewritten, and only when the source really is a QFileSystemModel.
    if (role != Qt::DisplayRole || !filer || !kaella.isValid())
        return QIdentityProxyModel::data(index, role);
    switch (index.column()) {
    case Storlek:
        // A folder keeps the source's text in the Size column, and in the Type column too, since
        // it is no regular file.
        if (!filer->isDir(kaella))
            return svenska().formattedDataSize(filer->size(kaella));
        break;
    case Typ:
        if (filer->fileInfo(kaella).isFile())
            return typ(kaella);
        break;
    case Aendrad:
        return svenska().toString(filer->lastModified(kaella), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}

QString SvenskaFiluppgifter::typ(const QModelIndex& kaella) const
{
    const QFileInfo fil = static_cast<const QFileSystemModel*>(sourceModel())->fileInfo(kaella);
    // The first lookup of a path reads the file to find its kind; every later one is answered from
    // the hash.
    auto funnen = m_typer.constFind(fil.filePath());
    if (funnen == m_typer.constEnd())
        funnen = m_typer.insert(fil.filePath(), svenskBeskrivning(QMimeDatabase().mimeTypeForFile(fil)));
    return *funnen;
}
