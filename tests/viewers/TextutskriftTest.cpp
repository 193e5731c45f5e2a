// Printing a viewer's text: the word wrap and the pages as plain rules, and
// the printed PDF read back.
#include "common/FrmBilder.h"
#include "common/ModPluvo.h"
#include "platform/Skrivare.h"
#include "support/Foensterstyrning.h"
#include "support/LitenDisk.h"
#include "support/TestSupport.h"
#include "support/TraeningsFixtur.h"
#include "support/Utskriftsprov.h"
#include "viewers/FrmPluvoHandledning.h"
#include "viewers/FrmPluvoLoggbok.h"
#include "viewers/Textutskrift.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

TEST(Ordbrytning, WordsFillLinesAndParagraphsEndAtEveryLineEnd)
{
    // Each character counts as one unit, so the widths in the cases below are character counts.
    const auto tecken = [](const QString& t) { return double(t.size()); };  // one unit a character
    const struct {
        const char* text;
        int bredd;
        QStringList rader;
    } fall[] = {
        {"aa bb cc dd", 5, {"aa bb", "cc dd"}},
        {"aa bb cc dd", 4, {"aa", "bb", "cc", "dd"}},
        // A word wider than a line stands alone, with no empty line before it.
        {"a langtlangt b", 5, {"a", "langtlangt", "b"}},
        {"langtlangt b", 5, {"langtlangt", "b"}},
        {"a\r\nb\nc\rd", 5, {"a", "b", "c", "d"}},
        // The end of the text starts no further line; two line ends in a row
        // make one empty line.
        {"a\r\n\r\nb\r\n", 5, {"a", "", "b"}},
        {"", 5, {}},
        {"a  b", 10, {"a  b"}},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ordbrytText(f.text, f.bredd, tecken), f.rader);
    }
}

TEST(Sidindelning, ALineIsPrintedWhileItsTopLiesAboveTheBottomMargin)
{
    // Tops at 10, 20, ... 150: the line at 150 still starts within 160 - 10.
    EXPECT_EQ(raderPerSida(160, 10, 10), 15);
    // With 11 between tops: 10, 21, ... 142 are at most 150, which makes 13 lines.
    EXPECT_EQ(raderPerSida(160, 10, 11), 13);
    // Even when the margin leaves no room, a page takes one line.
    EXPECT_EQ(raderPerSida(10, 10, 50), 1);
    const QList<QStringList> sidor = delaISidor({"1", "2", "3", "4", "5"}, 2);
    // The lines are cut into pages of the given count, the last page taking what is left.
    EXPECT_EQ(sidor, QList<QStringList>({{"1", "2"}, {"3", "4"}, {"5"}}));
    EXPECT_TRUE(delaISidor({}, 2).isEmpty());
}

class TextPaaPapper : public ::testing::Test {
protected:
    void SetUp() override { nyStart(); }

    // The printed lines of one job, the words of a line joined by blanks and
    // each line numbered by its distance from the first.
    static QList<std::pair<int, QString>> rader(const QList<PdfOrd>& ord)
    {
        // Words whose top lies within 0.5 of the line's first word join that line; otherwise a new
        // line starts, numbered by its distance from the first word divided by steg and rounded,
        // so an empty line shows as a skipped number.
        QList<std::pair<int, QString>> ut;
        if (ord.isEmpty())
            return ut;
        double steg = 0;
        // steg is the first nonzero gap between the tops of consecutive words, taken as the height
        // of one line.
        for (qsizetype i = 1; i < ord.size() && steg == 0; ++i)
            steg = ord[i].y0 - ord[i - 1].y0;
        double foerra = -1;
        for (const PdfOrd& o : ord) {
            if (!ut.isEmpty() && std::abs(o.y0 - foerra) < 0.5) {
                ut.last().second += " " + o.text;
                continue;
            }
            ut << std::pair<int, QString>(int(std::lround((o.y0 - ord[0].y0) / steg)), o.text);
            foerra = o.y0;
        }
        return ut;
    }
};

