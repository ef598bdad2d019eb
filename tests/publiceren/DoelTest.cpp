// Telling a server target from a folder, and what rsync's failures mean.
#include "publiceren/Doel.h"

#include <gtest/gtest.h>

#include "publiceren/Rsync.h"

namespace velmora::publiceren {
namespace {

// The table compares targets as text, so one EXPECT_EQ checks the kind and its fields together. A
// server's path stands between square brackets, so an empty one stays visible: "anna@web:" reads
// as "server anna web []".
std::string Gelezen(const Doel& d) {
    switch (d.soort) {
        case Doel::Soort::Map: return "map " + d.map;
        case Doel::Soort::Server: return "server " + d.gebruiker + " " + d.host + " [" + d.pad + "]";
        case Doel::Soort::Ongeldig: return "ongeldig";
    }
    // Reached only when `soort` holds none of the three kinds; no row expects "?", so such a value
    // fails its row.
    return "?";
}

// The rows fix which reading wins when a text could be both. A drive or a leading slash makes it a
// folder, even with an @ and a colon further on: "/srv/a@b:c" is a folder. Blanks around the text
// fall away, those inside a path stay ("x y"), and a folder comes back with a backslash at its
// end.
TEST(DoelTest, ServerOfMap) {
    const struct {
        const char* getypt;
        std::string gelezen;
    } gevallen[] = {
        {"anna@web.example.org:www/zomer", "server anna web.example.org [www/zomer]"},
        {"  anna@web:/srv/www  ", "server anna web [/srv/www]"},
        {"anna@web:", "server anna web []"},
        {"a.b_c-d@10.0.0.1:x y", "server a.b_c-d 10.0.0.1 [x y]"},
        {"anna@[::1]:www", "server anna [::1] [www]"},
        {"C:\\web", "map C:\\web\\"},
        {"/srv/www", "map C:\\srv\\www\\"},
        {"/srv/a@b:c", "map C:\\srv\\a@b:c\\"},
        // Whatever could reach ssh or rsync as an option is refused.
        {"-oProxyCommand=x@host:p", "ongeldig"},
        {"anna@-oProxyCommand=x:p", "ongeldig"},
        {"anna@host:-rf", "ongeldig"},
        {"an/na@host:p", "ongeldig"},
        {"web.example.org:www", "ongeldig"},  // no user: a relative folder name
        {"anna@", "ongeldig"},
        {"", "ongeldig"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Gelezen(LeesDoel(g.getypt)), g.gelezen) << g.getypt;
}

// The exit code alone doesn't decide the message. Code 255 leads to five different reasons by the
// text of the error output, and code 11 means a full disk with "No space left on device" but a
// general write failure with no text. A code without a reason of its own is reported by number,
// quoting the rsync line and not the warning before it.
TEST(DoelTest, RsyncMeldingen) {
    const Doel doel = LeesDoel("anna@web:www");
    const std::string begin = "Publiceren naar anna@web:www is mislukt: ";
    const struct {
        int code;
        const char* fouten;
        std::string melding;
    } gevallen[] = {
        {255, "ssh: Could not resolve hostname web: Name or service not known\n", "de server web is onbekend"},
        {255, "ssh: connect to host web port 22: Connection refused\n", "de server web weigert de verbinding"},
        {255, "ssh: connect to host web port 22: Connection timed out\n", "de server web is niet bereikbaar"},
        {255, "anna@web: Permission denied (publickey,password).\n", "de server weigert de aanmelding als anna@web"},
        {255, "Host key verification failed.\n", "de sleutel van server web is onbekend of veranderd"},
        {23, "rsync: [receiver] mkstemp \"/www/.a.jpg.x\" failed: Permission denied (13)\n",
         "geen toestemming om te schrijven in anna@web:www"},
        {11, "rsync: [receiver] write failed on \"/www/a.jpg\": No space left on device (28)\n",
         "de schijf van anna@web:www is vol"},
        {12, "bash: line 1: rsync: command not found\n", "op de server web is rsync niet geinstalleerd"},
        {3, "rsync: [Receiver] mkdir \"/x/www\" failed: No such file or directory (2)\n", "de map boven anna@web:www bestaat niet"},
        {5, "Warning: iets\nrsync: vreemd\n", "rsync stopte met code 5 (rsync: vreemd)."},
        {11, "", "schrijven in anna@web:www is mislukt; controleer of u daar mag schrijven"},
    };
    for (const auto& g : gevallen) {
        const std::string m = RsyncMelding(g.code, g.fouten, doel);
        // Only the start is compared, so a row may leave out the advice that follows the reason. A
        // message shorter than expected is taken whole by substr and fails the comparison.
        EXPECT_EQ(m.substr(0, begin.size() + g.melding.size()), begin + g.melding) << g.fouten;
    }
    // A key not accepted points to the agent; no password is ever asked for.
    EXPECT_NE(RsyncMelding(255, "anna@web: Permission denied (publickey).\n", doel).find("ssh-agent"), std::string::npos);
}

}  // namespace
}  // namespace velmora::publiceren
