/*
 * Builds the full-screen modal window that the text viewers share and keeps its controls laid out.
 * The picture fills everything under the menu bar, the text box sits centred a little above the
 * middle, a size button stands to its right and the reading button below it. Subclasses add
 * entries to "Arkiv" with nyttMenyval and laeggTillUtskriftOchStaeng, and fill txtHandledning. The
 * size buttons switch the box between 12 and 20 points, and only one of them shows at a time. The
 * lent voice reads the marked passage and is silenced and dropped in done.
 */
#include "viewers/TextVisare.h"

#include "common/ColourSchemes.h"
#include "common/FrmBilder.h"
#include "common/ModPluvo.h"
#include "platform/Screen.h"
#include "platform/Skrivbordsfaerger.h"
#include "platform/TextSpeaker.h"
#include "platform/Textruta.h"
#include "viewers/Textutskrift.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCursor>

namespace {

// The text box's size, in pixels, and how far above the middle it stands.
constexpr int TextBredd = 620;
constexpr int TextHoejd = 440;
constexpr int UppFraanMitten = 20;
// Gap, in pixels, between the text box and the buttons beside and below it.
constexpr int Avstaand = 12;

// An Arial font at a fractional point size, used for the box and for every button.
QFont arial(double punkter)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkter);
    return f;
}

}  // namespace

TextVisare::TextVisare(QWidget* parent, TextSpeaker* roest, const QString& rubrik)
    : QDialog(parent), tspRoest1(roest)
{
    setWindowTitle(rubrik);
    setModal(true);

    // The training window's background colour shows wherever the picture
    // does not reach.
    QColor bakgrund;
    // A viewer opened over the training window takes that window's colour; without a parent, the
    // colour comes from the chosen colour scheme.
    if (parent)
        bakgrund = parent->palette().color(QPalette::Window);
    else if (const FaergSchema* schema = faergSchema(modPluvo().FaergStil))
        bakgrund = schema->bakgrund;
    QPalette p = palette();
    p.setColor(QPalette::Window, bakgrund);
    setPalette(p);
    setAutoFillBackground(true);

    imaRekord = new QLabel(this);
    imaRekord->setObjectName("imaRekord");
    imaRekord->setScaledContents(true);
    imaRekord->setPixmap(frmBilder().imaBkg());

    menyrad = new QMenuBar(this);
    behaallSkrivbordetsFaerger(menyrad);
    menyrad->setAutoFillBackground(true);
    menArkiv = menyrad->addMenu(QStringLiteral("&Arkiv"));
    menArkiv->setObjectName("menArkiv");

    txtHandledning = new Textruta(this);
    txtHandledning->setObjectName("txtHandledning");
    txtHandledning->setFont(arial(12));
    txtHandledning->setReadOnly(true);
    // Read-only, yet the teacher can still mark a passage with the keyboard.
    txtHandledning->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // The buttons show a small and a large T: the first sets the box to 12 points, the second to
    // 20.
    const std::array<double, 2> knappStorlek{12, 20.25};
    const std::array<QString, 2> knappTips{QStringLiteral("Minska teckenstorleken"),
                                           QStringLiteral("Öka teckenstorleken")};
    for (int i = 0; i < 2; ++i) {
        QPushButton* knapp = new QPushButton(QStringLiteral("T"), this);
        knapp->setObjectName(QStringLiteral("comStorlek%1").arg(i));
        knapp->setFont(arial(knappStorlek[i]));
        knapp->setToolTip(knappTips[i]);
        knapp->setAutoDefault(false);
        connect(knapp, &QPushButton::clicked, this, [this, i] { comStorlek_Click(i); });
        comStorlek[i] = knapp;
    }
    // The box starts at 12 points, so only the enlarging button shows at first.
    comStorlek[0]->setHidden(true);

    cmdLaes = new QPushButton(QStringLiteral("&Läs upp markerat stycke"), this);
    cmdLaes->setObjectName("cmdLaes");
    cmdLaes->setFont(arial(10));
    cmdLaes->setAutoDefault(false);
    // Reading aloud is offered only when speech is available and a voice was lent.
    cmdLaes->setHidden(!(modPluvo().TalFinns && tspRoest1));
    connect(cmdLaes, &QPushButton::clicked, this, &TextVisare::cmdLaes_Click);

    // The window gets the screen's full size before it is maximized. The controls are placed only
    // after all of them exist.
    const QSize skaerm = Skaerm::storlekPixlar();
    setGeometry(0, 0, skaerm.width(), skaerm.height());
    setWindowState(Qt::WindowMaximized);
    placeraKontroller();
}

