// The logbook viewer: the current logbook in its frame, saved logbooks
// opened and deleted, the text sizes and reading the marked passage aloud.
#include "common/Diskett.h"
#include "common/FrmBilder.h"
#include "common/ModPluvo.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/TextSpeaker.h"
#include "support/Foensterstyrning.h"
#include "support/TestSupport.h"
#include "support/TraeningsFixtur.h"
#include "viewers/FrmPluvoLoggbok.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace TestSupport;

namespace {

class LoggbokVisare : public ::testing::Test {
protected:
    void SetUp() override
    {
        nyStart();
        // The tests read the diskette folder from PLUVO_DISKETT: the open dialog's start folder is
        // checked against it, and one test later points it at a folder that does not exist.
        qputenv("PLUVO_DISKETT", diskett.path().toUtf8());
        // The lambda reads the member nu on each call rather than a copy, so a test that moves nu
        // forward changes the time the viewer sees the next time it builds its frame.
        Klocka::saettNuKaella([this] { return nu; });
    }
    void TearDown() override
    {
        // The clock source and the dialog handler are reset here because both hold lambdas that
        // capture this fixture, which must not outlive the test.
        Klocka::saettNuKaella({});
        saettOeppnaDialogHanterare({});
        qunsetenv("PLUVO_DISKETT");
    }

    // The saved logbook a teacher picks in the open dialog.
    void vaelj(const QString& fil)
    {
        // Each call is recorded in dialoger before the chosen file is returned, so tests can count
        // how often the dialog appeared and check its filter and start folder.
        saettOeppnaDialogHanterare([this, fil](const OeppnaDialogAnrop& a) -> std::optional<QString> {
            dialoger << a;
            return fil;
        });
    }

    // Both helpers look widgets up by object name; the editor's plain text shows each line end as
    // a single \n, even where the logbook itself uses CRLF.
    QString text(FrmPluvoLoggbok& f) { return f.findChild<QPlainTextEdit*>("txtHandledning")->toPlainText(); }
    // This menu entry is enabled only while a saved logbook is shown in place of the current one,
    // as the tests check after opening and after F5.
    bool aktuellKanVaeljas(FrmPluvoLoggbok& f) { return f.findChild<QAction*>("menAktuellLoggbok")->isEnabled(); }

