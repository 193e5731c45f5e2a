/*
 * The editor window for a whole exercise list. Form_Load lays out the window and either takes the
 * rows of the latest errors or sets the type from a three-letter tag. The row buttons change the
 * list in place, while the text window FrmInskrivning reads it through rader() and writes it
 * through ersaettRader(). Each change clears Sparad, which harNaagotAttFoerlora reads. After every
 * change, VisaMarkering brings the selection, the buttons' enabled state and the count label into
 * line with the list. Signals are blocked where the list is changed in bulk or the row is set, so
 * lstSkrivIn_Click runs only on the teacher's own selection.
 */
#include "editor/FrmSkrivIn.h"

#include "common/FrmBilder.h"
#include "common/ModPluvo.h"
#include "common/OevningsNamn.h"
#include "common/Program.h"
#include "common/TextConversion.h"
#include "common/Twips.h"
#include "editor/FrmInskrivning.h"
#include "editor/Oevningslista.h"
#include "editor/Radgraenser.h"
#include "editor/Uppgiftsfoenster.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Compared with the type name and the window title to pick the sound background and the mouth
// picture.
const QString GlosorMedLjud = QStringLiteral("Glosor med ljud");

// Order matches the cases of comRedigera_Click.
const std::array<const char*, 5> KnappTexter{"&Skriv in", "&Redigera", "Flytta &upp", "Flytta &ner", "&Ta bort"};

}  // namespace

FrmSkrivIn::FrmSkrivIn(QWidget* parent, const QString& tag, const QStringList& lstFel) : QDialog(parent)
{
    setObjectName("frmSkrivIn");
    setModal(true);

    imaRekord = new QLabel(this);
    imaRekord->setObjectName("imaRekord");
    imaMun = new QLabel(this);
    imaMun->setObjectName("imaMun");
    imaMun->setScaledContents(true);
    imaMun->hide();

    lstSkrivIn = new QListWidget(this);
    lstSkrivIn->setObjectName("lstSkrivIn");
    lstSkrivIn->setSelectionMode(QAbstractItemView::SingleSelection);
    // Measuring every row before the first picture would hold the window
    // for seconds with a hundred thousand of them: the rows are measured a
    // hundred at a time while the window answers.
    lstSkrivIn->setLayoutMode(QListView::Batched);
    QFont listfont("Arial");
    listfont.setPointSizeF(12);
    lstSkrivIn->setFont(listfont);
    // Runs VisaMarkering for the selected row; ersaettRader and VisaMarkering block this signal so
    // they do not call it again.
    connect(lstSkrivIn, &QListWidget::itemSelectionChanged, this, &FrmSkrivIn::lstSkrivIn_Click);

    for (int i = 0; i < int(comRedigera.size()); ++i) {
        comRedigera[size_t(i)] = new QPushButton(QString::fromUtf8(KnappTexter[size_t(i)]), this);
        comRedigera[size_t(i)]->setObjectName(QString("comRedigera%1").arg(i));
        comRedigera[size_t(i)]->setAutoDefault(false);
        // Only Skriv in starts enabled; VisaMarkering enables the rest once there are rows.
        comRedigera[size_t(i)]->setEnabled(i == 0);
        connect(comRedigera[size_t(i)], &QPushButton::clicked, this, [this, i] { comRedigera_Click(i); });
    }
    comSkrivIn = new QPushButton(QString::fromUtf8("Skriv in/Redigera i textfönster"), this);
    comSkrivIn->setObjectName("comSkrivIn");
    comSkrivIn->setAutoDefault(false);
    connect(comSkrivIn, &QPushButton::clicked, this, &FrmSkrivIn::comSkrivIn_Click);

    labUppgift = new QLabel(this);
    labUppgift->setObjectName("labUppgift");
    labUppgift->hide();

    byggMenyer();
    Form_Load(tag, lstFel);
}

