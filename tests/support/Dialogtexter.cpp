/*
 * Finds the texts of a window that still hold English words. synligaTexter gathers the window
 * title, the texts of all its actions and the texts of its visible widgets. engelskaTexter clicks
 * each visible, enabled tab so that hidden pages come into view, gathering again after each click.
 * It then keeps the texts in which a listed word stands as a whole word.
 */
#include "support/Dialogtexter.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

namespace TestSupport {

namespace {

// Words Qt's dialogs show in English, and dates as Qt writes them in English.
QStringList engelskaOrd()
{
    QStringList ord{"Print", "Output file", "Options", "Properties", "Copies", "Color", "Page",
                    "Page size", "Paper", "Margins", "Portrait", "Landscape", "Advanced", "Job", "Cancel",
                    "New Folder", "Folder", "Computer", "Name", "Size", "Type", "Date Modified", "bytes",
                    "plain text document", "Look in", "File name", "Files of type", "Back", "Forward",
                    "Parent Directory", "Detail View", "List View", "Show"};
    // The C locale gives the English month names, so a date that Qt writes in English is caught.
    for (int maanad = 1; maanad <= 12; ++maanad)
        ord << QLocale::c().monthName(maanad, QLocale::ShortFormat);
    return ord << QLocale::c().amText() << QLocale::c().pmText();
}

QStringList synligaTexter(QWidget& foenster)
{
    QStringList texter{foenster.windowTitle()};
    // Actions count whether or not they are shown, so the entries of closed menus are checked too.
    for (const QAction* a : foenster.findChildren<QAction*>())
        texter << a->text() << a->toolTip();
    for (QWidget* w : foenster.findChildren<QWidget*>()) {
        // A hidden widget, such as a tab page not in front, is skipped here; engelskaTexter brings
        // those pages forward.
        if (!w->isVisible())
            continue;
        texter << w->toolTip();
        // The first matching cast wins. QHeaderView is itself a QAbstractItemView, so its branch
        // must come before the list branch, or its data rows would be read instead of its headers.
        if (auto* etikett = qobject_cast<QLabel*>(w))
            texter << etikett->text();
        else if (auto* knapp = qobject_cast<QAbstractButton*>(w))
            texter << knapp->text();
        else if (auto* ram = qobject_cast<QGroupBox*>(w))
            texter << ram->title();
        else if (auto* flikar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < flikar->count(); ++i)
                texter << (flikar->isTabVisible(i) ? flikar->tabText(i) : QString());
        else if (auto* val = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < val->count(); ++i)
                texter << val->itemText(i);
        else if (auto* rubriker = qobject_cast<QHeaderView*>(w))
            for (int i = 0; i < rubriker->count(); ++i)
                texter << rubriker->model()->headerData(i, rubriker->orientation()).toString();
        else if (auto* lista = qobject_cast<QAbstractItemView*>(w); lista && lista->model()) {
            // Only the rows directly under the view's root are read; children of a tree are not.
            const QAbstractItemModel& m = *lista->model();
            for (int rad = 0; rad < m.rowCount(lista->rootIndex()); ++rad)
                for (int kolumn = 0; kolumn < m.columnCount(lista->rootIndex()); ++kolumn)
                    texter << m.index(rad, kolumn, lista->rootIndex()).data().toString();
        }
    }
    return texter;
}

}  // namespace

QStringList engelskaTexter(QWidget& foenster)
{
    QStringList texter = synligaTexter(foenster);
    for (QTabBar* flikar : foenster.findChildren<QTabBar*>()) {
        // Visibility is checked on every pass, since clicking one tab can hide a tab bar that lies
        // on another page.
        for (int i = 0; flikar->isVisible() && i < flikar->count(); ++i) {
            if (!flikar->isTabVisible(i) || !flikar->isTabEnabled(i))
                continue;
            // A click at the centre of the tab's rectangle brings its page forward, as a user
            // would, before the texts are gathered again.
            QTest::mouseClick(flikar, Qt::LeftButton, {}, flikar->tabRect(i).center());
            texter += synligaTexter(foenster);
        }
    }
    // Built once and shared by every call.
    static const QStringList ord = engelskaOrd();
    QStringList engelska;
    for (QString text : std::as_const(texter)) {
        // Removes mnemonic markers, so "&Print" is matched as "Print".
        text.remove(u'&');
        // A text is appended once for each word it holds, so "Page size" is added twice, for
        // "Page" and for "Page size"; removeDuplicates keeps one. The \b word boundaries keep
        // "Printer" from matching "Print".
        for (const QString& o : ord)
            if (text.contains(QRegularExpression("\\b" + QRegularExpression::escape(o) + "\\b")))
                engelska << text;
    }
    engelska.removeDuplicates();
    return engelska;
}

}  // namespace TestSupport
