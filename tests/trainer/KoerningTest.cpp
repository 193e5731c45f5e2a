// Runs driven through the training window with real key events: starting a
// run, the word on screen, passes, summaries, Backspace, Enter and Esc.
#include "common/ModPluvo.h"
#include "common/Twips.h"
#include "platform/Screen.h"
#include "support/TraeningsFixtur.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <type_traits>

using namespace TestSupport;

namespace {

// These tests start a run with the fixture's starta, drive it with tryck and skriv, and read the
// result back through f, logg() and meddelanden.
class Koerning : public KoerningsFixtur {};

// Runs on a screen of 1024 by 768 pixels.
class KoerningPaa1024 : public KoerningsFixtur {
protected:
    // The screen size is set before the base SetUp builds the window, so the layout is computed
    // for 1024 by 768. TearDown resets it only after the base has torn the window down.
    void SetUp() override
    {
        Skaerm::saettStorlek({1024, 768});
        KoerningsFixtur::SetUp();
    }
    void TearDown() override
    {
        KoerningsFixtur::TearDown();
        Skaerm::saettStorlek({});
    }
};

// Runs of an exercise fetched through the on-screen menus.
class KoerningAvFil : public OevningsmappFixtur {};

// The letters of the word on screen.
QString visatOrd(const FrmPluvo& f)
{
    // A hidden letter adds nothing to the text. The window is passed in because this fixture
    // starts its own window rather than using f.
    QString text;
    for (int i = 0; i < f.OrdLaengd; ++i)
        text += f.labOrd[size_t(i)]->isHidden() ? QString() : f.labOrd[size_t(i)]->Caption();
    return text;
}

}  // namespace

TEST_F(Koerning, WordIsLaidOutOneLetterPerLabelCentred)
{
    // The fixture starts the run in the given mode, so the word is shown at once without any key
    // being pressed.
    starta({rad("hund", "ett djur"), rad("katt")}, PluvoVisar);
    ModPluvo& m = modPluvo();
    EXPECT_EQ(m.Tillstaand, PluvoVisar);
    EXPECT_EQ(f->labMeny->Caption(), "Pluvo");
    ASSERT_EQ(f->OrdLaengd, 4);
    ASSERT_EQ(f->labOrd.size(), 4u);
    EXPECT_EQ(synligtOrd(), "hund");
    EXPECT_EQ(f->FoerklaringLaengd, 8);
    EXPECT_EQ(foerklaring(), "ett djur");
    for (Etikett* e : f->labFoerklaring)
        EXPECT_FALSE(e->isHidden());
    // Each letter label starts exactly where the one before it ends, and all the labels share the
    // first label's y, so the word reads as one line.
    for (size_t i = 1; i < f->labOrd.size(); ++i) {
        EXPECT_EQ(f->labOrd[i]->x(), f->labOrd[i - 1]->x() + f->labOrd[i - 1]->width());
        EXPECT_EQ(f->labOrd[i]->y(), f->labOrd[0]->y());
    }
    const int vaenster = f->labOrd[0]->x();
    // The right margin is the screen width, converted from twips to pixels, minus the right edge
    // of the last letter. Centring allows the two margins to differ by one pixel at most, from
    // rounding.
    const int hoeger = Twips::tillPixlar(Skaerm::Width()) - (f->labOrd[3]->x() + f->labOrd[3]->width());
    EXPECT_LE(std::abs(vaenster - hoeger), 1);
    EXPECT_EQ(f->labOrd[0]->FontSize(), m.OrdStorlek);

    // The fact line of a Pluvo run.
    EXPECT_EQ(f->labFakta[1]->Caption(), "2");
    EXPECT_EQ(f->labFakta[3]->Caption(), "2");
    EXPECT_EQ(f->labFakta[5]->Caption(), "0");
    for (Etikett* e : f->labFakta)
        EXPECT_FALSE(e->isHidden());

    // The next row unloads the old labels; a row without explanation shows none.
    tryck(Qt::Key_Return);
    skriv("hund");
    tryck(Qt::Key_Return);
    EXPECT_EQ(synligtOrd(), "katt");
    EXPECT_EQ(f->labOrd.size(), 4u);
    // The explanation shrinks to one label, and that label is hidden, rather than keeping the
    // eight labels of "ett djur".
    EXPECT_EQ(f->labFoerklaring.size(), 1u);
    EXPECT_TRUE(f->labFoerklaring[0]->isHidden());
}

TEST_F(Koerning, LongWordShrinksToNineTenthsOfTheScreen)
{
    // Sixty letters at the normal size would not fit, so the letter font is made smaller. The
    // underline cursor takes the same size, and the last letter's right edge, in twips, stays
    // within the screen width.
    starta({rad(QString(60, QChar('m')))}, PluvoVisar);
    const double storlek = modPluvo().OrdStorlek;
    EXPECT_LT(f->labOrd[0]->FontSize(), storlek);
    EXPECT_EQ(f->labStreck->FontSize(), f->labOrd[0]->FontSize());
    const Etikett* sista = f->labOrd.back();
    EXPECT_LE(Twips::Left(sista) + Twips::Width(sista), Skaerm::Width());
}

