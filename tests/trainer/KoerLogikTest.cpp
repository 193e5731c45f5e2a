/*
 * Tests the run logic as free functions, with no window involved. They cover building the run list
 * for each mode and for reversal, shuffling with a random source that can be swapped in, matching
 * a typed letter against an expected letter with accents, finding another word with the same
 * explanation, and the texts for the error list, summaries and status line. They also cover the
 * speech wait values. Each test builds rows with rad, calls one function directly and compares its
 * result. The fixed random source makes every shuffle repeatable, so an expected order can be
 * traced draw by draw.
 */
#include "common/ModPluvo.h"
#include "support/TestSupport.h"
#include "trainer/KoerLogik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using TestSupport::CRLF;
using TestSupport::rad;

namespace {

// Ten rows of which three have an explanation.
Uppgiftslista tioRader()
{
    // Only rows 2, 5 and 8 have an explanation, so a mode that needs one keeps 3 of the 10 rows
    // and counts 7 as dropped.
    Uppgiftslista lista;
    for (int i = 0; i < 10; ++i)
        lista.push_back(rad("ord" + QString::number(i)));
    // Row 2 fills all four fields, so the reversal tests can see the third and fourth fields
    // swapped as a pair, just like word and explanation.
    lista[2] = rad("hund", "dog", "hunnd", "dogg");
    lista[5] = rad("katt", "cat");
    lista[8] = rad("häst", "horse");
    return lista;
}

// Each word is its own index as text, which lets a shuffled list be sorted back numerically and
// compared with a fresh one.
Uppgiftslista numreradeRader(int antal)
{
    Uppgiftslista lista;
    for (int i = 0; i < antal; ++i)
        lista.push_back(rad(QString::number(i)));
    return lista;
}

// Every text can be shown.
bool allaLaesbara(const QString&)
{
    // Accepting every text keeps the readability filter from dropping rows, so these tests check
    // only the mode and explanation rules.
    return true;
}

// A source that plays back fixed numbers in turn.
Slumpkaella fastSlump(std::vector<double> tal)
{
    // The counter sits behind a shared_ptr, so every copy of the returned callable moves the same
    // position. The modulo wraps it, so a short list of numbers repeats as often as the shuffle
    // asks.
    auto index = std::make_shared<size_t>(0);
    return [tal, index] { return tal[(*index)++ % tal.size()]; };
}

}  // namespace

// Without reversal, Pluvo and Läs keep every row as it is, including rows with no explanation, and
// count nothing as missing.
TEST(Koerlista, NormalPluvoAndLaesTakeEveryRow)
{
    for (int laege : {PluvoVisar, Laeser}) {
        const Koerlista k = byggKoerlista(tioRader(), laege, false, allaLaesbara);
        EXPECT_EQ(k.rader, tioRader());
        EXPECT_EQ(k.utanFoerklaring, 0);
    }
}

TEST(Koerlista, OmvaendSwapsAndKeepsRowsWithExplanation)
{
    // Reversal keeps only the three rows that have an explanation and swaps word with explanation.
    // The seven rows left out are counted, and that count is what the missing-explanation message
    // shows.
    const Koerlista k = byggKoerlista(tioRader(), PluvoVisar, true, allaLaesbara);
    ASSERT_EQ(k.rader.size(), 3u);
    EXPECT_EQ(k.rader[0], rad("dog", "hund", "dogg", "hunnd"));
    EXPECT_EQ(k.rader[1], rad("cat", "katt"));
    EXPECT_EQ(k.rader[2], rad("horse", "häst"));
    EXPECT_EQ(k.utanFoerklaring, 7);
    EXPECT_EQ(SaknadFoerklaringText(k.utanFoerklaring),
              " 7 ord saknar " + CRLF + " förklaring och tas bort. ");
}

TEST(Koerlista, TestKeepsRowsWithExplanationUnchanged)
{
    // Test mode needs an explanation even without reversal, so the same 7 rows go. The rows it
    // keeps are not swapped unless reversal is also asked for.
    const Koerlista normal = byggKoerlista(tioRader(), TestVisar, false, allaLaesbara);
    ASSERT_EQ(normal.rader.size(), 3u);
    EXPECT_EQ(normal.rader[0], rad("hund", "dog", "hunnd", "dogg"));
    EXPECT_EQ(normal.utanFoerklaring, 7);

    const Koerlista omvaend = byggKoerlista(tioRader(), TestVisar, true, allaLaesbara);
    ASSERT_EQ(omvaend.rader.size(), 3u);
    EXPECT_EQ(omvaend.rader[2], rad("horse", "häst"));
}

