// velmora: the desktop program.
#include "app/Main.h"

int main(int argc, char** argv) { return velmora::app::Main(argc, argv); }
