/*
 * Checks that Ljudinspelare::starta runs the command in PLUVO_INSPELARE only while no recorder of
 * its own is alive: a second call keeps the same process id, a call after that process ended
 * starts a new one, and a command that cannot start returns false and leaves processId unchanged.
 */
#include "platform/SoundRecorder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <signal.h>

namespace {

// Alive and not a zombie (nothing may reap it where init does not).
bool lever(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray rad = stat.readAll();
    // The state letter stands two places after the last ')', as in "42 (sleep) S ..."; the last
    // ')' is taken because the command name may itself hold one.
    return rad.mid(rad.lastIndexOf(')') + 2, 1) != "Z";
}

void avsluta(qint64 pid)
{
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer t;
    t.start();
    // Polls every 10 ms and gives up after two seconds whether or not the process has ended.
    while (lever(pid) && t.elapsed() < 2000)
        QThread::msleep(10);
}

}  // namespace

TEST(Ljudinspelare, StartsOnlyOneWhileItRunsAndAnotherAfterItEnded)
{
    // Kept so that the variable is put back at the end for the tests that follow.
    const QByteArray tidigare = qgetenv("PLUVO_INSPELARE");
    qputenv("PLUVO_INSPELARE", "sleep 5");

    EXPECT_TRUE(Ljudinspelare::starta());
    const qint64 foersta = Ljudinspelare::processId();
    ASSERT_GT(foersta, 0);
    EXPECT_TRUE(lever(foersta));
    EXPECT_TRUE(Ljudinspelare::starta());
    EXPECT_EQ(Ljudinspelare::processId(), foersta);

    avsluta(foersta);
    Ljudinspelare::starta();
    const qint64 andra = Ljudinspelare::processId();
    EXPECT_GT(andra, 0);
    EXPECT_NE(andra, foersta);
    avsluta(andra);

    // A program that cannot be started is no recorder.
    qputenv("PLUVO_INSPELARE", "/finns/inte/inspelare");
    EXPECT_FALSE(Ljudinspelare::starta());
    EXPECT_EQ(Ljudinspelare::processId(), andra);

    qputenv("PLUVO_INSPELARE", tidigare);
}
