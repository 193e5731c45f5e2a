#pragma once

class QObject;

// A button's shortcut (Alt and its underlined letter, or the letter alone
// in a question box) clicks it as the key goes down. Qt shows the button
// pressed for a tenth of a second first, and a key typed meanwhile would go
// to a window that is about to close instead of the one below it.
namespace Snabbtangenter {

// Installs the rule for every window of the program, under `aegare`.
void klickaGenast(QObject* aegare);

}  // namespace Snabbtangenter