void FrmSkrivIn::byggMenyer()
{
    menyrad = new QMenuBar(this);
    // A bar inside the window, whose height the layout below and FrmInskrivning subtract.
    menyrad->setNativeMenuBar(false);

    menArkiv = menyrad->addMenu("&Arkiv");
    menArkiv->setObjectName("menArkiv");
    connect(menArkiv, &QMenu::aboutToShow, this, &FrmSkrivIn::menArkiv_Click);
    menNy = menArkiv->addMenu("&Ny");
    menNy->setObjectName("menNy");
    for (int i = 0; i < int(menOvningstyp.size()); ++i) {
        // One action per exercise type; its index is captured for menOvningstyp_Click.
        menOvningstyp[size_t(i)] = menNy->addAction(NyTypText(i), this, [this, i] { menOvningstyp_Click(i); });
        menOvningstyp[size_t(i)]->setObjectName(QString("menOvningstyp%1").arg(i));
    }
    menArkiv->addSeparator();
    menOeppna = menArkiv->addAction(QString::fromUtf8("&Öppna..."), this, &FrmSkrivIn::menOeppna_Click);
    menArkiv->addSeparator();
    menSpara = menArkiv->addAction("&Spara", this, &FrmSkrivIn::menSpara_Click);
    menSparaSom = menArkiv->addAction("S&para som...", this, &FrmSkrivIn::menSparaSom_Click);
    menArkiv->addSeparator();
    menTaBort = menArkiv->addAction("&Ta bort sparad...", this, &FrmSkrivIn::menTaBort_Click);
    menArkiv->addSeparator();
    menSkrivUt = menArkiv->addAction("Skriv &ut sparad...", this, &FrmSkrivIn::menSkrivUt_Click);
    menArkiv->addSeparator();
    menAvsluta = menArkiv->addAction("&Avsluta", this, &FrmSkrivIn::menAvsluta_Click);

    menVerktyg = menyrad->addMenu("&Verktyg");
    menVerktyg->setObjectName("menVerktyg");
    connect(menVerktyg, &QMenu::aboutToShow, this, &FrmSkrivIn::menVerktyg_Click);
    menSortera = menVerktyg->addMenu("&Sortera ord");
    menSortera->setObjectName("menSortera");
    menStigande = menSortera->addAction("&Stigande bokstavsordning", this, &FrmSkrivIn::menStigande_Click);
    menFallande = menSortera->addAction("&Fallande bokstavsordning", this, &FrmSkrivIn::menFallande_Click);
    menIoordning = menSortera->addAction("&I oordning", this, &FrmSkrivIn::menIoordning_Click);

    menInst = menyrad->addMenu(QString::fromUtf8("&Inställning"));
    menInst->setObjectName("menInst");
    menInstaellning = menInst->addAction("&Utskrift...", this, &FrmSkrivIn::menInstaellning_Click);
}

void FrmSkrivIn::Form_Load(const QString& tag, const QStringList& lstFel)
{
    placeraKontroller();

    // This tag brings the rows of the latest errors.
    const bool senasteFel = tag == QLatin1String("senaste fel");
    if (senasteFel) {
        TypNamn = OevningsTypNamn(modPluvo().OevningsTyp);
        // The run takes rows the editor does not hold (a pronunciation of
        // any length): such a list is not taken, so nothing is cut short.
        if (const std::optional<int> fel = foerstaRadUtanfoer(lstFel))
            MsgBox(radUtanfoerText(*fel + 1, lstFel[*fel].size(), QString::fromUtf8(" bland de senaste felen"),
                                   QString::fromUtf8("Listan börjar tom.")),
                   MsgKnappar::Ok, MsgIkon::Information, Program::Titel);
        else
            lstSkrivIn->addItems(lstFel);
    } else if (tag.size() == 3) {
        // A three-character tag is taken as a file type; any other tag leaves TypNamn as it
        // stands.
        TypNamn = OevningsTypFraanFil(tag);
    }
    // Placed before VisaTypBild, which may show it.
    PlaceraMun();
    VisaTypBild(false, TypNamn, TypNamn);
    AktuellFil = Namnloes;
    VisaRubrik();
    // A list from the latest errors counts as unsaved, so leaving asks about it; a refused list
    // stays empty and so has nothing to lose.
    Sparad = !senasteFel;
    Katalog = modPluvo().OevningsMapp;
    // Never below 1.
    oeppnaFilterIndex = std::max(1, OeppnaFilterIndex(TypNamn));
}

