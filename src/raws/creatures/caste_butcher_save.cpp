#include "raws/creatures/caste_products.h"

// Stand-in: writes and reads nothing; the caste record copies and saves replace it.
void caste_butcher_objectst::write_save(compressed_filest &) const {}
bool caste_butcher_objectst::read_save(compressed_filest &) { return false; }
