/*
 * A plain text box whose pastes and drops insert only plain text. They go through klistraIn, which
 * can refuse a paste that would make any line longer than the limit set by saettLaengstaRad. A
 * negative limit, the default, turns the check off.
 */
#include "platform/Textruta.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>

Textruta::Textruta(QWidget* parent) : QPlainTextEdit(parent) {}

void Textruta::saettLaengstaRad(qsizetype tecken, std::function<void(int, qsizetype)> foerLaang)
{
    m_laengstaRad = tecken;
    m_foerLaang = std::move(foerLaang);
}

void Textruta::klistraIn(const QString& text)
{
    if (m_laengstaRad >= 0) {
        // The lines as they would stand, with what the cursor's line holds
        // on either side.
        const QTextCursor markoer = textCursor();
        const QString rad = markoer.block().text();
        const qsizetype fore = markoer.positionInBlock();
        // With line "abc", the cursor after "a" and the pasted text "X\nYY", the lines become "aX"
        // and "YYbc". With a limit of 3, "YYbc" at i = 1 is reported as blockNumber() + 2, a line
        // counted from 1.
        const QStringList efter = (rad.left(fore) + text + rad.mid(fore)).split(QRegularExpression("\\r\\n|\\r|\\n"));
        for (qsizetype i = 0; i < efter.size(); ++i) {
            if (efter[i].size() > m_laengstaRad) {
                if (m_foerLaang)
                    m_foerLaang(markoer.blockNumber() + int(i) + 1, efter[i].size());
                return;
            }
        }
    }
    insertPlainText(text);
}

void Textruta::insertFromMimeData(const QMimeData* source)
{
    QClipboard* klippbord = QGuiApplication::clipboard();
    for (const QClipboard::Mode laege : {QClipboard::Clipboard, QClipboard::Selection}) {
        // A paste from the clipboard or the selection reads its text through QClipboard rather
        // than from the data that was passed in.
        if (source != klippbord->mimeData(laege))
            continue;
        const QString text = klippbord->text(laege);
        if (!text.isEmpty())
            klistraIn(text);
        return;
    }
    // A drop gets here only once Qt has found text in its data.
    if (source->hasText())
        klistraIn(source->text());
}