TEST_F(Koerning, LetterFontChosenInTheSettingsIsKept)
{
    // The font family set on the first letter before the run is carried to every new letter and to
    // labTest. So a run does not reset a font chosen in the settings.
    QFont font = f->labOrd[0]->font();
    font.setFamily("DejaVu Serif");
    f->labOrd[0]->setFont(font);
    starta({rad("hund", "djur")}, PluvoVisar);
    EXPECT_EQ(f->labOrd[0]->font().family(), "DejaVu Serif");
    EXPECT_EQ(f->labOrd[3]->font().family(), "DejaVu Serif");
    EXPECT_EQ(f->labTest->font().family(), "DejaVu Serif");
}

TEST_F(Koerning, PluvoRunWithoutErrorsEndsWithSummary)
{
    starta({rad("hund", "djur"), rad("sol")}, PluvoVisar);
    // Return switches to typing: the letters become underscores and the cursor labStreck appears.
    tryck(Qt::Key_Return);
    EXPECT_EQ(modPluvo().Tillstaand, PluvoSkriver);
    EXPECT_EQ(synligtOrd(), "____");
    EXPECT_FALSE(f->labStreck->isHidden());
    skriv("hu");
    EXPECT_EQ(synligtOrd(), "hu__");
    // After two letters, the cursor sits under the third letter, 24 twips in from its left edge.
    EXPECT_EQ(f->labStreck->x(), f->labOrd[2]->x() + Twips::tillPixlar(24));
    skriv("nd");
    EXPECT_TRUE(f->OrdKlart);
    // The last right letter finishes the word and hides the cursor. The run moves on only at the
    // next Return, and that Return lowers the rows left to 1.
    EXPECT_TRUE(f->labStreck->isHidden());
    tryck(Qt::Key_Return);
    EXPECT_EQ(modPluvo().Tillstaand, PluvoVisar);
    EXPECT_EQ(f->labFakta[3]->Caption(), "1");
    tryck(Qt::Key_Return);
    skriv("sol");
    // The summary waits until the Return after the last word. The log then ends with a blank line,
    // and the rows-left figure goes back to 0.
    EXPECT_TRUE(meddelanden.texter.isEmpty());
    tryck(Qt::Key_Return);

    EXPECT_EQ(meddelanden.texter, QStringList{" Du har pluvot " + CRLF + " till 2 ord " + CRLF + " och är klar. "});
    EXPECT_EQ(logg(), "Pluvo - Antal ord: 2 - " + Tid + CRLF + "Övningen genomförd - " + Tid + CRLF + CRLF);
    EXPECT_EQ(modPluvo().Tillstaand, Huvudmeny);
    EXPECT_EQ(f->labFakta[3]->Caption(), "0");
}

TEST_F(Koerning, WrongWordsComeBackInTheOrderOfTheirFirstError)
{
    starta({rad("ett"), rad("två", "2"), rad("tre"), rad("fyra")}, PluvoVisar);
    ModPluvo& m = modPluvo();

    tryck(Qt::Key_Return);
    skriv("ett");
    tryck(Qt::Key_Return);

    // Row 2: two wrong keys at the second letter, one at the third.
    tryck(Qt::Key_Return);
    // 't' is right and 'x' is wrong at the second letter. The error mark moves over that letter,
    // and the rows left become total − current + 1 + errors in the pass.
    skriv("tx");
    EXPECT_FALSE(f->picFel->isHidden());
    EXPECT_EQ(f->picFel->x(), f->labOrd[1]->x());
    // A fifth of its height above the letters (to the nearest pixel).
    EXPECT_NEAR(Twips::Top(f->picFel), Twips::Top(f->labOrd[0]) - Twips::Height(f->picFel) / 5, Twips::PerPixel);
    EXPECT_EQ(f->AntalFel, 1);
    EXPECT_EQ(f->FelIOmgaang, 1);
    EXPECT_EQ(f->labFakta[3]->Caption(), "4");  // 4 - 2 + 1 + 1
    EXPECT_EQ(f->labFakta[5]->Caption(), "1");
    // A second wrong key at the same letter adds to AntalFel, but not to FelIOmgaang. A row counts
    // once per pass, so the rows-left figure stays 4.
    skriv("y");
    EXPECT_EQ(f->AntalFel, 2);
    EXPECT_EQ(f->FelIOmgaang, 1);
    // The right 'v' hides the mark. The wrong 'q' shows it again over the third letter, and 'å'
    // finishes the word.
    skriv("v");
    EXPECT_TRUE(f->picFel->isHidden());
    skriv("q");
    EXPECT_EQ(f->picFel->x(), f->labOrd[2]->x());
    skriv("å");
    EXPECT_EQ(f->AntalFel, 3);
    EXPECT_EQ(f->labFakta[3]->Caption(), "4");
    // The row enters the list of recent errors in FelordRad's form, and the menu for recent errors
    // is enabled.
    EXPECT_EQ(f->lstFel, QStringList{"två (2)"});
    EXPECT_TRUE(f->menSenaste->isEnabled());
    tryck(Qt::Key_Return);

    tryck(Qt::Key_Return);
    skriv("tre");
    tryck(Qt::Key_Return);

    tryck(Qt::Key_Return);
    skriv("fyrz");
    skriv("a");
    tryck(Qt::Key_Return);

    // The second pass: rows 2 and 4 in the order of their first error.
    EXPECT_EQ(f->OmgaangStorlek, 2);
    // The next pass is built from the rows that were wrong, in the order of their first error. The
    // total at index 1 still shows the whole run of 4, while the rows left show the new pass of 2.
    ASSERT_EQ(m.Ordlista.size(), 2u);
    EXPECT_EQ(m.Ordlista[0].Ord, "två");
    EXPECT_EQ(m.Ordlista[1].Ord, "fyra");
    EXPECT_EQ(synligtOrd(), "två");
    EXPECT_EQ(f->labFakta[1]->Caption(), "4");
    EXPECT_EQ(f->labFakta[3]->Caption(), "2");

    // "fyra" is typed wrong again and forms a third pass alone.
    tryck(Qt::Key_Return);
    skriv("två");
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Return);
    // A wrong first letter of "fyra" makes the second pass end with one row wrong, so a third pass
    // of that single row follows, with no summary in between.
    skriv("x");
    skriv("fyra");
    tryck(Qt::Key_Return);
    EXPECT_TRUE(meddelanden.texter.isEmpty());
    EXPECT_EQ(f->OmgaangStorlek, 1);
    EXPECT_EQ(synligtOrd(), "fyra");
    tryck(Qt::Key_Return);
    skriv("fyra");
    tryck(Qt::Key_Return);

    EXPECT_EQ(meddelanden.texter, QStringList{" Du har pluvot " + CRLF + " till 4 ord " + CRLF + " och är klar. "});
    // The log shows that wrong keys at the same letter are joined with a backslash ("tx\y"), while
    // an error at a new letter starts a new line with the text typed so far ("tvq").
    EXPECT_EQ(logg(), "Pluvo - Antal ord: 4 - " + Tid + CRLF +
                          "två (2) - tx\\y" + CRLF +
                          "två (2) - tvq" + CRLF +
                          "fyra - fyrz" + CRLF +
                          "fyra - x" + CRLF +
                          "Övningen genomförd - " + Tid + CRLF + CRLF);
    // Errors total 3 + 1 + 1 over the passes. "fyra" appears once in the recent errors although it
    // was wrong twice.
    EXPECT_EQ(f->AntalFel, 5);
    EXPECT_EQ(f->lstFel, (QStringList{"två (2)", "fyra"}));
}

