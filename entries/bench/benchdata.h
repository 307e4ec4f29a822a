#pragma once

#include "entries/domain/meetdata.h"

#include <initializer_list>

/// The large generated meeting's data, read once for every benchmark of the program.
dovrin::entries::MeetData &data();
/// The rows of `tables` in that meeting's file as they stand, counted with plain SQL: what a floor
/// must read (the benchmarks before may have saved an entry or an athlete).
long long rowsOnFile(std::initializer_list<const char *> tables);
