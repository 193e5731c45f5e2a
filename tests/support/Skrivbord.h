#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

class QWidget;

// Tests that need a real desktop: an X server (Xvfb), with a window manager
// (openbox) or without one, where windows get frames and the screen can be
// grabbed. The outer test starts this test program once more on such a
// desktop, running only its inner tests.
namespace Skrivbord {

// Whether this program runs as the inner test on such a desktop, and
// whether that desktop has a window manager.
bool inifraan();
bool medHanterare();

// Inside the desktop, every test runs under a watchdog, so that a test
// that hangs fails in seconds and its desktop ends with it.
void vaktaInreTester();

// What is missing for a desktop (Xvfb, openbox, xdotool, xprop, xset,
// xwininfo, xmessage), empty when nothing is.
QString saknas();

// The window's frame on the screen, as the window system has it.
QRect ramen(const QWidget& w);

// Waits until the window stands still in the manager's frame: the same
// frame at two looks a quarter of a second apart.
void tillsStilla(const QWidget& w);

// Runs the tests matching `filter` of this program on a desktop of
// `skaerm`'s size, with a window manager or without one; a success when
// they finished in time and passed, with their output as the message
// otherwise.
::testing::AssertionResult koer(const QString& filter, QSize skaerm, bool medHanterare = true);

}  // namespace Skrivbord
