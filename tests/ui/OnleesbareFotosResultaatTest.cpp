// The question after a run names the photos the run could not read, on its first line.
#include "UiHulp.h"

namespace velmora::ui::test {
namespace {

using platform::Antwoord;

// Runs ToonResultaat for a finished and a failed run and checks the whole message: a count above
// zero puts a warning line in front, and zero leaves the usual text unchanged.
class OnleesbareFotosResultaatTest : public UiTest {};

TEST_F(OnleesbareFotosResultaatTest, DeEersteRegelNoemtHetAantal) {
    const std::string letOp = "Let op: 2 foto('s) konden niet worden gelezen; zie het logbestand.\r\n";
    struct Geval {
        const char* naam;
        bool fout;
        int onleesbaar;
        std::string tekst;
    };
    for (const Geval& g : std::vector<Geval>{
             {"geslaagd", false, 2, letOp + "De velmora is aangemaakt.\r\nWilt u het resultaat nu bekijken?"},
             {"mislukt", true, 2, letOp + "Fout tijdens aanmaken velmora.\r\nWilt u het logbestand bekijken?"},
             {"alles leesbaar", false, 0, "De velmora is aangemaakt.\r\nWilt u het resultaat nu bekijken?"}}) {
        SCOPED_TRACE(g.naam);
        app::Publics().SjabloonType = ".html";
        auto& w = MaakVenster();
        meldingen.getoond.clear();
        // The answer must be waiting before ToonResultaat asks its question.
        meldingen.antwoorden.push_back(Antwoord::Nee);
        w.ToonResultaat(g.fout, false, g.onleesbaar);
        // Exactly one message means that the warning is part of the question, not a box of its
        // own.
        ASSERT_EQ(meldingen.getoond.size(), 1u);
        EXPECT_EQ(meldingen.Laatste(), g.tekst);
    }
}

}  // namespace
}  // namespace velmora::ui::test
