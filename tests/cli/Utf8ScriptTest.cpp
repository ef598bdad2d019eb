// A UTF-8 script written by hand (with and without byte-order mark) through velmora-genereer and
// both shipped template sets, and through a set whose "sjabloon.ini" and title page are UTF-8: the
// pages, opened in headless Chromium, show the script's and the set's texts, and every image they
// name exists.
#ifdef VELMORA_CLI

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TestHulp.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A value in single quotes for the shell.
std::string Shell(const std::string& s) {
    std::string uit = "'";
    for (char c : s) uit += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return uit + "'";
}

std::string Chromium() {
    for (const char* naam : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (fs::exists(naam)) return naam;
    return "";
}

// The document of a page as headless Chromium builds it: decoded by the encoding the page
// declares, parsed, serialised again.
std::string Dom(const std::string& pagina, const std::string& werk) {
    const std::string uit = werk + "/dom.html";
    const std::string opdracht = Shell(Chromium()) + " --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir=" +
                                 Shell(werk + "/chromium") + " --dump-dom " + Shell("file://" + pagina) + " > " +
                                 Shell(uit) + " 2>/dev/null";
    EXPECT_EQ(std::system(opdracht.c_str()), 0) << opdracht;
    return test::LeesHost(uit);
}

// The text of a serialised document's body outside scripts and style sheets, blanks collapsed.
// Chromium writes text with only "&amp;", "&lt;", "&gt;" and "&nbsp;" as entities.
std::string ZichtbareTekst(const std::string& dom) {
    const auto begin = dom.find("<body");
    const std::string body = begin == std::string::npos ? dom : dom.substr(begin, dom.rfind("</body>") - begin);
    std::string t;
    for (std::size_t i = 0; i < body.size();) {
        if (body[i] != '<') {
            t += body[i++];
            continue;
        }
        std::string einde = ">";
        for (const char* blok : {"<script", "<style"})
            if (body.compare(i, std::string(blok).size(), blok) == 0) einde = "</" + std::string(blok + 1) + ">";
        const auto e = body.find(einde, i);
        i = e == std::string::npos ? body.size() : e + einde.size();
        t += ' ';
    }
    for (const auto& [van, naar] : std::vector<std::pair<std::string, std::string>>{
             {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (std::size_t p = 0; (p = t.find(van, p)) != std::string::npos; p += naar.size()) t.replace(p, van.size(), naar);
    std::string uit;
    for (char c : t) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank) uit += c;
        else if (!uit.empty() && uit.back() != ' ') uit += ' ';
    }
    if (!uit.empty() && uit.back() == ' ') uit.pop_back();
    return uit;
}

// "%C5%82" back to its bytes.
std::string ZonderProcent(const std::string& s) {
    std::string uit;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            uit += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            uit += s[i];
        }
    }
    return uit;
}

struct ScriptGeval {
    const char* naam;
    bool byteOrderMark;
    const char* sjabloon;
    const char* perPagina;
    bool utf8Set;  // the set's "sjabloon.ini" and title page in UTF-8 (see Utf8Set)
};

// A program folder with the shipped set Modern, its "sjabloon.ini" in UTF-8 with byte-order mark
// and its title page in UTF-8, declaring it: texts of both reach the pages as they are.
const std::string SetTekst = "Ana sayfa \u2190 \u9996\u9875", PaginaTekst = "Welkom \u2013 \u6D77 \U0001F600";
std::string Utf8Set(const test::TijdelijkeStation& station) {
    const std::string prog = station.Host("prog");
    fs::create_directories(prog + "/Sjabloon");
    for (const char* f : {"Velmo.ini", "vmicon.gif", "GDIplus.txt"})
        if (fs::exists(std::string(VELMORA_PROGRAMMA) + "/" + f)) fs::copy_file(std::string(VELMORA_PROGRAMMA) + "/" + f, prog + "/" + f);
    fs::copy(std::string(VELMORA_PROGRAMMA) + "/Sjabloon/Modern", prog + "/Sjabloon/Modern", fs::copy_options::recursive);
    std::string ini = test::LeesHost(prog + "/Sjabloon/Modern/sjabloon.ini");
    ini.replace(ini.find("LinkHomeTekst=Titelpagina"), 25, "LinkHomeTekst=" + SetTekst);
    test::SchrijfHost(prog + "/Sjabloon/Modern/sjabloon.ini", "\xEF\xBB\xBF" + ini);
    std::string titel = test::LeesHost(prog + "/Sjabloon/Modern/vmtitel.html");
    titel.replace(titel.find("charset=\"windows-1252\""), 22, "charset=\"utf-8\"");
    titel.insert(titel.find("<h1>"), "<p>" + PaginaTekst + "</p>\r\n");
    test::SchrijfHost(prog + "/Sjabloon/Modern/vmtitel.html", titel);
    return prog;
}

struct Foto {
    std::string naam, bijschrift, getoond;  // getoond: the caption as the page shows it
};

