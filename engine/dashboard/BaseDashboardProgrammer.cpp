/*
 * Converts between the pages of programmer wheels and their names through one table indexed by the
 * page's number, so the order of the names must follow TProgrammerPage.
 */
#include "engine/dashboard/BaseDashboardProgrammer.h"

#include "base/Tvar.h"

namespace {

// By TProgrammerPage; the last one, "None", is no page of wheels.
const char* const c_prog_page_names[] = {"Beam",   "Position", "Colourmix", "Colourfix", "Gobo",
                                         "Custom", "Misc",     "Frame",     "None"};
constexpr unsigned c_prog_page_count = sizeof(c_prog_page_names) / sizeof(c_prog_page_names[0]);

} // namespace

std::string CBaseDashboardProgrammer::ProgrammerPageToString(TProgrammerPage page) {
    // Seen as unsigned, a negative page would also lie beyond the table, so one comparison guards
    // both ends.
    const auto index = static_cast<unsigned>(page);
    return index < c_prog_page_count ? c_prog_page_names[index] : std::string();
}

TProgrammerPage CBaseDashboardProgrammer::StringToProgrammerPage(const std::string& text) {
    for (unsigned i = 0; i < ppNone; ++i) {
        if (tvar::EqualsIC(text, c_prog_page_names[i])) {
            return static_cast<TProgrammerPage>(i);
        }
    }
    return ppNone;
}
