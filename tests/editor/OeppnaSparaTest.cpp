// Opening exercise files and writing them back.
#include "RedigerarFixtur.h"

#include "platform/SettingsStore.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using TestSupport::ansi;
using TestSupport::lasFil;
using TestSupport::skrivFil;

namespace {

// A file in exactly the form that saving produces: header line, CRLF endings, converted with ansi.
// The round trip below can therefore compare raw bytes.
const QByteArray Kanonisk = ansi(QString::fromUtf8(
    "[Pluvo 7.0.7]\r\n"
    "thread (tråd)\r\n"
    "ödla[öd-la] (ett kräldjur)[kräl-djur]\r\n"
    "Äpple\r\n"
    "kör (åka bil)\r\n"));

}  // namespace

TEST_F(RedigerarTest, SparaSkriverTillbakaSammaBytes)
{
    skrivFil(fil("lista.glo"), Kanonisk);
    starta("rtt");
    // Opening a .glo file while the editor was started as rtt switches the title to "Glosor".
    oeppna(fil("lista.glo"));
    EXPECT_EQ(lista().size(), 4);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Glosor - lista.glo"));
    EXPECT_TRUE(meddelanden.empty());
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Spara"}));  // nothing to save yet

    // A move there and back leaves the list as it was but unsaved.
    klicka("comRedigera3");
    klicka("comRedigera2");
    ASSERT_TRUE(aerPaa({"&Arkiv", "&Spara"}));
    vaelj({"&Arkiv", "&Spara"});
    // The saved bytes match the original file exactly.
    EXPECT_EQ(lasFil(fil("lista.glo")), Kanonisk);
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Spara"}));
    EXPECT_TRUE(meddelanden.empty());
}

TEST_F(RedigerarTest, AeldreVersionKonverterasVidJaMenInteVidNej)
{
    // Neither file has a header line. The second also holds an empty line.
    skrivFil(fil("orord.rtt"), QByteArray("\x8F" "sa (b\x84r)\r\n"));
    skrivFil(fil("gammal.rtt"), QByteArray("\x8F" "sa (b\x84r)\r\n\r\nk\x94r\r\n"));
    starta("glo");
    svar = {MsgSvar::Nej};
    oeppna(fil("orord.rtt"));
    // Answered with Nej, the bytes are taken as they stand without conversion. The list then
    // counts as saved, and Ta bort is on because a file is open.
    EXPECT_EQ(lista(), QStringList({QString(QChar(0x8F)) + QString::fromUtf8("sa (b„r)")}));
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Spara"}));
    EXPECT_TRUE(aerPaa({"&Arkiv", "&Ta bort"}));

    svar = {MsgSvar::Ja};
    oeppna(fil("gammal.rtt"));
    // The conversion question is asked once per file, so this is the second message.
    ASSERT_EQ(meddelanden.size(), 2u);
    EXPECT_EQ(meddelanden[1].text, QString::fromUtf8("Denna övning tycks ha skapats med en äldre version av Pluvo.\r\n"
                                                     "Skall övningen konverteras vid inläsning?"));
    EXPECT_EQ(meddelanden[1].knappar, MsgKnappar::JaNej);
    EXPECT_EQ(meddelanden[1].rubrik, QString("Pluvo"));
    // The converted list drops the empty line, leaving two rows.
    EXPECT_EQ(lista(), QStringList({QString::fromUtf8("Åsa (bär)"), QString::fromUtf8("kör")}));
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - gammal.rtt"));
    // A converted list differs from its file.
    EXPECT_TRUE(aerPaa({"&Arkiv", "&Spara"}));
    vaelj({"&Arkiv", "&Spara"});
    // Saving writes the header and CRLF endings that the old file lacked.
    EXPECT_EQ(lasFil(fil("gammal.rtt")), ansi(QString::fromUtf8("[Pluvo 7.0.7]\r\nÅsa (bär)\r\nkör\r\n")));
}

