/*
 * Puts Swedish in place of Qt's own English texts for its file dialogs, print dialogs, page setup
 * and print-server job settings. A fixed table pairs each text, keyed by the class Qt names it
 * under, the English and any explanation, with its Swedish. At construction, ProgrammetsQtTexter
 * turns the table into a hash keyed by nyckel, and looks each request up in it.
 * installeraQtPaaSvenska installs Qt's Swedish translation first and this translator after it. Qt
 * searches the most recently installed translator first, so the table's wording wins, and any text
 * it lacks falls through to Qt's file.
 */
#include "platform/QtPaaSvenska.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// One text as Qt asks for it: the class it belongs to, its English text and,
// where Qt gives one, its explanation, with the Swedish for it.
struct QtText {
    // The class name Qt passes as context, such as QFileDialog; a text with the same English under
    // another class needs its own entry.
    const char* kontext;
    // Must match Qt's source text byte for byte, including an ampersand marking the shortcut
    // letter and any trailing space, or the lookup misses and the text falls through.
    const char* engelska;
    // UTF-8, turned into a QString once when the hash is built; the ampersand in it picks the
    // Swedish shortcut letter.
    const char* svenska;
    // Left empty for texts Qt gives without an explanation. Qt passes a null pointer for those,
    // and nyckel turns null into the same empty string, so both meet in one key. Where Qt does
    // give one, as with "Folder" and "All other platforms", it must be copied exactly, since the
    // same English under the same class with a different explanation is another key.
    const char* foerklaring = "";
};

