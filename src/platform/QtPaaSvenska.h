#pragma once

// Qt's own texts in Swedish: Qt's Swedish translation, and after it the
// program's own for the texts of the print dialog, its properties window,
// the file dialogs and the questions they ask, which Qt's lacks or words
// otherwise. Called once the application object exists.
void installeraQtPaaSvenska();