TEST_F(TextPaaPapper, TheLogbookPrintsWordWrappedWithALongWordAloneOnItsLine)
{
    Utskriftsprov prov;
    // A word a little wider than a line: the page width less two margins.
    Skrivare maatt;
    maatt.SaettTeckensnitt("Arial");
    maatt.SaettStorlek(12);
    // The line width is the page width less two margins of a twelfth of the width each.
    const double radbredd = maatt.ScaleWidth() * 10 / 12;
    // Two more x's than fit in a line make the word surely wider, which the assertion checks.
    const QString langt(int(radbredd / maatt.TextWidth("x")) + 2, u'x');
    ASSERT_GT(maatt.TextWidth(langt), radbredd);
    FrmPluvoLoggbok f(nullptr, "kort ord" + CRLF + "a " + langt + " b" + CRLF + CRLF + "slut", nullptr);
    visa(f);
    tryck(f, Qt::Key_F2);
    ASSERT_EQ(prov.jobb, 1);

    QList<PdfOrd> ord = prov.ord(1);
    // The title "Pluvo - Loggbok" and the "date - time" line are three words each, six in all.
    ord.remove(0, 6);  // the title and date lines of the frame
    ASSERT_FALSE(ord.isEmpty());
    const QList<std::pair<int, QString>> utskrift = rader(ord);
    const QList<std::pair<int, QString>> vaentat{{0, "kort ord"}, {1, "a"}, {2, langt}, {3, "b"}, {5, "slut"}};
    EXPECT_EQ(utskrift, vaentat);
}

TEST_F(TextPaaPapper, ALongTextGoesOnFullPagesWithoutABlankOneAtTheEnd)
{
    Utskriftsprov prov;
    QString text;
    for (int i = 1; i <= 150; ++i)
        text += "rad" + QString::number(i) + CRLF;
    FrmPluvoLoggbok f(nullptr, text, nullptr);
    visa(f);
    tryck(f, Qt::Key_F2);
    ASSERT_EQ(prov.jobb, 1);

    // The frame's 3 lines, 150 lines and the 2 empty lines after them.
    Skrivare maatt;
    maatt.SaettTeckensnitt("Arial");
    maatt.SaettStorlek(12);
    // The margin is a sixteenth of the page height, rounded, and the line height is that of an
    // empty string.
    const int perSida =
        raderPerSida(maatt.ScaleHeight(), std::round(maatt.ScaleHeight() / 16), maatt.TextHeight(QString()));
    const QList<QStringList> sidor = prov.sidor(1);
    // Ceiling division of the 155 lines by the lines per page: a last page is added only when
    // lines remain.
    ASSERT_EQ(sidor.size(), (3 + 150 + 2 + perSida - 1) / perSida);
    QStringList alla;
    for (const QStringList& sida : sidor) {
        EXPECT_FALSE(sida.isEmpty());
        for (const QString& rad : sida) {
            if (rad.startsWith("rad"))
                alla << rad;
        }
    }
    ASSERT_EQ(alla.size(), 150);
    EXPECT_EQ(alla.first(), QString("rad1"));
    EXPECT_EQ(alla.last(), QString("rad150"));
    // The first page holds the three frame lines first, so its last line is rad(perSida - 3).
    EXPECT_EQ(sidor[0].last(), QString("rad") + QString::number(perSida - 3));
}

TEST_F(TextPaaPapper, EachCopyIsAJobOfItsOwnWithTheSamePages)
{
    Utskriftsprov prov(2);
    FrmPluvoLoggbok f(nullptr, "en rad" + CRLF, nullptr);
    visa(f);
    klickaMeny(f.findChild<QAction*>("menSkrivUt"));
    ASSERT_EQ(prov.jobb, 2);
    // With 2 copies there are two jobs, each of one copy, each with the same text and one page.
    EXPECT_EQ(prov.kopiorPerJobb, QList<int>({1, 1}));
    EXPECT_TRUE(prov.text(1).contains("en rad"));
    EXPECT_EQ(prov.text(1), prov.text(2));
    EXPECT_EQ(prov.sidor(1).size(), 1);
}

TEST_F(TextPaaPapper, CopiesPrintedToAFileAllGoIntoThatFile)
{
    Utskriftsprov prov(2);
    // Printed to a file, both copies land in that one file, so a one-page text gives two identical
    // pages.
    prov.skrivTillFil();
    FrmPluvoLoggbok f(nullptr, "en rad" + CRLF, nullptr);
    visa(f);
    tryck(f, Qt::Key_F2);
    const QList<QStringList> sidor = prov.sidor(prov.valdFil());
    ASSERT_EQ(sidor.size(), 2);
    EXPECT_TRUE(sidor[0].contains("en rad"));
    EXPECT_EQ(sidor[1], sidor[0]);
}

