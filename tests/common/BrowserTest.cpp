// Tests of the browser launch: desktop-entry rules, the browser search and its cache, the start.
#include "common/Browser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "TestHulp.h"
#include "platform/Meldingen.h"

namespace velmora::common {
namespace {

using Argv = std::vector<std::string>;

// The extension has to bring its dot: "htm" is refused, while " .HTML " passes once blanks and
// case are out of the way. Server page types such as ".php" count as not HTML.
TEST(BrowserTest, IsHTMLTypeTrimsAndFoldsCase) {
    const std::pair<const char*, bool> gevallen[] = {
        {".htm", true}, {".html", true}, {" .HTML ", true}, {".Htm", true}, {".php", false},
        {".asp", false}, {"", false}, {"htm", false}, {".ht", false},
    };
    for (const auto& [ext, verwacht] : gevallen) EXPECT_EQ(IsHTMLType(ext), verwacht) << "'" << ext << "'";
}

TEST(BrowserTest, ExecSplitByDesktopEntryRules) {
    // The raw strings show the line exactly as SplitsExec gets it. Inside quotes a backslash makes
    // the next character literal. Quotes may open in mid-word, so a"b c"d is the single argument
    // "ab cd". An empty quoted argument is kept, but as the program name it voids the whole line,
    // as do an unclosed quote and a line of blanks.
    const std::pair<const char*, std::optional<Argv>> gevallen[] = {
        {"firefox %u", Argv{"firefox", "%u"}},
        {"  /usr/bin/chromium   --new-window  %U ", Argv{"/usr/bin/chromium", "--new-window", "%U"}},
        {R"("/opt/My Browser/run" %U)", Argv{"/opt/My Browser/run", "%U"}},
        {R"(sh -c "echo \"\$HOME\" \\ \`x\`")", Argv{"sh", "-c", R"(echo "$HOME" \ `x`)"}},
        {R"(prog a"b c"d)", Argv{"prog", "ab cd"}},
        {R"(prog "")", Argv{"prog", ""}},
        {R"(prog "open)", std::nullopt},
        {"   ", std::nullopt},
        {R"("" %u)", std::nullopt},
    };
    for (const auto& [exec, verwacht] : gevallen) EXPECT_EQ(SplitsExec(exec), verwacht) << exec;
}

TEST(BrowserTest, ExecTakenFromTheDesktopEntryGroupOnly) {
    // The first plain Exec key inside "[Desktop Entry]" wins. The one in the action group comes
    // too early, "Exec[nl]" is another key, and the later "Exec=tweede" is ignored.
    const std::string item =
        "# comment\r\n"
        "[Desktop Action new-window]\r\n"
        "Exec=wrong --new-window\r\n"
        "[Desktop Entry]\r\n"
        "Name=Browser\r\n"
        "Exec[nl]=ook-fout\r\n"
        "Exec = /opt/b\\sx/browser --flag=a\\\\b %U\r\n"
        "Exec=tweede\r\n";
    // The value has had its own round of unescaping here, before any splitting into arguments:
    // "\s" became a blank and a double backslash a single one. The blanks around "=" and the
    // carriage return are gone too.
    EXPECT_EQ(ExecVanBureaubladitem(item), std::optional<std::string>("/opt/b x/browser --flag=a\\b %U"));
    EXPECT_EQ(ExecVanBureaubladitem("[Desktop Entry]\nName=x\n"), std::nullopt);
    // Hidden=true cancels the entry, even when it comes after a usable Exec line.
    EXPECT_EQ(ExecVanBureaubladitem("[Desktop Entry]\nExec=x %u\nHidden=true\n"), std::nullopt);
    EXPECT_EQ(ExecVanBureaubladitem("[Other]\nExec=x %u\n"), std::nullopt);
}

TEST(BrowserTest, FieldCodesFilledOrDropped) {
    const std::string url = "file:///home/anna/album/index.html", pad = "/home/anna/album/index.html";
    struct Geval {
        Argv in;
        std::string url, pad;
        Argv uit;
    };
    // An argument that is only "%i" or "%k" disappears, but "--name=%c" stays as "--name=". "%f"
    // and "%F" take the native path and fall back on the address when there is none. With an empty
    // address "%U" yields no argument at all, not an empty one. A lone "%" at the end stays as it
    // is.
    const Geval gevallen[] = {
        {{"b", "%U"}, url, pad, {"b", url}},
        {{"b", "%u"}, "http://host/x", "", {"b", "http://host/x"}},
        {{"b", "--url=%u"}, url, pad, {"b", "--url=" + url}},
        {{"b", "%F"}, url, pad, {"b", pad}},
        {{"b", "%f"}, "http://host/x", "", {"b", "http://host/x"}},
        {{"b", "%i", "--name=%c", "%k", "%U"}, url, pad, {"b", "--name=", url}},
        {{"b", "100%%"}, url, pad, {"b", "100%", url}},  // no address code: the address is appended
        {{"b", "--new"}, url, pad, {"b", "--new", url}},
        {{"b", "%U", "-nohome"}, "", "", {"b", "-nohome"}},
        {{"b", "50%"}, url, pad, {"b", "50%", url}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(VulVeldcodes(g.in, g.url, g.pad), g.uit) << g.in.back();
}

TEST(BrowserTest, LocalAddressBecomesAFileUrlOfTheNativePath) {
    test::TijdelijkeStation t('T');
    test::SchrijfHost(t.Host("Mijn Album/index.html"), "<html></html>");
    std::string lokaal;
    // Found without regard to case; blanks and the e-acute (UTF-8 on the host) encoded.
    EXPECT_EQ(BrowserAdres(t.Pad("mijn album/INDEX.html"), lokaal),
              "file://" + t.Host("Mijn%20Album/index.html"));
    // The second argument receives the native path with the case found on disk and without percent
    // encoding; only the returned address is encoded.
    EXPECT_EQ(lokaal, t.Host("Mijn Album/index.html"));
    // The file does not exist, yet it still gets an address, with the name as it was given.
    EXPECT_EQ(BrowserAdres(t.Pad("café.html"), lokaal), "file://" + t.Host("caf%C3%A9.html"));
    EXPECT_EQ(BrowserAdres("http://www.example.org/index.php", lokaal), "http://www.example.org/index.php");
    // The same variable held a path after the earlier calls, so this shows that a web address
    // clears it.
    EXPECT_EQ(lokaal, "");
}

TEST(BrowserTest, DesktopFileIdFoundInSubfoldersAndInOrder) {
    test::TijdelijkeStation t('T');
    test::SchrijfHost(t.Host("a/kde4/konqueror.desktop"), "[Desktop Entry]\nExec=k %u\n");
    test::SchrijfHost(t.Host("b/firefox.desktop"), "[Desktop Entry]\nExec=b %u\n");
    test::SchrijfHost(t.Host("c/firefox.desktop"), "[Desktop Entry]\nExec=c %u\n");
    const Argv mappen{t.Host("a"), t.Host("b"), t.Host("c")};
    // A dash in the id may stand for a folder: "kde4-konqueror.desktop" is found as
    // "kde4/konqueror.desktop".
    EXPECT_EQ(ZoekBureaubladitem("kde4-konqueror.desktop", mappen), t.Host("a/kde4/konqueror.desktop"));
    // Both b and c hold this id; the folder listed first wins.
    EXPECT_EQ(ZoekBureaubladitem("firefox.desktop", mappen), t.Host("b/firefox.desktop"));
    EXPECT_EQ(ZoekBureaubladitem("epiphany.desktop", mappen), "");
}

// Sets an environment variable for the lifetime of the object.
class Omgeving {
public:
    Omgeving(const char* naam, const std::string& waarde) : naam_(naam) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid afterwards.
        if (const char* oud = std::getenv(naam)) oud_ = oud;
        setenv(naam, waarde.c_str(), 1);
    }
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~Omgeving() {
        if (oud_) setenv(naam_, oud_->c_str(), 1);
        else unsetenv(naam_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* naam_;
    std::optional<std::string> oud_;
};

// A desktop with its own applications folder and PATH, fake queries, and recorded starts.
class BrowserStart : public ::testing::Test {
protected:
    // Some tests call this a second time to search again under other answers, so it has to work on
    // a fixture that is already set up.
    void SetUp() override {
        ResetBrowser();
        // On a second SetUp, emplace first destroys the old object, which puts back the original
        // value, and then saves that value anew. The fixture's own folder is therefore never
        // remembered as the value to restore.
        data_.emplace("XDG_DATA_HOME", t_.Host("data"));
        // This folder is not created, so entries of browsers installed on the host cannot turn up
        // in a search.
        dirs_.emplace("XDG_DATA_DIRS", t_.Host("leeg"));
        pad_.emplace("PATH", t_.Host("bin"));
        std::filesystem::create_directories(t_.Host("bin"));
        BrowserDiensten d;
        d.Vraag = [this](const Argv& a) {
            vragen.push_back(a);
            // The last argument of a query is the key, such as "text/html" or a file's path. A
            // query without a prepared answer gets empty output.
            const auto it = antwoorden.find(a.back());
            return it == antwoorden.end() ? std::string() : it->second;
        };
        // The start succeeds only while startFout is 0; otherwise that value is handed back as the
        // error number.
        d.Start = [this](const Argv& a, int& fout) {
            gestart.push_back(a);
            fout = startFout;
            return startFout == 0;
        };
        d.Dde = [this](std::string& txtDDE, const std::string& opdracht) {
            ddePogingen.push_back(opdracht);
            // Each attempt uses up one entry of ddeLukt, and an empty list means failure. With
            // {false, true} the first attempt fails, the second succeeds and a third would fail
            // again.
            if (ddeLukt.empty() || !ddeLukt.front()) {
                if (!ddeLukt.empty()) ddeLukt.erase(ddeLukt.begin());
                return false;
            }
            ddeLukt.erase(ddeLukt.begin());
            txtDDE = opdracht;
            return true;
        };
        ZetBrowserDiensten(std::move(d));
        platform::ZetMeldingHandler([this](const platform::Melding& m) {
            meldingen.push_back(m);
            return platform::Antwoord::OK;
        });
    }
    void TearDown() override {
        // The handler writes to members of this fixture, so it must be gone before they are
        // destroyed.
        platform::ZetMeldingHandler({});
        ResetBrowser();
    }
    // The Exec text goes into the entry unchanged, so callers must pass it quoted and escaped as a
    // desktop entry needs it.
    void Item(const std::string& id, const std::string& exec) {
        test::SchrijfHost(t_.Host("data/applications/" + id), "[Desktop Entry]\nType=Application\nExec=" + exec + "\n");
    }
    void Programma(const std::string& naam) {
        // The script is never run, since starts are only recorded; it has to exist and be
        // executable.
        test::SchrijfHost(t_.Host("bin/" + naam), "#!/bin/sh\n");
        std::filesystem::permissions(t_.Host("bin/" + naam), std::filesystem::perms::owner_all);
    }

    // Declared before the environment objects and so destroyed after them: the variables are
    // restored while the folders they point to still exist.
    test::TijdelijkeStation t_{'T'};
    std::optional<Omgeving> data_, dirs_, pad_;
    std::map<std::string, std::string> antwoorden;  // last argument of a query -> its output
    std::vector<Argv> vragen, gestart;
    std::vector<std::string> ddePogingen;
    std::vector<bool> ddeLukt;
    int startFout = 0;
    std::vector<platform::Melding> meldingen;
    std::string txtDDE;
};

TEST_F(BrowserStart, DefaultBrowserEntryFirstThenHtmlDefaultThenPath) {
    Item("mijn.desktop", "/opt/mijn/browser %u");
    Item("html.desktop", "html %u");
    Programma("chromium");
    Programma("firefox");

    // The answers end in a newline, as a command's output does; it must not become part of the
    // entry's id.
    antwoorden = {{"default-web-browser", "mijn.desktop\n"}, {"text/html", "html.desktop\n"}};
    EXPECT_EQ(ZoekBrowser(""), t_.Host("data/applications/mijn.desktop"));

    // A search result is remembered, so without a reset the next ZoekBrowser would return the
    // first entry again.
    ResetBrowser();
    SetUp();
    // The default browser names an entry that does not exist, so the search moves on to the
    // default for HTML.
    antwoorden = {{"default-web-browser", "weg.desktop\n"}, {"text/html", "html.desktop\n"}};
    EXPECT_EQ(ZoekBrowser(""), t_.Host("data/applications/html.desktop"));

    ResetBrowser();
    SetUp();
    // Both entries are still on disk, but no query names them, so they are passed over and PATH
    // decides.
    antwoorden = {};
    EXPECT_EQ(ZoekBrowser(""), t_.Host("bin/firefox"));  // firefox before chromium
}

TEST_F(BrowserStart, SearchRunsOnceAlsoAfterAFailure) {
    EXPECT_EQ(ZoekBrowser(""), BrowserNietGevonden);
    // The count is taken after the first, failed search; if it is still the same at the end,
    // neither start asked again.
    const auto aantalVragen = vragen.size();
    // A browser that appears while the program runs is not seen: the failure is remembered.
    Item("mijn.desktop", "browser %u");
    antwoorden = {{"default-web-browser", "mijn.desktop"}};
    for (int i = 0; i < 2; ++i) {
        StartBrowser(txtDDE, "http://host/index.html", false);
        ASSERT_EQ(meldingen.size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(meldingen.back().tekst, "De Internet Browser is niet gevonden.");
        EXPECT_EQ(meldingen.back().pictogram, platform::Pictogram::Uitroepteken);
        EXPECT_EQ(meldingen.back().titel, "Velmora");
    }
    EXPECT_EQ(vragen.size(), aantalVragen);
    EXPECT_TRUE(gestart.empty());
}

TEST_F(BrowserStart, HintFileAsksForTheProgramOfItsType) {
    Item("lezer.desktop", "lezer %f");
    Item("web.desktop", "web %u");
    test::SchrijfHost(t_.Host("album/boek.pdf"), "%PDF");
    // Two steps are chained: the file's native path gives its type, and the type gives the entry.
    // The reader wins although a default web browser is set as well.
    antwoorden = {{t_.Host("album/boek.pdf"), "application/pdf\n"}, {"application/pdf", "lezer.desktop"},
                  {"default-web-browser", "web.desktop"}};
    EXPECT_EQ(ZoekBrowser(t_.Pad("album\\boek.pdf")), t_.Host("data/applications/lezer.desktop"));

    // An HTML file (type unknown to the query) goes to the web browser; an address never names a file.
    ResetBrowser();
    SetUp();
    test::SchrijfHost(t_.Host("album/index.html"), "<html></html>");
    antwoorden = {{"default-web-browser", "web.desktop"}};
    EXPECT_EQ(ZoekBrowser(t_.Pad("album\\index.html")), t_.Host("data/applications/web.desktop"));
}

TEST_F(BrowserStart, StartsTheExecLineWithTheAddress) {
    Item("mijn.desktop", "\"/opt/Mijn Browser/run\" --new-window %U");
    antwoorden = {{"default-web-browser", "mijn.desktop"}};
    test::SchrijfHost(t_.Host("album/index.html"), "<html></html>");

    StartBrowser(txtDDE, t_.Pad("album\\index.html"), true);  // DDE asked, but not Internet Explorer
    StartBrowser(txtDDE, "http://www.example.org/velmora/index.php", false);
    ASSERT_EQ(gestart.size(), 2u);
    EXPECT_EQ(gestart[0], (Argv{"/opt/Mijn Browser/run", "--new-window", "file://" + t_.Host("album/index.html")}));
    EXPECT_EQ(gestart[1], (Argv{"/opt/Mijn Browser/run", "--new-window", "http://www.example.org/velmora/index.php"}));
    EXPECT_TRUE(ddePogingen.empty());
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(BrowserStart, AFailedStartNamesTheAddress) {
    Programma("epiphany");
    startFout = ENOENT;
    StartBrowser(txtDDE, "C:\\Fotos\\index.html", false);
    ASSERT_EQ(gestart.size(), 1u);
    // A program found on PATH has no Exec line, so it simply gets the address as its argument. The
    // drive letter is dropped from the native path: "C:\Fotos" becomes "/Fotos".
    EXPECT_EQ(gestart[0], (Argv{t_.Host("bin/epiphany"), "file:///Fotos/index.html"}));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Internetadres /Fotos/index.html kan niet worden geopend.");
}

TEST_F(BrowserStart, InternetExplorerThroughDde) {
    Item("iexplore.exe.desktop", "wine iexplore.exe %u");
    antwoorden = {{"default-web-browser", "iexplore.exe.desktop"}};

    // Not running: started with -nohome, then the second link carries the address.
    ddeLukt = {false, true};
    StartBrowser(txtDDE, "C:\\Fotos\\index.html", true);
    EXPECT_EQ(gestart, (std::vector<Argv>{{"wine", "iexplore.exe", "-nohome"}}));
    // The DDE command holds the Windows path in double quotes, with its drive letter and forward
    // slashes, not a file address. Both attempts send the same text.
    EXPECT_EQ(ddePogingen, (std::vector<std::string>{"\"C:/Fotos/index.html\"", "\"C:/Fotos/index.html\""}));
    EXPECT_EQ(txtDDE, "\"C:/Fotos/index.html\"");
    EXPECT_TRUE(meldingen.empty());

    // Still no link after starting it: one message, the browser started once.
    gestart.clear();
    ddePogingen.clear();
    // With no outcomes left both attempts fail, yet the browser is started only between them and
    // not again.
    ddeLukt = {};
    StartBrowser(txtDDE, "C:\\Fotos\\index.html", true);
    EXPECT_EQ(gestart.size(), 1u);
    EXPECT_EQ(ddePogingen.size(), 2u);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].tekst.find("\r\nFout bij het starten van uw browser."), std::string::npos);

    // Without the DDE option: the address as the browser's parameter.
    gestart.clear();
    ddePogingen.clear();
    StartBrowser(txtDDE, "http://host/index.html", false);
    EXPECT_EQ(gestart, (std::vector<Argv>{{"wine", "iexplore.exe", "http://host/index.html"}}));
    EXPECT_TRUE(ddePogingen.empty());
}

TEST(BrowserProcesTest, RealQueryAndDetachedStart) {
    test::TijdelijkeStation t('T');
    ResetBrowser();
    // A query program on the PATH answers the default browser; its entry starts a real program.
    test::SchrijfHost(t.Host("bin/xdg-settings"), "#!/bin/sh\necho echt.desktop\n");
    std::filesystem::permissions(t.Host("bin/xdg-settings"), std::filesystem::perms::owner_all);
    const std::string doel = t.Host("geopend.txt");
    // Three layers of escaping are peeled off. The C++ literal leaves two backslashes before each
    // inner quote and before $1, the entry's value rules leave one, and the Exec quoting removes
    // that. The shell then runs echo "$1" into the target file, with "velmora" as $0 and the
    // address as $1.
    test::SchrijfHost(t.Host("data/applications/echt.desktop"),
                      "[Desktop Entry]\nExec=/bin/sh -c \"echo \\\\\"\\\\$1\\\\\" > '" + doel + "'\" velmora %u\n");
    Omgeving pad("PATH", t.Host("bin"));
    Omgeving data("XDG_DATA_HOME", t.Host("data"));
    Omgeving dirs("XDG_DATA_DIRS", t.Host("leeg"));
    std::vector<platform::Melding> meldingen;
    platform::ZetMeldingHandler([&](const platform::Melding& m) {
        meldingen.push_back(m);
        return platform::Antwoord::OK;
    });
    std::string dde;
    StartBrowser(dde, "http://host/a b.html", false);
    // The handler refers to a local vector, so it is taken off before that vector goes out of
    // scope.
    platform::ZetMeldingHandler({});
    EXPECT_TRUE(meldingen.empty());
    // The detached program writes its argument; wait for it (bounded).
    for (int i = 0; i < 200 && test::LeesHost(doel).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // The blank in the web address arrives unencoded and within a single argument.
    EXPECT_EQ(test::LeesHost(doel), "http://host/a b.html\n");
    ResetBrowser();
}

}  // namespace
}  // namespace velmora::common
