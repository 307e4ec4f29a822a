#pragma once

#include "reports/domain/pageoptions.h"

#include <QString>

#include <map>

namespace dovrin::reports {

/// The fields of a ReportOptions by the object name of the control that shows each: check
/// boxes, option groups (the checked button's id) and text boxes. Each map is in name order,
/// the order the form writes them in.
struct OptionFields {
    std::map<QString, bool *> checks;
    std::map<QString, int *> options;
    std::map<QString, QString *> texts;
};

OptionFields optionFields(ReportOptions &o);

} // namespace dovrin::reports
