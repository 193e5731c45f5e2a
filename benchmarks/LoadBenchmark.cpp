// Speed of what a pupil waits for: loading an exercise of 1000 items and
// setting up a shuffled run of it, every row measured for the screen, also
// when its rows are far too long to show. Loading should feel instant (well
// under 50 ms); run it with build/benchmarks/pluvo_benchmarks. Also the
// logbook window and the exercise editor opening a file of one line of 4 MB
// and one of 100 000 rows: each should answer well within a second.
#include "common/Etikett.h"
#include "common/ExerciseFile.h"
#include "common/ModPluvo.h"
#include "editor/FrmSkrivIn.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "trainer/KoerLogik.h"
#include "trainer/Radmaatt.h"
#include "viewers/FrmPluvoLoggbok.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A run list whose rows are measured on `maetare` as the training window
// measures them on an 800-pixel screen, with its letter size there.
Koerlista byggMaettKoerlista(Etikett& maetare, const Uppgiftslista& oevning, int tillstaand, bool omvaend)
{
    maetare.setAutoSize(true);
    Radmaatt maatt(maetare, "Arial", 60, 800 * 15);
    return byggKoerlista(oevning, tillstaand, omvaend, [&maatt](const QString& text) { return maatt.laesbar(text); });
}

QString skrivStorOevning(const QTemporaryDir& mapp)
{
    const QString vaeg = mapp.filePath("stor.glo");
    QFile fil(vaeg);
    fil.open(QIODevice::WriteOnly);
    fil.write("[Pluvo 7.0.7]\r\n");
    for (int i = 0; i < 1000; ++i)
        fil.write(QByteArray("ord") + QByteArray::number(i) + "[uttal] (f\xf6rklaring " +
                  QByteArray::number(i) + ")[\xe5\xe4\xf6]\r\n");
    return vaeg;
}

void LaddaTusenRader(benchmark::State& tillstaand)
{
    QTemporaryDir mapp;
    const QString vaeg = skrivStorOevning(mapp);
    for (auto _ : tillstaand) {
        InlaestOevning oevning = LaesInOevningsfil(vaeg, {});
        benchmark::DoNotOptimize(oevning);
    }
}
BENCHMARK(LaddaTusenRader)->Unit(benchmark::kMillisecond);

void StartaBlandadKoerning(benchmark::State& tillstaand)
{
    QTemporaryDir mapp;
    const InlaestOevning oevning = LaesInOevningsfil(skrivStorOevning(mapp), {});
    Etikett maetare;
    for (auto _ : tillstaand) {
        Koerlista lista = byggMaettKoerlista(maetare, oevning.rader, 7, true);
        BlandaOrdlista(lista.rader);
        benchmark::DoNotOptimize(lista);
    }
}
BENCHMARK(StartaBlandadKoerning)->Unit(benchmark::kMicrosecond);

// A file whose lines were joined (one line of 1 MB), and ones of 1000 rows
// of 1000 or 700 characters: no row fits on the screen (the 700 only when
// measured), and loading and setting up a run of them should take no longer
// than of ordinary rows.
void LaddaOchStartaLaangaRader(benchmark::State& tillstaand)
{
    QTemporaryDir mapp;
    const QString vaeg = mapp.filePath("lang.rtt");
    QFile fil(vaeg);
    fil.open(QIODevice::WriteOnly);
    fil.write("[Pluvo 7.0.7]\r\n");
    const int rader = int(tillstaand.range(0));
    for (int i = 0; i < rader; ++i)
        fil.write(QByteArray(int(tillstaand.range(1)), 'a') + " (b)\r\n");
    fil.close();
    Etikett maetare;
    for (auto _ : tillstaand) {
        const InlaestOevning oevning = LaesInOevningsfil(vaeg, {});
        Koerlista lista = byggMaettKoerlista(maetare, oevning.rader, PluvoVisar, false);
        benchmark::DoNotOptimize(lista);
    }
}
BENCHMARK(LaddaOchStartaLaangaRader)->Args({1, 1024 * 1024})->Args({1000, 1000})->Args({1000, 700})->Unit(benchmark::kMillisecond);

// A file of `huvud` and then `rader` lines of `laengd` letters.
QString skrivRader(const QTemporaryDir& mapp, const QString& namn, const QByteArray& huvud, int rader, int laengd)
{
    const QString vaeg = mapp.filePath(namn);
    QFile fil(vaeg);
    fil.open(QIODevice::WriteOnly);
    fil.write(huvud);
    for (int i = 0; i < rader; ++i)
        fil.write(QByteArray(laengd, 'a') + " (b)\r\n");
    return vaeg;
}

// Every open dialog picks `vaeg`; every message box is answered at once.
void vaeljAlltid(const QString& vaeg)
{
    saettOeppnaDialogHanterare([vaeg](const OeppnaDialogAnrop&) { return std::optional<QString>(vaeg); });
    saettMsgBoxHanterare([](const MsgBoxAnrop&) { return MsgSvar::Ok; });
}

// "Öppna sparad Loggbok..." up to the shown text's first picture.
void LoggbokfoenstretOeppnar(benchmark::State& tillstaand)
{
    QTemporaryDir mapp;
    vaeljAlltid(skrivRader(mapp, "sparad.slf", "Pluvo - Loggbok\r\n2026-12-24 - 15:00:00\r\n\r\n",
                           int(tillstaand.range(0)), int(tillstaand.range(1))));
    FrmPluvoLoggbok f(nullptr, QString(), nullptr);
    f.show();
    QAction* oeppna = f.findChild<QAction*>("menOeppna");
    QWidget* text = f.findChild<QPlainTextEdit*>("txtHandledning")->viewport();
    for (auto _ : tillstaand) {
        oeppna->trigger();
        text->repaint();
    }
}
BENCHMARK(LoggbokfoenstretOeppnar)->Args({1, 4 * 1024 * 1024})->Args({100000, 40})->Unit(benchmark::kMillisecond);

// The editor's "Öppna..." up to the list's first picture; a file with more
// than the editor holds is refused with a message.
void RedigerarenOeppnar(benchmark::State& tillstaand)
{
    QTemporaryDir mapp;
    vaeljAlltid(skrivRader(mapp, "lista.rtt", "[Pluvo 7.0.7]\r\n", int(tillstaand.range(0)),
                           int(tillstaand.range(1))));
    FrmSkrivIn f(nullptr, "rtt", {});
    f.show();
    QAction* oeppna = nullptr;
    for (QAction* a : f.findChildren<QAction*>()) {
        if (a->text() == QString::fromUtf8("&Öppna..."))
            oeppna = a;
    }
    QWidget* lista = f.findChild<QListWidget*>("lstSkrivIn")->viewport();
    for (auto _ : tillstaand) {
        oeppna->trigger();
        lista->repaint();
    }
}
BENCHMARK(RedigerarenOeppnar)->Args({1, 4 * 1024 * 1024})->Args({100000, 40})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Headless, and away from the user's own settings.
    static QTemporaryDir hem;
    const QByteArray bas = hem.path().toUtf8();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_CONFIG_HOME", bas + "/config", 1);
    setenv("XDG_DATA_HOME", bas + "/data", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
