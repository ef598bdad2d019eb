// The generation run: one saved script and one template set in, the finished gallery out.
#pragma once
#include <string>

namespace velmora::generator {

void MaakWebpaginas(const std::string& scriptPad, bool& fout);

}  // namespace velmora::generator
