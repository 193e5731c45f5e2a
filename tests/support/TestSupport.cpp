/*
 * Gives the tests a fresh settings file and shared state, file and WAV writers, a simulated full
 * disk, and runs in a separate process. It also provides a watchdog thread that ends a hung test,
 * a recorder that answers message boxes, and ways to start the training window and feed it keys.
 * Tests typically call nyStart, write settings or files, start the window with
 * startaTraeningsfoenster and then drive it with skriv, tryckTangent or tryckKod.
 */
#include "support/TestSupport.h"

#include "common/Ansi1252.h"
#include "common/ModPluvo.h"
#include "platform/ProgramFolder.h"
#include "trainer/FrmPluvo.h"
#include "trainer/TangentFaangare.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace TestSupport {

void nyStart()
{
    // A pipe or link left by a test would hold QSettings up for good, and
    // so would a lock beside the file, of any kind.
    const QFileInfo fil(SettingsStore::filnamn());
    // A link is removed even when it points to a file, so that QSettings writes a plain file of
    // its own.
    if (fil.isSymLink() || (fil.exists() && !fil.isFile()))
        QFile::remove(fil.filePath());
    const QString laas = fil.filePath() + ".lock";
    // The lock may be a file or, when it is not, an empty folder.
    if (!QFile::remove(laas))
        QDir().rmdir(laas);
    QSettings s(SettingsStore::filnamn(), QSettings::IniFormat);
    s.clear();
    s.sync();
    // Resets the shared program state as well as the settings file.
    nollstaellModPluvo();
}

void skrivInstaellning(const QString& sektion, const QString& nyckel, const QString& varde)
{
    SettingsStore::SaveSetting(sektion, nyckel, varde);
}

void skrivFil(const QString& vaeg, const QByteArray& innehaall)
{
    QDir().mkpath(QFileInfo(vaeg).absolutePath());
    QFile f(vaeg);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(innehaall);
}

QByteArray lasFil(const QString& vaeg)
{
    QFile f(vaeg);
    // An unreadable or missing file reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void medFullDisk(const std::function<void()>& goer)
{
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit foerra{};
    getrlimit(RLIMIT_FSIZE, &foerra);
    rlimit liten = foerra;
    // Any write beyond 8 bytes of file size is cut short; the old limit is put back after `goer`.
    liten.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &liten);
    goer();
    setrlimit(RLIMIT_FSIZE, &foerra);
}