TEST_F(TextPaaPapper, APrinterThatCannotStartIsReported)
{
    Utskriftsprov prov(2);
    prov.laatSkrivarenFela();
    MsgBoxInspelare svar;
    FrmPluvoHandledning f(nullptr, nullptr);
    visa(f);
    tryck(f, Qt::Key_F2);
    // The failing printer ends the printing after the first job, with one message and no override
    // cursor left set.
    EXPECT_EQ(prov.jobb, 1);
    ASSERT_EQ(svar.anrop.size(), 1u);
    EXPECT_EQ(svar.anrop[0].text, QString("Problem vid utskrift"));
    EXPECT_EQ(svar.anrop[0].rubrik, QString("Utskrift"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TextPaaPapper, AFullDiskKeepsTheOldPdfAndIsReportedWithItsReason)
{
    Utskriftsprov prov;
    prov.skrivTillFil();
    const QString mapp = QFileInfo(prov.valdFil()).path();
    LitenDisk disk(mapp, 16);
    // Where LitenDisk cannot mount, the test is skipped with its error text as the reason.
    if (!disk.monterad())
        GTEST_SKIP() << disk.fel.toStdString();
    const QByteArray gammal = "%PDF-1.4\n%gammal\n";
    skrivFil(prov.valdFil(), gammal);
    disk.fyll(1);
    MsgBoxInspelare svar;
    FrmPluvoLoggbok f(nullptr, "en rad" + CRLF, nullptr);
    visa(f);
    tryck(f, Qt::Key_F2);
    EXPECT_EQ(lasFil(prov.valdFil()), gammal);
    // Hidden files are listed too, so no leftover beside the filler and the old PDF goes
    // unnoticed.
    EXPECT_EQ(QDir(mapp).entryList(QDir::Files | QDir::Hidden), QStringList({"fyllnad", "vald.pdf"}));
    ASSERT_EQ(svar.anrop.size(), 1u);
    // The general message and the reason are joined by CRLF, with the folder in native separators.
    EXPECT_EQ(svar.anrop[0].text, "Problem vid utskrift\r\nDisken med mappen " + QDir::toNativeSeparators(mapp)
                                      + QString::fromUtf8(" är full."));
    EXPECT_EQ(svar.anrop[0].rubrik, QString("Utskrift"));
}

TEST_F(TextPaaPapper, TheGuidePrintsOnMorePagesAtTwentyPoints)
{
    Utskriftsprov prov;
    FrmPluvoHandledning f(nullptr, nullptr);
    visa(f);
    tryck(f, Qt::Key_F2);
    // This button switches to 20 points before the second printing.
    QTest::mouseClick(f.findChild<QPushButton*>("comStorlek1"), Qt::LeftButton);
    tryck(f, Qt::Key_F2);
    ASSERT_EQ(prov.jobb, 2);

    const QList<PdfOrd> tolv = prov.ord(1);
    const QList<PdfOrd> tjugo = prov.ord(2);
    ASSERT_FALSE(tolv.isEmpty());
    ASSERT_FALSE(tjugo.isEmpty());
    EXPECT_EQ(tolv[0].text, QString("Handledning"));
    EXPECT_GT(tjugo.last().sida, tolv.last().sida);
    // The height of the first word's box grows with the text size, by 20/12 within 0.05.
    const double kvot = (tjugo[0].y1 - tjugo[0].y0) / (tolv[0].y1 - tolv[0].y0);
    EXPECT_NEAR(kvot, 20.0 / 12.0, 0.05);
}

TEST(Handledning, ShowsTheGuideOnTheOrdinaryBackgroundWhateverTheExercise)
{
    nyStart();
    // Exercise type 5 does not change the guide's background.
    modPluvo().OevningsTyp = 5;
    FrmPluvoHandledning f(nullptr, nullptr);
    EXPECT_EQ(f.windowTitle(), QString("Pluvo - Handledning"));
    EXPECT_EQ(f.findChild<QLabel*>("imaRekord")->pixmap().toImage(), frmBilder().imaBkg().toImage());
    EXPECT_EQ(f.findChild<QLabel*>("imaMun"), nullptr);
    const QString text = f.findChild<QPlainTextEdit*>("txtHandledning")->toPlainText();
    EXPECT_TRUE(text.startsWith("Handledning\n"));
    // Every menu of the training window, the editor, the logbook and the six
    // settings pages are described.
    for (const char* rubrik : {"Arkiv", "Övning", "Verktyg", "Hjälp", "ÖVNINGSFÖNSTRET", "LOGGBOKEN", "Färger",
                               "Teckensnitt", "Ljud", "Special", "Styrning", "Filkatalog"})
        EXPECT_TRUE(text.contains(QString("\n") + rubrik + "\n")) << rubrik;
}

}  // namespace
