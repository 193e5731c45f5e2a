// A real start of the program, from starting its process to its first drawn
// frame, and its peak memory, against a bare Qt window that fills the screen
// as the training window does (this program run with --bart). Both start in
// turn, warm, on one virtual 1280x800 screen that stays up between starts, as
// a desktop does; the medians and their ratios are printed. A frame is drawn
// when the screen's pixels change: Xvfb keeps them in a file read here.
//   build/benchmarks/pluvo_processtart [number of starts of each, 20]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int bartFoenster(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow f;
    f.setCentralWidget(new QLabel(QString::fromUtf8("Hej! Stava ordet: björn")));
    f.setGeometry(QGuiApplication::primaryScreen()->geometry());
    f.showMaximized();
    return app.exec();
}

struct Start {
    double ms;  // from the start of the process to its first drawn frame, -1 for none
    double mib;  // peak memory once its screen has been still for half a second
};

class Skaerm {
public:
    // Waits until the screen has not changed for `stillaMs`, at most `langstMs`.
    void vaentaStilla(int stillaMs, int langstMs)
    {
        QElapsedTimer tid;
        tid.start();
        QByteArray foere = bild();
        qint64 stillaSedan = 0;
        while (tid.elapsed() - stillaSedan < stillaMs && tid.elapsed() < langstMs) {
            QThread::msleep(20);
            if (const QByteArray nu = bild(); nu != foere) {
                foere = nu;
                stillaSedan = tid.elapsed();
            }
        }
    }

    Start starta(const QString& program, const QStringList& argument, const QProcessEnvironment& miljoe)
    {
        vaentaStilla(300, 5000);
        const QByteArray foere = bild();
        QProcess p;
        p.setProcessEnvironment(miljoe);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer tid;
        tid.start();
        p.start(program, argument);
        bool ritad = false;
        while (!(ritad = std::memcmp(m_pixlar, foere.constData(), foere.size()) != 0) && tid.elapsed() < 20000)
            QThread::usleep(200);
        Start start{ritad ? tid.nsecsElapsed() / 1e6 : -1, 0};
        vaentaStilla(500, 5000);
        QFile status(QString("/proc/%1/status").arg(p.processId()));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& rad : status.readAll().split('\n'))
                if (rad.startsWith("VmHWM:"))
                    start.mib = rad.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        p.terminate();
        if (!p.waitForFinished(5000))
            p.kill();
        p.waitForFinished();
        return start;
    }

    QByteArray bild() const { return QByteArray(reinterpret_cast<const char*>(m_pixlar), m_fil.size()); }

    bool oeppna(const QString& vaeg)
    {
        m_fil.setFileName(vaeg);
        return m_fil.open(QIODevice::ReadOnly) && (m_pixlar = m_fil.map(0, m_fil.size()));
    }

private:
    QFile m_fil;
    const uchar* m_pixlar = nullptr;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bart") == 0)
        return bartFoenster(argc, argv);
    QCoreApplication app(argc, argv);
    const int antal = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir hem;
    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-fbdir", hem.path(), "-noreset",
                        "-nolisten", "tcp"});
    if (!xvfb.waitForReadyRead(10000)) {
        std::fprintf(stderr, "Xvfb did not start (package xvfb)\n");
        return 1;
    }
    Skaerm skaerm;
    if (!skaerm.oeppna(hem.filePath("Xvfb_screen0"))) {
        std::fprintf(stderr, "the screen's file cannot be read\n");
        return 1;
    }

    // Silent, and away from the user's own settings; the same each start.
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    miljoe.insert("DISPLAY", ':' + QString::fromLatin1(xvfb.readLine().trimmed()));
    miljoe.remove("WAYLAND_DISPLAY");
    miljoe.remove("QT_QPA_PLATFORM");
    miljoe.insert("SDL_AUDIODRIVER", "dummy");
    miljoe.insert("XDG_CONFIG_HOME", hem.filePath("config"));
    miljoe.insert("XDG_DATA_HOME", hem.filePath("data"));
    miljoe.insert("XDG_RUNTIME_DIR", hem.path());

    const QString pluvo = PLUVO_PROGRAM;
    const QString bart = QCoreApplication::applicationFilePath();
    skaerm.starta(pluvo, {}, miljoe);
    skaerm.starta(bart, {"--bart"}, miljoe);
    std::vector<double> pluvoMs, bartMs, pluvoMib, bartMib;
    for (int i = 0; i < antal; ++i) {
        const Start b = skaerm.starta(bart, {"--bart"}, miljoe);
        const Start p = skaerm.starta(pluvo, {}, miljoe);
        if (b.ms < 0 || p.ms < 0)
            break;
        bartMs.push_back(b.ms);
        bartMib.push_back(b.mib);
        pluvoMs.push_back(p.ms);
        pluvoMib.push_back(p.mib);
    }
    xvfb.terminate();
    xvfb.waitForFinished();
    if (pluvoMs.size() < size_t(antal)) {
        std::fprintf(stderr, "a start drew nothing within 20 s\n");
        return 1;
    }

    std::printf("start to first drawn frame: Pluvo %.1f ms, bare full-screen window %.1f ms (x%.2f)\n",
                median(pluvoMs), median(bartMs), median(pluvoMs) / median(bartMs));
    std::printf("peak memory: Pluvo %.1f MiB, bare full-screen window %.1f MiB (x%.2f)\n", median(pluvoMib),
                median(bartMib), median(pluvoMib) / median(bartMib));
    return 0;
}
