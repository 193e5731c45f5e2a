/*
 * Routes speech and sound for the program. Speech goes to the voice controls registered through
 * saettLjudKoppling, and the current state in modPluvo decides whether a screen is spoken. Sounds
 * are played by multimedia command strings sent through MciKommando. The open sound's quoted name
 * is kept in modPluvo().OeppetLjud: SpelaLjud closes any earlier sound before opening one, and
 * StaengLjud closes it and clears the name. LjudetSlut reads a mode reply, and StartaLjudinspelare
 * launches an outside recorder.
 */
#include "common/SpeechSound.h"

#include "common/ModPluvo.h"
#include "common/Program.h"
#include "common/SoundClip.h"
#include "platform/MciDevice.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/SoundRecorder.h"
#include "platform/TextSpeaker.h"

namespace {

// Empty until saettLjudKoppling is called: until then Laes speaks nothing and no sound poll is
// started.
LjudKoppling koppling;

// The reply buffer of the multimedia interface holds 128 characters with
// its terminating NUL.
constexpr int SvarLaengd = 127;
// A busy device ("mmsystem288") is asked again, but only a few times.
constexpr int MaxFoersoek = 3;

}  // namespace

void saettLjudKoppling(const LjudKoppling& k)
{
    koppling = k;
}

const LjudKoppling& ljudKoppling()
{
    return koppling;
}

bool SkaLaesaUpp()
{
    const ModPluvo& m = modPluvo();
    // Menu states speak only with LaesMeny and TalFinns. On exercise screens, OevningsTyp 5 speaks
    // even without TalFinns; otherwise LaesOevning and TalFinns are both needed. Every other state
    // is silent.
    switch (m.Tillstaand) {
    case Huvudmeny:
    case ValPluvo:
    case ValLaes:
    case ValTest:
    case HaemtaMeny:
    case ListaRtt:
    case ListaOrd:
    case ListaGlo:
    case ListaTst:
        return m.LaesMeny && m.TalFinns;
    case PluvoVisar:
    case PluvoSkriver:
    case Laeser:
    case TestVisar:
    case TestSkriver:
        return m.OevningsTyp == 5 || (m.LaesOevning && m.TalFinns);
    default:
        return false;
    }
}

void Laes(const QString& text)
{
    // The main menu's title is spoken as two words.
    const QString saegs = text == "Huvudmeny" ? QStringLiteral("huvud meny") : text;
    // Both voices are silenced first so that new speech does not overlap the old; voice 2 only
    // when TvaaRoester is set.
    if (koppling.roest1)
        koppling.roest1->Tysta();
    if (modPluvo().TvaaRoester && koppling.roest2)
        koppling.roest2->Tysta();
    if (koppling.roest1)
        koppling.roest1->Tala(saegs);
}

QString MciKommando(const QString& kommando)
{
    QString fel;
    // At most MaxFoersoek tries, and only a busy error is retried. Any other error, or "Fel" when
    // FelText finds no text, ends the loop at once, so three busy replies return the third one's
    // text. On success the reply, cut to 127 characters, goes to MciSvar.
    for (int foersoek = 0; foersoek < MaxFoersoek; ++foersoek) {
        QString svar;
        const int kod = Mci::SkickaKommando(kommando, svar);
        if (kod == 0) {
            modPluvo().MciSvar = svar.left(SvarLaengd);
            return QString();
        }
        if (!Mci::FelText(kod, fel))
            fel = "Fel";
        // Compared without case on the first 11 characters.
        if (fel.left(11).toLower() != "mmsystem288")
            break;
    }
    return fel;
}

void SpelaLjud(const QString& referens, bool bevaka)
{
    ModPluvo& m = modPluvo();
    // Only one sound is ever open: any earlier one is closed even when the new reference is empty.
    if (!m.OeppetLjud.isEmpty())
        StaengLjud();
    if (referens.isEmpty())
        return;

    QString ref = referens;
    // "\ljud\ord.wav" in an exercise file lies under the program folder.
    if (ref.startsWith('\\'))
        ref = ProgramMapp::vaeg() + ref.mid(1).replace('\\', '/');

    const SpelaLjudReferens tolkad = SpelaLjudTolkaReferens(ref);
    // Quoted so that a path with spaces stays one argument of the command.
    const QString q = '"' + tolkad.soekvaeg + '"';
    const QString oeppnaFel = MciKommando("Open " + q);
    if (oeppnaFel.isEmpty()) {
        // A clip plays only from start to slut; otherwise the whole file plays.
        const QString spela = tolkad.medKlipp ? "Play " + q + " from " + QString::number(tolkad.start) + " to " +
                                                    QString::number(tolkad.slut)
                                              : "Play " + q;
        // OeppetLjud is set only once playing succeeds, and the poll starts only when bevaka is
        // set and a poll is connected.
        if (MciKommando(spela).isEmpty()) {
            m.OeppetLjud = q;
            if (bevaka && koppling.bevakaLjud)
                koppling.bevakaLjud();
        } else {
            // Nothing is reported, but the device is not left open behind
            // OeppetLjud's back.
            MciKommando("Close " + q);
        }
    } else if (!bevaka) {
        // An open failure is shown only when the sound is not polled; a polled sound fails
        // silently.
        MsgBox("Ljudet " + q + " kan ej spelas.\r\nOrsak: " + oeppnaFel, MsgKnappar::Ok, MsgIkon::Information,
               Program::Titel);
    }
}

void StaengLjud()
{
    ModPluvo& m = modPluvo();
    if (m.OeppetLjud.isEmpty())
        return;
    // A failing close is ignored and the name is cleared anyway, so a later SpelaLjud does not try
    // to close it again.
    MciKommando("Close " + m.OeppetLjud);
    m.OeppetLjud.clear();
}

bool LjudetSlut(const QString& svar)
{
    // A case-sensitive substring test against each reply word, so any reply containing one of them
    // counts as ended.
    for (const char* ord : {"avstannad", "gjorde paus", "stopped", "stoppet"}) {
        if (svar.contains(QString::fromUtf8(ord), Qt::CaseSensitive))
            return true;
    }
    return false;
}

void StartaLjudinspelare()
{
    if (Ljudinspelare::starta())
        return;
    // Debian installs no recorder with the program: the teacher is told
    // what to install, or which command did not start.
    const QString kommando = Ljudinspelare::kommando();
    // An empty command means no recorder was found to start; otherwise the named command failed.
    const QString vad = kommando.isEmpty() ? QString::fromUtf8("Det finns ingen ljudinspelare att starta.")
                                           : "Ljudinspelaren " + kommando + " kunde inte startas.";
    MsgBox(vad + "\r\n"
               + QString::fromUtf8("Installera paketet gnome-sound-recorder eller audacity, eller ange kommandot "
                                   "för en ljudinspelare i variabeln PLUVO_INSPELARE."),
           MsgKnappar::Ok, MsgIkon::Information, Program::Titel);
}
