// The encoding a page is written in: the gallery's, unless its template declares UTF-8 or a
// character would be lost; a UTF-8 page always declares it.
#include "generator/Pagina.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::generator {
namespace {

using common::Bestandscodering;
using common::Codering;
using common::Tekenset;

TEST(PaginaTest, APageIsWindows1252OnlyWhenNothingSpeaksAgainstIt) {
    const Bestandscodering w1252 = common::Windows1252, utf8 = common::Utf8ZonderBom;
    const Bestandscodering verklaardUtf8{Codering::Utf8, false, Tekenset::Utf8};
    const Bestandscodering verklaard1252{Codering::Windows1252, false, Tekenset::Windows1252};
    const Bestandscodering anders{Codering::Bytes, false, Tekenset::Anders};
    const std::string kop = "<html>\r\n<head>\r\n";
    const std::string meta1252 = "<head>\r\n<meta charset=\"windows-1252\">\r\n";
    struct Geval {
        const char* naam;
        std::string tekst;
        PaginaCodering codering;
        std::string bytes;
    } gevallen[] = {
        {"Windows-1252-galerij", kop + "café", {w1252, w1252}, kop + "caf\xE9"},
        {"verklaring blijft in Windows-1252", meta1252 + "é", {w1252, verklaard1252}, meta1252 + "\xE9"},
        {"UTF-8-galerij: verklaring erbij", kop + "café", {utf8, w1252}, kop + "<meta charset=\"utf-8\">\r\ncafé"},
        {"UTF-8-galerij: verklaring herschreven", meta1252 + "é", {utf8, verklaard1252},
         "<head>\r\n<meta charset=\"utf-8\">\r\né"},
        // A Windows-1252 gallery whose template declares UTF-8: the page is UTF-8, not mixed.
        {"sjabloon verklaart UTF-8", "<head><meta charset=utf-8>é", {w1252, verklaardUtf8}, "<head><meta charset=utf-8>é"},
        // A character Windows-1252 lacks (from a UTF-8 sjabloon.ini or template) makes the page UTF-8.
        {"teken buiten Windows-1252", kop + "→ é", {w1252, w1252}, kop + "<meta charset=\"utf-8\">\r\n→ é"},
        {"sjabloon met BOM", kop + "é", {utf8, Bestandscodering{Codering::Utf8, true}},
         "\xEF\xBB\xBF" + kop + "<meta charset=\"utf-8\">\r\né"},
        // Another declared charset keeps the template's bytes; the gallery's texts follow the gallery.
        {"andere tekenset, Windows-1252-galerij", "<meta charset=iso-8859-2>\xB3 é", {w1252, anders},
         "<meta charset=iso-8859-2>\xB3 \xE9"},
        {"andere tekenset, UTF-8-galerij", "<meta charset=iso-8859-2>\xB3 é", {utf8, anders},
         "<meta charset=iso-8859-2>\xB3 é"},
        {"stijlblad", "body {}\r\n", {utf8, w1252, true}, "@charset \"utf-8\";\r\nbody {}\r\n"},
        {"stijlblad in Windows-1252", "body {}\r\n", {w1252, w1252, true}, "body {}\r\n"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(PaginaBytes(g.tekst, g.codering), g.bytes) << g.naam;
}

}  // namespace
}  // namespace velmora::generator
