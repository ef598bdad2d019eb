// The one error type: every text an error is reported in, slot 0 read back, and what a caught
// exception of any kind stands for.
#include "platform/Fout.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace velmora::platform {
namespace {

TEST(VbFout, EveryReportIsBuiltFromNumberAndDescription) {
    const VbFout schijf(FoutSchijfVol);
    EXPECT_EQ(schijf.Beschrijving(), "Schijf vol");
    EXPECT_EQ(schijf.SlotTekst(), "%Error 61 Schijf vol");
    EXPECT_EQ(schijf.FoutTekst(), "Error 61 Schijf vol");
    EXPECT_EQ(schijf.LogRegel(), "61 Schijf vol");
    // Melding sets its second argument between the context and the bracketed description: empty
    // glues them together as "foto.(Schijf vol)", while "\r\n" below moves the description to a
    // line of its own.
    EXPECT_EQ(schijf.Melding("tijdens roteren foto.", ""), "Fout 61 tijdens roteren foto.(Schijf vol)");
    const VbFout eigen(FoutProgramma1, "Lijst vol.", "SchrijfIni");
    EXPECT_EQ(eigen.Melding("tijdens aanmaken GDI thumbnail.", "\r\n"),
              "Fout 26001 tijdens aanmaken GDI thumbnail.\r\n(Lijst vol.)");
    EXPECT_EQ(eigen.Bron(), "SchrijfIni");
}

// Only "%Error " followed by a number counts as an error. The description may be absent, so
// "%Error 7" gives 7 with an empty text, while a plain count such as "12" or a colon after
// "%Error" gives no error.
TEST(VbFout, SlotTextReadsBackAsTheError) {
    const struct {
        const char* slot;
        std::optional<std::pair<long, std::string>> fout;
    } gevallen[] = {
        {"%Error 53 Bestand niet gevonden", std::pair<long, std::string>{53, "Bestand niet gevonden"}},
        {"%Error 26001 Lijst vol.", std::pair<long, std::string>{26001, "Lijst vol."}},
        {"%Error 7", std::pair<long, std::string>{7, ""}},
        {"12", std::nullopt},
        {"", std::nullopt},
        {"%Error geen nummer", std::nullopt},
        {"%Error:De Internet Browser is niet gevonden.", std::nullopt},
    };
    for (const auto& g : gevallen) {
        const auto fout = VbFout::UitSlotTekst(g.slot);
        // A mismatch ends the test here, so g.fout is never dereferenced below while it is empty.
        ASSERT_EQ(fout.has_value(), g.fout.has_value()) << g.slot;
        if (fout) {
            EXPECT_EQ(fout->Nummer(), g.fout->first) << g.slot;
            EXPECT_EQ(fout->Beschrijving(), g.fout->second) << g.slot;
        }
    }
    EXPECT_EQ(VbFout::UitSlotTekst(VbFout(FoutToegang).SlotTekst())->FoutTekst(), "Error 70 Toegang geweigerd");
}

TEST(VbFout, ACaughtExceptionOfAnyKindBecomesAnError) {
    // AlsVbFout has to be called inside the handler, because std::current_exception is null once
    // the catch block has ended. The generic lambda lets each case throw its own type.
    const auto als = [](auto werp) {
        try {
            werp();
        } catch (...) {
            return AlsVbFout(std::current_exception());
        }
        // Reached only when werp returns without throwing; number 0 matches none of the expected
        // texts.
        return VbFout(0, "niets");
    };
    const VbFout eigen = als([] { throw VbFout(FoutProgramma2, "Error creating backup.", "Velmora.X"); });
    EXPECT_EQ(eigen.LogRegel(), "26002 Error creating backup.");
    EXPECT_EQ(eigen.Bron(), "Velmora.X");
    EXPECT_EQ(als([] { throw std::bad_alloc(); }).LogRegel(), "7 Onvoldoende geheugen");
    EXPECT_EQ(als([] { throw std::logic_error("stuk"); }).LogRegel(), "51 Interne fout: stuk");
    EXPECT_EQ(als([] { throw 3; }).LogRegel(), "51 Interne fout");
}

}  // namespace
}  // namespace velmora::platform
