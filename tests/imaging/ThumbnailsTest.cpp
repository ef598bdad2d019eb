// Tests of the thumbnail step: size rule, engine choice, the cache, and the parallel run.
#include "imaging/Thumbnails.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>

#include "TestMap.h"
#include "imaging/Codec.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
#include "platform/Bestanden.h"
#include "platform/Regio.h"
#include "platform/Systeem.h"

namespace velmora::imaging {
namespace {

using test::Opname;
using test::PatroonJpeg;
using test::TijdelijkeStation;
namespace fs = std::filesystem;

// The expected divisors fit one rule: the smallest whole number that brings the longer side below
// 151. So 1205 / 8 = 150.6 is accepted, while 151 / 1 is not and takes 2. Each side is then
// divided and rounded, with halves going to the even number: 900 / 8 = 112.5 becomes 112, 301 / 2
// = 150.5 becomes 150, and 151 / 2 = 75.5 becomes 76. A width of 151 is therefore a valid result.
// A photo of 0 x 0 keeps divisor 1.
TEST(ThumbMaat, SizeRule) {
    struct {
        long w, h, bw, bh, f;
    } gevallen[] = {
        {300, 200, 150, 100, 2}, {100, 80, 100, 80, 1},  {1205, 900, 151, 112, 8}, {301, 301, 150, 150, 2},
        {4000, 3000, 148, 111, 27}, {150, 150, 150, 150, 1}, {151, 10, 76, 5, 2},  {400, 300, 133, 100, 3},
        {0, 0, 0, 0, 1},
    };
    for (const auto& g : gevallen) {
        const ThumbMaat m = BepaalThumbMaat(g.w, g.h);
        EXPECT_EQ(m.breedte, g.bw) << g.w << "x" << g.h;
        EXPECT_EQ(m.hoogte, g.bh) << g.w << "x" << g.h;
        EXPECT_EQ(m.deler, g.f) << g.w << "x" << g.h;
    }
}

// The step between sampled pixels is teller / noemer. For 1205 x 900 that is 8 / 2 = 4 photo
// pixels, so the last of 302 columns reads column 301 * 4 = 1204, still inside the photo. For 454
// the last of 228 columns lands on 227 * 2 = 454, one past the last column, 453. When doubling
// would reach or pass the photo's own width, its own size is expected with step 1 / 1.
TEST(ThumbMaat, TwiceTheSizeOrThePhotosOwnAndItsSampling) {
    struct {
        long w, h, bw, bh, teller, noemer;
    } gevallen[] = {
        {1205, 900, 302, 224, 8, 2},  // twice 151 x 112
        {4000, 3000, 296, 222, 27, 2},
        {454, 300, 228, 150, 4, 2},   // twice 114 x 75; the last column samples the photo's edge
        {301, 301, 300, 300, 2, 2},
        {300, 200, 300, 200, 1, 1},   // twice 150 x 100 is the photo's size
        {299, 200, 299, 200, 1, 1},   // twice 150 x 100 would be wider than the photo
        {100, 80, 100, 80, 1, 1},     // the thumbnail is the photo's size already
        {151, 10, 151, 10, 1, 1},     // 76 x 5 twice is 152 x 10
        {0, 0, 0, 0, 1, 1},
    };
    for (const auto& g : gevallen) {
        const Thumb2xMaat m = BepaalThumb2xMaat(g.w, g.h);
        EXPECT_EQ(m.breedte, g.bw) << g.w << "x" << g.h;
        EXPECT_EQ(m.hoogte, g.bh) << g.w << "x" << g.h;
        EXPECT_EQ(m.teller, g.teller) << g.w << "x" << g.h;
        EXPECT_EQ(m.noemer, g.noemer) << g.w << "x" << g.h;
    }
}

// The file names are derived by replacing text in the photo's name, and deletion uses the same
// derived names, so the naming rules also decide which files VerwijderThumbnails may touch.
TEST(ThumbnailBestanden, TheThumbnailAndItsTwiceAsLargeOneBesideThePhoto) {
    EXPECT_EQ(Thumbnail2xNaam("zee.jpg"), "zee_tn.2x.jpg");
    // The replacement applies to each ".jpg" in the name, not just to the extension at the end.
    EXPECT_EQ(Thumbnail2xNaam("a.jpg.jpg"), "a_tn.2x.jpg_tn.2x.jpg");
    // The match is case-sensitive. A name without a lower-case ".jpg" comes back unchanged, which
    // makes the derived name equal to the photo itself, so a caller must not write or delete there
    // blindly.
    EXPECT_EQ(Thumbnail2xNaam("ZEE.JPG"), "ZEE.JPG");
    EXPECT_EQ(ThumbnailBestanden("T:\\album\\", "zee.jpg"),
              (std::vector<std::string>{"T:\\album\\zee_tn.jpg", "T:\\album\\zee_tn.2x.jpg"}));
    // A name that climbs out of the album folder yields no paths at all.
    EXPECT_TRUE(ThumbnailBestanden("T:\\album\\", "..\\zee.jpg").empty());

    TijdelijkeStation map;
    // The b files have no photo beside them, so their removal shows that thumbnails go even when
    // the photo is already gone.
    for (const char* n : {"a.jpg", "a_tn.jpg", "a_tn.2x.jpg", "b_tn.jpg", "b_tn.2x.jpg"}) map.Schrijf(n, "x");
    platform::ZetAlleenLezen("T:\\b_tn.2x.jpg", true);
    VerwijderThumbnails("T:\\", "a.jpg");
    VerwijderThumbnails("T:\\", "b.jpg");
    // Nothing exists under this name. The call must get through that quietly, since an exception
    // here would fail the test.
    VerwijderThumbnails("T:\\", "weg.jpg");
    EXPECT_TRUE(map.Bestaat("a.jpg"));
    EXPECT_FALSE(map.Bestaat("a_tn.jpg"));
    EXPECT_FALSE(map.Bestaat("a_tn.2x.jpg"));
    EXPECT_FALSE(map.Bestaat("b_tn.jpg"));
    EXPECT_TRUE(map.Bestaat("b_tn.2x.jpg"));  // read-only stays
}

platform::WindowsVersie Versie(unsigned long id, unsigned long major, unsigned long minor) {
    platform::WindowsVersie v;
    v.platformId = id, v.major = major, v.minor = minor, v.bekend = true;
    return v;
}

TEST(BepaalOs, VersionNames) {
    struct {
        platform::WindowsVersie v;
        const char* naam;
    } gevallen[] = {
        {Versie(1, 4, 0), "95"},          {Versie(1, 4, 10), "98"},     {Versie(2, 3, 51), "NT3.51"},
        {Versie(2, 4, 0), "NT4.0"},       {Versie(2, 5, 0), "2000"},    {Versie(2, 5, 1), "XP"},
        {Versie(2, 5, 2), "Server 2003"}, {Versie(2, 6, 0), "Vista"},   {Versie(2, 6, 1), "Windows7"},
        {Versie(2, 6, 2), "Unknown (2.6.2)"},
    };
    for (const auto& g : gevallen) {
        // The override receives addresses of objects local to this test, which is why null is
        // passed at the end, before they go out of scope.
        platform::ZetWindowsVersie(&g.v);
        EXPECT_EQ(BepaalOs(), g.naam);
    }
    // A version that carries text in sleutel shows that text between the brackets, where the 2.6.2
    // row shows platform, major and minor numbers.
    platform::WindowsVersie linux;
    linux.sleutel = "Linux 6.1";
    platform::ZetWindowsVersie(&linux);
    EXPECT_EQ(BepaalOs(), "Unknown (Linux 6.1)");
    platform::ZetWindowsVersie(nullptr);
}

// An output folder T:\album and a program folder T:\prog, with a fixed Windows version.
class ThumbnailsTest : public ::testing::Test {
protected:
    // The baseline is the GDI+ engine on one thread. Tests that need the other engine or more
    // threads change it after this has run.
    void SetUp() override {
        fs::create_directories(map_.Host("album"));
        fs::create_directories(map_.Host("prog"));
        platform::ZetProgrammaMap("T:\\prog");
        ZetEngine(true);
        ZetThumbnailDraden(1);
    }
    // These settings are made through free functions and do not belong to the fixture object, so
    // they would carry over into the next test if they were left in place.
    void TearDown() override {
        platform::ZetProgrammaMap("");
        platform::ZetWindowsVersie(nullptr);
        platform::ZetFoutHaak(nullptr);
        ZetThumbnailDraden(0);
        ZetThumbnailPixelGrens(0);
    }
    // GDI+ through the marker on an unknown version, or IJL on "Server 2003" without it.
    void ZetEngine(bool gdi) {
        versie_ = gdi ? Versie(2, 6, 2) : Versie(2, 5, 2);
        platform::ZetWindowsVersie(&versie_);
        // The marker alone is enough to select GDI+, so choosing IJL needs both a version that
        // does not select GDI+ and the absence of the file. Removing a file that is not there is
        // no error for fs::remove.
        if (gdi)
            map_.Schrijf("prog/GDIplus.txt", "");
        else
            fs::remove(map_.Host("prog/GDIplus.txt"));
    }
    // The time is set after the content, because writing the file would replace it. Photos made
    // here share one moment, so a test that needs differing times calls ZetTijd afterwards.
    void Foto(const std::string& naam, int w, int h, int zaad = 0) {
        map_.Schrijf("album/" + naam, PatroonJpeg(w, h, zaad));
        ZetTijd(naam, 0);
    }
    // Sets a photo's write time to a fixed moment plus `seconden`.
    void ZetTijd(const std::string& naam, int seconden) {
        using namespace std::chrono;
        // The epoch of file_clock is left to the implementation, so the moment is built on the
        // system clock and converted. With seconden = 7 the photo is stamped seven seconds past
        // noon UTC, whatever the machine's time zone.
        const auto vast = sys_days{year{2024} / May / 1} + hours(12) + seconds(seconden);
        fs::last_write_time(map_.Host("album/" + naam), file_clock::from_sys(vast));
    }
    // The step counts photos from 1: fotos[0] is an empty filler, and the count passed leaves it
    // out. For two names the vector holds three elements and the count is 2. fout starts as true,
    // so a false result proves that the step cleared it itself.
    bool Draai(const std::vector<std::string>& namen) {
        std::vector<std::string> fotos{""};
        fotos.insert(fotos.end(), namen.begin(), namen.end());
        bool fout = true;
        MaakThumbnails("T:\\album\\", static_cast<int>(namen.size()), fotos, fout, {});
        return fout;
    }
    // The matching lines keep their logged order, so a test can compare them with an ordered list
    // as well as count them.
    std::vector<std::string> Regels(const Opname& o, const std::string& begin) {
        std::vector<std::string> r;
        for (const auto& regel : o.regels)
            if (regel.starts_with(begin)) r.push_back(regel);
        return r;
    }
    JpegKop Kop(const std::string& naam) { return LeesKop(map_.Lees("album/" + naam)); }
    // Every file of the output folder with its content.
    std::map<std::string, std::string> Inhoud() {
        // The map sorts by name, which makes two snapshots comparable although directory iteration
        // has no fixed order.
        std::map<std::string, std::string> m;
        for (const auto& e : fs::directory_iterator(map_.Host("album")))
            m[e.path().filename().string()] = map_.Lees("album/" + e.path().filename().string());
        return m;
    }

