// How the image engines turn whatever was raised inside them into the program's error type.
#pragma once
#include <exception>
#include <string>

#include "platform/Fout.h"

namespace velmora::imaging {

// The error a caught exception stands for: a VbFout as it is, running out of memory as error 7,
// a codec failure as error 26001 with the codec's message, anything else as error 51.
platform::VbFout AlsVbFout(std::exception_ptr fout);

// "Fout <nummer> <zin>" + tussen + "(<beschrijving>)": the engines' error report.
std::string FoutMelding(const platform::VbFout& fout, const std::string& zin, const std::string& tussen);

// True when the direction ("linksom", "rechtsom") means a counter-clockwise turn.
bool IsLinksom(const std::string& richting);

}  // namespace velmora::imaging
