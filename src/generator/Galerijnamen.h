// The names of the files a generation run writes into the output folder, in one place for the
// page writers and for whoever needs to know which files make up a gallery.
#pragma once
#include <string>

namespace velmora::generator {

// The title page: "index" + the page type ("index.html").
std::string TitelpaginaNaam(const std::string& type);
// The overview page: "vmovz" + the page type.
std::string OverzichtspaginaNaam(const std::string& type);
// Photo page `nummer` (from 1): "vm" + the number in three digits + the page type ("vm001.html").
std::string FotopaginaNaam(long nummer, const std::string& type);
// The stylesheet.
inline constexpr const char* OpmaakbestandNaam = "vm.css";
// The link icon of the title page.
inline constexpr const char* LinkIconNaam = "vmicon.gif";

}  // namespace velmora::generator
