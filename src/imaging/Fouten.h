// How the image engines turn whatever was raised inside them into the program's error type.
#pragma once
#include <exception>
#include <string>

#include "platform/Fout.h"

namespace velmora::imaging {

// The error a caught exception stands for: a codec failure as error 26001 with the codec's
// message, anything else as platform::AlsVbFout has it (a VbFout as it is, out of memory 7, 51).
// The engines report it with VbFout::Melding.
platform::VbFout AlsVbFout(std::exception_ptr fout);

// True when the direction ("linksom", "rechtsom") means a counter-clockwise turn.
bool IsLinksom(const std::string& richting);

}  // namespace velmora::imaging
