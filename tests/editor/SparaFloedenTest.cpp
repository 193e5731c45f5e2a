// The questions that stand between a teacher's list and its loss.
#include "RedigerarFixtur.h"

#include "editor/Uppgiftsfoenster.h"
#include "support/Foensterstyrning.h"
#include "support/LitenDisk.h"
#include "support/Skrivskydd.h"
#include "support/TestSupport.h"

#include <QTest>

using TestSupport::ansi;
using TestSupport::lasFil;
using TestSupport::medFullDisk;
using TestSupport::medModal;
using TestSupport::skrivFil;

namespace {

// The question asked before "Ny" or "Öppna" discards an unnamed list. Closing asks with a
// different text and caption.
const QString SparasFoerst = QString::fromUtf8("Skall [namnlös] sparas först?");

}  // namespace

TEST_F(RedigerarTest, AvbrytVidNyBehaallerAllt)
{
    starta("glo");
    uppgifter = {"ett (one)", "tv\u00e5 (two)"};
    klicka("comRedigera0");
    ASSERT_EQ(lista().size(), 2);
    // The queued answer is given to the next question. Avbryt must leave both the list and the
    // title unchanged.
    svar = {MsgSvar::Avbryt};
    vaelj({"&Arkiv", "&Ny", QString::fromUtf8("&Rättstavning...")});
    ASSERT_EQ(meddelanden.size(), 1u);
    EXPECT_EQ(meddelanden[0].text, SparasFoerst);
    EXPECT_EQ(meddelanden[0].knappar, MsgKnappar::JaNejAvbryt);
    EXPECT_EQ(lista().size(), 2);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Glosor - [namnlös]"));

    // No goes on without saving.
    svar = {MsgSvar::Nej};
    vaelj({"&Arkiv", "&Ny", QString::fromUtf8("&Rättstavning...")});
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - [namnlös]"));
    // Nej discards the list without the save dialog ever being shown.
    EXPECT_TRUE(sparaAnrop.empty());
}