TEST_F(Koerning, OmvaendRunsOnlyRowsWithExplanationSwapped)
{
    Uppgiftslista rader;
    for (int i = 0; i < 10; ++i)
        rader.push_back(rad("ord" + QString::number(i)));
    rader[2] = rad("hund", "dog");
    rader[5] = rad("katt", "cat");
    rader[8] = rad("häst", "horse");
    // The last argument asks for reversal. The message about the 7 dropped rows comes before the
    // first row is shown, and the rows keep their order, with no shuffle.
    starta(rader, PluvoVisar, true);

    EXPECT_EQ(meddelanden.texter, QStringList{" 7 ord saknar " + CRLF + " förklaring och tas bort. "});
    EXPECT_EQ(f->OmgaangStorlek, 3);
    EXPECT_EQ(synligtOrd(), "dog");
    EXPECT_EQ(foerklaring(), "hund");
    EXPECT_EQ(f->labFakta[1]->Caption(), "3");
    EXPECT_EQ(logg(), "Pluvo - omvänd övning - Antal ord: 3 - " + Tid + CRLF);

    // A wrong key keeps the swapped row for the list of recent errors.
    tryck(Qt::Key_Return);
    // The wrong key records the row as it is run, swapped, in FelordRad's form "dog (hund)".
    skriv("x");
    EXPECT_EQ(f->lstFel, QStringList{"dog (hund)"});
}

TEST_F(Koerning, NoRowWithExplanationEndsTheRunAtOnce)
{
    // In Test mode, rows with no explanation can't run. When none is left, the run ends with a
    // message, goes back to the main menu and logs nothing.
    starta({rad("hund"), rad("katt")}, TestVisar);
    EXPECT_EQ(meddelanden.texter, QStringList{" Förklaringar saknas. "});
    EXPECT_EQ(modPluvo().Tillstaand, Huvudmeny);
    EXPECT_EQ(logg(), "");
}

TEST_F(Koerning, RowsWithoutWordAreLeftOut)
{
    // A row with an empty word among others is simply not run, and is not
    // counted as lacking an explanation.
    starta({rad("", "bara förklaring"), rad("hund", "djur"), rad("")}, TestVisar);
    EXPECT_TRUE(meddelanden.texter.isEmpty());
    EXPECT_EQ(f->OmgaangStorlek, 1);
    EXPECT_EQ(modPluvo().Tillstaand, TestSkriver);
    EXPECT_EQ(foerklaring(), "djur");
    EXPECT_EQ(logg(), "Test - Antal ord: 1 - " + Tid + CRLF);
}