// Photo names outside Windows-1252; captions with an emoji and skin tone modifier, CJK letters
// whose first UTF-8 byte is that of a letter the caption encoding replaces (の: ã, 神: ç, 見: è,
// 高: é, ＆: ï), a right-to-left word, the replaced letters themselves, and HTML by backslash.
const std::vector<Foto> Fotos = {
    {"łódź.jpg", "Straße bij Łódź 👍🏽", "Straße bij Łódź 👍🏽"},
    {"海の.jpg", "海 の 神 見 高 ＆", "海 の 神 見 高 ＆"},
    {"dvořák.jpg", "שלום é ë ç ï & <3 \\<b\\>vet\\</b\\>", "שלום é ë ç ï & <3 vet"},
};
const std::string Titel = "Łódź, Ağrı en 😀", Subtitel = "Dvořák – Straße", Beschrijving = "Dag 1: 海 の 👍🏽, שלום";

TEST(Utf8ScriptTest, PagesShowTheTextsOfAUtf8Script) {
    if (Chromium().empty()) GTEST_SKIP() << "chromium is not installed";
    for (const ScriptGeval& g : {ScriptGeval{"with byte-order mark", true, "Modern", "1", false},
                                 ScriptGeval{"without byte-order mark", false, "Klassiek", "3", false},
                                 ScriptGeval{"UTF-8 template set", false, "Modern", "3", true}}) {
        SCOPED_TRACE(g.naam);
        test::TijdelijkeStation station('T');
        std::string script = g.byteOrderMark ? "\xEF\xBB\xBF" : "";
        script += "[Velmora]\r\nVersie=1.0\r\n[Algemeen]\r\nInvoerDir=T:\\album\r\nUitvoerDir=T:\\album\r\n"
                  "Titel=" + Titel + "\r\nSubtitel=" + Subtitel + "\r\nBeschrijving=" + Beschrijving +
                  "\r\nThumbnails=0\r\nAantalFotos=" + std::to_string(Fotos.size()) + "\r\n";
        for (std::size_t i = 0; i < Fotos.size(); ++i) {
            script += "[Foto00" + std::to_string(i + 1) + "]\r\nFoto=" + Fotos[i].naam + "\r\nBijschrift=" +
                      Fotos[i].bijschrift + "\r\n";
            station.Schrijf("album/" + Fotos[i].naam, test::LeesHost(std::string(VELMORA_TESTDATA) + "/golden/cp1252/album/strand.jpg"));
        }
        script += std::string("[Instellingen]\r\nSjabloon=") + g.sjabloon + "\r\nAantalFotosPerPagina=" + g.perPagina + "\r\n";
        station.Schrijf("album/tekens.vms", script);

        const std::string opdracht = "VELMORA_STATIONS=" + Shell("T=" + station.Host()) + " " + Shell(VELMORA_CLI) +
                                     " --programmamap " + Shell(g.utf8Set ? Utf8Set(station) : VELMORA_PROGRAMMA) + " " +
                                     Shell(station.Host("album/tekens.vms")) + " > " + Shell(station.Host("uit.txt")) + " 2>&1";
        ASSERT_EQ(std::system(opdracht.c_str()), 0) << station.Lees("uit.txt");

        const std::string titelpagina = ZichtbareTekst(Dom(station.Host("album/index.html"), station.Host()));
        std::vector<std::string> titelteksten = {Titel, Subtitel, Beschrijving};
        if (g.utf8Set) titelteksten.push_back(PaginaTekst);
        for (const auto& tekst : titelteksten)
            EXPECT_NE(titelpagina.find(tekst), std::string::npos) << tekst << "\nshown: " << titelpagina;
        std::string fotopaginas;
        std::set<std::string> bronnen;
        for (const auto& e : fs::directory_iterator(station.Host("album"))) {
            const std::string n = e.path().filename().string();
            if (!std::regex_match(n, std::regex(R"(vm\d{3}\.html)"))) continue;
            const std::string dom = Dom(e.path().string(), station.Host());
            fotopaginas += ZichtbareTekst(dom) + "\n";
            const std::regex src(R"re(\bsrc="([^"]*)")re");
            for (auto m = std::sregex_iterator(dom.begin(), dom.end(), src); m != std::sregex_iterator(); ++m)
                bronnen.insert(ZonderProcent((*m)[1]));
        }
        if (g.utf8Set) {
            EXPECT_NE(fotopaginas.find(SetTekst), std::string::npos) << SetTekst << "\nshown: " << fotopaginas;
        }
        for (const auto& f : Fotos) {
            EXPECT_NE(fotopaginas.find(f.getoond), std::string::npos) << f.getoond << "\nshown: " << fotopaginas;
            EXPECT_TRUE(bronnen.count(f.naam)) << "no page shows " << f.naam;
        }
        for (const auto& b : bronnen) EXPECT_TRUE(station.Bestaat("album/" + b)) << "a page names the missing " << b;
    }
}

}  // namespace
}  // namespace velmora

#endif  // VELMORA_CLI
