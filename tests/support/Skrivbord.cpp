#include "support/Skrivbord.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace Skrivbord {
namespace {

const char* const Inifraan = "PLUVO_SKRIVBORD";
const char* const MedHanterare = "PLUVO_FOENSTERHANTERARE";

// No inner test takes half this long; one that waits longer has hung.
constexpr int SekunderPerTest = 25;

// Starts an X server on a display it finds free itself, and the window
// manager when asked, then runs the inner test program there. A window
// manager that did not start, or ended during the test, is said so with
// what it printed; so is what it printed when a test fails.
const char* const Skript = R"(
d=$1; shift
trap 'kill ${xvfb:-} ${wm:-} 2>/dev/null; wait' EXIT
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$STORLEK" 3>"$d/skaerm" >"$d/xvfb.log" 2>&1 &
xvfb=$!
i=0
until [ -s "$d/skaerm" ]; do
  if [ $i -ge 100 ]; then echo "Xvfb did not start within 10 s:"; cat "$d/xvfb.log"; exit 3; fi
  sleep 0.1; i=$((i+1))
done
DISPLAY=:$(cat "$d/skaerm"); export DISPLAY
if [ -n "${PLUVO_FOENSTERHANTERARE:-}" ]; then
  openbox >"$d/wm.log" 2>&1 &
  wm=$!
  i=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
        && xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q WINDOW; do
    if ! kill -0 $wm 2>/dev/null; then echo "openbox ended before it took the screen:"; cat "$d/wm.log"; exit 3; fi
    if [ $i -ge 100 ]; then echo "openbox did not take the screen within 10 s:"; cat "$d/wm.log"; exit 3; fi
    sleep 0.1; i=$((i+1))
  done
fi
"$@"; rc=$?
if [ -n "${wm:-}" ] && ! kill -0 $wm 2>/dev/null; then echo "openbox ended during the test"; rc=3; fi
if [ $rc -ne 0 ] && [ -s "$d/wm.log" ]; then echo "openbox printed:"; cat "$d/wm.log"; fi
exit $rc
)";

class Testvakt : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { m_vakt = std::make_unique<TestSupport::Vakt>(SekunderPerTest); }
    void OnTestEnd(const ::testing::TestInfo&) override { m_vakt.reset(); }
    std::unique_ptr<TestSupport::Vakt> m_vakt;
};

}  // namespace

bool inifraan()
{
    return qEnvironmentVariableIsSet(Inifraan);
}

bool medHanterare()
{
    return qEnvironmentVariableIsSet(MedHanterare);
}

void vaktaInreTester()
{
    if (inifraan())
        ::testing::UnitTest::GetInstance()->listeners().Append(new Testvakt);
}

QRect ramen(const QWidget& w)
{
    return w.windowHandle()->frameGeometry();
}

void tillsStilla(const QWidget& w)
{
    QRect foerra;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QRect nu = ramen(w);
        const bool stilla = nu == foerra && nu != w.geometry();
        foerra = nu;
        QTest::qWait(250);
        return stilla;
    }, 5000)) << "the window did not come to rest in a frame";
}

QString saknas()
{
    QStringList fattas;
    for (const char* program : {"Xvfb", "openbox", "xdotool", "xprop", "xset", "xwininfo", "xmessage"})
        if (QStandardPaths::findExecutable(program).isEmpty())
            fattas << program;
    return fattas.join(", ");
}

::testing::AssertionResult koer(const QString& filter, QSize skaerm, bool medHanterare)
{
    QTemporaryDir mapp;
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    miljoe.insert(Inifraan, "1");
    miljoe.insert("QT_QPA_PLATFORM", "xcb");
    miljoe.insert("STORLEK", QString("%1x%2x24").arg(skaerm.width()).arg(skaerm.height()));
    if (medHanterare)
        miljoe.insert(MedHanterare, "1");
    else
        miljoe.remove(MedHanterare);
    QProcess skrivbord;
    skrivbord.setProcessEnvironment(miljoe);
    skrivbord.setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own: the X server, the window manager and the inner
    // test end together with it, however it ends.
    skrivbord.setChildProcessModifier([] { ::setsid(); });
    skrivbord.start("sh", {"-c", Skript, "sh", mapp.path(), QCoreApplication::applicationFilePath(),
                           "--gtest_filter=" + filter});
    const qint64 grupp = skrivbord.processId();
    // Each inner test has its own watchdog; this only guards the runner.
    const bool klar = skrivbord.waitForFinished(300000);
    if (grupp > 0)
        ::kill(pid_t(-grupp), SIGKILL);
    skrivbord.waitForFinished(5000);
    const QString utdata = QString::fromLocal8Bit(skrivbord.readAll());
    if (klar && skrivbord.exitCode() == 0 && utdata.contains("[  PASSED  ]") && !utdata.contains("[  SKIPPED ]"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (klar ? "" : "did not finish\n") << utdata.toStdString();
}

}  // namespace Skrivbord