TEST_F(Koerning, ExerciseWithoutAnyWordShowsItsMessage)
{
    // When no row has a word, the run ends before anything is laid out, so OrdLaengd stays 0 and
    // the log stays empty.
    starta({rad(""), rad("", "förklaring")}, PluvoVisar);
    EXPECT_EQ(meddelanden.texter, QStringList{"Övningen innehåller inga godkända ord"});
    EXPECT_EQ(modPluvo().Tillstaand, Huvudmeny);
    EXPECT_EQ(logg(), "");
    EXPECT_EQ(f->OrdLaengd, 0);

    // A Test run whose only rows with an explanation have no word.
    meddelanden.texter.clear();
    starta({rad("", "förklaring")}, TestVisar);
    EXPECT_EQ(meddelanden.texter, QStringList{"Övningen innehåller inga godkända ord"});

    // Rows lacking an explanation besides it: that is what the pupil is told.
    meddelanden.texter.clear();
    // When rows lacking an explanation are also present, the message about missing explanations is
    // shown instead of the one about missing words.
    starta({rad("", "förklaring"), rad("hund")}, TestVisar);
    EXPECT_EQ(meddelanden.texter, QStringList{" Förklaringar saknas. "});
    EXPECT_EQ(logg(), "");
}

TEST_F(KoerningPaa1024, ALongExplanationRunsAndIsSeenWhole)
{
    // At 122 characters, the explanation is longer than the screen holds at the normal size. The
    // run must still start with no message.
    const QString lang = QString::fromUtf8("ett djur som skäller, vaktar huset och gärna leker med barnen i "
                                           "parken och som vill gå ut på en lång promenad varje morgon");
    ASSERT_EQ(lang.size(), 122);
    starta({rad("hund", lang), rad("kort", "short")}, PluvoVisar);
    EXPECT_TRUE(meddelanden.texter.isEmpty());
    EXPECT_EQ(f->labFakta[0]->Caption() + f->labFakta[1]->Caption(), "Antal uppgifter: 2");
    EXPECT_EQ(logg(), "Pluvo - Antal ord: 2 - " + Tid + CRLF);
    ASSERT_EQ(foerklaring(), lang);
    const Etikett* foersta = f->labFoerklaring.front();
    const Etikett* sista = f->labFoerklaring.back();
    EXPECT_FALSE(sista->isHidden());
    // Measured in global coordinates, the first explanation label starts at or right of the
    // screen's left edge, and the last one ends at or before pixel 1024.
    EXPECT_GE(foersta->mapToGlobal(QPoint(0, 0)).x(), 0);
    EXPECT_LE(sista->mapToGlobal(QPoint(sista->width(), 0)).x(), 1024);
}

TEST_F(KoerningAvFil, AHugeWordIsLeftOutAndTheOtherRunsAtOnce)
{
    // Besides the huge word, an explanation that could only be drawn far
    // too small to read.
    skrivOevning("lang.rtt", QByteArray(100000, 'a') + "\r\nhund\r\nkatt (" + QByteArray(500, 'b') + ")\r\n");
    auto f = starta();
    tryckTecken(*f, u'h');
    tryckTecken(*f, u'r');
    tryckTangent(*f, Qt::Key_Return);
    ASSERT_EQ(f->labAktuell->Caption(), "Aktuell övning: Rättstavning - lang");
    ASSERT_EQ(modPluvo().AntalOrd, 3);

    // The loop runs the same check for each of the two mode keys. Both drop the same two rows with
    // one message, log one word, and lay out only "hund".
    for (QChar laege : {u'l', u'p'}) {
        // The log length is taken before each start, so the check reads only the text this run
        // added.
        const qsizetype foere = f->txtLoggbok.text().size();
        m_meddelanden.texter.clear();
        QElapsedTimer tid;
        tid.start();
        tryckTecken(*f, laege);
        // The timer guards against the huge word making the layout hang. Five seconds is far above
        // a normal start.
        EXPECT_LT(tid.elapsed(), 5000) << "only a freeze takes this long";
        ASSERT_EQ(f->OrdLaengd, 4);
        EXPECT_EQ(visatOrd(*f), "hund");
        EXPECT_TRUE(f->txtLoggbok.text().mid(foere).contains(" - Antal ord: 1 - "));
        EXPECT_EQ(m_meddelanden.texter, QStringList{" 2 ord får inte plats " + CRLF + " på skärmen och tas bort. "});
        tryckTangent(*f, Qt::Key_Escape);
        EXPECT_EQ(tillstaand(), Huvudmeny);
    }
}

TEST_F(Koerning, ShuffledRunIsLoggedAsSuch)
{
    // The exercise state is set directly and the run is started with SaettLaege, with no question
    // asked, so BlandaKoersel alone decides the shuffle.
    modPluvo().OevningsOrdlista = {rad("a"), rad("b"), rad("c")};
    modPluvo().AntalOrd = 3;
    modPluvo().OevningsTyp = 1;
    modPluvo().BlandaKoersel = true;
    foere = f->txtLoggbok.text().size();
    f->SaettLaege(PluvoVisar);
    EXPECT_EQ(logg(), "Pluvo - slumpmässig ordning - Antal ord: 3 - " + Tid + CRLF);
    QStringList ord;
    for (const Uppgift& u : modPluvo().Ordlista)
        ord << u.Ord;
    // The shuffled order can't be predicted, so the words are sorted and only the set of rows is
    // compared.
    ord.sort();
    EXPECT_EQ(ord, (QStringList{"a", "b", "c"}));
}

