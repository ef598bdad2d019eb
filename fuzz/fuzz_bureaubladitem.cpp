// Fuzz target: a desktop entry as the browser launch reads it (ExecVanBureaubladitem, SplitsExec,
// VulVeldcodes) on arbitrary bytes.
//
// Checked: the Exec value of any text splits without fault; every split argument list, quoted
// back by the desktop-entry rules, splits into the same list; filling the field codes with an
// address gives at most one argument more, and a list that is not empty holds the address.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "common/Browser.h"

using namespace velmora;

namespace {

// One argument in double quotes, with the four characters that need it escaped.
std::string Aanhaling(const std::string& a) {
    std::string r = "\"";
    for (char c : a) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') r += '\\';
        r += c;
    }
    return r + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    const auto exec = common::ExecVanBureaubladitem(tekst);
    // The bytes themselves as an Exec value too: the splitter sees every byte sequence.
    for (const std::string& waarde : {exec.value_or(""), tekst}) {
        const auto argumenten = common::SplitsExec(waarde);
        if (!argumenten) continue;
        VELMORA_EIS(!argumenten->empty() && !(*argumenten)[0].empty());
        std::string terug;
        for (const auto& a : *argumenten) terug += (terug.empty() ? "" : " ") + Aanhaling(a);
        VELMORA_EIS(common::SplitsExec(terug) == argumenten);

        const std::string url = "file:///t/index.html";
        const auto gevuld = common::VulVeldcodes(*argumenten, url, "/t/index.html");
        VELMORA_EIS(gevuld.size() <= argumenten->size() + 1);
        bool adres = false;
        for (const auto& a : gevuld) adres = adres || a.find(url) != std::string::npos || a.find("/t/index.html") != std::string::npos;
        VELMORA_EIS(gevuld.empty() || adres);
    }
    return 0;
}
