// Stand-in: the hooks of the death and departure services; see the header.
#include "core/death_services_standin.h"

death_services_hooksst death_services_hooks;