// The window is nine tenths of the screen wide and four fifths high; the
// list takes the left part and the buttons stand in a column on the right.
void FrmSkrivIn::placeraKontroller()
{
    const double bredd = Skaerm::Width() * 9 / 10;
    const double hoejd = Skaerm::Height() * 4 / 5;
    setFixedSize(Twips::tillPixlar(bredd), Twips::tillPixlar(hoejd));
    menyrad->setGeometry(0, 0, width(), menyrad->sizeHint().height());
    // Everything else stands below the menu bar.
    const double topp = Twips::Height(menyrad);
    Twips::placera(imaRekord, 0, topp, bredd, hoejd - topp);

    const double marginal = bredd / 40;
    // Wide enough for the text window button's caption on a small screen.
    const double knappBredd = std::max(bredd / 4, Twips::fraanPixlar(comSkrivIn->sizeHint().width()));
    // Button height is a twelfth of the area below the bar; the label is two thirds of a button
    // high.
    const double knappHoejd = (hoejd - topp) / 12;
    const double etikettHoejd = knappHoejd * 2 / 3;
    const double listTopp = topp + marginal + etikettHoejd;
    Twips::placera(labUppgift, marginal, topp + marginal / 2, bredd - knappBredd - 3 * marginal, etikettHoejd);
    // The list reaches from under the label to a margin above the bottom, leaving three margins
    // and the button column across.
    Twips::placera(lstSkrivIn, marginal, listTopp, bredd - knappBredd - 3 * marginal,
                   hoejd - listTopp - marginal);

    const double knappVaenster = bredd - knappBredd - marginal;
    double y = listTopp;
    for (QPushButton* knapp : comRedigera) {
        Twips::placera(knapp, knappVaenster, y, knappBredd, knappHoejd);
        y += knappHoejd * 5 / 4;
    }
    // Half a button more gap sets the text window button apart from the row buttons.
    y += knappHoejd / 2;
    Twips::placera(comSkrivIn, knappVaenster, y, knappBredd, knappHoejd);
}

