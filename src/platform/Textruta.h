#pragma once

#include <QPlainTextEdit>

#include <functional>

// A multi-line text box whose pastes (Ctrl+V, Shift+Insert, a middle click,
// the context menu) insert the clipboard's plain text, and nothing when it
// holds none. Qt 6.4's own paste dies when no program owns the clipboard,
// which would take everything typed and not saved with it.
class Textruta : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Textruta(QWidget* parent = nullptr);

    // A paste that would make a line longer than `tecken` inserts nothing and
    // calls `foerLaang` with the line (from 1) and its length: the box lays
    // out a line at the square of its length, minutes for a long one.
    void saettLaengstaRad(qsizetype tecken, std::function<void(int rad, qsizetype laengd)> foerLaang);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Inserts `text` unless a line would be too long.
    void klistraIn(const QString& text);

    qsizetype m_laengstaRad = -1;
    std::function<void(int, qsizetype)> m_foerLaang;
};
