// Error mapping shared by the image engines.
#include "imaging/Fouten.h"

#include <new>

#include "imaging/Codec.h"
#include "platform/Tekst.h"

namespace velmora::imaging {

platform::VbFout AlsVbFout(std::exception_ptr fout) {
    try {
        std::rethrow_exception(fout);
    } catch (const platform::VbFout& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return platform::VbFout(7, "Onvoldoende geheugen");
    } catch (const CodecFout& e) {
        return platform::VbFout(platform::FoutProgramma1, e.what());
    } catch (const std::exception& e) {
        return platform::VbFout(51, std::string("Interne fout: ") + e.what());
    } catch (...) {
        return platform::VbFout(51, "Interne fout");
    }
}

std::string FoutMelding(const platform::VbFout& fout, const std::string& zin, const std::string& tussen) {
    return "Fout " + std::to_string(fout.Nummer()) + " " + zin + tussen + "(" + fout.Beschrijving() + ")";
}

bool IsLinksom(const std::string& richting) { return platform::KleineLetters(richting.substr(0, 5)) == "links"; }

}  // namespace velmora::imaging