    QTemporaryDir diskett;
    // One second before midnight on New Year's Eve, so adding 61 seconds rolls both the date and
    // the time over, to 2027-01-01 00:01:00.
    QDateTime nu{QDate(2026, 12, 31), QTime(23, 59, 59)};
    QList<OeppnaDialogAnrop> dialoger;
};

TEST_F(LoggbokVisare, ShowsTheCurrentLogbookInTheFrameOfTheSavedFile)
{
    // The frame adds the title, the date and time from the clock and an empty line before the
    // text, and two line ends after it, with every CRLF shown as \n.
    FrmPluvoLoggbok f(nullptr, "**** Aktuell övning: Glosor - djur - 23:59:00 ****" + CRLF + CRLF +
                                   "Pluvo - Antal ord: 3 - 23:59:10" + CRLF, nullptr);
    EXPECT_EQ(f.windowTitle(), QString("Pluvo - Loggbok"));
    EXPECT_EQ(text(f), QString("Pluvo - Loggbok\n2026-12-31 - 23:59:59\n\n"
                               "**** Aktuell övning: Glosor - djur - 23:59:00 ****\n\n"
                               "Pluvo - Antal ord: 3 - 23:59:10\n\n\n"));
    EXPECT_FALSE(aktuellKanVaeljas(f));
    // With an empty logbook only the frame remains: the title, the time line, then four line ends.
    FrmPluvoLoggbok tom(nullptr, QString(), nullptr);
    EXPECT_EQ(text(tom), QString("Pluvo - Loggbok\n2026-12-31 - 23:59:59\n\n\n\n"));
}

TEST_F(LoggbokVisare, OpensASavedLogbookAndF5ReturnsToTheCurrentWithAFreshTime)
{
    // A name with capitals is shown as it is: lower-cased it would name no file.
    const QString sparad = diskett.path() + "/Sparad/Jul_20261224.SLF";
    skrivFil(sparad, ansi("Pluvo - Loggbok" + CRLF + "2026-12-24 - 15:00:00" + CRLF + CRLF + "Övningen genomförd" +
                          CRLF + CRLF + CRLF));
    vaelj(sparad);
    FrmPluvoLoggbok f(nullptr, "nu" + CRLF, nullptr);
    visa(f);

    klickaMeny(f.findChild<QAction*>("menOeppna"));
    ASSERT_EQ(dialoger.size(), 1);
    EXPECT_EQ(dialoger[0].filter, QString("Loggbok|*.slf"));
    // Comparing canonical paths makes the check hold even where the temporary folder is reached
    // through a symbolic link.
    EXPECT_EQ(QFileInfo(dialoger[0].startmapp).canonicalFilePath(), QFileInfo(diskett.path()).canonicalFilePath());
    // A saved logbook is shown as it was written, with no frame of its own added around it.
    EXPECT_EQ(text(f), QString("Pluvo - Loggbok\n2026-12-24 - 15:00:00\n\nÖvningen genomförd\n\n\n"));
    EXPECT_TRUE(aktuellKanVaeljas(f));

    nu = nu.addSecs(61);
    // F5 builds the frame again with the clock's new time, not the time from construction.
    tryck(f, Qt::Key_F5);
    EXPECT_EQ(text(f), QString("Pluvo - Loggbok\n2027-01-01 - 00:01:00\n\nnu\n\n\n"));
    EXPECT_FALSE(aktuellKanVaeljas(f));
}

TEST_F(LoggbokVisare, AMissingFileOrDisketteIsAFileErrorAndKeepsTheShownText)
{
    MsgBoxInspelare svar;
    FrmPluvoLoggbok f(nullptr, "nu" + CRLF, nullptr);
    visa(f);
    const QString foere = text(f);
    vaelj(diskett.path() + "/saknas.slf");
    klickaMeny(f.findChild<QAction*>("menOeppna"));
    // With the diskette folder itself missing, the dialog is never shown, which is why dialoger
    // still holds one call below, yet the same file error is reported.
    qputenv("PLUVO_DISKETT", (diskett.path() + "/saknas").toUtf8());
    klickaMeny(f.findChild<QAction*>("menOeppna"));
    EXPECT_EQ(dialoger.size(), 1);
    ASSERT_EQ(svar.anrop.size(), 2u);
    for (const MsgBoxAnrop& a : svar.anrop) {
        EXPECT_EQ(a.text, QString("Ett fel uppstod vid filhämtning!"));
        EXPECT_EQ(a.rubrik, QString("Öppna"));
    }
    // Neither failure replaces the shown text or enables the menu entry for the current logbook.
    EXPECT_EQ(text(f), foere);
    EXPECT_FALSE(aktuellKanVaeljas(f));
}

TEST_F(LoggbokVisare, APipeOrADeviceIsAFileErrorAtOnce)
{
    const QString roer = diskett.path() + "/roer.slf";
    // The test stops at once if the named pipe cannot be created, since the rest depends on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(roer).constData(), 0600), 0);
    MsgBoxInspelare svar;
    FrmPluvoLoggbok f(nullptr, "nu" + CRLF, nullptr);
    visa(f);
    const QString foere = text(f);
    // Opened as a file, a pipe waits for a writer that never comes.
    medVakt(10, [&] {
        // /dev/zero can be read without ever ending, so it too must be refused before any of it is
        // read.
        for (const QString& fil : {roer, QStringLiteral("/dev/zero")}) {
            vaelj(fil);
            klickaMeny(f.findChild<QAction*>("menOeppna"));
        }
    });
    ASSERT_EQ(svar.anrop.size(), 2u);
    for (const MsgBoxAnrop& a : svar.anrop)
        EXPECT_EQ(a.text, QString("Ett fel uppstod vid filhämtning!"));
    EXPECT_EQ(text(f), foere);
}

TEST_F(LoggbokVisare, ALogbookWithALineOfFourMegabytesShowsAtOnce)
{
    // Many wrong keys at one letter make one line of the logbook.
    const QString rad = QStringLiteral("ord - o") + QString("\\x").repeated(2 * 1024 * 1024);
    const QString sparad = diskett.path() + "/20261224_150000.slf";
    skrivFil(sparad, ansi("Pluvo - Loggbok" + CRLF + rad + CRLF));
    vaelj(sparad);
    FrmPluvoLoggbok f(nullptr, QString(), nullptr);
    visa(f);
    auto* txt = f.findChild<QPlainTextEdit*>("txtHandledning");
    // Opening, jumping to the end and repainting all run inside medVakt with 1.
    medVakt(1, [&] {
        klickaMeny(f.findChild<QAction*>("menOeppna"));
        txt->setFocus();
        // Ctrl+End moves the cursor to the very end of the document.
        QTest::keyClick(txt, Qt::Key_End, Qt::ControlModifier);
        txt->viewport()->repaint();
    });
    // All of it is there, cut into lines only where it is shown.
    EXPECT_EQ(text(f).remove(u'\n'), "Pluvo - Loggbok" + rad);
    // characterCount includes the final paragraph separator, so the last cursor position is one
    // less; the cursor really reached the end.
    EXPECT_EQ(txt->textCursor().position(), txt->document()->characterCount() - 1);
}

TEST_F(LoggbokVisare, AFileThatIsNoLogbookIsRefusedAndKeepsTheShownText)
{
    const QString oevning = diskett.path() + "/djur.slf";
    // The logbook title on the second line, after an exercise header, is not enough for the file
    // to count as a saved logbook.
    skrivFil(oevning, ansi("[Pluvo 7.0.7]" + CRLF + "Pluvo - Loggbok" + CRLF));
    vaelj(oevning);
    MsgBoxInspelare svar;
    FrmPluvoLoggbok f(nullptr, "nu" + CRLF, nullptr);
    visa(f);
    const QString foere = text(f);
    klickaMeny(f.findChild<QAction*>("menOeppna"));
    ASSERT_EQ(svar.anrop.size(), 1u);
    // The refusal names the full path of the chosen file.
    EXPECT_EQ(svar.anrop[0].text, oevning + QString::fromUtf8(" är ingen loggbok som Pluvo har sparat."));
    EXPECT_EQ(svar.anrop[0].rubrik, QString::fromUtf8("Öppna"));
    EXPECT_EQ(text(f), foere);
    EXPECT_FALSE(aktuellKanVaeljas(f));
}

TEST_F(LoggbokVisare, DeletingAsksFirstAndAnnouncesOnlyWhatIsGone)
{
    // A name with capitals is shown as it is: lower-cased it would name no file.
    const QString sparad = diskett.path() + "/Sparad/Jul_20261224.SLF";
    skrivFil(sparad, ansi("Pluvo - Loggbok" + CRLF + "sparad" + CRLF));
    vaelj(sparad);
    FrmPluvoLoggbok f(nullptr, QString(), nullptr);
    visa(f);
    klickaMeny(f.findChild<QAction*>("menOeppna"));

    // The recorder answers No first, so the question is asked but nothing is deleted.
    MsgBoxInspelare svar(MsgSvar::Nej);
    klickaMeny(f.findChild<QAction*>("menTaBort"));
    ASSERT_EQ(svar.anrop.size(), 1u);
    EXPECT_EQ(svar.anrop[0].rubrik, QString("Ta bort"));
    // The question offers Yes and No, with No as the default button.
    EXPECT_EQ(svar.anrop[0].knappar, MsgKnappar::JaNej);
    EXPECT_EQ(svar.anrop[0].standard, MsgSvar::Nej);
    EXPECT_EQ(svar.anrop[0].text, "Vill du ta bort " + sparad + "?");
    EXPECT_TRUE(QFileInfo::exists(sparad));

    svar.svar = MsgSvar::Ja;
    klickaMeny(f.findChild<QAction*>("menTaBort"));
    // After Yes the count goes from one to three: a second question, then the announcement at
    // index 2.
    ASSERT_EQ(svar.anrop.size(), 3u);
    EXPECT_FALSE(QFileInfo::exists(sparad));
    EXPECT_EQ(svar.anrop[2].text, sparad + " är raderad.");
    EXPECT_EQ(svar.anrop[2].rubrik, QString("Pluvo"));
    // The deleted logbook stays on the screen.
    EXPECT_EQ(text(f), QString("Pluvo - Loggbok\nsparad\n"));

    // Only saved logbooks are deleted, even after Yes.
    const QString oevning = diskett.path() + "/Djur.glo";
    skrivFil(oevning, "[Pluvo 7.0.7]");
    vaelj(oevning);
    // A .glo file is only asked about: one more call, titled Ta bort, with no announcement, and
    // the file stays.
    klickaMeny(f.findChild<QAction*>("menTaBort"));
    EXPECT_TRUE(QFileInfo::exists(oevning));
    ASSERT_EQ(svar.anrop.size(), 4u);
    EXPECT_EQ(svar.anrop[3].rubrik, QString("Ta bort"));
    EXPECT_FALSE(svar.anrop[3].text.contains("raderad"));
}

TEST_F(LoggbokVisare, ReadsTheMarkedPassageWithVoiceOneAndKeepsTheMarking)
{
    // TalFinns must be true for the read button to be shown.
    modPluvo().TalFinns = true;
    TextSpeaker roest;
    QSignalSpy talade(&roest, &TextSpeaker::talade);
    QSignalSpy tystades(&roest, &TextSpeaker::tystades);
    FrmPluvoLoggbok f(nullptr, "ett två" + CRLF + "tre" + CRLF, &roest);
    visa(f);
    auto* txt = f.findChild<QPlainTextEdit*>("txtHandledning");
    auto* cmdLaes = f.findChild<QPushButton*>("cmdLaes");
    ASSERT_FALSE(cmdLaes->isHidden());
    EXPECT_EQ(cmdLaes->text(), QString("&Läs upp markerat stycke"));

    // Mark "två" and the next line with the keyboard, from the start of the
    // logbook's third line.
    txt->setFocus();
    // From the very start, three Down presses reach the line "ett två" after the title, time and
    // empty lines.
    QTest::keyClick(txt, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(txt, Qt::Key_Down);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(txt, Qt::Key_Right);
    // Seven characters: "två" (3), the line break (1) and "tre" (3).
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(txt, Qt::Key_Right, Qt::ShiftModifier);
    const int boerjan = txt->textCursor().selectionStart();

    QTest::mouseClick(cmdLaes, Qt::LeftButton);
    // The voice is silenced once before each reading.
    EXPECT_EQ(tystades.count(), 1);
    ASSERT_EQ(talade.count(), 1);
    // The marked line break is spoken as CRLF, though the editor shows it as \n.
    EXPECT_EQ(talade.at(0).at(0).toString(), "två" + CRLF + "tre");
    // The button hands focus back to the editor and leaves the marking as it was.
    EXPECT_EQ(QApplication::focusWidget(), txt);
    EXPECT_EQ(txt->textCursor().selectionStart(), boerjan);
    EXPECT_EQ(txt->textCursor().selectionEnd(), boerjan + 7);

    // Nothing marked speaks the empty text.
    QTest::keyClick(txt, Qt::Key_Right);
    QTest::mouseClick(cmdLaes, Qt::LeftButton);
    ASSERT_EQ(talade.count(), 2);
    EXPECT_EQ(talade.at(1).at(0).toString(), QString());

    // Closing stops the voice and gives it back.
    tryck(f, Qt::Key_F1);
    EXPECT_FALSE(f.isVisible());
    // Three silences: one for each of the two readings and one on closing.
    EXPECT_EQ(tystades.count(), 3);
    EXPECT_EQ(f.tspRoest1, nullptr);
}

TEST_F(LoggbokVisare, TheTwoTextSizesTakeTurns)
{
    FrmPluvoLoggbok f(nullptr, QString(), nullptr);
    visa(f);
    auto* txt = f.findChild<QPlainTextEdit*>("txtHandledning");
    auto* mindre = f.findChild<QPushButton*>("comStorlek0");
    auto* stoerre = f.findChild<QPushButton*>("comStorlek1");
    // The text starts at 12 points with only the button for the larger size visible.
    EXPECT_EQ(txt->font().pointSizeF(), 12);
    EXPECT_TRUE(mindre->isHidden());
    EXPECT_EQ(stoerre->toolTip(), QString("Öka teckenstorleken"));

    QTest::mouseClick(stoerre, Qt::LeftButton);
    EXPECT_EQ(txt->font().pointSizeF(), 20);
    EXPECT_TRUE(stoerre->isHidden());
    EXPECT_FALSE(mindre->isHidden());
    // The clicked button is hidden, so focus moves to the other one and the keyboard can switch
    // back.
    EXPECT_EQ(QApplication::focusWidget(), mindre);

    // Space on the focused button acts as a click.
    QTest::keyClick(mindre, Qt::Key_Space);
    EXPECT_EQ(txt->font().pointSizeF(), 12);
    EXPECT_FALSE(stoerre->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), stoerre);
}

TEST_F(LoggbokVisare, ASoundExerciseShowsItsBackgroundAndNoSpeechNoReadButton)
{
    // With OevningsTyp 5 the background is imaLjud and an imaMun label is present.
    modPluvo().OevningsTyp = 5;
    modPluvo().TalFinns = false;
    TextSpeaker roest;
    FrmPluvoLoggbok f(nullptr, QString(), &roest);
    EXPECT_EQ(f.findChild<QLabel*>("imaRekord")->pixmap().toImage(), frmBilder().imaLjud().toImage());
    EXPECT_NE(f.findChild<QLabel*>("imaMun"), nullptr);
    // Without speech the read button is hidden even though a speaker was passed in.
    EXPECT_TRUE(f.findChild<QPushButton*>("cmdLaes")->isHidden());
}

}  // namespace
