/*
 * Checks the exercise-file reader and writer against real files in a temporary folder: headers,
 * the question asked about older files, code pages and line ends, row and size limits, and writes
 * that must either land whole or leave the old file untouched. Each test writes raw bytes with
 * skrivFil and reads them back in one of two ways. LaesOevningsfilRader gives the raw lines the
 * editor uses, and LaesInOevningsfil gives the parsed items training uses. Fraaga supplies a fixed
 * answer to the conversion question and counts how often it is asked, so a test can tell whether
 * the reader judged a file to be older.
 */
#include "common/Ansi1252.h"
#include "common/ExerciseFile.h"
#include "common/ExerciseFormat.h"
#include "support/LitenDisk.h"
#include "support/Skrivskydd.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using TestSupport::ansi;
using TestSupport::lasFil;
using TestSupport::skrivFil;

namespace {

// The answer to the old-version question, and how often it was asked.
struct Fraaga {
    // Returned by every call of the callback; yes recodes the file, no keeps its bytes as they
    // are.
    bool svar = false;
    // Counted before answering, so a test sees 0 when the reader found a header and never asked.
    int gaanger = 0;
    // The lambda captures this, so the Fraaga must outlive every read that uses the returned
    // function; each test keeps it on the stack for the whole test.
    FraagaOmKonvertering funktion()
    {
        return [this] {
            ++gaanger;
            return svar;
        };
    }
};

// Each test gets a fresh temporary folder that is removed with it, and vaeg builds paths inside
// that folder.
class ExerciseFile : public ::testing::Test {
protected:
    QTemporaryDir mapp;
    QString vaeg(const QString& namn) const { return mapp.filePath(namn); }
};

}  // namespace

TEST_F(ExerciseFile, HeaderCarriesTitleAndVersion)
{
    // The writer puts exactly this line first, as the byte comparisons in the writer tests below
    // show.
    EXPECT_EQ(OevningsHuvud(), QStringLiteral("[Pluvo 7.0.7]"));
}

TEST_F(ExerciseFile, WrittenFileReadsBackAndWritesAgainByteForByte)
{
    // Mixes Nordic and accented letters, the euro sign, pronunciations in brackets and sound paths
    // with a {start,end} clip, all of which must survive both round trips.
    const QString text = QStringLiteral(
        "[Pluvo 7.0.7]\r\n"
        "åäö (ÅÄÖ)\r\n"
        "café[kafé] (kafé)[kafe]\r\n"
        "Müller (mjölnare)\r\n"
        "æble[\\ljud\\æble.wav{1200,2500}] (äpple)[C:\\Ljud\\äpple.wav{0,800}]\r\n"
        "smørrebrød (smörgås)\r\n"
        "pris (10 €)\r\n");
    const QString kaella = vaeg("kaella.glo");
    // ansi encodes the text in the code page the writer uses, so the source bytes match what
    // SkrivOevningsfil itself would produce.
    skrivFil(kaella, ansi(text));

    Fraaga fraaga;
    // A file that starts with the header line counts as current, so the question is never asked
    // and nothing is converted.
    const OevningsfilRader laest = LaesOevningsfilRader(kaella, fraaga.funktion());
    ASSERT_EQ(laest.status, OevningsfilStatus::Laest);
    EXPECT_EQ(fraaga.gaanger, 0);
    EXPECT_FALSE(laest.konverterad);
    // Seven lines minus the header leaves six rows.
    ASSERT_EQ(laest.rader.size(), 6);

    // The editor's road: lines unchanged.
    ASSERT_TRUE(SkrivOevningsfil(vaeg("kopia.glo"), laest.rader).ok());
    // Equal bytes show that the writer adds the same header and CR LF endings the source had.
    EXPECT_EQ(lasFil(vaeg("kopia.glo")), lasFil(kaella));

    // Through the items and back: the same bytes again.
    QStringList komponerade;
    // OevningsRad rebuilds each line from the parsed fields, so a field lost or reordered in
    // parsing would show as a byte difference here.
    for (const Uppgift& u : LaesInOevningsfil(kaella, fraaga.funktion()).rader)
        komponerade.append(OevningsRad(u));
    ASSERT_TRUE(SkrivOevningsfil(vaeg("komponerad.glo"), komponerade).ok());
    EXPECT_EQ(lasFil(vaeg("komponerad.glo")), lasFil(kaella));

    // Row 3 is the æble line, and its bracket contents are kept verbatim: backslashes, drive
    // letter and clip suffix. An empty callback is enough here, because the header means it is
    // never called.
    const Uppgift ljud = LaesInOevningsfil(kaella, {}).rader.at(3);
    EXPECT_EQ(ljud.OrdUttal, QStringLiteral("\\ljud\\æble.wav{1200,2500}"));
    EXPECT_EQ(ljud.FoerklaringUttal, QStringLiteral("C:\\Ljud\\äpple.wav{0,800}"));
}

