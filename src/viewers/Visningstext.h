#pragma once

#include <QString>

// The text a viewer's text box is given to show `text` (lines ending in
// CR LF, LF or a lone CR), every line followed by a line end. The box lays
// out a paragraph as a whole, a long line without blanks at the square of
// its length, and lays out only the paragraphs it shows. So the lines are
// gathered into paragraphs of about a thousand characters, broken inside by
// line separators, and a longer line is cut into paragraphs of that size:
// any text shows at once. Its plain text gives the lines back with "\n",
// and a line end where a line was cut.
QString visningstext(const QString& text);
