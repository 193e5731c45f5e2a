// The open and save dialogs every part of the program uses choose files,
// change nothing on the disk and speak Swedish.
#include "platform/FileDialog.h"
#include "support/Dialogtexter.h"
#include "support/Filvaeljare.h"
#include "support/Foensterstyrning.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(FileDialogTest, OpenAndSaveSpeakSwedishAndOfferNoRenameDeleteOrNewFolder)
{
    QTemporaryDir mapp;
    const QString fil = mapp.filePath("djur.rtt");
    TestSupport::skrivFil(fil, "[Pluvo 7.0.7]\r\nhund\r\n");
    QDir(mapp.path()).mkdir("bilder");

    // A dialog that can delete asks first, in a window of its own that
    // nothing here answers. The open dialog's columns are all shown.
    QStringList oeppna, spara, engelska{"no dialog"};
    TestSupport::medVakt(10, [&] {
        TestSupport::medModal([&](QWidget& w) {
            oeppna = TestSupport::erbjudetIFilvaeljaren(w, "djur.rtt");
            QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("detailModeButton")), Qt::LeftButton);
            engelska = TestSupport::engelskaTexter(w);
        });
        VisaOeppnaDialog({"Rättstavning|*.rtt", 1, mapp.path()});
        TestSupport::medModal([&](QWidget& w) { spara = TestSupport::erbjudetIFilvaeljaren(w, "djur.rtt"); });
        VisaSparaDialog({"Rättstavning|*.rtt", 1, mapp.path(), {}});
    });
    EXPECT_TRUE(oeppna.isEmpty()) << oeppna.join(", ").toStdString();
    EXPECT_TRUE(engelska.isEmpty()) << engelska.join(" | ").toStdString();
    EXPECT_TRUE(spara.isEmpty()) << spara.join(", ").toStdString();

    EXPECT_TRUE(QFileInfo::exists(fil));
}
