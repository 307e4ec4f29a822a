#pragma once

#include "entries/domain/meetdata.h"

/// The large generated meeting's data, read once for every benchmark of the program.
dovrin::entries::MeetData &data();
