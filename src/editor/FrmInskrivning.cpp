/*
 * A modal text window laid over the editor FrmSkrivIn, in which the editor's whole list is shown
 * as one text with one row per line. Form_Load copies the editor's rows, title, icon, size and
 * pictures, and puts the text box and buttons where the editor's list and first button stand.
 * Uppdatera checks the typed text for letters without a code, converts it and splits it into rows.
 * It then checks every row against the editor's limits, and only then replaces the editor's list
 * and shows the converted rows back in the box. OK closes only after an update that succeeded;
 * Avbryt closes without undoing an earlier Uppdatera.
 */
#include "editor/FrmInskrivning.h"

#include "common/Program.h"
#include "common/TextConversion.h"
#include "common/TextFile.h"
#include "common/Twips.h"
#include "editor/FrmSkrivIn.h"
#include "editor/Radgraenser.h"
#include "editor/TeckenUtanKod.h"
#include "platform/MessageBox.h"
#include "platform/Textruta.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Captions in button order, matching the cases of comSkrivIn_Click: 0 is OK, 1 Uppdatera, 2
// Avbryt.
const std::array<const char*, 3> KnappTexter{"&OK", "&Uppdatera", "&Avbryt"};

}  // namespace

FrmInskrivning::FrmInskrivning(FrmSkrivIn& redigerare) : QDialog(&redigerare), frmSkrivIn(redigerare)
{
    setObjectName("frmInskrivning");
    setModal(true);

    imaRekord = new QLabel(this);
    imaRekord->setObjectName("imaRekord");
    imaRekord->setScaledContents(true);
    imaMun = new QLabel(this);
    imaMun->setObjectName("imaMun");
    imaMun->setScaledContents(true);
    // Stays hidden unless Form_Load finds the editor's mouth picture shown.
    imaMun->hide();

    txtSkrivIn = new Textruta(this);
    txtSkrivIn->setObjectName("txtSkrivIn");
    // A line the editor cannot hold is not pasted: it would hold the window.
    txtSkrivIn->saettLaengstaRad(RedigerarGraenser.laengstaRad, [](int rad, qsizetype laengd) {
        // The row and length that the text box reports for the line over the limit go straight
        // into the message.
        MsgBox(radUtanfoerText(rad, laengd, QString(), QString::fromUtf8("Texten klistras inte in.")), MsgKnappar::Ok,
               MsgIkon::Utropstecken, Program::Titel);
    });
    QFont font("Arial");
    font.setPointSizeF(12);
    txtSkrivIn->setFont(font);

    // Each click handler captures its index, so comSkrivIn_Click chooses by position; KnappTexter
    // needs as many entries as comSkrivIn.
    for (int i = 0; i < int(comSkrivIn.size()); ++i) {
        comSkrivIn[size_t(i)] = new QPushButton(QString::fromUtf8(KnappTexter[size_t(i)]), this);
        comSkrivIn[size_t(i)]->setObjectName(QString("comSkrivIn%1").arg(i));
        comSkrivIn[size_t(i)]->setAutoDefault(false);
        connect(comSkrivIn[size_t(i)], &QPushButton::clicked, this, [this, i] { comSkrivIn_Click(i); });
    }
    // Runs last, because it places the widgets created above.
    Form_Load();
}

void FrmInskrivning::Form_Load()
{
    QString text;
    // Every row, the last one included, gets its line end. Three rows give "a\nb\nc\n", and
    // delaIRader starts no line after the final end, so the round trip keeps three rows.
    for (const QString& rad : frmSkrivIn.rader())
        text += rad + u'\n';
    txtSkrivIn->setPlainText(text);

    setWindowTitle(frmSkrivIn.windowTitle() + " - " + frmSkrivIn.comSkrivIn->text());
    setWindowIcon(frmSkrivIn.windowIcon());
    // The same fixed size as the editor, so the positions copied from its widgets land in the same
    // places.
    setFixedSize(frmSkrivIn.size());
    imaRekord->setGeometry(rect());
    imaRekord->setPixmap(frmSkrivIn.imaRekord->pixmap());
    // Kept below the box and buttons, which were created on top of it.
    imaRekord->lower();

    // This window has no menu bar: everything stands higher by its height.
    const double menyHoejd = Twips::Height(frmSkrivIn.menyrad);
    if (!frmSkrivIn.imaMun->isHidden())
        VisaMunInskrivning();
    const QWidget* lista = frmSkrivIn.lstSkrivIn;
    Twips::placera(txtSkrivIn, Twips::Left(lista), Twips::Top(lista) - menyHoejd, Twips::Width(lista),
                   Twips::Height(lista));
    const QWidget* knapp = frmSkrivIn.comRedigera[0];
    double y = Twips::Top(knapp) - menyHoejd;
    for (QPushButton* k : comSkrivIn) {
        Twips::placera(k, Twips::Left(knapp), y, Twips::Width(knapp), Twips::Height(knapp));
        // The buttons step down by one and a quarter button heights: with a height of 400 twips
        // the tops are y, y+500 and y+1000.
        y += Twips::Height(knapp) * 5 / 4;
    }
}

void FrmInskrivning::VisaMunInskrivning()
{
    const QLabel* mun = frmSkrivIn.imaMun;
    // Geometry here is in pixels, so the menu bar's pixel height is subtracted directly.
    imaMun->setGeometry(mun->geometry().translated(0, -frmSkrivIn.menyrad->height()));
    imaMun->setPixmap(mun->pixmap());
    imaMun->show();
    imaMun->raise();
}

void FrmInskrivning::keyPressEvent(QKeyEvent* e)
{
    // A stray Esc must not throw away what the teacher has typed.
    if (e->key() == Qt::Key_Escape) {
        // Without this, QDialog would treat Esc as reject and close the window.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmInskrivning::comSkrivIn_Click(int index)
{
    switch (index) {
    case 0:
        // The window closes only when the text was taken; refused text stays open for correction.
        if (Uppdatera())
            accept();
        return;
    case 1:
        // The window stays open whether or not the text was taken.
        Uppdatera();
        return;
    default:
        // Index 2, Avbryt.
        reject();
        return;
    }
}

bool FrmInskrivning::Uppdatera()
{
    const QString text = txtSkrivIn->toPlainText();
    // The conversion would drop such a letter silently, or a whole line
    // whose word is made of them; the text stays as typed to be corrected.
    if (const std::optional<TeckenUtanKod> fel = foerstaTeckenUtanKod(text)) {
        MsgBox(teckenUtanKodText(fel->tecken, fel->rad, QString::fromUtf8("Ändra raden och försök igen.")),
               MsgKnappar::Ok, MsgIkon::Utropstecken, Program::Titel);
        return false;
    }
    // The text is converted before it is split, so the limits below apply to the rows as they will
    // be stored.
    const QStringList rader = delaIRader(KonverteraText(text));
    // Rows the editor does not hold could not be opened again once saved.
    if (const std::optional<int> fel = foerstaRadUtanfoer(rader)) {
        // The index refers to the converted rows; textradFoer turns it into the line of the typed
        // text for the message, while the length reported is that of the converted row.
        MsgBox(radUtanfoerText(textradFoer(text, *fel), rader[*fel].size(), QString(),
                               QString::fromUtf8("Ändra texten och försök igen.")),
               MsgKnappar::Ok, MsgIkon::Utropstecken, Program::Titel);
        return false;
    }
    frmSkrivIn.ersaettRader(rader);
    QString raettad;
    for (const QString& rad : rader)
        raettad += rad + u'\n';
    // The box now shows the rows exactly as the list holds them.
    txtSkrivIn->setPlainText(raettad);
    return true;
}
