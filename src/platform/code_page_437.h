#pragma once
// The character set of the tile grid: code page 437 bytes and the Unicode code points they show.

#include <cstdint>

// Code page 437 to Unicode; 0 shows as a blank, 1-31 and 127 as the code page's symbols.
char32_t cp437_to_unicode(uint8_t c);