void iEgenProcess(const std::function<QString()>& goer)
{
    // The run starts this program anew rather than forking it: the audio
    // and speech threads would not be there in a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child writes its error to stderr and leaves with code 1 when there is one; _Exit skips
    // destructors and atexit handlers, so nothing of the child's state is torn down.
    EXPECT_EXIT(
        {
            const QString fel = goer();
            std::fputs(fel.toLocal8Bit().constData(), stderr);
            std::_Exit(fel.isEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

Vakt::Vakt(int sekunder)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The name is taken now, because the thread can only report it later.
    const std::string namn = test ? std::string(test->test_suite_name()) + "." + test->name() : "?";
    m_traad = std::thread([this, sekunder, namn] {
        std::unique_lock<std::mutex> l(m_laas);
        // The predicate guards against spurious wakeups; a true result means the destructor came
        // before the time ran out.
        if (m_klar.wait_for(l, std::chrono::seconds(sekunder), [this] { return m_gjort; }))
            return;
        // Flushed first, so that the test's own output comes before the failure line.
        std::fflush(stdout);
        std::fprintf(stderr, "%s still waits after %d s: the test fails here\n", namn.c_str(), sekunder);
        std::_Exit(EXIT_FAILURE);
    });
}

Vakt::~Vakt()
{
    {
        const std::lock_guard<std::mutex> l(m_laas);
        // Set under the lock before notifying, so the thread cannot miss it between checking and
        // waiting.
        m_gjort = true;
    }
    m_klar.notify_one();
    // Joined so that the thread, which uses this object's members, ends before they are destroyed.
    m_traad.join();
}

void medVakt(int sekunder, const std::function<void()>& goer)
{
    // The watchdog stands until `goer` returns and the destructor runs.
    const Vakt vakt(sekunder);
    goer();
}

QByteArray ansi(const QString& text)
{
    const AnsiKodning kodad = tillAnsi(text);
    EXPECT_TRUE(kodad.ok()) << text.toStdString();
    // Bytes come back even when encoding failed; only the expectation records the failure.
    return kodad.bytes;
}

bool skrivWav(const QString& vaeg, int ms, int frekvens, int kanaler)
{
    SF_INFO info{};
    info.samplerate = frekvens;
    info.channels = kanaler;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open(QFile::encodeName(vaeg).constData(), SFM_WRITE, &info);
    if (!sf)
        return false;
    // One second of frames: `frekvens` frames of `kanaler` samples each, all at a fixed level of
    // 1000.
    const std::vector<short> sekund(size_t(frekvens * kanaler), short(1000));
    bool ok = true;
    // Total frames are ms × frekvens / 1000, computed in 64 bits so that hours do not overflow;
    // 2500 ms at 8000 Hz gives 20000 frames, written as 8000, 8000 and then 4000.
    for (qint64 kvar = qint64(ms) * frekvens / 1000; kvar > 0 && ok; kvar -= frekvens) {
        const sf_count_t n = std::min<qint64>(kvar, frekvens);
        ok = sf_writef_short(sf, sekund.data(), n) == n;
    }
    // Closed on failure as well, so that the handle is released.
    sf_close(sf);
    return ok;
}

Uppgift rad(const QString& ord, const QString& foerklaring, const QString& ordUttal, const QString& foerklaringUttal)
{
    // Uppgift takes the word's sound before the explanation, unlike this function's parameter
    // order.
    return Uppgift{ord, ordUttal, foerklaring, foerklaringUttal};
}

void laddaIn(const Uppgiftslista& rader, int typ)
{
    ModPluvo& m = modPluvo();
    m.OevningsOrdlista = rader;
    m.AntalOrd = int(rader.size());
    m.OevningsTyp = typ;
    m.BlandaKoersel = false;
}

MsgBoxInspelare::MsgBoxInspelare(MsgSvar s) : svar(s)
{
    // The handler reads `svar` at each call, so a test can change the answer while the recorder
    // lives.
    saettMsgBoxHanterare([this](const MsgBoxAnrop& a) {
        anrop.push_back(a);
        return svar;
    });
}

MsgBoxInspelare::~MsgBoxInspelare()
{
    // Clears the handler so that it no longer refers to this destroyed object.
    saettMsgBoxHanterare({});
}

std::unique_ptr<FrmPluvo> startaTraeningsfoenster(const QString& programMapp)
{
    // The program folder and the splash-screen flag must be set before the window is built;
    // Form_Load is then called as the program does at start-up.
    ProgramMapp::saett(programMapp);
    FrmPluvo::utanStartbild = true;
    auto f = std::make_unique<FrmPluvo>();
    f->Form_Load();
    return f;
}

void tryckTecken(FrmPluvo& f, QChar tecken)
{
    // keyClicks aborts on letters like å inside Qt, so each character is
    // sent as its own key event carrying the text.
    QTest::sendKeyEvent(QTest::Press, f.picTaTangent, Qt::Key_unknown, QString(tecken), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, f.picTaTangent, Qt::Key_unknown, QString(tecken), Qt::NoModifier);
}

void tryckTangent(FrmPluvo& f, Qt::Key tangent)
{
    QTest::keyClick(f.picTaTangent, tangent);
}

void skriv(FrmPluvo& f, const QString& text)
{
    for (const QChar c : text)
        tryckTecken(f, c);
}

void tryckKod(FrmPluvo& f, int kod)
{
    // Calls the handlers directly, with no key events or focus involved.
    f.Form_KeyPress(kod);
    f.Form_KeyUp();
}

}  // namespace TestSupport
