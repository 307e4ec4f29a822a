#pragma once

#include "common/core/language.h"
#include "common/meet/meetdata.h"

#include <QHash>

#include <vector>

namespace dovrin::programme {

using meet::EventDefinition;
using meet::EventType;

/// The event definitions (official first, then own) and event types of a run, with lookups by
/// number that end on "none" for a number the catalogue does not hold.
class Catalogue {
public:
    Catalogue() = default;
    Catalogue(std::vector<EventDefinition> definitions, std::vector<EventType> types);

    const std::vector<EventDefinition> &definitions() const { return m_definitions; }
    const std::vector<EventType> &types() const { return m_types; }
    /// The first definition with that number, or null.
    const EventDefinition *definition(int nommer) const;
    /// The first type whose Nom equals the definition's Besk, or null.
    const EventType *typeOf(const EventDefinition &def) const;

    /// The event's name in a language, with " - " and the trimmed note when it has one; empty
    /// when the type is unknown.
    QString itemText(const EventDefinition &def, Language l) const;
    /// The same for a definition number; empty when the number is in neither catalogue.
    QString itemText(int nommer, Language l) const;

private:
    std::vector<EventDefinition> m_definitions;
    std::vector<EventType> m_types;
    QHash<int, int> m_definitionIndex;
    QHash<int, int> m_typeIndex;
};

/// "Manlik"/"Vroulik", "Male"/"Female".
QString genderWord(bool male, Language l);
/// The form's male word in either language.
bool isMaleWord(const QString &word, Language l);

} // namespace dovrin::programme
