#pragma once
// Every building class, for code that makes buildings or reads class fields.

#include "buildings/building.h"
#include "buildings/building_barrier.h"
#include "buildings/building_furniture.h"
#include "buildings/building_machine.h"
#include "buildings/building_parts.h"
#include "buildings/building_trap.h"
#include "buildings/building_workshop.h"
#include "buildings/building_zone.h"