QAction* TextVisare::nyttMenyval(const QString& namn, const QString& text, const QKeySequence& tangent)
{
    QAction* val = menArkiv->addAction(text);
    val->setObjectName(namn);
    if (!tangent.isEmpty()) {
        val->setShortcut(tangent);
        addAction(val);
    }
    return val;
}

void TextVisare::laeggTillUtskriftOchStaeng()
{
    menSkrivUt = nyttMenyval("menSkrivUt", QStringLiteral("Skriv &ut"), Qt::Key_F2);
    menArkiv->addSeparator();
    menStaeng = nyttMenyval("menStaeng", QStringLiteral("&Stäng"), Qt::Key_F1);
    connect(menSkrivUt, &QAction::triggered, this, &TextVisare::menSkrivUt_Click);
    connect(menStaeng, &QAction::triggered, this, &TextVisare::menStaeng_Click);
}

void TextVisare::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeraKontroller();
}

void TextVisare::placeraKontroller()
{
    // Example: a 1024 by 768 window with a 20-pixel menu gives a 620 by 440 box at left 202, top
    // max(20, 20 + 154 - 20) = 154. In a smaller window the box shrinks, and its top never rises
    // above the menu bar.
    const int menyHoejd = menyrad->sizeHint().height();
    menyrad->setGeometry(0, 0, width(), menyHoejd);
    imaRekord->setGeometry(0, menyHoejd, width(), height() - menyHoejd);

    const int bredd = std::min(TextBredd, width());
    const int hoejd = std::min(TextHoejd, height() - menyHoejd);
    const int vaenster = (width() - bredd) / 2;
    const int topp = std::max(menyHoejd, menyHoejd + (height() - menyHoejd - hoejd) / 2 - UppFraanMitten);
    txtHandledning->setGeometry(vaenster, topp, bredd, hoejd);

    // Both size buttons share one place to the right of the box, since only one is ever visible.
    for (QPushButton* knapp : comStorlek) {
        // A square button, as wide as it is high.
        const int sida = std::max(40, knapp->sizeHint().height());
        knapp->setGeometry(vaenster + bredd + Avstaand, topp, sida, sida);
    }
    const QSize laes = cmdLaes->sizeHint();
    cmdLaes->setGeometry(vaenster, topp + hoejd + Avstaand, laes.width(), laes.height());
}

void TextVisare::cmdLaes_Click()
{
    if (!tspRoest1)
        return;
    // Any passage still being spoken is silenced before the new one starts.
    tspRoest1->Tysta();
    QTextCursor markering = txtHandledning->textCursor();
    const int boerjan = markering.selectionStart();
    const int slut = markering.selectionEnd();
    QString stycke = markering.selectedText();
    // selectedText marks line breaks with Unicode separators, which are turned into CR LF before
    // the text reaches the voice.
    stycke.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    stycke.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    tspRoest1->Tala(stycke);

    // Clicking the button takes focus from the box. The saved ends restore the marked passage, so
    // the pupil can read it again or change it.
    txtHandledning->setFocus();
    markering.setPosition(boerjan);
    markering.setPosition(slut, QTextCursor::KeepAnchor);
    txtHandledning->setTextCursor(markering);
}

void TextVisare::comStorlek_Click(int Index)
{
    QFont f = txtHandledning->font();
    f.setPointSizeF(12 + 8 * Index);
    txtHandledning->setFont(f);
    // After a click only the other button shows, and it takes the focus, so the keyboard can
    // switch back at once.
    comStorlek[0]->setHidden(Index != 1);
    comStorlek[1]->setHidden(Index != 0);
    comStorlek[1 - Index]->setFocus();
}

void TextVisare::menSkrivUt_Click()
{
    SkrivUtText(this, txtHandledning->toPlainText(), txtHandledning->font());
}

void TextVisare::menStaeng_Click()
{
    close();
}

void TextVisare::done(int resultat)
{
    // The voice belongs to the training window, so it is silenced and forgotten here; a closed
    // viewer never speaks with it again.
    if (tspRoest1) {
        tspRoest1->Tysta();
        tspRoest1 = nullptr;
    }
    QDialog::done(resultat);
}