void FrmSkrivIn::keyPressEvent(QKeyEvent* e)
{
    // Esc is no way out of the editor: it closes through Avsluta or the
    // close box, which ask about unsaved changes.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmSkrivIn::reject()
{
    // The close box ends here too; the window stays open unless Form_QueryUnload returns true.
    if (Form_QueryUnload())
        QDialog::reject();
}

// The mouth picture of the training window, at the foot of the button column.
void FrmSkrivIn::PlaceraMun()
{
    const double hoejd = Twips::Height(comSkrivIn);
    // Twice as wide as high, centred under the text window button, half its height below it.
    const double bredd = hoejd * 2;
    Twips::placera(imaMun, Twips::Left(comSkrivIn) + (Twips::Width(comSkrivIn) - bredd) / 2,
                   Twips::Top(comSkrivIn) + hoejd * 3 / 2, bredd, hoejd);
    imaMun->setPixmap(frmBilder().imaMun(imaMun->size()));
}

void FrmSkrivIn::VisaTypBild(bool byte, const QString& nyTyp, const QString& gammalTyp)
{
    // Without a switch, the sound background appears exactly for the sound type. With a switch,
    // only a change to or from the sound type redraws; between two other types nothing changes.
    bool ljud = false;
    if (!byte)
        ljud = nyTyp == GlosorMedLjud;
    else if (gammalTyp == GlosorMedLjud)
        ljud = false;
    else if (nyTyp == GlosorMedLjud)
        ljud = true;
    else
        return;
    imaRekord->setPixmap(ljud ? frmBilder().imaLjud(imaRekord->size()) : frmBilder().imaBkg(imaRekord->size()));
    imaMun->setVisible(ljud);
    if (ljud)
        imaMun->raise();
}

void FrmSkrivIn::BytTyp(const QString& nyTyp, const QString& gammalTyp)
{
    // The same type again redraws nothing.
    if (nyTyp != gammalTyp)
        VisaTypBild(true, nyTyp, gammalTyp);
}

void FrmSkrivIn::VisaRubrik()
{
    setWindowTitle(QString::fromUtf8("Övningar - ") + TypNamn + " - " + HaemtaFilnamn(AktuellFil).toLower());
}

bool FrmSkrivIn::aerNamngiven() const
{
    return AktuellFil != Namnloes;
}

bool FrmSkrivIn::harNaagotAttFoerlora() const
{
    // An empty list has nothing to lose, even when unsaved.
    return !Sparad && lstSkrivIn->count() > 0;
}

QStringList FrmSkrivIn::rader() const
{
    QStringList resultat;
    resultat.reserve(lstSkrivIn->count());
    for (int i = 0; i < lstSkrivIn->count(); ++i)
        resultat << lstSkrivIn->item(i)->text();
    return resultat;
}

void FrmSkrivIn::ersaettRader(const QStringList& nya)
{
    // Blocked, so that replacing the rows does not run lstSkrivIn_Click; callers call
    // VisaMarkering themselves.
    const QSignalBlocker tyst(lstSkrivIn);
    lstSkrivIn->clear();
    lstSkrivIn->addItems(nya);
}

int FrmSkrivIn::HaemtaMarkerad() const
{
    for (int i = 0; i < lstSkrivIn->count(); ++i) {
        if (lstSkrivIn->item(i)->isSelected())
            return i;
    }
    // 0 with no selected row, and for an empty list too; callers check the count.
    return 0;
}

void FrmSkrivIn::SpaerraKnappar()
{
    // Leaves index 0, Skriv in, as it stands.
    for (size_t i = 1; i < comRedigera.size(); ++i)
        comRedigera[i]->setEnabled(false);
}

void FrmSkrivIn::VisaMarkering(int n)
{
    const int antal = lstSkrivIn->count();
    if (antal > 0) {
        // After deleting the last of five rows, n is 4 with four left, and it becomes 3.
        n = std::clamp(n, 0, antal - 1);
        const QSignalBlocker tyst(lstSkrivIn);
        lstSkrivIn->setCurrentRow(n);
    }
    comRedigera[1]->setEnabled(antal > 0);
    // Up only below the first row, down only above the last.
    comRedigera[2]->setEnabled(n > 0 && antal > 1);
    comRedigera[3]->setEnabled(antal > 1 && n < antal - 1);
    comRedigera[4]->setEnabled(antal > 0);
    // Counts from 1; the label is hidden for an empty list.
    labUppgift->setText(QString(" Ord %1 av %2 ").arg(n + 1).arg(antal));
    labUppgift->setVisible(antal > 0);
}

void FrmSkrivIn::lstSkrivIn_Click()
{
    VisaMarkering(HaemtaMarkerad());
}

void FrmSkrivIn::comRedigera_Click(int index)
{
    const int n = HaemtaMarkerad();
    // The title, built by VisaRubrik from TypNamn, tells whether this is the sound type.
    const bool ljud = windowTitle().contains(GlosorMedLjud);
    switch (index) {
    case 0:
        // The item window opens again, empty, after every item that came
        // back, so a teacher can type one item after the other.
        for (;;) {
            comSkrivIn->setEnabled(false);
            const QString rad = RedigeraUppgift(this, QString(), ljud);
            comSkrivIn->setEnabled(true);
            if (rad.isEmpty())
                return;
            // The new item goes just after the selected one (row 2 selected puts it at 3), or
            // first in an empty list.
            const int p = lstSkrivIn->count() > 0 ? HaemtaMarkerad() + 1 : 0;
            lstSkrivIn->insertItem(p, rad);
            VisaMarkering(p);
            Sparad = false;
        }
    case 1: {
        if (lstSkrivIn->count() == 0)
            return;
        comSkrivIn->setEnabled(false);
        const QString foere = lstSkrivIn->item(n)->text();
        const QString rad = RedigeraUppgift(this, foere, ljud);
        comSkrivIn->setEnabled(true);
        // The same line back (the window closed without OK, or OK on an
        // untouched item) changes nothing.
        if (rad.isEmpty() || rad == foere)
            return;
        lstSkrivIn->item(n)->setText(rad);
        VisaMarkering(n);
        Sparad = false;
        return;
    }
    case 2:
    case 3: {
        const int ny = index == 2 ? n - 1 : n + 1;
        if (ny < 0 || ny >= lstSkrivIn->count())
            return;
        // takeItem and insertItem at the neighbour's index swap the two rows.
        lstSkrivIn->insertItem(ny, lstSkrivIn->takeItem(n));
        VisaMarkering(ny);
        Sparad = false;
        return;
    }
    case 4:
        if (lstSkrivIn->count() == 0)
            return;
        // takeItem only removes the item, so it is deleted here; VisaMarkering(n) then selects the
        // row that moved into n, or the new last row.
        delete lstSkrivIn->takeItem(n);
        VisaMarkering(n);
        // An emptied list counts as saved.
        Sparad = lstSkrivIn->count() == 0;
        return;
    default:
        return;
    }
}

void FrmSkrivIn::comSkrivIn_Click()
{
    const QStringList foere = rader();
    FrmInskrivning textfoenster(*this);
    textfoenster.exec();
    // The text window may have updated the list several times or never, so only a real difference
    // marks it unsaved.
    if (rader() != foere)
        Sparad = false;
    VisaMarkering(0);
}

void FrmSkrivIn::menVerktyg_Click()
{
    // Sorting needs at least two rows.
    menSortera->setEnabled(lstSkrivIn->count() >= 2);
}

void FrmSkrivIn::menStigande_Click()
{
    SorteraLista(0);
}

void FrmSkrivIn::menFallande_Click()
{
    SorteraLista(1);
}

void FrmSkrivIn::menIoordning_Click()
{
    SorteraLista(2);
}

void FrmSkrivIn::SorteraLista(int ordning)
{
    // 0 is ascending, 1 descending and 2 unordered, passed on as Sorteringsordning.
    ersaettRader(SorteradeRader(rader(), Sorteringsordning(ordning)));
    Sparad = false;
    VisaMarkering(0);
}
