// Finding the user's web browser and opening an address in it.
//
// The browser is the desktop entry of the default web browser (xdg-settings, else the default
// for text/html), found in the XDG applications folders; without one, the first of firefox,
// chromium, google-chrome and epiphany on the PATH. Its Exec line, split by the desktop-entry
// rules, is started as an argument vector (never through a shell), detached, with the address
// in place of its field code. The result of the first search is kept for the whole run.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::common {

// The cache text after a failed search; StartBrowser shows it from its eighth character on.
inline constexpr const char* BrowserNietGevonden = "%Error:De Internet Browser is niet gevonden.";

// The browser's path: the host path of its desktop entry ("/usr/share/applications/firefox.desktop")
// or of its program ("/usr/bin/firefox"); or BrowserNietGevonden. Computed once per run. A hint
// that names an existing file (drive form, no "http" in it) asks for the program of that file's
// type; otherwise the program for HTML pages is asked for.
std::string ZoekBrowser(const std::string& hint);

// Opens the address (a drive-form path of a local page, or an address such as "http://...") in
// the browser. Reports problems itself in exclamation message boxes. txtDDE is the calling
// window's hidden DDE text box; with gebruikDDE and Internet Explorer as browser the address is
// sent through DDE, a link this platform never establishes (see ZetBrowserDiensten).
void StartBrowser(std::string& txtDDE, const std::string& adres, bool gebruikDDE);

// True when the extension, trimmed and in lower case, starts with ".htm" (".htm", ".html").
bool IsHTMLType(const std::string& extensie);

// ---- the desktop-entry rules, for the launcher and its tests ------------------------------------

// The "Exec" value of the "[Desktop Entry]" group of a desktop file's text, with the general
// escapes (\s \n \t \r \\) undone; nullopt when there is none (or the entry is Hidden).
std::optional<std::string> ExecVanBureaubladitem(const std::string& inhoud);

// An Exec value split into arguments: blanks separate, double quotes group, and inside quotes a
// backslash escapes ", `, $ and \. nullopt for an unterminated quote or an empty line.
std::optional<std::vector<std::string>> SplitsExec(const std::string& exec);

// The arguments with their field codes filled in: %u and %U become the address as a URL, %f and
// %F the native path of a local address (the URL otherwise), %% a "%"; the other codes are
// dropped, and an argument that was only a dropped code disappears. Without a file or URL code
// the address is appended. An empty address drops the file and URL codes too.
std::vector<std::string> VulVeldcodes(const std::vector<std::string>& argumenten, const std::string& url,
                                      const std::string& lokaalPad);

// An address as the browser gets it: a drive-form path becomes the file:// URL of its native path
// (percent-encoded); an address with a scheme ("http://...", "file:...") stays. lokaalPad gets the
// native path of a local address ("" otherwise).
std::string BrowserAdres(const std::string& adres, std::string& lokaalPad);

// The folder of a desktop file id ("org.mozilla.firefox.desktop", "kde4-konqueror.desktop") under
// one of the applications folders; "" when there is none.
std::string ZoekBureaubladitem(const std::string& id, const std::vector<std::string>& toepassingsMappen);


// ---- seams ----------------------------------------------------------------------------------

struct BrowserDiensten {
    // Runs a query program (xdg-settings, xdg-mime) and returns its standard output ("" on failure).
    std::function<std::string(const std::vector<std::string>&)> Vraag;
    // Starts a program detached; false (errno in fout) when it cannot be started.
    std::function<bool(const std::vector<std::string>&, int& fout)> Start;
    // Establishes the DDE link of txtDDE with Internet Explorer and executes the command on it;
    // false when no link can be established (always, on this platform).
    std::function<bool(std::string& txtDDE, const std::string& opdracht)> Dde;
};
// Replaces the services (tests); an empty member keeps the real one.
void ZetBrowserDiensten(BrowserDiensten diensten);
// Forgets the cached browser and restores the real services (tests).
void ResetBrowser();

}  // namespace velmora::common