TEST_F(ExerciseFile, HeaderIsDroppedWithoutAQuestionAndOnlyTheFirstLineIsTested)
{
    // Any bracketed first line counts as a header and is dropped, but a bracketed line further
    // down is an ordinary row; the empty line is skipped.
    skrivFil(vaeg("a.rtt"), "[whatever]\r\n[x] (y)\r\n\r\nhund\r\n");
    Fraaga fraaga;
    const OevningsfilRader r = LaesOevningsfilRader(vaeg("a.rtt"), fraaga.funktion());
    EXPECT_EQ(fraaga.gaanger, 0);
    EXPECT_EQ(r.rader, QStringList({"[x] (y)", "hund"}));
}

TEST_F(ExerciseFile, OlderFileAsksOnceAndConvertsOnYes)
{
    // Code page 850: "h\x84st (\x86sna)".
    skrivFil(vaeg("gammal.glo"), "h\x84st (\x86sna)\r\n\x94ra\r\n");
    // Aggregate initialisation sets svar to true, so the callback answers yes.
    Fraaga ja{true};
    const OevningsfilRader konverterad = LaesOevningsfilRader(vaeg("gammal.glo"), ja.funktion());
    EXPECT_EQ(ja.gaanger, 1);
    EXPECT_TRUE(konverterad.konverterad);
    EXPECT_EQ(konverterad.rader, QStringList({"häst (åsna)", "öra"}));
    const InlaestOevning rader = LaesInOevningsfil(vaeg("gammal.glo"), ja.funktion());
    ASSERT_EQ(rader.rader.size(), 2u);
    EXPECT_EQ(rader.rader[0].Ord, QStringLiteral("häst"));
    EXPECT_EQ(rader.rader[0].Foerklaring, QStringLiteral("åsna"));

    Fraaga nej{false};
    // No keeps the single-byte reading, so bytes 0x84 and 0x86 come back as whatever characters
    // ansiChar maps them to, not as the recoded letters.
    const OevningsfilRader oaendrad = LaesOevningsfilRader(vaeg("gammal.glo"), nej.funktion());
    EXPECT_EQ(nej.gaanger, 1);
    EXPECT_FALSE(oaendrad.konverterad);
    EXPECT_EQ(oaendrad.rader.first(), QString(u'h') + ansiChar(0x84) + "st (" + ansiChar(0x86) + "sna)");

    // An empty first line is no header either.
    skrivFil(vaeg("tomfoersta.glo"), "\r\nthread (tråd)\r\n");
    Fraaga tom;
    // Without a header the question is asked once, and the blank first line is then skipped, which
    // leaves one row.
    EXPECT_EQ(LaesOevningsfilRader(vaeg("tomfoersta.glo"), tom.funktion()).rader.size(), 1);
    EXPECT_EQ(tom.gaanger, 1);
}

