#pragma once

// The entries program reads the meeting through the shared reader under its own names.
#include "common/meet/meetdata.h"

namespace dovrin::entries {

using meet::DataFile;
using meet::EntrySettings;
using meet::EventDefinition;
using meet::EventType;
using meet::MeetData;
using meet::OpenProblem;
using meet::ProgrammeRow;
using meet::RecordSetRow;

} // namespace dovrin::entries
