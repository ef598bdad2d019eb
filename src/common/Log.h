// The generation log: "open:" + path opens (truncates) it, "close" closes it, any other text is a line.
#pragma once
#include <functional>
#include <string>

#include "common/Tekenset.h"

namespace velmora::common {

// A log that cannot be created leaves the log closed. A line while no log is open (also after
// such a failure) is not written anywhere but still goes to the follower; a line that cannot be
// written is dropped and the log stays open.
void SchrijfLog(const std::string& tekst);
bool LogIsOpen();
// Called with every line written to the log (the command line echoes them); empty: none. The
// follower is called outside the log's lock, on the thread that wrote the line, so it may take
// its time or write to the log itself. Returns the follower it replaces.
using LogVolger = std::function<void(const std::string&)>;
LogVolger ZetLogVolger(LogVolger volger);
// The encoding of the lines of the next log opened (its gallery's); "close" sets it back to
// Windows-1252.
void ZetLogCodering(Bestandscodering codering);

}  // namespace velmora::common