TEST_F(Koerning, FraagaBlandaAsksWithTheSettingAsDefault)
{
    // The recorder answers every message box with the given reply and keeps each call, so both the
    // question and the answer's effect can be checked.
    TestSupport::MsgBoxInspelare svar(MsgSvar::Ja);
    modPluvo().SlumpOrdning = true;
    f->FraagaBlanda();
    ASSERT_EQ(svar.anrop.size(), 1u);
    EXPECT_EQ(svar.anrop[0].text, "Skall uppgifterna blandas?");
    EXPECT_EQ(svar.anrop[0].rubrik, "Pluvo");
    EXPECT_EQ(svar.anrop[0].knappar, MsgKnappar::JaNej);
    EXPECT_EQ(svar.anrop[0].ikon, MsgIkon::Fraaga);
    // The default button follows SlumpOrdning, and the pupil's answer, not the setting, becomes
    // BlandaKoersel.
    EXPECT_EQ(svar.anrop[0].standard, MsgSvar::Ja);
    EXPECT_TRUE(modPluvo().BlandaKoersel);

    svar.svar = MsgSvar::Nej;
    modPluvo().SlumpOrdning = false;
    f->FraagaBlanda();
    EXPECT_EQ(svar.anrop[1].standard, MsgSvar::Nej);
    EXPECT_FALSE(modPluvo().BlandaKoersel);
}

TEST_F(Koerning, ReversibleTypesFollowTheirSettings)
{
    ModPluvo& m = modPluvo();
    m.VaendRtt = true;
    m.VaendOrd = false;
    m.VaendGlo = true;
    m.VaendTst = false;
    // The expected values are for exercise types 0 to 5 under this mix of two settings on and two
    // off.
    const bool vaentat[] = {false, true, false, true, false, true};
    for (int typ = 0; typ <= 5; ++typ) {
        m.OevningsTyp = typ;
        EXPECT_EQ(f->OevningsTypVaendbar(), vaentat[typ]) << typ;
    }
}

TEST_F(Koerning, LaesRunStepsToItsEndWithoutSummary)
{
    // A Läs run shows each row in turn, without typing, and hides the fact line.
    starta({rad("ett", "1"), rad("två"), rad("tre", "3")}, Laeser);
    EXPECT_EQ(f->labMeny->Caption(), "Läs");
    EXPECT_EQ(synligtOrd(), "ett");
    EXPECT_EQ(foerklaring(), "1");
    EXPECT_TRUE(f->labFakta[0]->isHidden());
    tryck(Qt::Key_Return);
    EXPECT_EQ(synligtOrd(), "två");
    EXPECT_TRUE(f->labFoerklaring[0]->isHidden());
    // Space steps a Läs run just as Return does. A Return at the last row ends the run with no
    // summary box, though the log still records the end.
    tryck(Qt::Key_Space);
    EXPECT_EQ(synligtOrd(), "tre");
    EXPECT_EQ(modPluvo().Tillstaand, Laeser);
    tryck(Qt::Key_Return);
    EXPECT_EQ(modPluvo().Tillstaand, Huvudmeny);
    EXPECT_TRUE(meddelanden.texter.isEmpty());
    EXPECT_EQ(logg(), "Läs - Antal ord: 3 - " + Tid + CRLF + "Övningen genomförd - " + Tid + CRLF + CRLF);
}

TEST_F(Koerning, BackspaceShowsTheWordWhenThePluvoSettingAllows)
{
    ModPluvo& m = modPluvo();
    // With the setting off, Backspace does nothing: the typed 'h' stays and the word stays hidden.
    m.VisaMedRaderaPluvo = false;
    starta({rad("hund", "djur")}, PluvoVisar);
    tryck(Qt::Key_Return);
    skriv("h");
    tryck(Qt::Key_Backspace);
    EXPECT_EQ(m.Tillstaand, PluvoSkriver);
    EXPECT_EQ(synligtOrd(), "h___");

    m.VisaMedRaderaPluvo = true;
    tryck(Qt::Key_Backspace);
    EXPECT_EQ(m.Tillstaand, PluvoVisar);
    EXPECT_EQ(synligtOrd(), "hund");
    // Showing the word sets OrdetVisat and logs the word and explanation with no space between
    // them, unlike the lines of the error list.
    EXPECT_TRUE(m.OrdetVisat);
    EXPECT_TRUE(f->labStreck->isHidden());
    EXPECT_EQ(logg(), "Pluvo - Antal ord: 1 - " + Tid + CRLF + "Ordet visades - hund(djur)" + CRLF);

    // Enter hides it again (passing over is off by default): the pupil types.
    tryck(Qt::Key_Return);
    EXPECT_EQ(m.Tillstaand, PluvoSkriver);
    EXPECT_EQ(synligtOrd(), "____");
    skriv("hund");
    EXPECT_TRUE(f->OrdKlart);
    // A finished word is not shown again.
    tryck(Qt::Key_Backspace);
    EXPECT_EQ(m.Tillstaand, PluvoSkriver);
}

