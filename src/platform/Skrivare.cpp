/*
 * Prints plain text through a QPrinter. VisaDialog asks for the printer, file and number of
 * copies, and SkrivKopior then runs the caller's drawing once per copy. When printing to a file,
 * all copies go into one job, one after another on new pages, written first to Utskriftsfil's
 * Tempfil. When printing to a printer, each copy is a job of its own. A process-wide
 * UtskriftsSeam, when its members are set, takes the place of the dialog and names each job's PDF
 * file. CurrentX and CurrentY hold the pen position that Print draws at.
 */
#include "platform/Skrivare.h"

#include "platform/Utskriftsdialog.h"
#include "platform/Utskriftsfil.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {

UtskriftsSeam& seam()
{
    static UtskriftsSeam s;
    return s;
}

}  // namespace

void saettUtskriftsSeam(UtskriftsSeam s)
{
    seam() = std::move(s);
}

Skrivare::Skrivare() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_font.setPointSizeF(12);
}

Skrivare::~Skrivare()
{
    // Ends any job still open and drops its partial file.
    AvbrytJobb();
}

bool Skrivare::VisaDialog(QWidget* aegare)
{
    // Reset first, so a count left by an earlier dialog does not carry over.
    m_printer->setCopyCount(1);
    if (seam().dialog) {
        const std::optional<UtskriftsDialogSvar> svar = seam().dialog();
        if (!svar)
            return false;
        // Measured as the PDF file it is printed to.
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        if (!svar->fil.isEmpty())
            m_printer->setOutputFileName(svar->fil);
        m_printer->setCopyCount(svar->kopior);
    } else if (!VisaUtskriftsdialog(*m_printer, aegare)) {
        return false;
    }
    // A driver left at N copies would print every one of our N jobs N times.
    m_kopior = std::max(1, m_printer->copyCount());
    m_printer->setCopyCount(1);
    m_fil = m_printer->outputFileName();
    m_jobb = 0;
    return true;
}

bool Skrivare::SkrivKopior(const QString& dokumentnamn, const std::function<bool()>& skrivKopia)
{
    m_felorsak.clear();
    // With 3 copies to a file, copy 1 calls StartaJobb, copies 2 and 3 call NySida, and
    // AvslutaJobb runs after copy 3, giving one file. With 3 copies to a printer, each copy starts
    // and ends its own job.
    for (int kopia = 1; kopia <= m_kopior; ++kopia) {
        const bool foerstaIJobbet = m_fil.isEmpty() || kopia == 1;
        const bool sistaIJobbet = m_fil.isEmpty() || kopia == m_kopior;
        if (!(foerstaIJobbet ? StartaJobb(dokumentnamn) : NySida()) || !skrivKopia()
            || (sistaIJobbet && !AvslutaJobb())) {
            // Read before AvbrytJobb, which drops m_utskriftsfil and its reason with it.
            if (m_utskriftsfil)
                m_felorsak = m_utskriftsfil->Felorsak();
            AvbrytJobb();
            return false;
        }
    }
    return true;
}

QString Skrivare::MedFelorsak(const QString& text) const
{
    return m_felorsak.isEmpty() ? text : text + QStringLiteral("\r\n") + m_felorsak;
}

bool Skrivare::StartaJobb(const QString& dokumentnamn)
{
    // Counts the jobs since VisaDialog reset it to zero; pdfFil gets the count so that each job
    // can have its own name.
    ++m_jobb;
    if (!m_fil.isEmpty()) {
        m_utskriftsfil = std::make_unique<Utskriftsfil>(m_fil);
        if (m_utskriftsfil->Tempfil().isEmpty())
            return false;
        m_printer->setOutputFileName(m_utskriftsfil->Tempfil());
    } else if (seam().pdfFil) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(seam().pdfFil({m_jobb, m_printer->copyCount()}));
    }
    m_printer->setDocName(dokumentnamn);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        return false;
    }
    m_painter->setFont(m_font);
    CurrentX = 0;
    CurrentY = 0;
    return true;
}

bool Skrivare::NySida()
{
    if (!m_painter || !m_printer->newPage())
        return false;
    CurrentX = 0;
    CurrentY = 0;
    return true;
}

bool Skrivare::AvslutaJobb()
{
    if (!m_painter)
        return false;
    // Qt's PDF writer reports no failed write: the file itself is checked.
    const bool klar = m_painter->end() && (!m_utskriftsfil || m_utskriftsfil->LaeggPaaPlats());
    // On failure m_utskriftsfil is kept, so that SkrivKopior can still read its Felorsak.
    m_painter.reset();
    if (klar)
        m_utskriftsfil.reset();
    return klar;
}

void Skrivare::AvbrytJobb()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    // What was printed to the file so far goes.
    m_utskriftsfil.reset();
}

void Skrivare::SaettTeckensnitt(const QString& namn)
{
    m_font.setFamily(namn);
    if (m_painter)
        m_painter->setFont(m_font);
}

void Skrivare::SaettStorlek(double punkter)
{
    m_font.setPointSizeF(punkter);
    if (m_painter)
        m_painter->setFont(m_font);
}

double Skrivare::TextWidth(const QString& text) const
{
    return QFontMetricsF(m_font, m_printer.get()).horizontalAdvance(text);
}

double Skrivare::TextHeight(const QString&) const
{
    return QFontMetricsF(m_font, m_printer.get()).height();
}

double Skrivare::ScaleWidth() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
}

double Skrivare::ScaleHeight() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
}

void Skrivare::Print(const QString& text)
{
    if (m_painter) {
        const QFontMetricsF maatt(m_font, m_printer.get());
        // CurrentY is the top of the line, so the text is drawn at the baseline, the ascent below
        // it.
        m_painter->drawText(QPointF(CurrentX, CurrentY + maatt.ascent()), text);
    }
    // Moves down one line even when no job is open, so positions measured without a painter match
    // those printed.
    CurrentX = 0;
    CurrentY += TextHeight(text);
}