TEST_F(RedigerarTest, EnFilMedMerAenRedigerarenRymmerVaegrasMedRadenNamngiven)
{
    // A row of exactly 10 000 characters is the largest one accepted.
    const QString laengsta(10000, u'a');
    skrivFil(fil("lista.glo"), ansi("[Pluvo 7.0.7]\r\nkort\r\n" + laengsta + "\r\n"));
    skrivFil(fil("lang.rtt"), ansi("[Pluvo 7.0.7]\r\nkort\r\n\r\n" + QString(4 * 1024 * 1024, u'a') + "\r\n"));
    // Without a header: nothing is asked of a file that is not taken.
    skrivFil(fil("manga.rtt"), QByteArray("a\r\n").repeated(100001));
    starta("rtt");
    oeppna(fil("lista.glo"));
    ASSERT_EQ(lista(), QStringList({"kort", laengsta}));

    // The list answers its next key at once.
    QListWidget* l = f->findChild<QListWidget*>("lstSkrivIn");
    // Inside medVakt the refused open is followed by an End key and a repaint of the list still
    // shown.
    TestSupport::medVakt(1, [&] {
        oeppna(fil("lang.rtt"));
        QTest::keyClick(l, Qt::Key_End);
        l->viewport()->repaint();
    });
    // End reached the last row of the two-row list that stayed loaded.
    EXPECT_EQ(l->currentRow(), 1);
    oeppna(fil("manga.rtt"));
    ASSERT_EQ(meddelanden.size(), 2u);
    EXPECT_EQ(meddelanden[0].text, "Rad 4 i " + fil("lang.rtt")
                                       + QString::fromUtf8(" är för lång: 4\u00a0194\u00a0304 tecken.\r\n"
                                                           "En rad får ha högst 10\u00a0000 tecken."));
    EXPECT_EQ(meddelanden[0].rubrik, QString::fromUtf8("Öppna"));
    EXPECT_EQ(meddelanden[1].text, QString::fromUtf8("Rad 100\u00a0001 i ") + fil("manga.rtt")
                                       + QString::fromUtf8(" får inte plats.\r\nEn övning får ha högst 100\u00a0000 rader."));
    // Both refused files leave the previous list, its title and its saved state untouched.
    EXPECT_EQ(lista(), QStringList({"kort", laengsta}));
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Glosor - lista.glo"));
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Spara"}));
}

TEST_F(RedigerarTest, OeppnaMedLjudBytersBild)
{
    skrivFil(fil("djur.gls"), ansi("[Pluvo 7.0.7]\r\nko[\\ljud\\ko.wav{0,900}]\r\n"));
    skrivFil(fil("ord.rtt"), ansi("[Pluvo 7.0.7]\r\nord\r\n"));
    starta("rtt");
    QLabel* mun = f->findChild<QLabel*>("imaMun");
    EXPECT_TRUE(mun->isHidden());
    oeppna(fil("djur.gls"));
    EXPECT_FALSE(mun->isHidden());
    // The first open dialog starts on filter 1. Each later one starts on the filter for the type
    // of the list that was loaded before it.
    EXPECT_EQ(oeppnaAnrop.back().filterIndex, 1);
    oeppna(fil("ord.rtt"));
    EXPECT_TRUE(mun->isHidden());
    EXPECT_EQ(oeppnaAnrop.back().filterIndex, 4);  // "Glosor med ljud" in the open filter
    // The dialog starts in the folder of the last opened file, with a trailing slash.
    EXPECT_EQ(oeppnaAnrop.back().startmapp, mapp.path() + "/");
}

TEST_F(RedigerarTest, LaesfelGerNamnloesOchOsparadLista)
{
    skrivFil(fil("lista.rtt"), ansi("[Pluvo 7.0.7]\r\nett\r\n"));
    starta("rtt");
    // Opening a missing file gives the read-error message and leaves the list untitled and
    // unsaved, with nothing to remove or save.
    oeppna(fil("saknas.rtt"));
    ASSERT_EQ(meddelanden.size(), 1u);
    EXPECT_EQ(meddelanden[0].text, QString::fromUtf8("Ett fel uppstod vid filhämtning!"));
    EXPECT_EQ(meddelanden[0].rubrik, QString::fromUtf8("Öppna"));
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - [namnlös]"));
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Ta bort"}));
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Spara"}));
}

