// The text window: the whole exercise as free text.
#include "RedigerarFixtur.h"

#include "support/Foensterstyrning.h"
#include "support/Skrivbord.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

using TestSupport::medModal;

namespace {

// Looks the free-text box up by its object name on each call, so the helpers work on whichever
// window medModal hands to the lambda.
QPlainTextEdit* ruta(QWidget& foenster)
{
    return foenster.findChild<QPlainTextEdit*>("txtSkrivIn");
}

// Finds the push button by object name and left-clicks it; the button names used below are
// comSkrivIn0 for OK, comSkrivIn1 for Uppdatera and comSkrivIn2 for Avbryt.
void klickaI(QWidget& foenster, const QString& knapp)
{
    QTest::mouseClick(foenster.findChild<QPushButton*>(knapp), Qt::LeftButton);
}

// Pastes a text at the end of the box, as a teacher would with Ctrl+V.
void klistraIn(QWidget& foenster, const QString& inklistrad)
{
    // The clipboard is filled before the keys are sent so that Ctrl+V pastes this text. Ctrl+End
    // first moves the cursor to the end of the document, so the paste is appended after the list's
    // existing lines rather than placed wherever the cursor was.
    QApplication::clipboard()->setText(inklistrad);
    QTest::keyClick(ruta(foenster), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ruta(foenster), Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

// Pasted lines end in \r\n, \r and \n. The empty line and the line holding only a parenthesised
// explanation give no row, and "hund = dog" is rewritten as "hund (dog)". Six pasted lines
// therefore give four rows, which follow the existing "a" to make five.
TEST_F(RedigerarTest, FriTextMedBlandadeRadslutBlirRattaRader)
{
    starta("rtt");
    uppgifter = {"a"};
    // With uppgifter holding one answer, the add button puts exactly "a" in the list before the
    // text window is opened.
    klicka("comRedigera0");

    QString titel, foere, efter;
    QStringList listaEfterUppdatera;
    // The lambda is set up before comSkrivIn is clicked below, and it drives the window that
    // medModal passes to it.
    medModal([&](QWidget& foenster) {
        titel = foenster.windowTitle();
        // Read before the paste, to show that the box starts as the list itself, one item per
        // line, each followed by a newline.
        foere = ruta(foenster)->toPlainText();
        klistraIn(foenster, QString::fromUtf8("hund = dog\r\nkatt(cat)[kat]\rmus\n\n(bara förklaring)\r\nräv"));
        klickaI(foenster, "comSkrivIn1");
        efter = ruta(foenster)->toPlainText();
        // Read while the window is still open, so it shows that Uppdatera already changes the main
        // list and not only the text.
        listaEfterUppdatera = lista();
        // A second Uppdatera changes nothing.
        klickaI(foenster, "comSkrivIn1");
        // The rewritten text parses back to the same rows, so a second pass leaves it unchanged.
        EXPECT_EQ(ruta(foenster)->toPlainText(), efter);
        klickaI(foenster, "comSkrivIn0");
    });
    klicka("comSkrivIn");

    EXPECT_EQ(titel, QString::fromUtf8("Övningar - Rättstavning - [namnlös] - Skriv in/Redigera i textfönster"));
    // The box holds the single item "a" with its trailing newline.
    EXPECT_EQ(foere, QString("a\n"));
    const QStringList vaentad{"a", "hund (dog)", "katt (cat)[kat]", "mus", QString::fromUtf8("räv")};
    // The text is rewritten in canonical form: one row per line, "=" pairs turned into "word
    // (translation)", bracketed parts kept as they were, and a newline after the last row.
    EXPECT_EQ(efter, vaentad.join('\n') + '\n');
    EXPECT_EQ(listaEfterUppdatera, vaentad);
    EXPECT_EQ(lista(), vaentad);
    EXPECT_EQ(raeknare(), QString(" Ord 1 av 5 "));
    // Button 4 removes an item; it is on because the list is not empty.
    EXPECT_TRUE(knappPaa(4));
}

// Text pasted after an Uppdatera and then cancelled is lost. The list keeps what Uppdatera put in
// it, and Esc neither closes the window nor clears the box.
TEST_F(RedigerarTest, AvbrytEfterUppdateraBehaallerDenListan)
{
    starta("glo");
    medModal([&](QWidget& foenster) {
        klistraIn(foenster, "ett = one\n");
        klickaI(foenster, "comSkrivIn1");
        klistraIn(foenster, QString::fromUtf8("två = two\n"));
        // Esc must not throw the typed text away.
        QTest::keyClick(ruta(foenster), Qt::Key_Escape);
        EXPECT_TRUE(foenster.isVisible());
        klickaI(foenster, "comSkrivIn2");
    });
    klicka("comSkrivIn");
    // Only the row from the Uppdatera remains; the second paste never reached the list.
    EXPECT_EQ(lista(), QStringList({"ett (one)"}));

    // Even Avbryt leaves the list counted as changed.
    vaelj({"&Arkiv", "&Avsluta"});
    // Closing asks one question about the unsaved list, and the window is still visible after it.
    EXPECT_EQ(meddelanden.size(), 1u);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(RedigerarTest, TomTextMedOkTommerListan)
{
    starta("rtt");
    uppgifter = {"a", "b"};
    klicka("comRedigera0");
    medModal([&](QWidget& foenster) {
        // Ctrl+A followed by Delete empties the whole box, so OK is given text with no lines at
        // all.
        QTest::keyClick(ruta(foenster), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ruta(foenster), Qt::Key_Delete);
        klickaI(foenster, "comSkrivIn0");
    });
    klicka("comSkrivIn");
    EXPECT_TRUE(lista().isEmpty());
    // An empty list shows no counter.
    EXPECT_EQ(raeknare(), QString());
}

TEST_F(RedigerarTest, TeckenSomFilenInteRymmerVaegrasMedRadenNamngiven)
{
    starta("rtt");
    uppgifter = {"a"};
    klicka("comRedigera0");
    const QString inklistrad = QString::fromUtf8("hund = dog\nłódź = båt\nź\n");
    QString kvar;
    bool oeppetEfterOk = false;
    medModal([&](QWidget& foenster) {
        klistraIn(foenster, inklistrad);
        klickaI(foenster, "comSkrivIn1");
        // Uppdatera is refused, so the main list still holds only "a".
        EXPECT_EQ(lista(), QStringList({"a"}));
        klickaI(foenster, "comSkrivIn0");
        // OK is refused too, and the window stays open so the line can be corrected.
        oeppetEfterOk = foenster.isVisible();
        // The box still holds the refused text, unchanged, after the existing "a".
        kvar = ruta(foenster)->toPlainText();
        klickaI(foenster, "comSkrivIn2");
    });
    klicka("comSkrivIn");

    // One message from Uppdatera and one from OK, both with the same text and icon.
    ASSERT_EQ(meddelanden.size(), 2u);
    for (const MsgBoxAnrop& m : meddelanden) {
        EXPECT_EQ(m.text, QString::fromUtf8("Tecknet \"ł\" i rad 3 kan inte sparas i en övningsfil.\r\n"
                                            "Ändra raden och försök igen."));
        EXPECT_EQ(m.ikon, MsgIkon::Utropstecken);
    }
    EXPECT_TRUE(oeppetEfterOk);
    EXPECT_EQ(kvar, "a\n" + inklistrad);
    EXPECT_EQ(lista(), QStringList({"a"}));
}

TEST_F(RedigerarTest, RadSomRedigerarenInteRymmerVaegrasMedRadenNamngiven)
{
    starta("rtt");
    uppgifter = {"a"};
    klicka("comRedigera0");
    // The line without a word gives no row: the long row is the third, on
    // the text's fourth line. Pasted whole, it is not taken; made by joining
    // two lines, Uppdatera refuses it.
    const QString huvud = "(bara)\nkatt\n";
    medModal([&](QWidget& foenster) {
        // 10 001 characters is one more than a row may hold, so the whole paste is refused and the
        // box keeps "a\n".
        klistraIn(foenster, huvud + QString(10001, u'b'));
        EXPECT_EQ(ruta(foenster)->toPlainText(), "a\n");
        klistraIn(foenster, huvud + QString(5000, u'b') + "\n" + QString(5001, u'b'));
        // From the end, Ctrl+Left lands at the start of the 5001-character word. Backspace then
        // deletes the newline before it, joining two lines into 5000 + 5001 = 10 001 characters.
        QTest::keyClick(ruta(foenster), Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(ruta(foenster), Qt::Key_Backspace);
        klickaI(foenster, "comSkrivIn1");
        // Uppdatera refuses the joined line but leaves the text as the user edited it.
        EXPECT_EQ(ruta(foenster)->toPlainText(), "a\n" + huvud + QString(10001, u'b'));
        klickaI(foenster, "comSkrivIn2");
    });
    klicka("comSkrivIn");

    const QString foerLaang = QString::fromUtf8("Rad 4 är för lång: 10\u00a0001 tecken.\r\nEn rad får ha högst 10\u00a0000 tecken.\r\n");
    ASSERT_EQ(meddelanden.size(), 2u);
    EXPECT_EQ(meddelanden[0].text, foerLaang + "Texten klistras inte in.");
    EXPECT_EQ(meddelanden[1].text, foerLaang + QString::fromUtf8("Ändra texten och försök igen."));
    EXPECT_EQ(lista(), QStringList({"a"}));
}

// --- On a desktop ---

// Nothing copied: no program owns X's clipboard, which the offscreen
// clipboard cannot show.
TEST(Inskrivning, KlistraInPaaEttSkrivbord)
{
    // The outer run skips when it is itself running inside the desktop, so that it does not start
    // the desktop again.
    if (Skrivbord::inifraan())
        GTEST_SKIP() << "inside the desktop";
    // Skips with the name of whatever Skrivbord reports as missing.
    if (!Skrivbord::saknas().isEmpty())
        GTEST_SKIP() << "needs " << Skrivbord::saknas().toStdString();
    // Runs the InskrivningInifraan tests inside a 1024×768 desktop and expects them to succeed.
    EXPECT_TRUE(Skrivbord::koer("InskrivningInifraan.*", QSize(1024, 768), false));
}

using InskrivningInifraan = RedigerarTest;

TEST_F(InskrivningInifraan, TomtKlippbordKlistrarInIngenting)
{
    // This test only runs when it is started by the desktop run above.
    if (!Skrivbord::inifraan())
        GTEST_SKIP() << "runs inside the desktop test";
    starta("rtt");
    uppgifter = {"a"};
    klicka("comRedigera0");
    QString efterTomt, efterText;
    medModal([&](QWidget& foenster) {
        QPlainTextEdit* text = ruta(foenster);
        // Both the clipboard and the selection are cleared, because a middle click pastes the
        // selection while Ctrl+V and Shift+Insert paste the clipboard.
        QApplication::clipboard()->clear();
        QApplication::clipboard()->clear(QClipboard::Selection);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
        // The click goes to the viewport, which is the widget that receives the text box's mouse
        // events.
        QTest::mouseClick(text->viewport(), Qt::MiddleButton);
        efterTomt = text->toPlainText();
        klistraIn(foenster, "hund = dog");
        efterText = text->toPlainText();
        klickaI(foenster, "comSkrivIn2");
    });
    klicka("comSkrivIn");
    EXPECT_EQ(efterTomt, "a\n");
    // klistraIn's text has no trailing newline, so none is added after the pasted line.
    EXPECT_EQ(efterText, "a\nhund = dog");
}
