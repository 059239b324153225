#include "core/language_name_text.h"

#include "core/save_helpers.h"

void language_name_translated_string(std::string & /*out*/, const language_namest &name, bool /*translate*/) {
    if (!name.has_name)
        return;
    // STAND-IN until the languages' word lists are loaded: the words of a name
    // cannot be spelled yet, so a named name writes nothing for now.
}