TEST_F(ExerciseFile, OpenFailureIsToldApartFromAFileWithoutRows)
{
    Fraaga fraaga;
    // A missing file, an empty path and a folder all report KundeInteOeppnas rather than an empty
    // exercise.
    EXPECT_EQ(LaesInOevningsfil(vaeg("saknas.glo"), fraaga.funktion()).status, OevningsfilStatus::KundeInteOeppnas);
    EXPECT_EQ(LaesInOevningsfil(QString(), fraaga.funktion()).status, OevningsfilStatus::KundeInteOeppnas);
    EXPECT_EQ(LaesInOevningsfil(mapp.path(), fraaga.funktion()).status, OevningsfilStatus::KundeInteOeppnas);

    // A pipe nobody writes to must not hold the read up.
    const QByteArray roer = vaeg("roer.glo").toLocal8Bit();
    // POSIX only. A blocking open of a FIFO that has no writer would hang this test, so a pass
    // shows the reader refuses it without waiting.
    ASSERT_EQ(mkfifo(roer.constData(), 0600), 0);
    EXPECT_EQ(LaesInOevningsfil(QString::fromLocal8Bit(roer), fraaga.funktion()).status,
              OevningsfilStatus::KundeInteOeppnas);

    // An empty file opens and reads as zero rows, and the status tells this apart from an open
    // failure.
    skrivFil(vaeg("tom.glo"), QByteArray());
    const InlaestOevning tom = LaesInOevningsfil(vaeg("tom.glo"), fraaga.funktion());
    EXPECT_EQ(tom.status, OevningsfilStatus::Laest);
    EXPECT_TRUE(tom.rader.empty());

    skrivFil(vaeg("huvud.glo"), "[Pluvo 7.0.7]\r\n\r\n\r\n");
    const InlaestOevning baraHuvud = LaesInOevningsfil(vaeg("huvud.glo"), fraaga.funktion());
    EXPECT_EQ(baraHuvud.status, OevningsfilStatus::Laest);
    EXPECT_TRUE(baraHuvud.rader.empty());
    // None of the reads above asked the question, the empty and header-only files included.
    EXPECT_EQ(fraaga.gaanger, 0);
}

TEST_F(ExerciseFile, TrainingKeepsTheFirstThousandRowsAndTheEditorKeepsAll)
{
    QByteArray innehaall = "[Pluvo 7.0.7]\r\n";
    for (int i = 0; i < 1005; ++i)
        innehaall += "ord" + QByteArray::number(i) + " (f" + QByteArray::number(i) + ")\r\n\r\n";
    innehaall += "===\r\n   \r\n";
    skrivFil(vaeg("lang.ord"), innehaall);

    QElapsedTimer tid;
    tid.start();
    const InlaestOevning traening = LaesInOevningsfil(vaeg("lang.ord"), {});
    EXPECT_LT(tid.elapsed(), 1000);
    // Training stops at 1000 items, so the last one is ord999, the thousandth.
    ASSERT_EQ(traening.rader.size(), 1000u);
    EXPECT_EQ(traening.rader.back().Ord, QStringLiteral("ord999"));
    EXPECT_EQ(traening.rader.back().Foerklaring, QStringLiteral("f999"));
    // The editor gets every non-empty line: the 1005 rows plus the === line and the line of
    // blanks.
    EXPECT_EQ(LaesOevningsfilRader(vaeg("lang.ord"), {}).rader.size(), 1007);

    // Rows with an empty word, and lines of blanks, are still rows.
    skrivFil(vaeg("tomma.ord"), "[Pluvo 7.0.7]\r\n===\r\n   \r\n(bara)\r\n");
    const InlaestOevning tomma = LaesInOevningsfil(vaeg("tomma.ord"), {});
    ASSERT_EQ(tomma.rader.size(), 3u);
    // "===" and "   " parse to an empty Uppgift, but they are kept as rows, not skipped.
    EXPECT_EQ(tomma.rader[0], Uppgift());
    EXPECT_EQ(tomma.rader[1], Uppgift());
    EXPECT_EQ(tomma.rader[2].Foerklaring, QStringLiteral("bara"));
}

TEST_F(ExerciseFile, LineEndsOfEveryKindAndUtf8FilesAreRead)
{
    // A LF, a lone CR, a CR LF and a missing final line end all end a line. The lone high byte in
    // tv\xE5 is not valid UTF-8, so the file is read in the single-byte code page and gives två.
    skrivFil(vaeg("lf.glo"), "[Pluvo 7.0.7]\nett\rtv\xE5\r\ntre");
    EXPECT_EQ(LaesOevningsfilRader(vaeg("lf.glo"), {}).rader, QStringList({"ett", "två", "tre"}));

    // When the bytes form valid UTF-8 the file is read as UTF-8, so the two-byte sequence gives
    // one letter.
    skrivFil(vaeg("utf8.glo"), "[Pluvo 7.0.7]\r\nh\xC3\xA4st (horse)\r\n");
    EXPECT_EQ(LaesOevningsfilRader(vaeg("utf8.glo"), {}).rader, QStringList({"häst (horse)"}));

    // The byte order mark is stripped before the header test, so the header is still recognised
    // and no question is asked.
    skrivFil(vaeg("bom.glo"), "\xEF\xBB\xBF[Pluvo 7.0.7]\r\nhund\r\n");
    Fraaga fraaga;
    EXPECT_EQ(LaesOevningsfilRader(vaeg("bom.glo"), fraaga.funktion()).rader, QStringList({"hund"}));
    EXPECT_EQ(fraaga.gaanger, 0);
}

