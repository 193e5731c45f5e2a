#include "platform/Snabbtangenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcutEvent>

namespace Snabbtangenter {
namespace {

void klicka(QAbstractButton* knapp)
{
    if (knapp->focusPolicy() & Qt::ClickFocus)
        knapp->setFocus(Qt::ShortcutFocusReason);
    knapp->click();
}

// The button of a question box whose letter is `tangent`, typed without
// Alt, as the box itself would take it.
QAbstractButton* knappFoerBokstav(const QMessageBox* fraaga, const QKeyEvent* tangent)
{
    if (tangent->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return nullptr;
    for (QAbstractButton* knapp : fraaga->buttons()) {
        const QKeySequence snabb = knapp->shortcut();
        if (!snabb.isEmpty() && snabb[0].key() == tangent->key() && knapp->isEnabled() && knapp->isVisible())
            return knapp;
    }
    return nullptr;
}

class Genast : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Shortcut) {
            auto* knapp = qobject_cast<QAbstractButton*>(o);
            if (knapp && !static_cast<QShortcutEvent*>(e)->isAmbiguous() && knapp->isEnabled()) {
                klicka(knapp);
                return true;
            }
        } else if (e->type() == QEvent::KeyPress) {
            // The box sees the letter only when the button with the focus
            // has let it pass.
            auto* fraaga = qobject_cast<QMessageBox*>(o);
            if (QAbstractButton* knapp = fraaga ? knappFoerBokstav(fraaga, static_cast<QKeyEvent*>(e)) : nullptr) {
                klicka(knapp);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void klickaGenast(QObject* aegare)
{
    qApp->installEventFilter(new Genast(aegare));
}

}  // namespace Snabbtangenter