TEST(Koerlista, RowsWithNothingToTypeAreLeftOutUncounted)
{
    // These four rows are: a word with no explanation, an explanation with no word, a row with
    // neither, and a full row.
    const Uppgiftslista lista = {rad("sol"), rad("", "utan ord"), rad(""), rad("måne", "natt")};

    const Koerlista normal = byggKoerlista(lista, PluvoVisar, false, allaLaesbara);
    EXPECT_EQ(normal.rader, (Uppgiftslista{rad("sol"), rad("måne", "natt")}));
    EXPECT_EQ(normal.utanFoerklaring, 0);

    // "sol" lacks an explanation; the wordless rows are no such words.
    const Koerlista test = byggKoerlista(lista, TestVisar, false, allaLaesbara);
    // Only "sol" counts here. The two rows with no word are dropped, but they are not counted as
    // missing an explanation.
    EXPECT_EQ(test.rader, Uppgiftslista{rad("måne", "natt")});
    EXPECT_EQ(test.utanFoerklaring, 1);

    // Reversed, the explanation is typed, so the wordless row can run.
    const Koerlista omvaend = byggKoerlista(lista, PluvoVisar, true, allaLaesbara);
    // Reversed, "utan ord" becomes the text to type, so that row runs. "sol" still counts as
    // lacking one, and the empty row is dropped without being counted.
    EXPECT_EQ(omvaend.rader, (Uppgiftslista{rad("utan ord", ""), rad("natt", "måne")}));
    EXPECT_EQ(omvaend.utanFoerklaring, 1);
}

TEST(BlandaOrdlista, EachSwapMovesTheRowAtItsPosition)
{
    // 0.0 names row 0 again at i = 0, so a redraw must follow.
    Uppgiftslista lista = numreradeRader(4);
    // The draws used give j = 0, 2, 0, 3, 1, which is the draw times four with the fraction
    // dropped. A j equal to i is drawn again, so no row is swapped with itself. The sixth value,
    // 0.6, is never read.
    BlandaOrdlista(lista, fastSlump({0.0, 0.5, 0.0, 0.99, 0.3, 0.6}));
    // i=0: j=0 again, then 2 -> 2,1,0,3; i=1: j=0 -> 1,2,0,3;
    // i=2: j=3 -> 1,2,3,0; i=3: j=1 -> 1,0,3,2.
    EXPECT_EQ(lista, (Uppgiftslista{rad("1"), rad("0"), rad("3"), rad("2")}));
}

TEST(BlandaOrdlista, FixedSourceGivesTheSameOrder)
{
    // Two lists shuffled with the same fixed draws must come out in the same order. The second
    // check shows that at least one swap really moved a row.
    Uppgiftslista a = numreradeRader(10);
    Uppgiftslista b = numreradeRader(10);
    BlandaOrdlista(a, fastSlump({0.42, 0.17, 0.93, 0.55, 0.08, 0.71}));
    BlandaOrdlista(b, fastSlump({0.42, 0.17, 0.93, 0.55, 0.08, 0.71}));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, numreradeRader(10));
}

TEST(BlandaOrdlista, FewerThanTwoRowsAreNeverShuffled)
{
    Uppgiftslista en = numreradeRader(1);
    int dragningar = 0;
    // The counter shows that a list of one row consumes no draws at all. An empty list is shuffled
    // with the default source and must stay empty.
    BlandaOrdlista(en, [&] {
        ++dragningar;
        return 0.0;
    });
    EXPECT_EQ(en, numreradeRader(1));
    EXPECT_EQ(dragningar, 0);

    Uppgiftslista tom;
    BlandaOrdlista(tom);
    EXPECT_TRUE(tom.empty());
}

TEST(BlandaOrdlista, ClockSeededShuffleKeepsEveryRow)
{
    // The default source is seeded from the clock, so the order can't be predicted; the test only
    // checks that the rows are a permutation. Sorting by toInt matters, because a text sort would
    // put "10" before "2".
    Uppgiftslista lista = numreradeRader(50);
    BlandaOrdlista(lista);
    std::sort(lista.begin(), lista.end(),
              [](const Uppgift& x, const Uppgift& y) { return x.Ord.toInt() < y.Ord.toInt(); });
    EXPECT_EQ(lista, numreradeRader(50));
}

TEST(BlandaOrdlista, SourceGivingOneStillNamesARow)
{
    // 1.0 names the last row: i=0: j=2 -> 2,1,0; i=1: j=0 -> 1,2,0;
    // i=2: j=2 again, then 0 -> 0,2,1.
    Uppgiftslista lista = numreradeRader(3);
    // The two values alternate through the modulo, so the fourth draw is 0.0 again. A draw of 1.0
    // on three rows still gives index 2, not 3, so it stays inside the list.
    BlandaOrdlista(lista, fastSlump({1.0, 0.0}));
    EXPECT_EQ(lista, (Uppgiftslista{rad("0"), rad("2"), rad("1")}));
}

