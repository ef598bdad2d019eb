// Start-up of the desktop program: the splash, the installation settings, the main window.
#pragma once

namespace velmora::ui {

// Runs the program with its command line (argv[1], a script path, may be absent) and returns the
// exit code when the main window has closed. A lone "--help" (or "-h") or "--version" prints its
// text on standard output and returns 0 at once, without a display.
int Main(int argc, char** argv);

}  // namespace velmora::ui
