/*
 * Starts one outside sound recorder at a time and keeps its process id in a variable that starta
 * and processId share. starta first asks koer whether that id is still a live, non-zombie process.
 * Only when it is not does starta split kommando's text into a program and its arguments and start
 * it detached.
 */
#include "platform/SoundRecorder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <signal.h>

namespace {

qint64 inspelarId = 0;

bool koer(qint64 pid)
{
    // Started detached, the recorder is reaped by the system when it ends;
    // a zombie still counts as ended.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // The state letter stands two characters after the last ')', since the process name in
    // parentheses may itself hold ')'; a line without ')' counts as running.
    const QByteArray rad = stat.readAll();
    const int slut = rad.lastIndexOf(')');
    return slut < 0 || rad.mid(slut + 2, 1) != "Z";
}

}  // namespace

namespace Ljudinspelare {

QString kommando()
{
    const QString egen = qEnvironmentVariable("PLUVO_INSPELARE").trimmed();
    if (!egen.isEmpty())
        return egen;
    for (const char* program : {"gnome-sound-recorder", "audacity", "audio-recorder"})
        if (!QStandardPaths::findExecutable(program).isEmpty())
            return program;
    return {};
}

bool starta()
{
    if (koer(inspelarId))
        return true;
    const QStringList k = QProcess::splitCommand(kommando());
    qint64 pid = 0;
    if (k.isEmpty() || !QProcess::startDetached(k.first(), k.mid(1), QString(), &pid))
        return false;
    inspelarId = pid;
    return true;
}

qint64 processId()
{
    return inspelarId;
}

}  // namespace Ljudinspelare
