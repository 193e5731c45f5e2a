#include "support/Foensterstyrning.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace TestSupport {

void visa(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

void tryck(QWidget& w, Qt::Key tangent, Qt::KeyboardModifiers mod)
{
    QWidget* maal = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(maal, tangent, mod);
}

void skrivIn(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void klickaMeny(QAction* post, bool vaelj)
{
    ASSERT_NE(post, nullptr);
    QList<QMenu*> vaeg;
    for (auto* m = qobject_cast<QMenu*>(post->parent()); m; m = qobject_cast<QMenu*>(m->parent()))
        vaeg.prepend(m);
    ASSERT_FALSE(vaeg.isEmpty()) << post->text().toStdString();
    auto* rad = qobject_cast<QMenuBar*>(vaeg.first()->parent());
    ASSERT_NE(rad, nullptr);
    // The pointer goes to the entry before it clicks, as a hand moves it: a
    // menu that pops up under a pointer that has not come to it yet takes
    // the first move into it for no move at all.
    const QPoint paaRaden = rad->actionGeometry(vaeg.first()->menuAction()).center();
    QTest::mouseMove(rad, paaRaden);
    QTest::mouseClick(rad, Qt::LeftButton, {}, paaRaden);
    for (qsizetype i = 0; i < vaeg.size(); ++i) {
        QMenu* m = vaeg[i];
        if (!QTest::qWaitFor([m] { return m->isVisible(); }, 2000)) {
            ADD_FAILURE() << "menu did not open: " << m->title().toStdString();
            break;
        }
        QAction* naesta = i + 1 < vaeg.size() ? vaeg[i + 1]->menuAction() : post;
        if (naesta == post && !vaelj)
            break;
        const QPoint p = m->actionGeometry(naesta).center();
        QTest::mouseMove(m, p);
        QTest::mouseClick(m, Qt::LeftButton, {}, p);
    }
    for (QMenu* m : vaeg)
        m->close();
}

namespace {

// The lookouts of medModal still waiting; none outlives its test, whose
// locals its work may refer to.
QList<QPointer<QTimer>> g_tittare;

class Testslut : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const QPointer<QTimer>& t : std::as_const(g_tittare))
            delete t.data();
        g_tittare.clear();
    }
};

}  // namespace

void medModal(std::function<void(QWidget&)> goer, std::function<bool(QWidget&)> redo)
{
    static const bool lyssnar = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new Testslut);
        return true;
    }();
    Q_UNUSED(lyssnar);
    auto* tittare = new QTimer;
    g_tittare.removeAll(nullptr);
    g_tittare.append(tittare);
    int kvar = 500;
    QObject::connect(tittare, &QTimer::timeout, [tittare, goer, redo, kvar]() mutable {
        QPointer<QWidget> w = QApplication::activeModalWidget();
        if (w && redo && !redo(*w))
            w = nullptr;
        if (!w && --kvar > 0)
            return;
        tittare->stop();
        tittare->deleteLater();
        if (!w) {
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        goer(*w);
        // A test that has failed already ends without the questions that
        // closing a window may ask.
        if (w && w->isVisible() && ::testing::Test::HasFailure())
            w->hide();
        else if (w && w->isVisible())
            w->close();
    });
    tittare->start(10);
}

}  // namespace TestSupport
