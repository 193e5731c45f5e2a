#include "platform/Ljudfil.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

std::unique_ptr<Ljudfil> Ljudfil::oeppna(const QString& fil)
{
    SF_INFO info{};
    SNDFILE* sf = sf_open(QFile::encodeName(fil).constData(), SFM_READ, &info);
    if (!sf)
        return nullptr;
    // A header may claim what the output cannot play, such as 1024 channels:
    // such a file is refused before anything is sized by its claims.
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 0
        || !AudioOutput::kanSpela(info.channels, info.samplerate)) {
        sf_close(sf);
        return nullptr;
    }
    const int kodning = info.format & SF_FORMAT_SUBMASK;
    const bool flyttal = kodning == SF_FORMAT_FLOAT || kodning == SF_FORMAT_DOUBLE;
    return std::unique_ptr<Ljudfil>(new Ljudfil(sf, info.channels, info.samplerate, info.frames, flyttal));
}

Ljudfil::Ljudfil(sf_private_tag* sf, int kanaler, int frekvens, qint64 angivnaFrames, bool flyttal)
    : m_sf(sf), m_kanaler(kanaler), m_frekvens(frekvens), m_angivnaFrames(angivnaFrames), m_flyttal(flyttal)
{
}

Ljudfil::~Ljudfil()
{
    sf_close(m_sf);
}

qint64 Ljudfil::raeknaFrames()
{
    constexpr qint64 Styck = 4096;
    std::vector<int16_t> buffert(size_t(Styck * m_kanaler));
    // Look back one second first, then twice as far each time nothing is
    // left to decode there.
    for (qint64 bakaat = m_frekvens;; bakaat *= 2) {
        const qint64 fraan = std::max<qint64>(0, m_angivnaFrames - bakaat);
        if (!soek(fraan))
            return m_angivnaFrames;
        qint64 antal = 0;
        for (qint64 n; (n = laes(buffert.data(), Styck)) > 0;)
            antal += n;
        if (antal > 0 || fraan == 0)
            return fraan + antal;
    }
}

bool Ljudfil::soek(qint64 frame)
{
    return sf_seek(m_sf, frame, SEEK_SET) == frame;
}

qint64 Ljudfil::laes(int16_t* ut, qint64 frames)
{
    if (!m_flyttal)
        return std::max<qint64>(0, sf_readf_short(m_sf, ut, frames));
    // libsndfile would hand float samples over unscaled, -1 to 1, as 16-bit
    // zeros, or, asked to scale them, raised to the file's loudest sample.
    // They are put on the 16-bit scale here, at their own level.
    m_flyttalsprov.resize(size_t(frames * m_kanaler));
    const qint64 laest = std::max<qint64>(0, sf_readf_float(m_sf, m_flyttalsprov.data(), frames));
    for (qint64 i = 0; i < laest * m_kanaler; ++i) {
        const float prov = m_flyttalsprov[size_t(i)];
        ut[i] = std::isnan(prov) ? 0 : int16_t(std::lrint(std::clamp(prov, -1.0f, 1.0f) * 32767.0f));
    }
    return laest;
}