TEST_F(Koerning, BackspaceAfterAWrongKeyStartsWithAnEmptyLine)
{
    modPluvo().VisaMedRaderaPluvo = true;
    starta({rad("sol")}, PluvoVisar);
    tryck(Qt::Key_Return);
    // A wrong 'x', then the right 's', then Backspace. The log shows the error line, then an empty
    // line, before the shown word.
    skriv("xs");
    tryck(Qt::Key_Backspace);
    EXPECT_EQ(logg(), "Pluvo - Antal ord: 1 - " + Tid + CRLF + "sol - x" + CRLF + CRLF + "Ordet visades - sol" + CRLF);
}

TEST_F(Koerning, BackspaceInATestRunFollowsTheTestSetting)
{
    ModPluvo& m = modPluvo();
    // A Test run reads only VisaMedRaderaTest. The Pluvo setting being on has no effect here.
    m.VisaMedRaderaTest = false;
    m.VisaMedRaderaPluvo = true;
    starta({rad("kall", "inte varm")}, TestVisar);
    EXPECT_EQ(m.Tillstaand, TestSkriver);
    EXPECT_EQ(synligtOrd(), "____");
    EXPECT_EQ(foerklaring(), "inte varm");
    tryck(Qt::Key_Backspace);
    EXPECT_EQ(m.Tillstaand, TestSkriver);
    EXPECT_EQ(synligtOrd(), "____");

    m.VisaMedRaderaTest = true;
    tryck(Qt::Key_Backspace);
    EXPECT_EQ(m.Tillstaand, TestVisar);
    EXPECT_EQ(synligtOrd(), "kall");
}

TEST_F(Koerning, EnterPassesAShownWordOverWhenThePluvoSettingIsOn)
{
    ModPluvo& m = modPluvo();
    m.VisaMedRaderaPluvo = true;
    // With both settings on, a Return on a word shown by Backspace skips the typing and moves to
    // the next row.
    m.BytMedEnterPluvo = true;
    starta({rad("hund"), rad("sol")}, PluvoVisar);
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Backspace);
    tryck(Qt::Key_Return);
    EXPECT_EQ(m.AktuelltOrd, 2);
    EXPECT_EQ(m.Tillstaand, PluvoVisar);
    EXPECT_EQ(synligtOrd(), "sol");
    tryck(Qt::Key_Return);
    skriv("sol");
    tryck(Qt::Key_Return);
    // The end text uses the "tränat på" wording because a word was shown during the run.
    EXPECT_EQ(meddelanden.texter, QStringList{" Du har tränat " + CRLF + " på 2 ord " + CRLF + " och är klar. "});
    EXPECT_EQ(logg(), "Pluvo - Antal ord: 2 - " + Tid + CRLF + "Ordet visades - hund" + CRLF +
                          "Vidare till nästa utan att skriva ordet" + CRLF + "Övningen genomförd - " + Tid +
                          CRLF + CRLF);
}

TEST_F(Koerning, EnterPassesOverInATestRunByDefault)
{
    ModPluvo& m = modPluvo();
    m.VisaMedRaderaTest = true;
    // In a Test run, passing over with Return is on by default, so Backspace followed by Return
    // moves on at once.
    ASSERT_TRUE(m.BytMedEnterTest);
    starta({rad("kall", "inte varm"), rad("het", "mycket varm")}, TestVisar);
    skriv("x");
    tryck(Qt::Key_Backspace);
    tryck(Qt::Key_Return);
    EXPECT_EQ(m.Tillstaand, TestSkriver);
    EXPECT_EQ(m.AktuelltOrd, 2);
    EXPECT_EQ(foerklaring(), "mycket varm");
    EXPECT_TRUE(logg().endsWith("Ordet visades - kall(inte varm)" + CRLF + "Vidare till nästa utan att skriva ordet" + CRLF));
    skriv("het");
    tryck(Qt::Key_Return);
    // The row passed over had a counted error: it comes back.
    EXPECT_EQ(f->OmgaangStorlek, 1);
    EXPECT_EQ(foerklaring(), "inte varm");
    EXPECT_TRUE(meddelanden.texter.isEmpty());
}

TEST_F(Koerning, EscAtTheFirstWordOfTheSecondPass)
{
    starta({rad("ett"), rad("två"), rad("tre")}, PluvoVisar);
    tryck(Qt::Key_Return);
    skriv("x");
    skriv("ett");
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Return);
    skriv("två");
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Return);
    skriv("tre");
    tryck(Qt::Key_Return);
    // After a first pass with only "ett" wrong, the second pass holds that one row, and the run
    // stands at its first row.
    ASSERT_EQ(f->OmgaangStorlek, 1);
    ASSERT_EQ(modPluvo().AktuelltOrd, 1);
    EXPECT_EQ(f->labFakta[3]->Caption(), "1");

    tryck(Qt::Key_Escape);
    // Two words are done and one is left when Esc is pressed. After the abort, the letters shrink
    // to one hidden label.
    EXPECT_EQ(meddelanden.texter,
              QStringList{" Övningen har avbrutits. " + CRLF + " Du har pluvot" + CRLF + "till 2 ord " + CRLF +
                          " och har 1 kvar. "});
    EXPECT_TRUE(logg().endsWith("ett - x" + CRLF + "Övningen avbruten - 1 ord kvar - " + Tid + CRLF + CRLF));
    EXPECT_EQ(modPluvo().Tillstaand, Huvudmeny);
    EXPECT_EQ(f->labOrd.size(), 1u);
    EXPECT_TRUE(f->labOrd[0]->isHidden());
}

