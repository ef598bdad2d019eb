// The generation log: "open:" + path opens (truncates) it, "close" closes it, any other text is a line.
#pragma once
#include <functional>
#include <string>

namespace velmora::common {

void SchrijfLog(const std::string& tekst);
bool LogIsOpen();
// Called with every line written to the log (the command line echoes them); empty: none.
void ZetLogVolger(std::function<void(const std::string&)> volger);

}  // namespace velmora::common