// Every text these dialogs show that is not the same in Swedish. Qt's
// Swedish translation was made for an older Qt: it lacks most of them and
// calls folders "kataloger".
const QtText QtTexter[] = {
    {"QAbstractFileIconProvider", "Drive", "Enhet"},
    {"QAbstractFileIconProvider", "Folder", "Mapp", "All other platforms"},
    {"QAbstractFileIconProvider", "Unknown", "Okänd"},

    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFilen finns inte.\nKontrollera att filnamnet är rätt skrivet."},
    {"QFileDialog", "&Delete", "&Ta bort"},
    {"QFileDialog", "&New Folder", "&Ny mapp"},
    {"QFileDialog", "&Open", "&Öppna"},
    {"QFileDialog", "&Rename", "&Byt namn"},
    {"QFileDialog", "&Save", "&Spara"},
    {"QFileDialog", "All Files (*)", "Alla filer (*)"},
    {"QFileDialog", "Back", "Bakåt"},
    {"QFileDialog", "Go back", "Gå bakåt"},
    {"QFileDialog", "Forward", "Framåt"},
    {"QFileDialog", "Go forward", "Gå framåt"},
    {"QFileDialog", "Parent Directory", "Överordnad mapp"},
    {"QFileDialog", "Go to the parent directory", "Gå till den överordnade mappen"},
    {"QFileDialog", "Create New Folder", "Skapa ny mapp"},
    {"QFileDialog", "Create a New Folder", "Skapa en ny mapp"},
    {"QFileDialog", "List View", "Listvy"},
    {"QFileDialog", "Change to list view mode", "Visa som lista"},
    {"QFileDialog", "Detail View", "Detaljvy"},
    {"QFileDialog", "Change to detail view mode", "Visa med detaljer"},
    {"QFileDialog", "Look in:", "Leta i:"},
    {"QFileDialog", "File &name:", "Fil&namn:"},
    {"QFileDialog", "Files of type:", "Filformat:"},
    {"QFileDialog", "Files", "Filer"},
    {"QFileDialog", "Sidebar", "Sidopanel"},
    {"QFileDialog", "List of places and bookmarks", "Platser och bokmärken"},
    {"QFileDialog", "Recent Places", "Senaste platser"},
    {"QFileDialog", "Remove", "Ta bort"},
    // Followed by a column's name in the menu of the column headers.
    {"QFileDialog", "Show ", "Visa "},
    {"QFileDialog", "Show &hidden files", "Visa &dolda filer"},

    {"QFileSystemModel", "Computer", "Dator"},
    {"QFileSystemModel", "Name", "Namn"},
    {"QFileSystemModel", "Size", "Storlek"},
    {"QFileSystemModel", "Type", "Typ", "All other platforms"},
    {"QFileSystemModel", "Date Modified", "Ändringsdatum"},

    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Open", "Öppna"},
    {"QPlatformTheme", "Save", "Spara"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "&No", "&Nej"},

    {"QPrintDialog", "Print", "Skriv ut"},
    {"QPrintDialog", "&Print", "Skriv &ut"},
    {"QPrintDialog", "&Options >>", "&Alternativ >>"},
    {"QPrintDialog", "&Options <<", "&Alternativ <<"},
    {"QPrintDialog", "Print to File (PDF)", "Skriv ut till fil (PDF)"},
    {"QPrintDialog", "Local file", "Lokal fil"},
    {"QPrintDialog", "Write PDF file", "PDF-fil"},
    {"QPrintDialog", "All Pages", "Alla sidor"},
    {"QPrintDialog", "Odd Pages", "Udda sidor"},
    {"QPrintDialog", "Even Pages", "Jämna sidor"},
    {"QPrintDialog", "Left to Right, Top to Bottom", "Vänster till höger, uppifrån och ned"},
    {"QPrintDialog", "Left to Right, Bottom to Top", "Vänster till höger, nedifrån och upp"},
    {"QPrintDialog", "Right to Left, Bottom to Top", "Höger till vänster, nedifrån och upp"},
    {"QPrintDialog", "Right to Left, Top to Bottom", "Höger till vänster, uppifrån och ned"},
    {"QPrintDialog", "Bottom to Top, Left to Right", "Nedifrån och upp, vänster till höger"},
    {"QPrintDialog", "Bottom to Top, Right to Left", "Nedifrån och upp, höger till vänster"},
    {"QPrintDialog", "Top to Bottom, Left to Right", "Uppifrån och ned, vänster till höger"},
    {"QPrintDialog", "Top to Bottom, Right to Left", "Uppifrån och ned, höger till vänster"},
    {"QPrintDialog", "Duplex Settings Conflicts", "Dubbelsidig utskrift"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Inställningen för dubbelsidig utskrift går inte ihop med andra inställningar. Vill du ändra den?"},

    {"QPrintWidget", "Printer", "Skrivare"},
    {"QPrintWidget", "&Name:", "&Namn:"},
    {"QPrintWidget", "P&roperties", "&Egenskaper"},
    {"QPrintWidget", "Location:", "Plats:"},
    {"QPrintWidget", "Type:", "Typ:"},
    {"QPrintWidget", "Preview", "Förhandsgranska"},
    {"QPrintWidget", "Output &file:", "Utdata&fil:"},

    {"QPrintSettingsOutput", "Copies", "Kopior"},
    {"QPrintSettingsOutput", "Options", "Alternativ"},
    {"QPrintSettingsOutput", "Print range", "Utskriftsintervall"},
    {"QPrintSettingsOutput", "Print all", "Alla sidor"},
    {"QPrintSettingsOutput", "Pages from", "Sidor från"},
    {"QPrintSettingsOutput", "to", "till"},
    {"QPrintSettingsOutput", "Pages", "Sidor"},
    {"QPrintSettingsOutput", "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
                             "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Ange sidor eller intervall med kommatecken mellan. Ett intervall är två sidnummer med bindestreck "
     "mellan. Till exempel skriver 3,5-7,9 ut sidorna 3, 5, 6, 7 och 9."},
    {"QPrintSettingsOutput", "Current Page", "Aktuell sida"},
    {"QPrintSettingsOutput", "Selection", "Markering"},
    {"QPrintSettingsOutput", "Page Set:", "Sidurval:"},
    {"QPrintSettingsOutput", "Output Settings", "Utskriftsinställningar"},
    {"QPrintSettingsOutput", "Copies:", "Kopior:"},
    {"QPrintSettingsOutput", "Collate", "Sortera"},
    {"QPrintSettingsOutput", "Reverse", "Omvänd ordning"},
    {"QPrintSettingsOutput", "Color Mode", "Färgläge"},
    {"QPrintSettingsOutput", "Color", "Färg"},
    {"QPrintSettingsOutput", "Grayscale", "Gråskala"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Dubbelsidig utskrift"},
    {"QPrintSettingsOutput", "Off", "Av"},
    {"QPrintSettingsOutput", "Long side binding", "Vänd längs långsidan"},
    {"QPrintSettingsOutput", "Short side binding", "Vänd längs kortsidan"},

    {"QPrintPropertiesDialog", "Printer Properties", "Skrivaregenskaper"},
    {"QPrintPropertiesDialog", "Job Options", "Jobb"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Sidinställningar"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "Några sidinställningar går inte ihop med varandra. Vill du ändra dem?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Avancerade inställningar"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "Några avancerade inställningar går inte ihop med varandra. Vill du ändra dem?"},
    {"QPrintPropertiesWidget", "Page", "Sida"},
    {"QPrintPropertiesWidget", "Advanced", "Avancerat"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Några inställningar går inte ihop med varandra. Ändra dem."},

    {"QPageSetupWidget", "Paper", "Papper"},
    {"QPageSetupWidget", "Page size:", "Pappersstorlek:"},
    {"QPageSetupWidget", "Custom", "Egen storlek"},
    {"QPageSetupWidget", "Width:", "Bredd:"},
    {"QPageSetupWidget", "Height:", "Höjd:"},
    {"QPageSetupWidget", "Paper source:", "Papperskälla:"},
    {"QPageSetupWidget", "Millimeters (mm)", "Millimeter (mm)"},
    {"QPageSetupWidget", "Inches (in)", "Tum (in)"},
    {"QPageSetupWidget", "Points (pt)", "Punkter (pt)"},
    {"QPageSetupWidget", "Orientation", "Orientering"},
    {"QPageSetupWidget", "Portrait", "Stående"},
    {"QPageSetupWidget", "Landscape", "Liggande"},
    {"QPageSetupWidget", "Reverse portrait", "Stående, upp och ned"},
    {"QPageSetupWidget", "Reverse landscape", "Liggande, upp och ned"},
    {"QPageSetupWidget", "Margins", "Marginaler"},
    {"QPageSetupWidget", "top margin", "övre marginal"},
    {"QPageSetupWidget", "left margin", "vänster marginal"},
    {"QPageSetupWidget", "right margin", "höger marginal"},
    {"QPageSetupWidget", "bottom margin", "nedre marginal"},
    {"QPageSetupWidget", "Page Layout", "Sidlayout"},
    {"QPageSetupWidget", "Pages per sheet:", "Sidor per ark:"},
    {"QPageSetupWidget", "Page order:", "Sidordning:"},

    // The paper sizes; names such as A4, Letter and JIS B5 stay as they are.
    {"QPageSize", "%1 x %2 in", "%1 x %2 tum"},
    {"QPageSize", "Executive (7.5 x 10 in)", "Executive (7,5 x 10 tum)"},
    {"QPageSize", "Executive (7.25 x 10.5 in)", "Executive (7,25 x 10,5 tum)"},
    {"QPageSize", "Folio (8.27 x 13 in)", "Folio (8,27 x 13 tum)"},
    {"QPageSize", "Fan-fold US (14.875 x 11 in)", "Löpande papper, USA (14,875 x 11 tum)"},
    {"QPageSize", "Fan-fold German (8.5 x 12 in)", "Löpande papper, tyskt (8,5 x 12 tum)"},
    {"QPageSize", "Fan-fold German Legal (8.5 x 13 in)", "Löpande papper, tyskt Legal (8,5 x 13 tum)"},
    {"QPageSize", "A4 Small", "A4 liten"},
    {"QPageSize", "Letter Small", "Letter liten"},
    {"QPageSize", "Architect A", "Arkitekt A"},
    {"QPageSize", "Architect B", "Arkitekt B"},
    {"QPageSize", "Architect C", "Arkitekt C"},
    {"QPageSize", "Architect D", "Arkitekt D"},
    {"QPageSize", "Architect E", "Arkitekt E"},
    {"QPageSize", "Postcard", "Vykort"},
    {"QPageSize", "Double Postcard", "Dubbelt vykort"},
    {"QPageSize", "Envelope B4", "Kuvert B4"},
    {"QPageSize", "Envelope B5", "Kuvert B5"},
    {"QPageSize", "Envelope B6", "Kuvert B6"},
    {"QPageSize", "Envelope C0", "Kuvert C0"},
    {"QPageSize", "Envelope C1", "Kuvert C1"},
    {"QPageSize", "Envelope C2", "Kuvert C2"},
    {"QPageSize", "Envelope C3", "Kuvert C3"},
    {"QPageSize", "Envelope C4", "Kuvert C4"},
    {"QPageSize", "Envelope C5", "Kuvert C5"},
    {"QPageSize", "Envelope C6", "Kuvert C6"},
    {"QPageSize", "Envelope C65", "Kuvert C65"},
    {"QPageSize", "Envelope C7", "Kuvert C7"},
    {"QPageSize", "Envelope DL", "Kuvert DL"},
    {"QPageSize", "Envelope US 9", "Kuvert US 9"},
    {"QPageSize", "Envelope US 10", "Kuvert US 10"},
    {"QPageSize", "Envelope US 11", "Kuvert US 11"},
    {"QPageSize", "Envelope US 12", "Kuvert US 12"},
    {"QPageSize", "Envelope US 14", "Kuvert US 14"},
    {"QPageSize", "Envelope Monarch", "Kuvert Monarch"},
    {"QPageSize", "Envelope Personal", "Kuvert Personal"},
    {"QPageSize", "Envelope Chou 3", "Kuvert Chou 3"},
    {"QPageSize", "Envelope Chou 4", "Kuvert Chou 4"},
    {"QPageSize", "Envelope Invite", "Kuvert Invite"},
    {"QPageSize", "Envelope Italian", "Kuvert Italian"},
    {"QPageSize", "Envelope Kaku 2", "Kuvert Kaku 2"},
    {"QPageSize", "Envelope Kaku 3", "Kuvert Kaku 3"},
    {"QPageSize", "Envelope PRC 1", "Kuvert PRC 1"},
    {"QPageSize", "Envelope PRC 2", "Kuvert PRC 2"},
    {"QPageSize", "Envelope PRC 3", "Kuvert PRC 3"},
    {"QPageSize", "Envelope PRC 4", "Kuvert PRC 4"},
    {"QPageSize", "Envelope PRC 5", "Kuvert PRC 5"},
    {"QPageSize", "Envelope PRC 6", "Kuvert PRC 6"},
    {"QPageSize", "Envelope PRC 7", "Kuvert PRC 7"},
    {"QPageSize", "Envelope PRC 8", "Kuvert PRC 8"},
    {"QPageSize", "Envelope PRC 9", "Kuvert PRC 9"},
    {"QPageSize", "Envelope PRC 10", "Kuvert PRC 10"},

    // The print server's job settings, offered for a printer.
    {"QCupsJobWidget", "Job", "Jobb"},
    {"QCupsJobWidget", "Job Control", "Utskriftsjobb"},
    {"QCupsJobWidget", "Scheduled printing:", "Skriv ut:"},
    {"QCupsJobWidget", "Print Immediately", "Genast"},
    {"QCupsJobWidget", "Hold Indefinitely", "Vänta tills vidare"},
    {"QCupsJobWidget", "Day (06:00 to 17:59)", "Dagtid (06:00 till 17:59)"},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", "Nattetid (18:00 till 05:59)"},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", "Kvällsskift (16:00 till 23:59)"},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", "Nattskift (00:00 till 07:59)"},
    {"QCupsJobWidget", "Weekend (Saturday to Sunday)", "Helg (lördag och söndag)"},
    {"QCupsJobWidget", "Specific Time", "Vid en viss tid"},
    {"QCupsJobWidget", "Billing information:", "Faktureringsuppgifter:"},
    {"QCupsJobWidget", "Job priority:", "Prioritet:"},
    {"QCupsJobWidget", "Banner Pages", "Försättsblad"},
    {"QCupsJobWidget", "Start:", "Före:", "Banner page at start"},
    {"QCupsJobWidget", "End:", "Efter:", "Banner page at end"},
    {"QCupsJobWidget", "None", "Inget", "CUPS Banner page"},
    {"QCupsJobWidget", "Standard", "Standard", "CUPS Banner page"},
    {"QCupsJobWidget", "Unclassified", "Ej sekretessbelagt", "CUPS Banner page"},
    {"QCupsJobWidget", "Confidential", "Konfidentiellt", "CUPS Banner page"},
    {"QCupsJobWidget", "Classified", "Sekretessbelagt", "CUPS Banner page"},
    {"QCupsJobWidget", "Secret", "Hemligt", "CUPS Banner page"},
    {"QCupsJobWidget", "Top Secret", "Kvalificerat hemligt", "CUPS Banner page"},
};

// Builds the hash key from the three strings with a zero byte after the first two, so the parts
// cannot run into each other. The context "A" with the text "BC" and the context "AB" with "C"
// give different keys. For the context QFileDialog, the text Files and no explanation, the key is
// QFileDialog, a zero byte, Files, a zero byte and nothing after it.
QByteArray nyckel(const char* kontext, const char* engelska, const char* foerklaring)
{
    // Appending a char appends the zero byte itself, while appending a const char* copies only up
    // to its own terminator, so each string is cut at its end. A null explanation becomes the
    // empty string here, the same as a table entry that left it out.
    return QByteArray(kontext) + '\0' + engelska + '\0' + (foerklaring ? foerklaring : "");
}

// Asked before Qt's Swedish translation, which answers what this one does
// not. Qt fills in %1 and the like, and a plural's number, in the answer as
// in the English.
class ProgrammetsQtTexter : public QTranslator {
public:
    // Each entry goes into the hash once. If two entries had the same key, the later one would
    // replace the earlier one.
    ProgrammetsQtTexter()
    {
        for (const QtText& t : QtTexter)
            m_texter.insert(nyckel(t.kontext, t.engelska, t.foerklaring), QString::fromUtf8(t.svenska));
    }

    // The plural count is not part of the key, so one Swedish text serves every number. A text
    // missing from the table gives an empty QString, which QCoreApplication takes as no answer and
    // passes on to the next translator, Qt's Swedish file.
    QString translate(const char* kontext, const char* engelska, const char* foerklaring, int) const override
    {
        // A hash lookup per text Qt asks for. It works from the built hash alone, so the table is
        // not searched again.
        return m_texter.value(nyckel(kontext, engelska, foerklaring));
    }

    // Nothing is loaded from a .qm file into this translator, so the base class would report it as
    // having no texts. It does have texts, in m_texter, and reports so, which keeps Qt from
    // setting it aside as empty.
    bool isEmpty() const override { return false; }

private:
    // Filled only in the constructor and only read afterwards.
    QHash<QByteArray, QString> m_texter;
};

}  // namespace

// QCoreApplication keeps pointers to the translators it is given, so both translator objects are
// function statics that live until the program ends.
void installeraQtPaaSvenska()
{
    // Qt's Swedish translation is loaded from the folder where Qt keeps its own translations.
    static QTranslator qtSvenska;
    // When qt_sv cannot be loaded, it is not installed and only the table's texts are in Swedish.
    // Every other Qt text then stays English.
    if (qtSvenska.load(QStringLiteral("qt_sv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtSvenska);
    // Installed last so that it is searched before qtSvenska.
    static ProgrammetsQtTexter egna;
    // It is installed whether or not qt_sv loaded, so the table's texts are Swedish either way.
    QCoreApplication::installTranslator(&egna);
}