TEST_F(Koerning, EscAtTheThirdRowCountsTheRowsDoneAndLeft)
{
    Uppgiftslista rader;
    for (int i = 0; i < 10; ++i)
        rader.push_back(rad("o" + QString(QChar('a' + i))));

    // Row 1 typed wrong, row 2 right, row 3 not yet wrong: Kvar 10 - 3 + 1 + 1.
    starta(rader, PluvoVisar);
    tryck(Qt::Key_Return);
    skriv("xoa");
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Return);
    skriv("ob");
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Escape);
    EXPECT_EQ(meddelanden.texter,
              QStringList{" Övningen har avbrutits. " + CRLF + " Du har pluvot" + CRLF + "till 1 ord " + CRLF +
                          " och har 9 kvar. "});
    EXPECT_TRUE(logg().endsWith("Övningen avbruten - 9 ord kvar - " + Tid + CRLF + CRLF));
    meddelanden.texter.clear();

    // The same after row 3 has been counted wrong: Kvar 10, and row 3 is done.
    starta(rader, PluvoVisar);
    tryck(Qt::Key_Return);
    skriv("xoa");
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Return);
    skriv("ob");
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Return);
    skriv("x");
    tryck(Qt::Key_Escape);
    EXPECT_EQ(meddelanden.texter,
              QStringList{" Övningen har avbrutits. " + CRLF + " Du har pluvot" + CRLF + "till 1 ord " + CRLF +
                          " och har 10 kvar. "});
    EXPECT_TRUE(logg().endsWith("oc - x" + CRLF + "Övningen avbruten - 10 ord kvar - " + Tid + CRLF + CRLF));
}

TEST_F(Koerning, EscOnTheLastRowOfAPassIsStillAnAbort)
{
    // The word is complete but has not been confirmed with Return, so Esc still counts as an
    // abort: no word is done and one is left.
    starta({rad("ab")}, PluvoVisar);
    tryck(Qt::Key_Return);
    skriv("ab");
    ASSERT_TRUE(f->OrdKlart);
    tryck(Qt::Key_Escape);
    EXPECT_EQ(meddelanden.texter,
              QStringList{" Övningen har avbrutits. " + CRLF + " Du har pluvot" + CRLF + "till 0 ord " + CRLF +
                          " och har 1 kvar. "});
    EXPECT_TRUE(logg().endsWith("Övningen avbruten - 1 ord kvar - " + Tid + CRLF + CRLF));
}

TEST_F(Koerning, EscWithAnOpenWrongKeyLineClosesItFirst)
{
    starta({rad("sol", "het"), rad("måne")}, PluvoVisar);
    tryck(Qt::Key_Return);
    skriv("sx");
    EXPECT_FALSE(f->picFel->isHidden());
    tryck(Qt::Key_Escape);
    // Row 1 counted wrong: N = 2 - 3 + 1, K = 2 - 1 + 1 + 1.
    EXPECT_EQ(meddelanden.texter,
              QStringList{" Övningen har avbrutits. " + CRLF + " Du har pluvot" + CRLF + "till 0 ord " + CRLF +
                          " och har 3 kvar. "});
    EXPECT_EQ(logg(), "Pluvo - Antal ord: 2 - " + Tid + CRLF + "sol (het) - sx" + CRLF +
                          "Övningen avbruten - 3 ord kvar - " + Tid + CRLF + CRLF);
    EXPECT_TRUE(f->picFel->isHidden());
    EXPECT_TRUE(f->labStreck->isHidden());
}

TEST_F(Koerning, EscInALaesRunCountsItsOwnRowsLeft)
{
    // An aborted Pluvo run leaves its figure in the fact line.
    starta({rad("a"), rad("b"), rad("c"), rad("d"), rad("e"), rad("f"), rad("g")}, PluvoVisar);
    tryck(Qt::Key_Escape);
    // An Esc at the first row of a Pluvo run leaves the full 7 as the rows left in the fact line.
    ASSERT_EQ(f->labFakta[3]->Caption(), "7");
    meddelanden.texter.clear();

    // Two Returns bring the Läs run to row 3. An Esc there logs 5 − 3 + 1 = 3 rows left and shows
    // no summary box.
    starta({rad("ett"), rad("två"), rad("tre"), rad("fyra"), rad("fem")}, Laeser);
    tryck(Qt::Key_Return);
    tryck(Qt::Key_Return);
    ASSERT_EQ(modPluvo().AktuelltOrd, 3);
    tryck(Qt::Key_Escape);
    EXPECT_TRUE(meddelanden.texter.isEmpty());
    EXPECT_EQ(logg(), "Läs - Antal ord: 5 - " + Tid + CRLF + "Övningen avbruten - 3 ord kvar - " + Tid + CRLF + CRLF);
    EXPECT_EQ(modPluvo().Tillstaand, Huvudmeny);
}