TEST_F(RedigerarTest, JaMedAvbrutenSparaSomBehaallerListanOchFoenstret)
{
    starta("rtt");
    uppgifter = {"ett"};
    klicka("comRedigera0");

    // Closing: Yes, then the save dialog is cancelled.
    svar = {MsgSvar::Ja};
    vaelj({"&Arkiv", "&Avsluta"});
    ASSERT_EQ(meddelanden.size(), 1u);
    EXPECT_EQ(meddelanden[0].text, QString::fromUtf8("Övningen [namnlös] är ej sparad.\r\nSkall den sparas först?"));
    EXPECT_EQ(meddelanden[0].rubrik, QString("Avsluta"));
    // Ja shows the save dialog, which is cancelled here because no sparaSvar is set. The window
    // must then stay open with its list.
    EXPECT_EQ(sparaAnrop.size(), 1u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(lista(), QStringList({"ett"}));

    // "Ny", Yes, cancelled dialog: nothing changes.
    svar = {MsgSvar::Ja};
    vaelj({"&Arkiv", "&Ny", "&Glosor..."});
    EXPECT_EQ(sparaAnrop.size(), 2u);
    EXPECT_EQ(lista(), QStringList({"ett"}));
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - [namnlös]"));

    // "Öppna" asks too, and Cancel keeps the list without opening.
    skrivFil(fil("annan.rtt"), ansi("[Pluvo 7.0.7]\r\nannan\r\n"));
    svar = {MsgSvar::Avbryt};
    oeppna(fil("annan.rtt"));
    EXPECT_EQ(meddelanden.back().text, SparasFoerst);
    EXPECT_TRUE(oeppnaAnrop.empty());
    EXPECT_EQ(lista(), QStringList({"ett"}));

    // Closing with Yes and a real name saves and closes.
    sparaSvar = SparaDialogSvar{fil("ny"), 1};
    svar = {MsgSvar::Ja};
    vaelj({"&Arkiv", "&Avsluta"});
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(lasFil(fil("ny.rtt")), ansi("[Pluvo 7.0.7]\r\nett\r\n"));
}

// Filter 2 in the dialog decides both the extension and the exercise type, so an rtt list is saved
// as lista.ord and titled Ordkunskap.
TEST_F(RedigerarTest, SparaSomLaeggerTillTypensAendelse)
{
    starta("rtt");
    uppgifter = {"ord (word)"};
    klicka("comRedigera0");
    sparaSvar = SparaDialogSvar{fil("lista"), 2};
    vaelj({"&Arkiv", "S&para som..."});
    ASSERT_EQ(sparaAnrop.size(), 1u);
    // For an unnamed list, the dialog is offered the current type's filter and no file name.
    EXPECT_EQ(sparaAnrop[0].filterIndex, 1);
    EXPECT_EQ(sparaAnrop[0].filnamn, QString());
    EXPECT_EQ(lasFil(fil("lista.ord")), ansi("[Pluvo 7.0.7]\r\nord (word)\r\n"));
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Ordkunskap - lista.ord"));
    // Once the list is saved with nothing changed since, Spara is off.
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Spara"}));

    // The next save as offers the name; an existing file is only replaced
    // on Yes.
    sparaSvar = SparaDialogSvar{fil("lista.ord"), 2};
    skrivFil(fil("lista.ord"), "gammal");
    svar = {MsgSvar::Nej};
    vaelj({"&Arkiv", "S&para som..."});
    // The dialog is offered the bare file name, without its folder.
    EXPECT_EQ(sparaAnrop[1].filnamn, QString("lista.ord"));
    EXPECT_EQ(meddelanden.back().rubrik, QString("Spara som"));
    // Nej at the replace question leaves the file as it was.
    EXPECT_EQ(lasFil(fil("lista.ord")), QByteArray("gammal"));
}

TEST_F(RedigerarTest, MisslyckadSkrivningBehaallerGamlaFilenOchRapporteras)
{
    const QByteArray gammal = ansi("[Pluvo 7.0.7]\r\nett\r\ntv\u00e5\r\n");
    skrivFil(fil("lista.rtt"), gammal);
    starta("rtt");
    oeppna(fil("lista.rtt"));
    uppgifter = {QString("l\u00e4ngre ord som inte ryms")};
    klicka("comRedigera0");

    // The write fails inside medFullDisk, and the file on disk must still hold its earlier
    // contents.
    medFullDisk([&] { vaelj({"&Arkiv", "&Spara"}); });

    ASSERT_EQ(meddelanden.size(), 1u);
    EXPECT_EQ(meddelanden[0].text, QString("Ett fel uppstod vid skrivning!"));
    EXPECT_EQ(meddelanden[0].rubrik, QString("Spara"));
    EXPECT_EQ(lasFil(fil("lista.rtt")), gammal);
    // Spara stays on because the list is still unsaved.
    EXPECT_TRUE(aerPaa({"&Arkiv", "&Spara"}));
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Ta bort"}));

    // Closing after the failure asks again, and a failed save keeps the window.
    svar = {MsgSvar::Ja};
    // Ja at the close question tries the save again. When that save fails too, the window stays
    // open and the file is untouched.
    medFullDisk([&] { vaelj({"&Arkiv", "&Avsluta"}); });
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(lasFil(fil("lista.rtt")), gammal);
}

TEST_F(RedigerarTest, AFailedSaveSaysWhyAndLosesNothing)
{
    const QByteArray gammal = ansi("[Pluvo 7.0.7]\r\nett\r\n");
    skrivFil(fil("skyddad/lista.rtt"), gammal);
    skrivFil(fil("annan.rtt"), gammal);
    TestSupport::LitenDisk disk(fil("full"), 4);
    // The folder skyddad is protected except for lista.rtt inside it, and annan.rtt is protected
    // on its own. If the protection cannot be set here, the test is skipped with the reason given.
    TestSupport::Skrivskydd mappen(fil("skyddad"), fil("skyddad/lista.rtt")), filen(fil("annan.rtt"));
    if (!(mappen.fel + filen.fel).isEmpty())
        GTEST_SKIP() << (mappen.fel + filen.fel).toStdString();
    starta("rtt");
    oeppna(fil("skyddad/lista.rtt"));
    uppgifter = {"tre"};
    klicka("comRedigera0");
    // After each failed save as, the message gives the reason on its second line. The list, the
    // name lista.rtt and the on state of Spara must all survive.
    const auto sagt = [&](const QString& orsak) {
        ASSERT_FALSE(meddelanden.empty());
        EXPECT_EQ(meddelanden.back().text, "Ett fel uppstod vid skrivning!\r\n" + orsak);
        EXPECT_EQ(lista(), QStringList({"ett", "tre"}));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - lista.rtt"));
        EXPECT_TRUE(aerPaa({"&Arkiv", "&Spara"}));
    };

    sparaSvar = SparaDialogSvar{fil("skyddad/ny"), 1};
    vaelj({"&Arkiv", "S&para som..."});
    sagt(QString::fromUtf8("Det går inte att spara i mappen ") + fil("skyddad") + ".");
    // Ja answers the replace question for the existing annan.rtt, so the write is actually
    // attempted and refused.
    svar = {MsgSvar::Ja};  // replace it
    sparaSvar = SparaDialogSvar{fil("annan.rtt"), 1};
    vaelj({"&Arkiv", "S&para som..."});
    sagt(fil("annan.rtt") + QString::fromUtf8(" är skrivskyddad."));
    sparaSvar = SparaDialogSvar{fil("saknas/ny"), 1};
    vaelj({"&Arkiv", "S&para som..."});
    sagt("Mappen " + fil("saknas") + " finns inte.");
    // None of the failed targets was touched or created.
    EXPECT_EQ(lasFil(fil("annan.rtt")), gammal);
    EXPECT_FALSE(QFile::exists(fil("skyddad/ny.rtt")));

    // The file itself may be changed where no new file may be made: it is
    // saved in place.
    const size_t foere = meddelanden.size();
    vaelj({"&Arkiv", "&Spara"});
    EXPECT_EQ(meddelanden.size(), foere);
    EXPECT_EQ(lasFil(fil("skyddad/lista.rtt")), ansi("[Pluvo 7.0.7]\r\nett\r\ntre\r\n"));
    EXPECT_EQ(lista(), QStringList({"ett", "tre"}));
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Spara"}));

    // A full disk.
    if (!disk.fel.isEmpty())
        GTEST_SKIP() << disk.fel.toStdString();
    // The small disk is filled so that the next write into its folder runs out of space.
    disk.fyll(0);
    sparaSvar = SparaDialogSvar{fil("full/ny"), 1};
    vaelj({"&Arkiv", "S&para som..."});
    EXPECT_EQ(meddelanden.back().text,
              "Ett fel uppstod vid skrivning!\r\nDisken med mappen " + fil("full") + QString::fromUtf8(" är full."));
}

TEST_F(RedigerarTest, TeckenUtanKodStopparSparandetOchNamnges)
{
    const QByteArray gammal = ansi("[Pluvo 7.0.7]\r\nett\r\n");
    skrivFil(fil("lista.rtt"), gammal);
    starta("rtt");
    oeppna(fil("lista.rtt"));
    uppgifter = {QString::fromUtf8("ωμέγα")};
    klicka("comRedigera0");
    vaelj({"&Arkiv", "&Spara"});
    ASSERT_EQ(meddelanden.size(), 1u);
    // ω has no code in the file's character set. The message names the character and row 2, the
    // row after "ett", and nothing is written.
    EXPECT_TRUE(meddelanden[0].text.contains(QString::fromUtf8("\"ω\" i rad 2"))) << meddelanden[0].text.toStdString();
    EXPECT_EQ(meddelanden[0].rubrik, QString("Spara"));
    EXPECT_EQ(lasFil(fil("lista.rtt")), gammal);
    EXPECT_TRUE(aerPaa({"&Arkiv", "&Spara"}));
}

TEST_F(RedigerarTest, TaBortSparadRaderarFilenEfterJa)
{
    // The path is shown with its own capitals, or it would name another file.
    const QString namn = fil("Mapp/Lista.rtt");
    skrivFil(namn, ansi("[Pluvo 7.0.7]\r\nett\r\n"));
    starta("rtt");
    oeppna(namn);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - lista.rtt"));
    // The menu shows the path with its own capitals, while the title shows the name in lower case.
    EXPECT_EQ(visad({"&Arkiv", "&Ta bort"})->text(), "&Ta bort " + namn + "...");
    EXPECT_EQ(visad({"&Arkiv", "&Skriv ut"})->text(), "&Skriv ut " + namn + "...");

    svar = {MsgSvar::Nej};
    vaelj({"&Arkiv", "&Ta bort"});
    EXPECT_EQ(meddelanden.back().text, "Vill du ta bort " + namn);
    EXPECT_TRUE(QFile::exists(namn));

    svar = {MsgSvar::Ja};
    vaelj({"&Arkiv", "&Ta bort"});
    EXPECT_FALSE(QFile::exists(namn));
    EXPECT_EQ(meddelanden.back().text, namn + " har tagits bort!");
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - [namnlös]"));
    // After the delete, the list is empty and unnamed.
    EXPECT_FALSE(knappPaa(4));

    // The empty list has nothing to save first: "Ny" asks nothing.
    const size_t fraagor = meddelanden.size();
    vaelj({"&Arkiv", "&Ny", "&Glosor..."});
    EXPECT_EQ(meddelanden.size(), fraagor);
    EXPECT_TRUE(sparaAnrop.empty());
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Glosor - [namnlös]"));
}

TEST_F(RedigerarTest, OfoeraendradUppgiftEllerTextAerIngenAendring)
{
    skrivFil(fil("abc.rtt"), ansi("[Pluvo 7.0.7]\r\na (x)\r\nb\r\n"));
    starta("rtt");
    oeppna(fil("abc.rtt"));
    saettUppgiftsfoensterHanterare({});  // the real item window
    markera(0);
    const auto tryckI = [](const char* knapp) {
        medModal([knapp](QWidget& w) { QTest::mouseClick(w.findChild<QPushButton*>(knapp), Qt::LeftButton); });
    };
    // Esc, then OK on the untouched item, then the text window's Avbryt.
    medModal([](QWidget& w) { QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape); });
    // The Esc armed just before this click closes the item window it opens.
    klicka("comRedigera1");
    // Each handler is armed before the click that opens its modal window. Here OK is pressed on
    // the item with nothing changed in it.
    tryckI("comOK");
    klicka("comRedigera1");
    // Armed for the text window that comSkrivIn opens next. Pressing its Avbryt must add nothing
    // to the list.
    tryckI("comSkrivIn2");
    klicka("comSkrivIn");
    EXPECT_EQ(lista(), QStringList({"a (x)", "b"}));
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Spara"}));

    // Nothing changed, so closing asks no question.
    vaelj({"&Arkiv", "&Avsluta"});
    EXPECT_TRUE(meddelanden.empty());
    EXPECT_FALSE(f->isVisible());

    // Nor does an empty list from the latest errors ask before "Ny".
    starta("senaste fel", {});
    // A latest-errors list that starts empty has nothing to save, so "Ny" asks nothing either.
    vaelj({"&Arkiv", "&Ny", "&Glosor..."});
    EXPECT_TRUE(meddelanden.empty());
}
