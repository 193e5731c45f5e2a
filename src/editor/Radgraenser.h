#pragma once

#include "common/ExerciseFile.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the exercise editor holds, so that whatever it shows answers at
// once and whatever it saves it can open again. A row that can take part in
// a run has a word and an explanation no longer than the screen is wide in
// pixels, and two pronunciations, which may be sound paths of up to 4096
// characters: 10 000 characters hold every such row on a usual screen. The text window lays out a row
// without blanks at the square of its length: some 7 ms at 10 000
// characters, a minute at a million. 100 000 rows, a hundred times what a
// run takes, open in well under a second.
inline constexpr Radgraenser RedigerarGraenser{10000, 100000};

// The first of `rader` the editor cannot hold, as its index.
std::optional<int> foerstaRadUtanfoer(const QStringList& rader);

// What the teacher is told of row `rad` (from 1; 0 for the one row of the
// item window), `laengd` characters long, that the editor cannot hold:
// `var` says where it stands (" i " and a path), `aatgaerd` what to do next
// (on a line of its own; empty for nothing).
QString radUtanfoerText(int rad, qsizetype laengd, const QString& var, const QString& aatgaerd);

// The line (from 1) of a text typed in the text window that gives its
// exercise line `index` (from 0), as KonverteraText makes them.
int textradFoer(const QString& text, int index);