TEST_F(ExerciseFile, BinaryHugeAndLongLinedFilesNeverCrashOrHang)
{
    QByteArray binaer;
    // 70000 bytes of mixed values, NULs and lone CRs included. The yes answer also drives the
    // conversion path.
    for (int i = 0; i < 70000; ++i)
        binaer.append(static_cast<char>((i * 7919) % 256));
    skrivFil(vaeg("binaer.glo"), binaer);
    const InlaestOevning b = LaesInOevningsfil(vaeg("binaer.glo"), [] { return true; });
    EXPECT_EQ(b.status, OevningsfilStatus::Laest);
    // Whatever the bytes parse to, training still stops at 1000 items.
    EXPECT_LE(b.rader.size(), 1000u);

    QByteArray laang = "[Pluvo 7.0.7]\r\n";
    // A 2 MiB word and a 500 KiB explanation on one line must still parse into two rows within the
    // three seconds checked below.
    laang += QByteArray(2 * 1024 * 1024, 'a') + " (" + QByteArray(500 * 1024, 'b') + ")\r\nkort\r\n";
    skrivFil(vaeg("laang.glo"), laang);
    QElapsedTimer tid;
    tid.start();
    const InlaestOevning l = LaesInOevningsfil(vaeg("laang.glo"), {});
    ASSERT_EQ(l.rader.size(), 2u);
    EXPECT_EQ(l.rader[0].Ord.size(), 2 * 1024 * 1024);
    EXPECT_EQ(l.rader[0].Foerklaring.size(), 500 * 1024);
    EXPECT_LT(tid.elapsed(), 3000);

    // A sparse file far larger than any exercise is refused at once.
    QFile jaette(vaeg("jaette.glo"));
    ASSERT_TRUE(jaette.open(QIODevice::WriteOnly));
    // resize makes a 4 GiB sparse file without writing its bytes. Both readers must reject it as
    // KundeInteLaesas, within a second, without loading it.
    ASSERT_TRUE(jaette.resize(qint64(4) * 1024 * 1024 * 1024));
    jaette.close();
    tid.restart();
    EXPECT_EQ(LaesInOevningsfil(vaeg("jaette.glo"), {}).status, OevningsfilStatus::KundeInteLaesas);
    EXPECT_EQ(LaesOevningsfilRader(vaeg("jaette.glo"), {}).status, OevningsfilStatus::KundeInteLaesas);
    EXPECT_LT(tid.elapsed(), 1000);
}

TEST_F(ExerciseFile, WriterStoresWindows1252WithCrLfAfterEveryLine)
{
    ASSERT_TRUE(SkrivOevningsfil(vaeg("ny.glo"), {"pris (10 €)", "öga"}).ok());
    // The euro sign is stored as the single byte 0x80 and ö as 0xF6, and every line, the header
    // included, ends in CR LF.
    EXPECT_EQ(lasFil(vaeg("ny.glo")), QByteArray("[Pluvo 7.0.7]\r\npris (10 \x80)\r\n\xF6ga\r\n"));
    ASSERT_TRUE(SkrivOevningsfil(vaeg("tom.glo"), {}).ok());
    // An empty list still writes the header line.
    EXPECT_EQ(lasFil(vaeg("tom.glo")), QByteArray("[Pluvo 7.0.7]\r\n"));
}

TEST_F(ExerciseFile, WriterRefusesWhatTheFileCannotHoldAndLeavesTheOldFile)
{
    const QString fil = vaeg("gammal.glo");
    skrivFil(fil, "[Pluvo 7.0.7]\r\nhund (dog)\r\n");
    const QByteArray foere = lasFil(fil);

    // ł has no Windows-1252 byte, so the write is refused before the file changes, and the result
    // names that character and its row index 1.
    const OevningsfilSkrivning polska = SkrivOevningsfil(fil, {"hund (dog)", "łódź (båt)"});
    EXPECT_EQ(polska.fel, OevningsfilSkrivning::Fel::TeckenUtanKod);
    EXPECT_EQ(polska.tecken, QStringLiteral("ł"));
    EXPECT_EQ(polska.radIndex, 1);
    EXPECT_EQ(lasFil(fil), foere);

    // A row that holds a line break would read back as two rows, so it is refused as well.
    const OevningsfilSkrivning brytning = SkrivOevningsfil(fil, {"a\r\nb"});
    EXPECT_EQ(brytning.fel, OevningsfilSkrivning::Fel::RadbrytningIRad);
    EXPECT_EQ(brytning.radIndex, 0);
    EXPECT_EQ(lasFil(fil), foere);
}

