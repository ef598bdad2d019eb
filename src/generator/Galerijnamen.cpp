// The names of the files a generation run writes.
#include "generator/Galerijnamen.h"

#include "generator/Pagina.h"

namespace velmora::generator {

std::string TitelpaginaNaam(const std::string& type) { return "index" + type; }
std::string OverzichtspaginaNaam(const std::string& type) { return "vmovz" + type; }
std::string FotopaginaNaam(long nummer, const std::string& type) { return "vm" + DrieCijfers(nummer) + type; }

}  // namespace velmora::generator
