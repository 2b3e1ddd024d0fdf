#pragma once

/// The whole library, for files that furnish a room.
#include "art/furniture/beds.h"
#include "art/furniture/cabinets.h"
#include "art/furniture/clutter.h"
#include "art/furniture/fittings.h"
#include "art/furniture/lamps.h"
#include "art/furniture/lumber.h"
#include "art/furniture/seats.h"
#include "art/furniture/shelves.h"
#include "art/furniture/tables.h"
