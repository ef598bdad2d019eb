// velmora: the desktop program.
#include "ui/Main.h"

int main(int argc, char** argv) { return velmora::ui::Main(argc, argv); }
