#include "history/historical_figure.h"
#include "history/historical_figure_info.h"

// Stand-in: the figure code replaces this with the full set of sub-records
// every figure keeps (a rolled personality, its skills, ...).
void histfig_ensure_info_part(historical_figurest &figure) {
    historical_figure_infost &info = figure.ensure_info();
    if (!info.personality)
        info.personality = std::make_unique<personalityst>();
}
