// Browser launch: the default browser's desktop entry, its Exec line and a detached start.
#include "common/Browser.h"

#include <cerrno>
#include <fstream>
#include <mutex>
#include <sstream>

#include "common/Functies.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Meldingen.h"
#include "platform/Processen.h"
#include "platform/Tekst.h"

namespace velmora::common {
namespace {

// ---- state ------------------------------------------------------------------------------------

BrowserDiensten EchteDiensten() {
    BrowserDiensten d;
    d.Vraag = platform::VraagUitvoer;
    d.Start = platform::StartLosProces;
    d.Dde = [](std::string&, const std::string&) { return false; };  // no DDE on this platform
    return d;
}

// The mutex guards both the cache and the services. After a failed search the cache holds the
// not-found text, so a failure is remembered like a hit until ResetBrowser.
struct Staat {
    std::mutex slot;
    std::string cache;  // empty until the first search
    BrowserDiensten diensten = EchteDiensten();
};

// A static inside the function is built on the first call, once even with several threads, and so
// does not depend on the order in which other source files set up their globals.
Staat& S() {
    static Staat s;
    return s;
}

// Hands out a copy, so that callers run the services without the lock. A query may take long, and
// a service that itself came back to this state would block on a mutex its own thread holds.
BrowserDiensten Diensten() {
    std::lock_guard lock(S().slot);
    return S().diensten;
}

// Empty pieces are dropped: "/a::/b" gives "/a" and "/b", so ToepassingsMappen makes no
// "/applications" at the root out of an empty item.
std::vector<std::string> SplitsLijst(const std::string& tekst, char scheiding) {
    std::vector<std::string> delen;
    std::stringstream ss(tekst);
    std::string deel;
    while (std::getline(ss, deel, scheiding))
        if (!deel.empty()) delen.push_back(deel);
    return delen;
}

// The order is the order of preference: ZoekBureaubladitem stops at the first hit, so an entry in
// the user's own folder wins over a system one. A variable that is set but empty counts as unset.
std::vector<std::string> ToepassingsMappen() {
    std::vector<std::string> mappen;
    const std::string thuis = platform::HostOmgeving("XDG_DATA_HOME").value_or("");
    const std::string home = platform::HostOmgeving("HOME").value_or("");
    if (!thuis.empty()) {
        mappen.push_back(thuis + "/applications");
    } else if (!home.empty()) {
        mappen.push_back(home + "/.local/share/applications");
    }
    const std::string dirs = platform::HostOmgeving("XDG_DATA_DIRS").value_or("");
    for (const auto& map : SplitsLijst(!dirs.empty() ? dirs : "/usr/local/share:/usr/share", ':'))
        mappen.push_back(map + "/applications");
    return mappen;
}

// A file that cannot be opened gives an empty text, in which ExecVanBureaubladitem finds no Exec
// line, so callers need no separate error path.
std::string LeesHostBestand(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The usable desktop entry named by a query's answer ("firefox.desktop\n"), or "".
std::string EntryUitAntwoord(const std::string& antwoord) {
    const std::string id = TrimWit(antwoord);
    // ".desktop" is 8 characters, so an id must have a name before it. It must also be a bare file
    // name, because it is joined to each applications folder in turn.
    if (id.size() <= 8 || id.compare(id.size() - 8, 8, ".desktop") != 0 || id.find('/') != std::string::npos)
        return {};
    const std::string pad = ZoekBureaubladitem(id, ToepassingsMappen());
    if (pad.empty()) return {};
    // The Exec line is tried out before the entry is chosen, so that an unusable entry lets
    // ZoekHtmlBrowser go on to its next source. Only the path is kept; BrowserOpdracht reads the
    // file again at each start.
    const auto exec = ExecVanBureaubladitem(LeesHostBestand(pad));
    if (!exec || !SplitsExec(*exec)) return {};
    return pad;
}

bool IsHtmlMime(const std::string& type) { return type == "text/html" || type == "application/xhtml+xml"; }

std::string ZoekHtmlBrowser(const BrowserDiensten& d) {
    // The first usable source wins. The two queries yield the path of a desktop entry and the loop
    // that of a program; BrowserOpdracht tells them apart by the ".desktop" ending.
    if (auto pad = EntryUitAntwoord(d.Vraag({"xdg-settings", "get", "default-web-browser"})); !pad.empty()) return pad;
    if (auto pad = EntryUitAntwoord(d.Vraag({"xdg-mime", "query", "default", "text/html"})); !pad.empty()) return pad;
    for (const char* naam : {"firefox", "chromium", "google-chrome", "epiphany"})
        if (auto pad = platform::ZoekUitvoerbaar(naam); !pad.empty()) return pad;
    return {};
}

std::string Zoek(const std::string& hint, const BrowserDiensten& d) {
    const std::string h = TrimWit(hint);
    if (!h.empty() && h.find("http") == std::string::npos && platform::IsBestand(h)) {
        // The program for the type of this file.
        std::string type;
        if (auto host = platform::HostPad(h)) type = TrimWit(d.Vraag({"xdg-mime", "query", "filetype", *host}));
        // Without an answer from the query the extension decides, and only for HTML. Any other
        // file of unknown type ends the search with "", which ZoekBrowser turns into the not-found
        // text.
        if (type.empty() && IsHTMLType(BepaalExtensie(h))) type = "text/html";
        if (type.empty()) return {};
        if (IsHtmlMime(type)) return ZoekHtmlBrowser(d);
        return EntryUitAntwoord(d.Vraag({"xdg-mime", "query", "default", type}));
    }
    // The program for HTML pages (what the association of an ".htm" probe file would name).
    return ZoekHtmlBrowser(d);
}

// The argument vector that starts the browser on an address ("" starts it without one).
std::optional<std::vector<std::string>> BrowserOpdracht(const std::string& browser, const std::string& url,
                                                        const std::string& lokaalPad) {
    if (browser.size() > 8 && browser.compare(browser.size() - 8, 8, ".desktop") == 0) {
        const auto exec = ExecVanBureaubladitem(LeesHostBestand(browser));
        if (!exec) return std::nullopt;
        auto argumenten = SplitsExec(*exec);
        if (!argumenten) return std::nullopt;
        auto gevuld = VulVeldcodes(*argumenten, url, lokaalPad);
        // An empty vector has no program to start, so it counts as a failure, which StartBrowser
        // reports.
        if (gevuld.empty()) return std::nullopt;
        return gevuld;
    }
    std::vector<std::string> argumenten{browser};
    if (!url.empty()) argumenten.push_back(url);
    return argumenten;
}

// A byte of 128 or more falls outside these ranges, so a UTF-8 "é" becomes "%C3%A9". The "/"
// stays, to keep the parts of the path apart.
bool IsOnbeschermd(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

// An address with a scheme: two or more letters (digits, "+", "-", ".") before a ":".
bool HeeftSchema(const std::string& adres) {
    const auto dp = adres.find(':');
    if (dp == std::string::npos || dp < 2) return false;
    if (!std::isalpha(static_cast<unsigned char>(adres[0]))) return false;
    for (std::size_t i = 1; i < dp; ++i) {
        const unsigned char c = static_cast<unsigned char>(adres[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

bool IsHTMLType(const std::string& extensie) {
    const std::string t = Trim(extensie);
    return platform::KleineLetters(t).rfind(".htm", 0) == 0;
}

std::optional<std::string> ExecVanBureaubladitem(const std::string& inhoud) {
    std::stringstream ss(inhoud);
    std::string regel, groep;
    std::optional<std::string> exec;
    bool verborgen = false;
    while (std::getline(ss, regel)) {
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        const std::string r = TrimWit(regel);
        if (r.empty() || r[0] == '#') continue;
        if (r.front() == '[') {
            // A group line without its closing "]" clears the group, so the keys below it are
            // skipped until the next group line.
            groep = r.back() == ']' ? r.substr(1, r.size() - 2) : std::string();
            continue;
        }
        if (groep != "Desktop Entry") continue;
        const auto is = r.find('=');
        if (is == std::string::npos) continue;
        const std::string sleutel = TrimWit(r.substr(0, is));
        const std::string waarde = TrimWit(r.substr(is + 1));
        // Hidden is only noted here and judged after the loop, because it may stand below the Exec
        // line. Of several Hidden lines the last one counts, of several Exec lines the first.
        if (sleutel == "Hidden") verborgen = waarde == "true";
        if (sleutel != "Exec" || exec) continue;
        std::string uit;
        for (std::size_t i = 0; i < waarde.size(); ++i) {
            // This is the first of two rounds of unescaping: "\\$" in the file becomes "\$" here,
            // and SplitsExec makes that "$" inside quotes. A lone backslash at the end is kept.
            if (waarde[i] == '\\' && i + 1 < waarde.size()) {
                const char c = waarde[++i];
                switch (c) {
                    case 's': uit += ' '; break;
                    case 'n': uit += '\n'; break;
                    case 't': uit += '\t'; break;
                    case 'r': uit += '\r'; break;
                    case '\\': uit += '\\'; break;
                    default: uit += '\\'; uit += c; break;  // left for the Exec quoting rules
                }
            } else {
                uit += waarde[i];
            }
        }
        exec = uit;
    }
    if (verborgen) return std::nullopt;
    return exec;
}

std::optional<std::vector<std::string>> SplitsExec(const std::string& exec) {
    std::vector<std::string> argumenten;
    std::string huidig;
    // inArgument is kept apart from the text collected so far, so that a quoted empty string still
    // counts as an argument.
    bool inArgument = false, inAanhaling = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (inAanhaling) {
            if (c == '"') {
                // A backslash before any other character stays in the text, and outside quotes it
                // is an ordinary character.
                inAanhaling = false;
            } else if (c == '\\' && i + 1 < exec.size() &&
                       (exec[i + 1] == '"' || exec[i + 1] == '`' || exec[i + 1] == '$' || exec[i + 1] == '\\')) {
                huidig += exec[++i];
            } else {
                huidig += c;
            }
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inArgument) argumenten.push_back(std::move(huidig));
            // A moved-from string has an unspecified value, so it is cleared before the next
            // argument is collected.
            huidig.clear();
            inArgument = false;
        } else if (c == '"') {
            // A quote may also open in the middle of an argument: a"b c"d becomes the single
            // argument "ab cd".
            inAanhaling = inArgument = true;
        } else {
            huidig += c;
            inArgument = true;
        }
    }
    if (inAanhaling) return std::nullopt;
    if (inArgument) argumenten.push_back(std::move(huidig));
    if (argumenten.empty() || argumenten[0].empty()) return std::nullopt;
    return argumenten;
}

// Filling happens after the splitting, so a blank in the address or path cannot break one argument
// into two. For "firefox" and "%u" the result is the program and the whole URL.
std::vector<std::string> VulVeldcodes(const std::vector<std::string>& argumenten, const std::string& url,
                                      const std::string& lokaalPad) {
    std::vector<std::string> uit;
    bool adresGebruikt = false;
    for (const auto& a : argumenten) {
        std::string r;
        // An argument that was empty from the start is not one of codes only, and so is kept.
        bool alleenCodes = !a.empty();
        for (std::size_t i = 0; i < a.size(); ++i) {
            // A "%" at the very end has no code after it and is taken literally.
            if (a[i] != '%' || i + 1 >= a.size()) {
                r += a[i];
                alleenCodes = false;
                continue;
            }
            const char code = a[++i];
            switch (code) {
                case '%': r += '%'; alleenCodes = false; break;
                case 'u': case 'U':
                    r += url;
                    adresGebruikt = true;
                    break;
                case 'f': case 'F':
                    r += lokaalPad.empty() ? url : lokaalPad;
                    adresGebruikt = true;
                    break;
                default: break;  // %i %c %k and the deprecated codes: dropped
            }
        }
        // With an empty address "%u" disappears here as "%i" does, while "--icon=%i" stays as
        // "--icon=".
        if (alleenCodes && r.empty()) continue;
        uit.push_back(std::move(r));
    }
    // The flag is set by a file or URL code even when it was filled with nothing, so the address
    // is not passed twice. Without any argument there is no program to append it to.
    if (!adresGebruikt && !url.empty() && !uit.empty()) uit.push_back(url);
    return uit;
}

std::string BrowserAdres(const std::string& adres, std::string& lokaalPad) {
    lokaalPad.clear();
    if (HeeftSchema(adres)) return adres;
    const auto host = platform::HostPad(adres);
    // An address without a native path is passed on unchanged, with lokaalPad left empty.
    if (!host) return adres;
    lokaalPad = *host;
    std::string url = "file://";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : *host) {
        if (IsOnbeschermd(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

std::string ZoekBureaubladitem(const std::string& id, const std::vector<std::string>& toepassingsMappen) {
    // A desktop file id stands for a path below the folder with "/" turned into "-".
    std::function<std::string(const std::string&, const std::string&)> zoek =
        [&](const std::string& map, const std::string& rest) -> std::string {
        // The undivided name is tried first, then each "-" from left to right as a folder
        // boundary: "kde4-konqueror.desktop" is also looked for as "kde4/konqueror.desktop". The
        // recursion finds deeper folders and ends because the rest gets shorter each time.
        const std::string direct = map + "/" + rest;
        if (platform::IsHostBestand(direct)) return direct;
        for (std::size_t p = rest.find('-'); p != std::string::npos; p = rest.find('-', p + 1)) {
            const std::string sub = map + "/" + rest.substr(0, p);
            if (p > 0 && platform::IsHostMap(sub))
                if (auto gevonden = zoek(sub, rest.substr(p + 1)); !gevonden.empty()) return gevonden;
        }
        return {};
    };
    for (const auto& map : toepassingsMappen)
        if (auto pad = zoek(map, id); !pad.empty()) return pad;
    return {};
}

std::string ZoekBrowser(const std::string& hint) {
    {
        std::lock_guard lock(S().slot);
        if (!S().cache.empty()) return S().cache;
    }
    // The search runs without the lock, which Diensten takes itself. Two threads may therefore
    // search at once; the first to store its result wins, and both return that one.
    const BrowserDiensten d = Diensten();
    std::string gevonden = Zoek(hint, d);
    if (gevonden.empty()) gevonden = BrowserNietGevonden;
    std::lock_guard lock(S().slot);
    if (S().cache.empty()) S().cache = gevonden;
    return S().cache;
}

void StartBrowser(std::string& txtDDE, const std::string& adres, bool gebruikDDE) {
    const std::string browser = ZoekBrowser(adres);
    if (browser.empty()) return;
    // The "%" marks the not-found text. "%Error:" takes positions 0 to 6, so the message starts at
    // 7; the length test keeps substr from throwing on a shorter text.
    if (browser[0] == '%') {
        platform::ToonUitroep(browser.size() > 7 ? browser.substr(7) : std::string());
        return;
    }
    const BrowserDiensten d = Diensten();
    std::string lokaalPad;
    const std::string url = BrowserAdres(adres, lokaalPad);

    if (gebruikDDE && platform::KleineLetters(browser).find("iexplore.exe") != std::string::npos) {
        const std::string opdracht = "\"" + Vervang(adres, "\\", "/") + "\"";
        bool gestart = false;
        // At most two rounds: try the link, start the browser without an address, try the link
        // once more, then report and give up.
        for (;;) {
            txtDDE.clear();
            if (d.Dde(txtDDE, opdracht)) return;  // errors of the execute itself are ignored
            if (gestart) {
                platform::ToonUitroep("282 Geen toepassing heeft gereageerd op de DDE-verbinding.\r\n"
                                      "Fout bij het starten van uw browser.");
                return;
            }
            gestart = true;
            auto argumenten = BrowserOpdracht(browser, "", "");
            // Start sets the error only when it is called, so this value serves the message when
            // no command could be built.
            int fout = ENOENT;
            if (argumenten) argumenten->push_back("-nohome");
            if (!argumenten || !d.Start(*argumenten, fout)) {
                const auto e = platform::FoutUitErrno(fout, browser);
                platform::ToonUitroep(e.LogRegel() +
                                      "\r\nFout bij het starten van uw browser.");
                return;
            }
        }
    }

    const auto argumenten = BrowserOpdracht(browser, url, lokaalPad);
    int fout = 0;
    if (!argumenten || !d.Start(*argumenten, fout))
        platform::ToonUitroep("Internetadres " + platform::PadVoorMens(adres) + " kan niet worden geopend.");
}

void ZetBrowserDiensten(BrowserDiensten diensten) {
    // An empty member leaves the service that is installed at that moment. The cache is not
    // touched, so a browser found earlier stays in use until ResetBrowser.
    std::lock_guard lock(S().slot);
    if (diensten.Vraag) S().diensten.Vraag = std::move(diensten.Vraag);
    if (diensten.Start) S().diensten.Start = std::move(diensten.Start);
    if (diensten.Dde) S().diensten.Dde = std::move(diensten.Dde);
}

void ResetBrowser() {
    std::lock_guard lock(S().slot);
    S().cache.clear();
    S().diensten = EchteDiensten();
}

}  // namespace velmora::common
