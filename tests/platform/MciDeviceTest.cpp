/*
 * Tests the sound command interface by writing short tones with libsndfile into a temporary folder
 * and sending text commands through Mci::SkickaKommando. The mci helper returns each command's
 * code and reply text. A file is addressed by its quoted path and goes through Open, then Set,
 * Status or Play, then Close; a command on a path that is not open fails with FelEjOeppen. Ljudfil
 * is also read directly, to check that floating-point samples come out at the level they were
 * written.
 */
#include "platform/Ljudfil.h"
#include "platform/MciDevice.h"

#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Writes `ms` milliseconds of a 440 Hz tone; false when libsndfile cannot
// write that format here.
bool skrivLjud(const QString& vaeg, int format, int frekvens, int ms)
{
    SF_INFO info{};
    info.samplerate = frekvens;
    info.channels = 1;
    info.format = format;
    SNDFILE* sf = sf_open(QFile::encodeName(vaeg).constData(), SFM_WRITE, &info);
    if (!sf)
        return false;
    int konstant = SF_BITRATE_MODE_CONSTANT;
    sf_command(sf, SFC_SET_BITRATE_MODE, &konstant, sizeof konstant);
    // Floating-point samples are stored from -1 to 1, as sound editors do.
    sf_command(sf, SFC_SET_SCALE_INT_FLOAT_WRITE, nullptr, SF_TRUE);
    // The sample count is frekvens * ms / 1000, for example 22050 * 1500 / 1000 = 33075. The
    // product is widened to qint64 first so that it cannot overflow int.
    std::vector<short> prov(size_t(qint64(frekvens) * ms / 1000));
    for (size_t i = 0; i < prov.size(); ++i)
        prov[i] = short(8000 * std::sin(2 * M_PI * 440 * double(i) / frekvens));
    // The write counts as good only if every frame was written. A short write returns false, just
    // as a format that cannot be opened does.
    const bool ok = sf_writef_short(sf, prov.data(), sf_count_t(prov.size())) == sf_count_t(prov.size());
    sf_close(sf);
    return ok;
}

struct Svar {
    int kod;
    QString text;
};

Svar mci(const QString& kommando)
{
    // The reply text starts as "oförändrat", so a test can tell when a command left it untouched.
    Svar s{0, "oförändrat"};
    s.kod = Mci::SkickaKommando(kommando, s.text);
    return s;
}

QString q(const QString& vaeg)
{
    // Every command names its file in double quotes; an unquoted path is rejected with
    // FelKommando.
    return '"' + vaeg + '"';
}

class MciDeviceTest : public ::testing::Test {
protected:
    QTemporaryDir mapp;
    QString fil(const QString& namn) const { return mapp.path() + "/" + namn; }

    // Opens, measures and closes; the length in ms or -1.
    qint64 laengd(const QString& vaeg)
    {
        // The time format is set to ms before the length is asked for, so the Status reply is in
        // milliseconds. Close runs even when Status failed, which leaves the path free for the
        // next Open.
        if (mci("Open " + q(vaeg)).kod != 0)
            return -1;
        EXPECT_EQ(mci("Set " + q(vaeg) + " time format ms").kod, 0);
        const Svar s = mci("Status " + q(vaeg) + " length");
        EXPECT_EQ(mci("Close " + q(vaeg)).kod, 0);
        return s.kod == 0 ? s.text.toLongLong() : -1;
    }
};

}  // namespace

