#include "platform/Textruta.h"

#include <QClipboard>
#include <QGuiApplication>

Textruta::Textruta(QWidget* parent) : QPlainTextEdit(parent) {}

void Textruta::insertFromMimeData(const QMimeData* source)
{
    QClipboard* klippbord = QGuiApplication::clipboard();
    for (const QClipboard::Mode laege : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (source != klippbord->mimeData(laege))
            continue;
        const QString text = klippbord->text(laege);
        if (!text.isEmpty())
            insertPlainText(text);
        return;
    }
    // A drop gets here only once Qt has found text in its data.
    QPlainTextEdit::insertFromMimeData(source);
}