TEST_F(ExerciseFile, FailedWriteLeavesTheOldFileWhole)
{
    const OevningsfilSkrivning saknadMapp = SkrivOevningsfil(vaeg("saknas/ny.glo"), {"hund"});
    EXPECT_EQ(saknadMapp.fel, OevningsfilSkrivning::Fel::KundeInteSkriva);
    // The missing folder is reported as MappenSaknas, and no file is created.
    EXPECT_EQ(saknadMapp.hinder, HelaFiler::Skrivhinder::MappenSaknas);
    EXPECT_FALSE(QFile::exists(vaeg("saknas/ny.glo")));

    // A regular file where a folder should be.
    skrivFil(vaeg("inte-mapp"), "x");
    // A write below a regular file fails and leaves that file's single byte as it was.
    EXPECT_FALSE(SkrivOevningsfil(vaeg("inte-mapp/ny.glo"), {"hund"}).ok());
    EXPECT_EQ(lasFil(vaeg("inte-mapp")), QByteArray("x"));

    // A folder where the file should be.
    ASSERT_TRUE(QDir().mkpath(vaeg("mapp.glo")));
    EXPECT_FALSE(SkrivOevningsfil(vaeg("mapp.glo"), {"hund"}).ok());
}

TEST_F(ExerciseFile, AFileInAFolderThatTakesNoNewFileIsWrittenInPlaceOnlyWhatFits)
{
    const QString skyddad = vaeg("skyddad");
    const QString fil = skyddad + "/gammal.glo";
    // LitenDisk prepares a small disk at skyddad; where the platform cannot do that, the test is
    // skipped with the reason.
    TestSupport::LitenDisk disk(skyddad, 4);
    if (!disk.fel.isEmpty())
        GTEST_SKIP() << disk.fel.toStdString();
    skrivFil(fil, "[Pluvo 7.0.7]\r\nhund\r\n");
    disk.fyll(0);
    // The folder then refuses new files while the old file stays writable, so the writer cannot
    // write a new file beside it and must overwrite in place.
    TestSupport::Skrivskydd mappen(skyddad, fil);
    if (!mappen.fel.isEmpty())
        GTEST_SKIP() << mappen.fel.toStdString();

    // Content that fits is written in place in full.
    ASSERT_TRUE(SkrivOevningsfil(fil, {"katt"}).ok());
    const QByteArray nu = lasFil(fil);
    EXPECT_EQ(nu, QByteArray("[Pluvo 7.0.7]\r\nkatt\r\n"));

    // More than the full disk or the size limit lets it hold is refused
    // before a byte of the file changes.
    EXPECT_EQ(SkrivOevningsfil(fil, {QString(5000, u'k')}).hinder, HelaFiler::Skrivhinder::DiskenFull);
    OevningsfilSkrivning begraensad;
    // medFullDisk runs the write with the disk full, and the file must still equal nu afterwards.
    TestSupport::medFullDisk([&] { begraensad = SkrivOevningsfil(fil, {"katt", "kanin"}); });
    EXPECT_EQ(begraensad.fel, OevningsfilSkrivning::Fel::KundeInteSkriva);
    EXPECT_EQ(lasFil(fil), nu);
}

TEST_F(ExerciseFile, AWriteCutShortByTheDiskLeavesTheOldFileWhole)
{
    const QString fil = vaeg("gammal.glo");
    skrivFil(fil, "[Pluvo 7.0.7]\r\nhund\r\n");
    const QByteArray foere = lasFil(fil);
    OevningsfilSkrivning skrivning;
    // Here the folder does accept new files, so a write that runs out of space must leave the
    // original bytes.
    TestSupport::medFullDisk([&] { skrivning = SkrivOevningsfil(fil, {"katt", "kanin"}); });
    EXPECT_EQ(skrivning.fel, OevningsfilSkrivning::Fel::KundeInteSkriva);
    EXPECT_EQ(lasFil(fil), foere);
}