TEST_F(MciDeviceTest, LengthOfWavAuAndMp3)
{
    ASSERT_TRUE(skrivLjud(fil("ton.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1500));
    ASSERT_TRUE(skrivLjud(fil("ton.au"), SF_FORMAT_AU | SF_FORMAT_ULAW, 8000, 1234));
    // A tolerance of 3 ms covers rounding of the sample count: 8000 Hz * 1234 ms gives 9872
    // samples.
    EXPECT_NEAR(laengd(fil("ton.wav")), 1500, 3);
    EXPECT_NEAR(laengd(fil("ton.au")), 1234, 3);
    if (!skrivLjud(fil("ton.mp3"), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1000))
        GTEST_SKIP() << "libsndfile cannot write mp3 here";
    // The encoder pads the last frame; the decoded length is still close.
    EXPECT_NEAR(laengd(fil("ton.mp3")), 1000, 60);

    // Without the first frame, which carries the encoder's length tag, the
    // header's length is an estimate from the bit rate that overstates it;
    // the length is what decodes.
    const QByteArray mp3 = TestSupport::lasFil(fil("ton.mp3"));
    // The bit rate index sits in the high four bits of the frame header's third byte, and bit 1 of
    // that byte is the padding flag. The first frame's length is 144 * bitrate / 44100 + padding;
    // at 128 kbps that is 417 bytes, plus 1 when padded. The file is assumed to begin with a frame
    // header.
    const int kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    const uchar b = uchar(mp3[2]);
    TestSupport::skrivFil(fil("utan.mp3"), mp3.mid(144 * kbps[b >> 4] * 1000 / 44100 + ((b >> 1) & 1)));
    SF_INFO info{};
    SNDFILE* sf = sf_open(QFile::encodeName(fil("utan.mp3")).constData(), SFM_READ, &info);
    ASSERT_TRUE(sf);
    std::vector<short> block(4096);
    qint64 avkodat = 0;
    for (sf_count_t n; (n = sf_readf_short(sf, block.data(), 4096)) > 0;)
        avkodat += n;
    sf_close(sf);
    // info.frames is the header's estimate, so it must exceed what actually decoded for the test
    // to mean anything.
    ASSERT_GT(info.frames, avkodat);
    // The expected length is the decoded sample count in ms, truncated by the integer division.
    EXPECT_EQ(laengd(fil("utan.mp3")), avkodat * 1000 / 44100);
}

TEST_F(MciDeviceTest, FloatSamplesPlayAtTheirLevel)
{
    for (const auto& [namn, format] : {std::pair{"flyttal.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
                                       std::pair{"flyttal.au", SF_FORMAT_AU | SF_FORMAT_DOUBLE}}) {
        const QString v = fil(namn);
        ASSERT_TRUE(skrivLjud(v, format, 8000, 1000));
        // 8000 samples at 8000 Hz is exactly 1000 ms, so no tolerance is needed.
        EXPECT_EQ(laengd(v), 1000);
        // The clip from 250 ms, as it goes to the output.
        const auto ljud = Ljudfil::oeppna(v);
        // Seeking to sample 2000 at 8000 Hz is 250 ms in, past any fade at the start. The 800
        // samples that follow cover 100 ms, which is several periods of the 440 Hz tone, so the
        // peak is reached.
        ASSERT_TRUE(ljud && ljud->soek(2000));
        std::vector<int16_t> prov(800);
        ASSERT_EQ(ljud->laes(prov.data(), 800), 800);
        // A peak near the written 8000 shows that the float samples are scaled back from the range
        // -1 to 1, not left near zero or clipped.
        EXPECT_NEAR(*std::max_element(prov.begin(), prov.end()), 8000, 100) << namn;
    }
}

TEST_F(MciDeviceTest, ClipPlaysThenStops)
{
    const QString v = fil("klipp.wav");
    ASSERT_TRUE(skrivLjud(v, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1500));
    ASSERT_EQ(mci("Open " + q(v)).kod, 0);
    EXPECT_EQ(mci("Status " + q(v) + " mode").text, "stopped");

    QElapsedTimer t;
    t.start();
    // The clip from 200 to 700 lasts 500 ms. The later bounds of 350 and 1200 ms allow for
    // start-up delay and for the 10 ms polling.
    const Svar spela = mci("Play " + q(v) + " from 200 to 700");
    ASSERT_EQ(spela.kod, 0);
    EXPECT_EQ(spela.text, "");
    EXPECT_LT(t.elapsed(), 100);  // returns at once
    EXPECT_EQ(mci("Status " + q(v) + " mode").text, "playing");
    QThread::msleep(150);
    // After about 150 ms of playing, the position must lie strictly inside the clip, which shows
    // it is advancing.
    const qint64 mitt = mci("Status " + q(v) + " position").text.toLongLong();
    EXPECT_GT(mitt, 200);
    EXPECT_LT(mitt, 700);
    while (mci("Status " + q(v) + " mode").text == "playing" && t.elapsed() < 3000)
        QThread::msleep(10);
    EXPECT_GT(t.elapsed(), 350);
    EXPECT_LT(t.elapsed(), 1200);
    EXPECT_EQ(mci("Status " + q(v) + " mode").text, "stopped");
    // When the clip stops, the position rests at its end, 700 ms.
    EXPECT_NEAR(mci("Status " + q(v) + " position").text.toLongLong(), 700, 2);

    // A new play stops the old one; Close stops it at once.
    EXPECT_EQ(mci("PLAY " + q(v)).kod, 0);
    EXPECT_EQ(mci("Status " + q(v) + " mode").text, "playing");
    EXPECT_EQ(mci("Close " + q(v)).kod, 0);
    const Svar efter = mci("Status " + q(v) + " mode");
    EXPECT_EQ(efter.kod, Mci::FelEjOeppen);
    // After Close the path is unknown, and the failed Status leaves the reply text as it was.
    EXPECT_EQ(efter.text, "oförändrat");
}

TEST_F(MciDeviceTest, ErrorsAndTheirTexts)
{
    const QString v = fil("ljud.wav");
    ASSERT_TRUE(skrivLjud(v, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 500));
    QString text;

    const Svar saknas = mci("Open " + q(fil("saknas.wav")));
    EXPECT_EQ(saknas.kod, Mci::FelFilSaknas);
    ASSERT_TRUE(Mci::FelText(saknas.kod, text));
    EXPECT_EQ(text, "Ljudfilen finns inte.");

    {
        QFile f(fil("text.wav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("inget ljud här");
    }
    EXPECT_EQ(mci("Open " + q(fil("text.wav"))).kod, Mci::FelFormat);

    // A path with a double quote cannot be named in a command.
    EXPECT_EQ(mci("Open \"" + mapp.path() + "/a\"b.wav\"").kod, Mci::FelCitattecken);
    ASSERT_TRUE(Mci::FelText(Mci::FelCitattecken, text));
    EXPECT_FALSE(text.isEmpty());

    EXPECT_EQ(mci("Play " + q(v)).kod, Mci::FelEjOeppen);
    EXPECT_EQ(mci("Close " + q(v)).kod, Mci::FelEjOeppen);
    EXPECT_EQ(mci("Open " + v).kod, Mci::FelKommando);  // not quoted
    EXPECT_EQ(mci("Open " + q(v)).kod, 0);
    EXPECT_EQ(mci("Open " + q(v)).kod, Mci::FelRedanOeppen);
    EXPECT_EQ(mci("Fly " + q(v)).kod, Mci::FelKommando);
    EXPECT_EQ(mci("Status " + q(v) + " speed").kod, Mci::FelKommando);
    EXPECT_EQ(mci("Set " + q(v) + " time format frames").kod, Mci::FelKommando);
    // A Play range with its end missing and one with a negative start are both malformed commands.
    // A range starting past the 500 ms length, or one that runs backwards, is out of range
    // instead.
    EXPECT_EQ(mci("Play " + q(v) + " from 200 to").kod, Mci::FelKommando);
    EXPECT_EQ(mci("Play " + q(v) + " from -5 to 100").kod, Mci::FelKommando);
    EXPECT_EQ(mci("Play " + q(v) + " from 900 to 1000").kod, Mci::FelUtanfoer);
    EXPECT_EQ(mci("Play " + q(v) + " from 300 to 200").kod, Mci::FelUtanfoer);
    EXPECT_EQ(mci("Status " + q(v) + " length").text, "500");
    EXPECT_EQ(mci("Close " + q(v)).kod, 0);

    // An unknown error code has no text, and FelText returns false.
    EXPECT_FALSE(Mci::FelText(9999, text));
}

TEST_F(MciDeviceTest, PathsFromWindowsFilesMayDifferInCase)
{
    QDir(mapp.path()).mkdir("Ljud");
    const QString v = fil("Ljud/Ord.wav");
    ASSERT_TRUE(skrivLjud(v, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 300));
    // The file on disk is Ljud/Ord.wav. Opening it as LJUD/ord.WAV must still find it, as paths
    // written on Windows may differ in case.
    const QString annan = fil("LJUD/ord.WAV");
    ASSERT_EQ(mci("Open " + q(annan)).kod, 0);
    EXPECT_EQ(mci("Status " + q(annan) + " length").text, "300");
    EXPECT_EQ(mci("Close " + q(annan)).kod, 0);
}