TEST_F(RedigerarTest, TomSparadOevningKanInteSkrivasUt)
{
    // The file holds only the header line.
    skrivFil(fil("tom.rtt"), ansi("[Pluvo 7.0.7]\r\n"));
    starta("rtt");
    oeppna(fil("tom.rtt"));
    EXPECT_TRUE(meddelanden.empty());
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_TRUE(aerPaa({"&Arkiv", "&Ta bort"}));
    // Printing is off while the list is empty, even though a file is open.
    EXPECT_FALSE(aerPaa({"&Arkiv", "&Skriv ut"}));

    uppgifter = {"ett"};
    klicka("comRedigera0");
    vaelj({"&Arkiv", "&Spara"});
    // After one item is added and saved, printing is allowed.
    EXPECT_TRUE(aerPaa({"&Arkiv", "&Skriv ut"}));
}

TEST_F(RedigerarTest, OnlyExerciseFilesAreOpenedOrSavedNeverTheSettings)
{
    const QString installningar = SettingsStore::filnamn();
    skrivFil(installningar, "[Visa]\r\nInst=1\r\n");
    skrivFil(fil("anteckning.txt"), "text");
    // A .rtt name is not enough: a link with that name pointing at the settings file is refused
    // like the others.
    ASSERT_TRUE(QFile::link(installningar, fil("lenk.rtt")));
    starta("rtt");
    const auto vaegrat = [&](const QString& soekvaeg, const QString& rubrik) {
        // Each refusal is checked against the last message and then cleared, so the next path
        // starts with no messages.
        ASSERT_FALSE(meddelanden.empty());
        EXPECT_EQ(meddelanden.back().text,
                  soekvaeg + QString::fromUtf8(" är ingen övningsfil.\r\nÖvningar har ändelsen .rtt, .ord, .glo, "
                                               ".gls eller .tst."));
        EXPECT_EQ(meddelanden.back().rubrik, rubrik);
        meddelanden.clear();
    };
    for (const QString& soekvaeg : {installningar, fil("anteckning.txt"), fil("lenk.rtt")}) {
        oeppna(soekvaeg);
        vaegrat(soekvaeg, QString::fromUtf8("Öppna"));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - [namnlös]"));
        EXPECT_FALSE(aerPaa({"&Arkiv", "&Ta bort"}));
    }

    uppgifter = {"ett"};
    klicka("comRedigera0");
    sparaSvar = SparaDialogSvar{fil("lenk.rtt"), 1};
    vaelj({"&Arkiv", "S&para som..."});
    // Spara som onto the link is refused with its own title, and the list stays untitled.
    vaegrat(fil("lenk.rtt"), "Spara som");
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Övningar - Rättstavning - [namnlös]"));

    // Neither refused file was written.
    EXPECT_EQ(lasFil(installningar), "[Visa]\r\nInst=1\r\n");
    EXPECT_EQ(lasFil(fil("anteckning.txt")), "text");
}

TEST_F(RedigerarTest, ALinkIsNeverSavedOver)
{
    skrivFil(fil("anteckning.txt"), "text");
    ASSERT_TRUE(QFile::link(fil("anteckning.txt"), fil("x.rtt")));
    // The link points at a file that does not exist, so following it would create ny.txt.
    ASSERT_TRUE(QFile::link(fil("ny.txt"), fil("tom.rtt")));  // names a file not yet there
    starta("rtt");
    // Opening x.rtt asks about conversion. Nej reads the linked file's "text" as a single row.
    svar = {MsgSvar::Nej};  // not converted
    oeppna(fil("x.rtt"));
    uppgifter = {"ett"};
    klicka("comRedigera0");
    vaelj({"&Arkiv", "&Spara"});
    sparaSvar = SparaDialogSvar{fil("tom.rtt"), 1};
    vaelj({"&Arkiv", "S&para som..."});

    const QString laenk = QString::fromUtf8(
        " är en länk till en annan fil och skrivs inte över.\r\nSpara övningen under ett annat namn.");
    // The first message is that conversion question, and the next two are the refusals from Spara
    // and Spara som.
    ASSERT_EQ(meddelanden.size(), 3u);
    EXPECT_EQ(meddelanden[1].text, fil("x.rtt") + laenk);
    EXPECT_EQ(meddelanden[2].text, fil("tom.rtt") + laenk);
    EXPECT_EQ(lista(), QStringList({"text", "ett"}));
    // Both saves were refused, so the list stays unsaved.
    EXPECT_TRUE(aerPaa({"&Arkiv", "&Spara"}));
    EXPECT_EQ(lasFil(fil("anteckning.txt")), "text");
    // The dangling link's target was not created.
    EXPECT_FALSE(QFileInfo::exists(fil("ny.txt")));
}