TEST(AccentTabell, PlainLetterStandsForItsAccentedForms)
{
    // The first argument is the typed key and the second is the expected letter. With the exact
    // flag off, a plain key is accepted for its accented forms in the same case, including ä for æ
    // and u for µ. A letter always matches itself.
    EXPECT_TRUE(TeckenGodtas(u'e', u'é', false));
    EXPECT_TRUE(TeckenGodtas(u'e', u'è', false));
    EXPECT_TRUE(TeckenGodtas(u'u', u'ü', false));
    EXPECT_TRUE(TeckenGodtas(u'u', u'µ', false));
    EXPECT_TRUE(TeckenGodtas(u'ä', u'æ', false));
    EXPECT_TRUE(TeckenGodtas(u'Ä', u'Æ', false));
    EXPECT_TRUE(TeckenGodtas(u'E', u'É', false));
    EXPECT_TRUE(TeckenGodtas(u'é', u'é', false));
}

TEST(AccentTabell, NothingElseIsFolded)
{
    // Case always matters.
    EXPECT_FALSE(TeckenGodtas(u'E', u'é', false));
    // The folding only runs one way, from a plain key to an accented expected letter, and it never
    // crosses case or reaches å, ä or ö.
    EXPECT_FALSE(TeckenGodtas(u'e', u'É', false));
    EXPECT_FALSE(TeckenGodtas(u'a', u'A', false));
    // å, ä and ö are letters of their own.
    EXPECT_FALSE(TeckenGodtas(u'a', u'å', false));
    EXPECT_FALSE(TeckenGodtas(u'a', u'ä', false));
    EXPECT_FALSE(TeckenGodtas(u'o', u'ö', false));
    // An accented key never stands for a plain letter, nor for another form.
    EXPECT_FALSE(TeckenGodtas(u'é', u'e', false));
    EXPECT_FALSE(TeckenGodtas(u'è', u'é', false));
    EXPECT_FALSE(TeckenGodtas(u'a', u'æ', false));
    EXPECT_FALSE(TeckenGodtas(u'æ', u'ä', false));
}

TEST(AccentTabell, ExactMatchingTakesOnlyTheLetterItself)
{
    // With the exact flag on, each pair accepted above is refused, and only the letter itself is
    // accepted, still with case mattering.
    for (auto [skrivet, vaentat] : {std::pair{u'e', u'é'}, {u'e', u'è'}, {u'u', u'ü'},
                                   {u'ä', u'æ'}, {u'Ä', u'Æ'}, {u'u', u'µ'}}) {
        EXPECT_FALSE(TeckenGodtas(skrivet, vaentat, true)) << QString(vaentat).toStdString();
        EXPECT_TRUE(TeckenGodtas(vaentat, vaentat, true));
    }
    EXPECT_TRUE(TeckenGodtas(u'å', u'å', true));
    EXPECT_FALSE(TeckenGodtas(u'Å', u'å', true));
}

TEST(SoekAlternativOrd, AnotherWordWithTheSameExplanation)
{
    const Uppgiftslista test = {rad("kall", "inte varm"), rad("kylig", "inte varm"),
                                rad("het", "varm")};
    const Uppgift kall = test[0];
    // The last argument is a position that counts from zero: 'y' stands at index 1 of "kylig", and
    // 'l' at index 2.
    EXPECT_TRUE(SoekAlternativOrd(test, kall, u'y', 1));
    // kylig's first l is its third letter.
    EXPECT_FALSE(SoekAlternativOrd(test, kall, u'l', 1));
    EXPECT_TRUE(SoekAlternativOrd(test, kall, u'l', 2));
    // The word itself and words of another explanation do not count.
    EXPECT_FALSE(SoekAlternativOrd(test, kall, u'a', 1));
    // "het" has 'e' at index 1, but its explanation is "varm", so it does not count. "kall" has
    // 'a' there, but a row never counts as its own alternative.
    EXPECT_FALSE(SoekAlternativOrd(test, kall, u'e', 1));
    // Beyond the other word's end.
    EXPECT_FALSE(SoekAlternativOrd(test, kall, u'g', 5));
}