TEST_F(Koerning, QueuedSpeechAndSoundStopBeforeTheSummary)
{
    starta({rad("sol", "het")}, PluvoVisar);
    tryck(Qt::Key_Return);
    skriv("sol");
    // The word was read again with its explanation still queued.
    f->KoadText = "het";
    f->timPrata.setInterval(100);
    f->timKontroll.setInterval(100);
    QString koadUnderMeddelande = "?";
    int prataUnderMeddelande = -1;
    int kontrollUnderMeddelande = -1;
    // The callback runs while the summary box is open and records the state at that moment. This
    // shows the queue was cleared and the timers stopped before the box opened.
    meddelanden.medanOeppet = [&] {
        koadUnderMeddelande = f->KoadText;
        prataUnderMeddelande = f->timPrata.Interval();
        kontrollUnderMeddelande = f->timKontroll.Interval();
        return true;
    };
    tryck(Qt::Key_Return);
    ASSERT_EQ(meddelanden.texter.size(), 1);
    EXPECT_EQ(koadUnderMeddelande, "");
    EXPECT_EQ(prataUnderMeddelande, 0);
    EXPECT_EQ(kontrollUnderMeddelande, 0);
}

TEST_F(Koerning, QueuedSpeechStopsBeforeTheAbortSummary)
{
    starta({rad("sol", "het")}, PluvoVisar);
    f->KoadText = "het";
    f->timPrata.setInterval(100);
    QString koadUnderMeddelande = "?";
    meddelanden.medanOeppet = [&] {
        koadUnderMeddelande = f->KoadText;
        return true;
    };
    tryck(Qt::Key_Escape);
    ASSERT_EQ(meddelanden.texter.size(), 1);
    EXPECT_EQ(koadUnderMeddelande, "");
    // An abort must also clear the queued text and stop the speech timer before its summary opens.
    EXPECT_EQ(f->timPrata.Interval(), 0);
}

TEST_F(Koerning, AutomaticHidingWaitsFromTheShownWord)
{
    ModPluvo& m = modPluvo();
    m.AutoDoeljPluvo = true;
    m.VisaMedRaderaPluvo = true;
    starta({rad("hund")}, PluvoVisar);
    // The timer for hiding the word on its own runs at 100 while the word is shown. It stops while
    // the pupil types and starts again when Backspace shows the word.
    EXPECT_EQ(f->timAutostart.Interval(), 100);
    tryck(Qt::Key_Return);
    EXPECT_EQ(f->timAutostart.Interval(), 0);
    tryck(Qt::Key_Backspace);
    EXPECT_EQ(m.Tillstaand, PluvoVisar);
    EXPECT_EQ(f->timAutostart.Interval(), 100);
}

TEST_F(Koerning, ClickOnTheWordStepsTheRun)
{
    starta({rad("hund", "djur")}, PluvoVisar);
    // A click on any letter steps the run just as Return does.
    QTest::mouseClick(f->labOrd[2], Qt::LeftButton);
    EXPECT_EQ(modPluvo().Tillstaand, PluvoSkriver);
    skriv("hund");
    QTest::mouseClick(f->labFoerklaring[3], Qt::LeftButton);
    // The click on the explanation finishes the run. Pending events are processed first, so the
    // summary and the main menu can be checked afterwards.
    QApplication::processEvents();
    EXPECT_EQ(modPluvo().Tillstaand, Huvudmeny);
    EXPECT_EQ(meddelanden.texter.size(), 1);
}

TEST_F(Koerning, PointerOverTheWordShowsWhenAClickSteps)
{
    modPluvo().AnnanMuspekare = true;
    // The letters copy the pointer set on the first menu choice while a click can step the run.
    // They go back to the arrow while the pupil types, when a click does nothing.
    f->labMenyVal[0]->setCursor(Qt::PointingHandCursor);
    starta({rad("hund", "djur")}, PluvoVisar);
    f->labOrd_MouseMove(1);
    EXPECT_EQ(f->labOrd[1]->cursor().shape(), Qt::PointingHandCursor);
    tryck(Qt::Key_Return);
    f->labOrd_MouseMove(1);
    EXPECT_EQ(f->labOrd[1]->cursor().shape(), Qt::ArrowCursor);
    f->labFoerklaring_MouseMove(0);
    EXPECT_EQ(f->labFoerklaring[0]->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Koerning, CountersAreWholeNumbersBeyondSixteenBits)
{
    // The counters must be int, so that counts past 32767, the largest 16-bit value, neither wrap
    // nor stop.
    static_assert(std::is_same_v<decltype(FrmPluvo::AntalFel), int>);
    static_assert(std::is_same_v<decltype(FrmPluvo::OmgaangStorlek), int>);
    static_assert(std::is_same_v<decltype(FrmPluvo::FelIOmgaang), int>);
    static_assert(std::is_same_v<decltype(FrmPluvo::OrdLaengd), int>);
    starta({rad("sol")}, PluvoVisar);
    tryck(Qt::Key_Return);
    // Calling the key check directly, 32770 times, adds one error per wrong key. The fact line
    // then shows the full number.
    for (int i = 0; i < 32770; ++i)
        f->KontrolleraTangent('x');
    EXPECT_EQ(f->AntalFel, 32770);
    EXPECT_EQ(f->labFakta[5]->Caption(), "32770");
}
