#include "platform/Tangentbordet.h"

#include "platform/Foenster.h"
#include "platform/Snabbtangenter.h"
#include "platform/Tangentbordsfokus.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <iterator>

namespace Tangentbordet {
namespace {

int g_aatergaangar = 0;

// Pluvo may take the keyboard while one of its own windows has it, or while
// nobody has it.
bool faarTas()
{
    switch (tangentbordsfokus()) {
    case Tangentbordsfokus::Eget:
    case Tangentbordsfokus::Ingen:
        return true;
    case Tangentbordsfokus::Annat:
        return false;
    case Tangentbordsfokus::Okaent:
        break;
    }
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// The menu bars whose menus hand the keys to a widget of their own when
// they close.
QList<QPair<QPointer<QMenuBar>, QPointer<QWidget>>> g_mottagare;

// Where the keys go when `menyrad` lets them go: its own receiver, else
// the next widget after it that takes the keyboard.
QWidget* mottagareFoer(QMenuBar* menyrad)
{
    for (const auto& [rad, mottagare] : std::as_const(g_mottagare))
        if (rad == menyrad && mottagare)
            return mottagare;
    for (QWidget* w = menyrad->nextInFocusChain(); w && w != menyrad; w = w->nextInFocusChain())
        if (w->window() == menyrad->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled())
            return w;
    return menyrad->window();
}

// Pluvo has the keyboard again after another program had it while a menu
// was open. The menu may still be open, or the menu bar may still hold the
// keys: both let go, and the keys go where they go when a menu closes. (A
// menu still open when its window gets the keyboard is always such a one:
// while a menu is open, only another program moves the keyboard.)
void aatertaEfterAvbrott(QWidget* foenster, bool varInaktiv)
{
    const bool kvarlaemnadMeny = QApplication::activePopupWidget() != nullptr;
    if (!kvarlaemnadMeny && !varInaktiv)
        return;
    while (QWidget* meny = QApplication::activePopupWidget())
        meny->close();
    if (auto* menyrad = qobject_cast<QMenuBar*>(foenster->focusWidget()))
        mottagareFoer(menyrad)->setFocus(Qt::ActiveWindowFocusReason);
}

class Tangentbordsvakt : public QObject {
public:
    explicit Tangentbordsvakt(QObject* foraelder) : QObject(foraelder)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* fokus) {
            QWidget* foenster = fokus ? somFoenster(QWidget::find(fokus->winId())) : nullptr;
            if (foenster)
                aatertaEfterAvbrott(foenster, !m_haddeFokus);
            else if (m_haddeFokus)
                fraagaEfterhand();  // to another program, or to nobody
            m_haddeFokus = fokus != nullptr;
        });
        m_efterhand.setSingleShot(true);
        connect(&m_efterhand, &QTimer::timeout, this, [this] { fraagaIgen(); });
        // Another program's window that closes may leave the keys to nobody.
        foeljAktivtFoenster(this, [this] { fraagaEfterhand(); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowUnblocked && somFoenster(o))
            ++g_aatergaangar;
        // A window minimized or brought back by the user is not one that
        // opens or closes.
        const bool oeppnasEllerStaengs = (e->type() == QEvent::Show || e->type() == QEvent::Hide)
                                         && !e->spontaneous();
        QWidget* foenster = oeppnasEllerStaengs ? somFoenster(o) : nullptr;
        if (foenster) {
            m_oeppna.removeAll(foenster);
            m_oeppna.removeAll(nullptr);
            if (e->type() == QEvent::Show)
                m_oeppna.append(foenster);
            // Once the window is up, or gone, not while it changes.
            QTimer::singleShot(0, this, [this] {
                if (QWidget* w = oeversta(); w && !w->isActiveWindow() && faarTas())
                    w->activateWindow();
            });
            fraagaEfterhand();
        }
        return false;
    }

private:
    QWidget* oeversta() const
    {
        for (qsizetype i = m_oeppna.size() - 1; i >= 0; --i)
            if (QWidget* w = m_oeppna[i]; w && w->isVisible() && !w->isMinimized())
                return w;
        return nullptr;
    }

    // A window manager may put the keys on a window of its own a moment
    // after it gave them to Pluvo, or give them to nobody and leave them
    // there; and Qt may still count a window as active that X no longer
    // gives the keys. So, for a while after a window opens or closes,
    // after the keys leave Pluvo and after the manager names another
    // active window, X is asked again who has them; while nobody has, the
    // window on top asks for them.
    void fraagaEfterhand()
    {
        m_steg = 0;
        m_efterhand.start(Efterhand[0]);
    }

    void fraagaIgen()
    {
        switch (tangentbordsfokus()) {
        case Tangentbordsfokus::Ingen:
            if (QWidget* w = oeversta(); w && !QApplication::activePopupWidget())
                w->activateWindow();
            break;
        case Tangentbordsfokus::Eget:
            break;
        case Tangentbordsfokus::Annat:
        case Tangentbordsfokus::Okaent:
            return;  // another program's keys, or nothing to ask
        }
        if (++m_steg < std::size(Efterhand))
            m_efterhand.start(Efterhand[m_steg]);
    }

    // The pauses, in milliseconds, between one question and the next.
    static constexpr int Efterhand[] = {50, 100, 150, 200, 300, 500, 700, 1000};

    QList<QPointer<QWidget>> m_oeppna;
    bool m_haddeFokus = false;
    QTimer m_efterhand;
    size_t m_steg = 0;
};

void laemnaTill(QWidget* mottagare)
{
    if (!mottagare->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget()
        || !faarTas())
        return;
    if (!mottagare->isActiveWindow())
        mottagare->activateWindow();
    mottagare->setFocus();
}

}  // namespace

void foelj()
{
    static Tangentbordsvakt* vakt = nullptr;
    if (vakt || !qApp)
        return;
    vakt = new Tangentbordsvakt(qApp);
    qApp->installEventFilter(vakt);
    Snabbtangenter::klickaGenast(vakt);
}

void efterMenyer(QMenuBar* menyrad, QWidget* mottagare)
{
    g_mottagare.append({menyrad, mottagare});
    // Once the menu has gone, and whatever it chose has opened.
    for (QMenu* meny : menyrad->findChildren<QMenu*>())
        QObject::connect(meny, &QMenu::aboutToHide, mottagare, [mottagare] {
            QTimer::singleShot(0, mottagare, [mottagare] { laemnaTill(mottagare); });
        });
}

int aatergaangar()
{
    return g_aatergaangar;
}

}  // namespace Tangentbordet