TEST(Felord, LineOfTheRowAndNoDuplicates)
{
    // A line is the word, then " (explanation)" when there is one. The third field is added in
    // brackets right after the word, and the fourth right after the explanation. An empty field
    // adds nothing.
    EXPECT_EQ(FelordRad(rad("hund")), "hund");
    EXPECT_EQ(FelordRad(rad("hund", "dog")), "hund (dog)");
    EXPECT_EQ(FelordRad(rad("hund", "dog", "hunnd", "dogg")), "hund[hunnd] (dog)[dogg]");
    EXPECT_EQ(FelordRad(rad("dog", "hund", "", "hunnd")), "dog (hund)[hunnd]");
    // A line like "ord ()[x]" loads with a pronunciation but no explanation.
    EXPECT_EQ(FelordRad(rad("ord", "", "", "x")), "ord");

    QStringList lista;
    // Adding returns false for a line that is already in the list and leaves the list unchanged,
    // so repeated errors on one row are listed once, in the order first seen.
    EXPECT_TRUE(LaeggTillFelord(lista, "hund (dog)"));
    EXPECT_TRUE(LaeggTillFelord(lista, "katt"));
    EXPECT_FALSE(LaeggTillFelord(lista, "hund (dog)"));
    EXPECT_EQ(lista, (QStringList{"hund (dog)", "katt"}));
}

TEST(Sammanfattning, AbortTexts)
{
    // Esc at the 3rd of 10 rows with row 1 typed wrong: Kvar 9, one done.
    const int kvar = KvarFigur(10, 3, 1);
    // The figures fit total − current + 1 + errors: 10 − 3 + 1 + 1 = 9, and in the second case 10
    // − 3 + 1 + 2 = 10. The done count is total minus the rest: 10 − 9 = 1.
    EXPECT_EQ(kvar, 9);
    EXPECT_EQ(AvklaradeOrd(10, kvar, false), 1);
    EXPECT_EQ(AvbrottsSammanfattning(1, 9, false), " Övningen har avbrutits. " + CRLF +
                                                       " Du har pluvot" + CRLF + "till 1 ord " +
                                                       CRLF + " och har 9 kvar. ");
    // The last argument only switches the wording from "pluvot till" to "tränat på". Note that the
    // spaces around the line breaks differ from those in the end texts.
    EXPECT_EQ(AvbrottsSammanfattning(1, 9, true), " Övningen har avbrutits. " + CRLF +
                                                      " Du har tränat" + CRLF + "på 1 ord " + CRLF +
                                                      " och har 9 kvar. ");

    // The same Esc once row 3 has been counted wrong.
    const int kvarEfterFel = KvarFigur(10, 3, 2);
    EXPECT_EQ(kvarEfterFel, 10);
    // With the flag set, the row at hand is expected to count as done. So 10 − 10 still gives one
    // word done, not zero.
    EXPECT_EQ(AvklaradeOrd(10, kvarEfterFel, true), 1);
}

TEST(Sammanfattning, EndTexts)
{
    EXPECT_EQ(SlutSammanfattning(4, false),
              " Du har pluvot " + CRLF + " till 4 ord " + CRLF + " och är klar. ");
    EXPECT_EQ(SlutSammanfattning(4, true),
              " Du har tränat " + CRLF + " på 4 ord " + CRLF + " och är klar. ");
}

TEST(Sammanfattning, AbortedLaesRunCountsFromTheRunItself)
{
    // The rest of a Läs run is total − current + 1: 12 − 5 + 1 = 8, and at the last row 12 − 12 +
    // 1 = 1.
    EXPECT_EQ(KvarILaesning(12, 1), 12);
    EXPECT_EQ(KvarILaesning(12, 5), 8);
    EXPECT_EQ(KvarILaesning(12, 12), 1);
}

TEST(Statusrad, CaptionsAndNumbersAsOneSentence)
{
    // Trailing spaces are cut from each caption, the caption and its number are joined by a comma,
    // and each pair ends with a full stop.
    EXPECT_EQ(StatusradText({"Antal uppgifter: ", "12", "Kvar: ", "12", "Antal fel: ", "0"}),
              "Antal uppgifter:,12.Kvar:,12.Antal fel:,0.");
}

TEST(PratVaentan, WaitBeforeTheSecondText)
{
    const float vaentan = PratVaentan(0, 1.0f, 5);
    // Both delays fit half a second plus the wait in thousandths: 0.5 + 750 / 1000 = 1.25, and 0.5
    // + 0 = 0.5.
    EXPECT_FLOAT_EQ(vaentan, 750.0f);
    EXPECT_DOUBLE_EQ(PratFoerdroejning(vaentan), 1.25);

    EXPECT_FLOAT_EQ(PratVaentan(0, 0.0f, 5), 0.0f);
    EXPECT_DOUBLE_EQ(PratFoerdroejning(PratVaentan(0, 0.0f, 5)), 0.5);

    // With 57 as the first argument the wait is 57 × 2 × 4 = 456. A zero in the second or third
    // argument gives no wait at all.
    EXPECT_FLOAT_EQ(PratVaentan(57, 2.0f, 4), 456.0f);
    EXPECT_FLOAT_EQ(PratVaentan(57, 1.5f, 0), 0.0f);
}
