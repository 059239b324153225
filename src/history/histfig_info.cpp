#include "history/histfig_info.h"

#include "history/historical_figure.h"

histfig_curse_infost &historical_figurest::ensure_curse_info() {
    if (!info)
        info = std::make_unique<historical_figure_infost>();
    if (!info->curse) {
        info->curse = std::make_unique<histfig_curse_infost>();
        info->curse->natural_race = race;
        info->curse->natural_caste = caste;
    }
    return *info->curse;
}

// Stand-in: the figure code replaces this with the full set of sub-records
// every figure keeps (a rolled personality, its skills, ...).
void histfig_ensure_info_part(historical_figurest &figure) {
    if (!figure.info)
        figure.info = std::make_unique<historical_figure_infost>();
    if (!figure.info->personality)
        figure.info->personality = std::make_unique<personalityst>();
}
