#pragma once

#include <QPlainTextEdit>

// A multi-line text box whose pastes (Ctrl+V, Shift+Insert, a middle click,
// the context menu) insert the clipboard's plain text, and nothing when it
// holds none. Qt 6.4's own paste dies when no program owns the clipboard,
// which would take everything typed and not saved with it.
class Textruta : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Textruta(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