    TijdelijkeStation map_;
    // ZetEngine hands over the address of this member, not of a local, so the version stays valid
    // for the whole test body. TearDown passes null before the fixture is destroyed.
    platform::WindowsVersie versie_;
};

TEST_F(ThumbnailsTest, FirstRunLogsEveryStepAndMakesThumbnailsOfJpegPhotosOnly) {
    Foto("zee.jpg", 300, 200);
    Foto("bos.jpg", 100, 80);
    Foto("img_tn.jpg", 100, 80);
    map_.Schrijf("album/leesmij.txt", "x");
    Opname o;
    // Two of the four names must be passed over: one already ends in _tn.jpg and one is not a
    // .jpg. The other two are logged in the order given here, zee before bos.
    EXPECT_FALSE(Draai({"zee.jpg", "img_tn.jpg", "leesmij.txt", "bos.jpg"}));
    const std::vector<std::string> verwacht = {
        "log: Start aanmaken thumbnails ...",
        "log: (Windows Unknown (2.6.2) gedetecteerd.)",
        "log: (Bestand GDIplus.txt gedetecteerd.)",
        "log: Imagelibrary GDIplus wordt gebruikt.",
        "log: Aanmaken (GDI) thumbnail T:\\album\\zee_tn.jpg...",
        "log: Aanmaken (GDI) thumbnail T:\\album\\bos_tn.jpg...",
        "log:  Thumbnails (opnieuw) aangemaakt.",
        "log: Bestand T:\\album\\vm_tn.txt geschreven.",
    };
    std::vector<std::string> zonderAantal = o.regels;
    // This has to stop the test on a wrong count, because element 6 is read and overwritten next.
    ASSERT_EQ(zonderAantal.size(), verwacht.size());
    EXPECT_EQ(zonderAantal[6], "log: 2 Thumbnails (opnieuw) aangemaakt.");
    // Once the line with the count has been checked by itself, it is replaced by the text in the
    // list, so that the remaining lines can be compared in one go.
    zonderAantal[6] = verwacht[6];
    EXPECT_EQ(zonderAantal, verwacht);
    EXPECT_FALSE(map_.Bestaat("album/img_tn_tn.jpg"));
    // 300 x 200 is halved to 150 x 100, while 100 x 80 already fits and keeps its size.
    EXPECT_EQ(Kop("zee_tn.jpg").breedte, 150);
    EXPECT_EQ(Kop("zee_tn.jpg").hoogte, 100);
    EXPECT_EQ(Kop("bos_tn.jpg").breedte, 100);
    EXPECT_EQ(Kop("bos_tn.jpg").hoogte, 80);

    // The cache holds, per photo, its write time in the general date format and its length.
    const std::string stempel = platform::AlgemeneDatum(
        platform::NaarLokaal(platform::LeesTijden("T:\\album\\zee.jpg").gewijzigd));
    // The section name is the photo's name without its extension, and lines end in CR LF. The
    // expected stamp goes through the same local-time conversion and date format as the platform
    // code, so the check holds in any time zone. A substring search is used because the file also
    // holds the section of bos.
    const std::string cache = map_.Lees("album/vm_tn.txt");
    EXPECT_NE(cache.find("[zee]\r\ndatumtijd=" + stempel + "\r\ngrootte=" +
                         std::to_string(fs::file_size(map_.Host("album/zee.jpg"))) + "\r\n"),
              std::string::npos)
        << cache;
}

// GDI+ is expected when the marker exists or when the version is XP, Vista or Windows7. The marker
// decides for versions outside that group: 2.6.2 appears twice, with GDI+ when the file is there
// and IJL when it is not.
TEST_F(ThumbnailsTest, EngineChoiceByVersionAndMarker) {
    struct {
        platform::WindowsVersie v;
        bool marker;
        const char* windowsRegel;
        bool gdi;
    } gevallen[] = {
        {Versie(2, 6, 2), true, "(Windows Unknown (2.6.2) gedetecteerd.)", true},
        {Versie(2, 5, 2), false, "(Windows Server 2003 gedetecteerd.)", false},
        {Versie(2, 5, 1), false, "(Windows XP gedetecteerd.)", true},
        {Versie(2, 6, 0), false, "(Windows Vista gedetecteerd.)", true},
        {Versie(2, 6, 1), false, "(Windows Windows7 gedetecteerd.)", true},
        {Versie(2, 6, 2), false, "(Windows Unknown (2.6.2) gedetecteerd.)", false},
        {Versie(2, 5, 0), true, "(Windows 2000 gedetecteerd.)", true},
    };
    Foto("zee.jpg", 40, 30);
    for (const auto& g : gevallen) {
        platform::ZetWindowsVersie(&g.v);
        if (g.marker)
            map_.Schrijf("prog/GDIplus.txt", "");
        else
            fs::remove(map_.Host("prog/GDIplus.txt"));
        // Without this, the second row would find the thumbnail of the first row up to date, and
        // no "Aanmaken" line would be logged to tell the engines apart.
        fs::remove(map_.Host("album/vm_tn.txt"));
        Opname o;
        EXPECT_FALSE(Draai({"zee.jpg"}));
        ASSERT_GE(o.regels.size(), 4u);
        EXPECT_EQ(o.regels[1], std::string("log: ") + g.windowsRegel);
        // The marker line is present only when the file was found, and it pushes the engine line
        // from index 2 to index 3. That is why at least four lines are demanded above.
        std::size_t i = 2;
        if (g.marker) {
            EXPECT_EQ(o.regels[i++], "log: (Bestand GDIplus.txt gedetecteerd.)");
        }
        EXPECT_EQ(o.regels[i], g.gdi ? "log: Imagelibrary GDIplus wordt gebruikt." : "log: Imagelibrary IJL11 wordt gebruikt.");
        EXPECT_EQ(Regels(o, "log: Aanmaken (GDI)").size(), g.gdi ? 1u : 0u) << g.windowsRegel;
        EXPECT_EQ(Regels(o, "log: Aanmaken (IJL)").size(), g.gdi ? 0u : 1u) << g.windowsRegel;
    }
}

// The blocks build on one another: each run starts from the folder and cache that the previous
// block left, so their order matters.
TEST_F(ThumbnailsTest, CacheRemakesOnlyWhatChanged) {
    Foto("a.jpg", 300, 200, 1);
    Foto("b.jpg", 300, 200, 2);
    Foto("c.jpg", 300, 200, 3);
    const std::vector<std::string> namen = {"a.jpg", "b.jpg", "c.jpg"};
    ASSERT_FALSE(Draai(namen));
    // Kept so that the next run can be shown to write the very same bytes back.
    const std::string cache = map_.Lees("album/vm_tn.txt");

    {  // Unchanged: nothing made, the cache rewritten as it was.
        Opname o;
        EXPECT_FALSE(Draai(namen));
        EXPECT_TRUE(Regels(o, "log: Aanmaken").empty());
        EXPECT_EQ(Regels(o, "log: 0 Thumbnails").size(), 1u);
        EXPECT_EQ(Regels(o, "log: (Bestand T:\\album\\vm_tn.txt gedetecteerd.)").size(), 1u);
        EXPECT_EQ(Regels(o, "log: Bestand T:\\album\\vm_tn.txt inlezen.").size(), 1u);
        EXPECT_EQ(map_.Lees("album/vm_tn.txt"), cache);
    }
    {  // A touched photo, a deleted thumbnail and a deleted 2x thumbnail: exactly those three,
       // each with both its thumbnails, under the same cache entry.
        ZetTijd("a.jpg", 7);
        // The cache entry of b still matches its photo and its ordinary thumbnail still exists.
        // The missing 2x file alone must make the photo outdated.
        fs::remove(map_.Host("album/b_tn.2x.jpg"));
        fs::remove(map_.Host("album/c_tn.jpg"));
        Opname o;
        EXPECT_FALSE(Draai(namen));
        // The log names just the ordinary thumbnail, also for b, where only the 2x file was
        // missing. The order is that of the photo list.
        EXPECT_EQ(Regels(o, "log: Aanmaken"),
                  (std::vector<std::string>{"log: Aanmaken (GDI) thumbnail T:\\album\\a_tn.jpg...",
                                            "log: Aanmaken (GDI) thumbnail T:\\album\\b_tn.jpg...",
                                            "log: Aanmaken (GDI) thumbnail T:\\album\\c_tn.jpg..."}));
        EXPECT_EQ(Regels(o, "log: 3 Thumbnails").size(), 1u);
        EXPECT_TRUE(map_.Bestaat("album/b_tn.2x.jpg"));
        EXPECT_TRUE(map_.Bestaat("album/c_tn.jpg"));
        // No other keys than the two of each photo's entry.
        std::istringstream cacheRegels(map_.Lees("album/vm_tn.txt"));
        int regels = 0;
        // getline leaves the CR at the end of each line, which does no harm because only the
        // beginnings are compared.
        for (std::string r; std::getline(cacheRegels, r); ++regels)
            EXPECT_TRUE(r.starts_with("[") || r.starts_with("datumtijd=") || r.starts_with("grootte=")) << r;
        // Three photos with a section line and two keys each make 3 * 3 = 9 lines. A remade photo
        // must replace its entry; adding a second one would raise the count.
        EXPECT_EQ(regels, 9);
    }
    {  // A deleted cache file makes everything outdated.
        fs::remove(map_.Host("album/vm_tn.txt"));
        Opname o;
        EXPECT_FALSE(Draai(namen));
        EXPECT_EQ(Regels(o, "log: 3 Thumbnails").size(), 1u);
        // The line saying that a cache was detected has to be absent, since there was no file to
        // read.
        EXPECT_TRUE(Regels(o, "log: (Bestand T:").empty());
    }
}

// The names differ only after the first dot, so both photos map to one section, which has room for
// a single time and length. Remaking both on each run is the accepted result; skipping one on the
// strength of the other's entry would leave a stale thumbnail.
TEST_F(ThumbnailsTest, PhotosSharingABaseNameShareTheirSectionAndAreAlwaysRemade) {
    Foto("a.1.jpg", 300, 200, 1);
    Foto("a.2.jpg", 200, 300, 2);
    // With write times five seconds apart, a stamp that matches one photo cannot match the other.
    ZetTijd("a.2.jpg", 5);
    ASSERT_FALSE(Draai({"a.1.jpg", "a.2.jpg"}));
    Opname o;
    EXPECT_FALSE(Draai({"a.1.jpg", "a.2.jpg"}));
    EXPECT_EQ(Regels(o, "log: 2 Thumbnails").size(), 1u);
    EXPECT_TRUE(map_.Bestaat("album/a.1_tn.jpg"));
    EXPECT_TRUE(map_.Bestaat("album/a.2_tn.jpg"));
}

// At three cache lines per photo, 340 photos need 340 * 3 = 1020 lines, just past a thousand. If
// the entries beyond that point were lost, the second run would remake those photos and report
// more than 0.
TEST_F(ThumbnailsTest, CacheLargerThanItsThousandLinesNeitherFailsNorForgets) {
    std::vector<std::string> namen;
    const std::string klein = PatroonJpeg(16, 16);
    for (int i = 0; i < 340; ++i) {
        namen.push_back("f" + std::to_string(i) + ".jpg");
        map_.Schrijf("album/" + namen.back(), klein);
    }
    ASSERT_FALSE(Draai(namen));
    Opname o;
    EXPECT_FALSE(Draai(namen));
    EXPECT_EQ(Regels(o, "log: 0 Thumbnails").size(), 1u);
}

// For this name the derived thumbnail name equals the photo's own name, so making the thumbnail
// would destroy the original. The step has to pass the photo over, without reporting an error and
// without counting it.
TEST_F(ThumbnailsTest, NameWithoutLowerCaseJpgIsNotOverwrittenByItsThumbnail) {
    Foto("ZEE.JPG", 300, 200);
    const std::string foto = map_.Lees("album/ZEE.JPG");
    Opname o;
    EXPECT_FALSE(Draai({"ZEE.JPG"}));
    EXPECT_EQ(map_.Lees("album/ZEE.JPG"), foto);
    EXPECT_EQ(Regels(o, "log: 0 Thumbnails").size(), 1u);
}

TEST_F(ThumbnailsTest, VanishedPhotoEndsTheStepWithoutWritingTheCache) {
    Foto("a.jpg", 300, 200);
    Foto("c.jpg", 300, 200);
    Opname o;
    EXPECT_TRUE(Draai({"a.jpg", "weg.jpg", "c.jpg"}));
    ASSERT_FALSE(o.regels.empty());
    EXPECT_TRUE(o.regels.back().starts_with("log: Error: ")) << o.regels.back();
    // The one line belongs to a.jpg. The missing photo fails before its own line is logged.
    EXPECT_EQ(Regels(o, "log: Aanmaken").size(), 1u);
    EXPECT_TRUE(map_.Bestaat("album/a_tn.jpg"));
    EXPECT_FALSE(map_.Bestaat("album/c_tn.jpg"));
    EXPECT_FALSE(map_.Bestaat("album/vm_tn.txt"));
}

// One unreadable photo produces two messages here, one for the failed read and one for the save
// that follows it. The run continues to c.jpg and fout stays false, so the messages are the sign
// that something went wrong.
TEST_F(ThumbnailsTest, IjlEngineReportsEachFailureAndGoesOn) {
    ZetEngine(false);
    Foto("a.jpg", 300, 200);
    map_.Schrijf("album/kapot.jpg", "geen jpeg");
    Foto("c.jpg", 400, 300);
    Opname o;
    EXPECT_FALSE(Draai({"a.jpg", "kapot.jpg", "c.jpg"}));
    EXPECT_EQ(o.Meldingen(), (std::vector<std::string>{
                                 "Failed to read JPG",
                                 "Fout 26001 tijdens aanmaken IJL thumbnail.(Failed to save to JPG 2)"}));
    EXPECT_EQ(Regels(o, "log: Failed to save to JPG").size(), 1u);
    // The number counts photos that were attempted, not files written: kapot.jpg is included
    // although it has no thumbnail.
    EXPECT_EQ(Regels(o, "log: 3 Thumbnails").size(), 1u);
    EXPECT_FALSE(map_.Bestaat("album/kapot_tn.jpg"));
    EXPECT_EQ(Kop("c_tn.jpg").breedte, 133);
    EXPECT_EQ(Kop("c_tn.jpg").hoogte, 100);
}

// Builds the same folder twice, runs the step sequentially and on 8 threads, and compares
// everything that can be seen: the log and message boxes in order, and every file.
class ParallelTest : public ThumbnailsTest {
protected:
    struct Uitkomst {
        bool fout;
        std::vector<std::string> regels;
        std::map<std::string, std::string> bestanden;
    };
    // The album is emptied first, so neither a cache nor thumbnails from an earlier run can
    // influence this one. The thread count is set after bouw, because bouw may run the step itself
    // with a thread count of its own.
    Uitkomst Run(int draden, const std::function<void()>& bouw, const std::vector<std::string>& namen) {
        fs::remove_all(map_.Host("album"));
        fs::create_directories(map_.Host("album"));
        bouw();
        ZetThumbnailDraden(draden);
        Uitkomst u;
        {
            // Recording starts only after bouw, which keeps log lines from its preparatory run out
            // of the result. The lines are copied out before the recorder goes away.
            Opname o;
            u.fout = Draai(namen);
            u.regels = o.regels;
        }
        u.bestanden = Inhoud();
        return u;
    }
    void Vergelijk(const std::function<void()>& bouw, const std::vector<std::string>& namen) {
        const Uitkomst een = Run(1, bouw, namen);
        const Uitkomst veel = Run(8, bouw, namen);
        EXPECT_EQ(een.fout, veel.fout);
        EXPECT_EQ(een.regels, veel.regels);
        // Equal sizes, together with finding each name of the first run in the second, prove that
        // both folders hold the same set of files. A thumbnail written too many by a thread that
        // ran ahead is caught here.
        ASSERT_EQ(een.bestanden.size(), veel.bestanden.size());
        for (const auto& [naam, inhoud] : een.bestanden) {
            const auto it = veel.bestanden.find(naam);
            ASSERT_NE(it, veel.bestanden.end()) << naam;
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole JPEG files. The
            // cache is text, so it is compared once more with EXPECT_EQ, which shows the
            // difference.
            EXPECT_TRUE(it->second == inhoud) << naam << " differs";
            if (naam == "vm_tn.txt") {
                EXPECT_EQ(it->second, inhoud);
            }
        }
    }
    std::vector<std::string> namen_;
    // Fills the album and namen_ from scratch, so repeated calls with the same count give the same
    // photos. Six sizes rotate, and the index is also the pattern seed and the number of seconds,
    // so p0 and p6 have one size but different times.
    void Gallerij(int aantal) {
        namen_.clear();
        const int maten[][2] = {{4000, 3000}, {640, 480}, {300, 200}, {1205, 900}, {100, 80}, {1920, 1080}};
        for (int i = 0; i < aantal; ++i) {
            namen_.push_back("p" + std::to_string(i) + ".jpg");
            const auto& m = maten[i % 6];
            // Each sixth photo, where the table says 4000 x 3000, is built at 800 x 600.
            Foto(namen_.back(), i % 6 == 0 ? 800 : m[0], i % 6 == 0 ? 600 : m[1], i);
            ZetTijd(namen_.back(), i);
        }
    }
};

// Threads may have prepared photos beyond p17 by the time its absence is noticed. None of that
// work may show: no files, log lines or messages from p18 onwards, just as in the sequential run.
TEST_F(ParallelTest, GdiRunEqualsSequentialUpToTheFirstFailure) {
    auto bouw = [&] {
        Gallerij(24);
        map_.Schrijf("album/p5.jpg", "kapot");  // silently no thumbnail with this engine
        ZetTijd("p5.jpg", 5);
        fs::remove(map_.Host("album/p17.jpg"));  // vanished: ends the step here
    };
    namen_.clear();
    Gallerij(24);
    // This is a copy because bouw clears and refills namen_ while Vergelijk still holds a
    // reference to the list it was given. The missing p17.jpg stays in the list, so that the step
    // runs into it.
    const std::vector<std::string> namen = namen_;
    Vergelijk(bouw, namen);
}

TEST_F(ParallelTest, GdiRunEqualsSequentialWithUnchangedAndSharedEntries) {
    auto bouw = [&] {
        Gallerij(12);
        Foto("a.1.jpg", 300, 200, 1);
        Foto("a.2.jpg", 300, 200, 2);
        ZetTijd("a.2.jpg", 3);
        // A previous run's cache that has p0..p5 up to date (their thumbnails exist).
        std::vector<std::string> fotos{""};
        for (int i = 0; i < 6; ++i) fotos.push_back("p" + std::to_string(i) + ".jpg");
        // The preparatory run is sequential for both sides of the comparison. Run sets the thread
        // count under test afterwards.
        ZetThumbnailDraden(1);
        bool fout = false;
        MaakThumbnails("T:\\album\\", 6, fotos, fout, {});
        // The cache entry of p3 still matches, but its thumbnail is gone, so p3 must be made again
        // among five neighbours that are up to date.
        fs::remove(map_.Host("album/p3_tn.jpg"));
    };
    namen_.clear();
    Gallerij(12);
    std::vector<std::string> namen = namen_;
    // The order becomes p0 to p3, a.1, a.2, p2 again, then p4 onwards. The pair shares a cache
    // section and p2 occurs twice, so decisions for one photo can depend on entries handled just
    // before it.
    namen.insert(namen.begin() + 4, {"a.1.jpg", "a.2.jpg", "p2.jpg"});
    Vergelijk(bouw, namen);
}

TEST_F(ParallelTest, PhotosPreparedAtOnceStayWithinThePixelLimit) {
    // The IJL engine holds a bitmap of each photo it prepares.
    ZetEngine(false);
    const long long foto = 800 * 600;
    std::vector<std::string> namen;
    for (int i = 0; i < 16; ++i) namen.push_back("g" + std::to_string(i) + ".jpg");
    // bouw captures this by reference, so switching it between runs changes the folder that the
    // next run builds.
    bool metKapot = false;
    auto bouw = [&] {
        for (int i = 0; i < 16; ++i) Foto(namen[i], 800, 600, i);
        if (metKapot) map_.Schrijf("album/g5.jpg", "geen jpeg");
    };
    // Two photos at a time, with the same outcome as one thread.
    ZetThumbnailPixelGrens(2 * foto);
    Vergelijk(bouw, namen);
    // The limit is 2 * 480,000 = 960,000 pixels. The lower bound shows that photos were really
    // counted, since a peak of 0 would satisfy the upper bound as well.
    EXPECT_LE(ThumbnailPixelsHoogst(), 2 * foto);
    EXPECT_GE(ThumbnailPixelsHoogst(), foto);
    // A limit below every photo lets each through alone.
    ZetThumbnailPixelGrens(1000);
    // A photo above the limit must still get its turn, or the run would wait forever. A peak of
    // exactly one photo shows that no second one was held beside it.
    EXPECT_EQ(Run(8, bouw, namen).bestanden.count("g15_tn.jpg"), 1u);
    EXPECT_EQ(ThumbnailPixelsHoogst(), foto);
    // A photo whose header cannot be read counts as the largest the codec takes.
    metKapot = true;
    ZetThumbnailPixelGrens(2 * foto);
    Run(8, bouw, namen);
    // Equality means that the unreadable photo was counted in full and that nothing else was held
    // at that moment, since a neighbour would have raised the peak.
    EXPECT_EQ(ThumbnailPixelsHoogst(), GrootsteAantalPixels);
    // GDI+ decodes a photo that is not progressive at a small scale: it holds no whole photo.
    metKapot = false;
    ZetEngine(true);
    Vergelijk(bouw, namen);
    // The previous peak was the largest possible value, so this also requires that the peak starts
    // afresh between runs.
    EXPECT_EQ(ThumbnailPixelsHoogst(), 0);
}

TEST_F(ParallelTest, IjlRunEqualsSequentialAndTriesEveryPhoto) {
    ZetEngine(false);
    auto bouw = [&] {
        Gallerij(18);
        map_.Schrijf("album/p4.jpg", "kapot");
        map_.Schrijf("album/p9_tn.jpg", "oud");
        // Leaving only the owner's read permission makes saving over the old thumbnail fail, which
        // gives a failure in writing next to the failures in reading.
        fs::permissions(map_.Host("album/p9_tn.jpg"), fs::perms::owner_read);
        map_.Schrijf("album/p13.jpg", PatroonJpeg(300, 200).substr(0, 400));  // truncated
        // Rewriting a photo gives it the current time, which the cache records. Without a fixed
        // time the two runs could differ in vm_tn.txt for no other reason.
        ZetTijd("p4.jpg", 4);
        ZetTijd("p13.jpg", 13);
    };
    namen_.clear();
    Gallerij(18);
    std::vector<std::string> namen = namen_;
    Vergelijk(bouw, namen);
    // Vergelijk would also pass if both runs were wrong in the same way, so one outcome is
    // examined by itself.
    const Uitkomst u = Run(8, bouw, namen);
    EXPECT_FALSE(u.fout);
    std::size_t meldingen = 0;
    for (const auto& r : u.regels) meldingen += r.starts_with("melding: ");
    EXPECT_GE(meldingen, 3u);  // the unreadable photo twice, the read-only thumbnail once
    EXPECT_EQ(std::count(u.regels.begin(), u.regels.end(), "log: 18 Thumbnails (opnieuw) aangemaakt."), 1);
}

// Both engines make the 2x thumbnail in the thumbnail's pass: twice its size, or the photo's own
// size, upright, the same picture; the thumbnail itself is what the engine makes on its own.
TEST_F(ThumbnailsTest, BothEnginesMakeTheTwiceAsLargeThumbnailInTheSamePass) {
    // Each engine has to meet the same expectations, so the sizes below are not specific to one of
    // them.
    for (bool gdi : {true, false}) {
        ZetEngine(gdi);
        const std::string engine = gdi ? " GDI" : " IJL";
        // Clears the previous engine's photos, thumbnails and cache, and the separately made
        // los_tn.jpg, so that this engine has to make everything itself.
        for (const auto& e : fs::directory_iterator(map_.Host("album"))) fs::remove(e.path());
        Foto("groot.jpg", 1205, 900, 1);
        Foto("smal.jpg", 454, 300, 2);
        Foto("klein.jpg", 100, 80, 3);
        map_.Schrijf("album/gedraaid.jpg", test::GeorienteerdeFoto(6, 320, 160, false));
        const std::vector<std::string> namen = {"groot.jpg", "smal.jpg", "klein.jpg", "gedraaid.jpg"};
        Opname o;
        EXPECT_FALSE(Draai(namen));
        EXPECT_TRUE(o.Meldingen().empty()) << engine;
        EXPECT_EQ(Regels(o, "log: Aanmaken").size(), 4u) << engine;  // one line per photo, as before
        // The turned photo is shown as 320 x 160. A divisor of 3 gives 107 x 53, and twice that is
        // 214 x 106. klein is small enough to keep its own size in both files.
        struct { const char* naam; int b, h; } verwacht[] = {
            {"groot", 302, 224}, {"smal", 228, 150}, {"klein", 100, 80}, {"gedraaid", 214, 106}};
        for (const auto& v : verwacht) {
            const std::string naam = v.naam;
            const Beeld een = Decodeer(map_.Lees("album/" + naam + "_tn.jpg"));
            const Beeld twee = Decodeer(map_.Lees("album/" + naam + "_tn.2x.jpg"));
            EXPECT_EQ(twee.breedte, v.b) << naam << engine;
            EXPECT_EQ(twee.hoogte, v.h) << naam << engine;
            // The same picture: every thumbnail pixel is close to the 2x one at twice its place.
            long verschil = 0, pixels = 0;
            // The second bound keeps 2 * y inside the larger picture, which matters for klein,
            // where both pictures have the same size.
            for (int y = 0; y < een.hoogte && 2 * y < twee.hoogte; ++y)
                for (int x = 0; x < een.breedte && 2 * x < twee.breedte; ++x, ++pixels)
                    for (int c = 0; c < 3; ++c)
                        verschil += std::abs(een.Rij(y)[3 * x + c] - twee.Rij(2 * y)[3 * (2 * x) + c]);
            // Pixel places correspond only when the picture really is twice as wide, so klein is
            // left out. The sum covers three channels per pixel, hence the division by 3 * pixels:
            // the mean difference must stay under 24 on a scale of 0 to 255.
            if (twee.breedte >= 2 * een.breedte) {
                EXPECT_LT(verschil / (3 * pixels), 24) << naam << engine;
            }
        }
        EXPECT_EQ(test::Hoeken(Decodeer(map_.Lees("album/gedraaid_tn.2x.jpg"))), "RGWB") << engine;
        // The thumbnail is the engine's own, byte for byte.
        if (gdi)
            GDIMaakThumb("T:\\album\\groot.jpg", "T:\\album\\los_tn.jpg");
        else
            IJLMaakThumb("T:\\album\\groot.jpg", "T:\\album\\los_tn.jpg");
        EXPECT_EQ(map_.Lees("album/los_tn.jpg"), map_.Lees("album/groot_tn.jpg")) << engine;
    }
}

TEST_F(ThumbnailsTest, ParallelStepMakesEveryThumbnailUprightWithBothEngines) {
    // Photos of every orientation, read on several threads at once.
    for (bool gdi : {true, false}) {
        ZetEngine(gdi);
        ZetThumbnailDraden(4);
        std::vector<std::string> namen;
        for (int k = 0; k < 16; ++k) {
            const std::string naam = "o" + std::to_string(k) + ".jpg";
            // k % 8 + 1 runs through orientations 1 to 8 twice. They are all shown as 320 x 160,
            // whichever way they are stored.
            map_.Schrijf("album/" + naam, test::GeorienteerdeFoto(k % 8 + 1, 320, 160, false));
            namen.push_back(naam);
        }
        // The second engine gets photos with the same names, and their cache entries could still
        // match. It would then skip them, and the checks would look at the first engine's
        // thumbnails.
        fs::remove(map_.Host("album/vm_tn.txt"));
        Opname o;
        EXPECT_FALSE(Draai(namen));
        EXPECT_TRUE(o.Meldingen().empty());
        for (int k = 0; k < 16; ++k) {
            const Beeld thumb = Decodeer(map_.Lees("album/o" + std::to_string(k) + "_tn.jpg"));
            // 320 / 3 = 106.7 rounds to 107. A photo measured as stored and not as shown would
            // give the width of its short side for the quarter turns.
            EXPECT_EQ(thumb.breedte, 107) << k << (gdi ? " GDI" : " IJL");
            EXPECT_EQ(test::Hoeken(thumb), "RGWB") << k << (gdi ? " GDI" : " IJL");
        }
    }
}

}  // namespace
}  // namespace velmora::imaging
